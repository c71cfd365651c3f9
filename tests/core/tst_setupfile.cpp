// The set-up file in the core: written and read back whole, the hidden input
// kept from a glance, every refusal with its line and key, and the file's
// size and type checked before it is read.
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "coresupport.h"
#include "simulation/setupfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace simulation;
using namespace Qt::StringLiterals;

// Tests the set-up file code with tables: each _data method lists rows, and the method of the same
// name runs once for each row. One good text, kGood, and its set-up, GoodSetup, are the shared
// base; With swaps or blanks one line, so a row shows just its own difference. The text then goes
// to ParseSetup or, as a file on disk, to ReadSetupFile, and the result is checked for its set-up
// or for its fault, line, key and message. WriteSetup is tested by reading its output back.
// Expected line numbers count on kGood having 16 lines.
Q_DECLARE_METATYPE(simulation::TSetup)
Q_DECLARE_METATYPE(simulation::TSetupFault)

namespace {

// The refusals quote this list in this order, so a change here changes the expected message of the
// unknown acid. H3PO4 must stay out, as that row counts on it being unknown.
const QStringList kAcids = {u"HCl"_s, u"HBr"_s, u"H2SO4"_s};
// Likewise quoted in a message; NH3 must stay out of it.
const QStringList kBases = {u"NaOH"_s, u"Ca(OH)2"_s};

// A good file as a teacher might write it, one key a line (line numbers below are its own).
const QByteArray kGood = "acidora-setup = 1\n" // 1
                         "mode = simulation\n" // 2
                         "direction = base-by-acid\n"
                         "acid = H2SO4\n"
                         "base = Ca(OH)2\n" // 5
                         "flask-volume = 25\n"
                         "flask-concentration = \n"
                         "titrant-volume = \n"
                         "titrant-concentration = 0.1\n"
                         "flask = 500\n" // 10
                         "amounts = mmol\n"
                         "source = random\n"
                         "seed = 4294967295\n"
                         "exercise = yes\n"
                         "tolerance = 2.5\n" // 15
                         "tries = 3\n";

// The set-up that kGood must read as; the two have to be changed together. The indicator, the
// speed and the pH meter aren't set here and keep the defaults of TSetup, as kGood has no line for
// them.
TSetup GoodSetup()
{
    TSetup s;
    s.Calculation = texts::kStart;
    s.Titration = texts::kBA;
    s.Acid = u"H2SO4"_s;
    s.Base = u"Ca(OH)2"_s;
    // The order is flask volume, flask concentration, titrant volume, titrant concentration.
    // Inputs are held as text, so the spelling counts too: an expected "1e15" is not the same as
    // its digits written out.
    s.Inputs = {u"25"_s, QString(), QString(), u"0.1"_s};
    s.FlaskVolume = 500;
    s.MMol = true;
    s.Source = TSetupSource::Random;
    // The largest number 32 bits hold; one more is a row of its own among the bad files.
    s.Seed = 4294967295u;
    s.Exercise = true;
    s.Tolerance = 2.5;
    s.Tries = 3;
    return s;
}

// The good file with the line that begins with `key =` replaced (or removed when `line` is null).
QByteArray With(const QByteArray &key, const char *line)
{
    // kGood ends in a line feed, so the last piece is empty and the join puts that final line feed
    // back.
    QList<QByteArray> lines = kGood.split('\n');
    // By reference, as the lines are changed in place. The " =" after the key keeps "flask" from
    // matching "flask-volume" and "acid" from matching "acidora-setup". A removed line becomes a
    // bare "#", a comment, so that the lines after it keep their numbers. A key that matches no
    // line gives kGood unchanged.
    for (QByteArray &each : lines)
        if (each.startsWith(key + " ="))
            each = line ? QByteArray(line) : QByteArray("#");
    return lines.join('\n');
}

} // namespace

// Qt Test finds the private slots by name and pairs each test with the slot that has its name plus
// "_data", so the two must be renamed together.
class TestSetupFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Run once before all the tests, so that each of them works under the same two regional signs.
    void initTestCase() { chemistry::SetRegional({u'.', u','}); }
    void goodFilesRead_data();
    void goodFilesRead();
    void writtenThenRead_data();
    void writtenThenRead();
    void hiddenInputNotInPlainSight_data();
    void hiddenInputNotInPlainSight();
    void badFiles_data();
    void badFiles();
    void fileSizeAndType_data();
    void fileSizeAndType();
    void filesOfThisRelease_data();
    void filesOfThisRelease();
};

// Rows that must be accepted. Most expected set-ups are a copy of the good one with the one or few
// fields changed that the edited text changes.
void TestSetupFile::goodFilesRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TSetup>("expected");
    const TSetup good = GoodSetup();
    QTest::newRow("as written") << kGood << good;
    // A copy, because replace() works in place and kGood is shared by all rows. The blanks around
    // "=" become a tab and two blanks, and the added last line shows that ";" starts a comment as
    // "#" does.
    QByteArray crlf = kGood;
    QTest::newRow("CR LF, blanks, comments and empty lines")
        << ("# Lesson 4\r\n\r\n" + crlf.replace("\n", "\r\n").replace(" = ", "\t=  ") + "; the end\r\n") << good;
    // Equal to the good set-up on purpose: the file says "h2so4", but the result must hold "H2SO4"
    // as kAcids spells it.
    TSetup mixed = good;
    mixed.Acid = u"H2SO4"_s;
    QTest::newRow("words and formulas in any case, the list's spelling kept")
        << With("acid", "ACID = h2so4").replace("simulation", "Simulation") << mixed;
    // A repeated key is a fault only when the key is known; these two lines are skipped without a
    // word.
    QTest::newRow("an unknown key, even twice, is ignored")
        << (kGood + "teacher-note = lesson 4\nteacher-note = again\n") << good;
    // Two edits from "mode", one more than a quarter of its length; five from "tolerance".
    QTest::newRow("unknown keys unlike any known one: a newer program's")
        << (kGood + "note = lesson 4\ntolerance-unit = percent\n") << good;
    // Spells out the three values a file without these keys must give. The row "as written" takes
    // them from the defaults of TSetup, so this one fails if those defaults are ever changed.
    TSetup older = good;
    older.Indicator = chemistry::TIndicator::None;
    older.Speed = 1;
    older.PHMeter = true;
    QTest::newRow("a file from before the indicator, the speed and the pH meter") << kGood << older;
    TSetup byColour = good;
    byColour.Indicator = chemistry::TIndicator::MethylOrange;
    byColour.Speed = 10;
    byColour.PHMeter = false;
    QTest::newRow("an exercise by colour, in any case")
        << (kGood + "Indicator = Methyl-Orange\nspeed = 10\nPH-METER = Off\n") << byColour;
    // Builds on the row before it, so all three fields are set anew. Only the format line has a
    // fixed place: the text starts with it, then come the three later keys, then kGood without its
    // first line.
    byColour.Indicator = chemistry::TIndicator::Universal;
    byColour.Speed = 2;
    byColour.PHMeter = true;
    QTest::newRow("the later keys before the others")
        << ("acidora-setup = 1\nph-meter = on\nspeed = 2\nindicator = universal\n" + kGood.mid(kGood.indexOf('\n') + 1))
        << byColour;
    // An empty Seed stands for "per-start"; it is not the same as seed 0, which the next row uses.
    TSetup perStart = good;
    perStart.Seed.reset();
    QTest::newRow("per start") << With("seed", "seed = per-start") << perStart;
    // Both ends of a range belong to it: tolerance 50 and 99 tries are accepted here, 0.1 and 1 in
    // the next row. The values just outside are among the bad files.
    TSetup edges = good;
    edges.Seed = 0;
    edges.Tolerance = 50;
    edges.Tries = 99;
    QTest::newRow("on the upper and lower edges")
        << With("seed", "seed = 0").replace("tolerance = 2.5", "tolerance = 50").replace("tries = 3", "tries = 99")
        << edges;
    TSetup low = good;
    low.Tolerance = 0.1;
    low.Tries = 1;
    QTest::newRow("the smallest tolerance and one try")
        << With("tolerance", "tolerance = 0.1").replace("tries = 3", "tries = 1") << low;
    // The flask volume sits on its upper limit of 1e15, and the concentration shows that the lower
    // limit is "above 0", however small. Only the titrant volume may be 0 itself, and only while
    // it isn't the hidden input.
    TSetup limits = good;
    limits.Inputs = {u"1e15"_s, QString(), u"0"_s, u"1e-300"_s};
    QTest::newRow("inputs on the limits of typed ones: the titrant's volume may be 0")
        << With("flask-volume", "flask-volume = 1e15")
               .replace("titrant-volume = ", "titrant-volume = 0")
               .replace("titrant-concentration = 0.1", "titrant-concentration = 1e-300")
        << limits;
    // WriteSetup encodes a hidden input, but the reader must also take it in plain digits, so that
    // a file can be written by hand.
    TSetup typed = good;
    typed.Source = TSetupSource::Concentration;
    typed.Inputs[kFlaskConcentration] = u"0.572"_s;
    QTest::newRow("a hidden input typed plainly by hand")
        << With("source", "source = concentration").replace("flask-concentration = ", "flask-concentration = 0.572")
        << typed;
}

// The set-up is tested first, with the reader's message as the text of a failure. A failed check
// leaves the method, so the later dereference never meets an empty result.
void TestSetupFile::goodFilesRead()
{
    QFETCH(QByteArray, text);
    QFETCH(TSetup, expected);
    const TSetupRead read = ParseSetup(text, u"lesson.acidora"_s, kAcids, kBases);
    QVERIFY2(read.Setup, qPrintable(read.Message));
    QCOMPARE(read.Fault, TSetupFault::None);
    QVERIFY(*read.Setup == expected);
}

// One set-up is changed from row to row, and each row stores a copy of it as it stands. A field
// not set again keeps the value of an earlier row, so moving or dropping a row changes the ones
// after it.
void TestSetupFile::writtenThenRead_data()
{
    QTest::addColumn<TSetup>("setup");
    TSetup s = GoodSetup();
    QTest::newRow("simulation, base by acid, random, fixed seed") << s;
    s.Calculation = texts::kPH;
    s.Titration = texts::kAB;
    s.Acid = u"HCl"_s;
    s.Base = u"NaOH"_s;
    s.Inputs = {u"25"_s, u"0.1"_s, u"20"_s, u"1e-3"_s};
    s.FlaskVolume = 100;
    s.MMol = false;
    s.Seed.reset();
    s.Exercise = false;
    // 0.125 has an exact binary form, while the 33.3 further down has none, so between them the
    // rows try both kinds of tolerance in the round trip.
    s.Tolerance = 0.125;
    s.Tries = 1;
    QTest::newRow("pH, acid by base, per start") << s;
    s.Calculation = texts::kCurve;
    s.FlaskVolume = 750;
    QTest::newRow("curve, 750 ml") << s;
    s.Calculation = texts::kStart;
    s.Source = TSetupSource::Concentration;
    s.FlaskVolume = 250;
    s.Tolerance = 33.3;
    s.Tries = 99;
    QTest::newRow("simulation, typed concentration") << s;
    s.Source = TSetupSource::Volume;
    // With this source the titrant volume is the hidden input, so the 22.75 has to survive being
    // encoded and decoded.
    s.Inputs[kTitrantVolume] = u"22.75"_s;
    s.Seed = 7;
    QTest::newRow("simulation, typed equivalence volume") << s;
    s.Indicator = chemistry::TIndicator::Phenolphthalein;
    s.Speed = 5;
    s.PHMeter = false;
    QTest::newRow("an exercise by colour at x5") << s;
    // Takes the indicators from the program's own list, so one added there is tested without a new
    // row here. The key in the row's name tells which one failed.
    for (const chemistry::TIndicator each : chemistry::kIndicators) {
        s.Indicator = each;
        s.Speed = 1;
        QTest::addRow("indicator %s", qPrintable(chemistry::IndicatorKey(each))) << s;
    }
}

// Doesn't look at the layout beyond the first line; what counts is that reading gives back an
// equal set-up. On a failure the written text is shown along with the message.
void TestSetupFile::writtenThenRead()
{
    QFETCH(TSetup, setup);
    const QByteArray text = WriteSetup(setup);
    QVERIFY(text.startsWith("acidora-setup = 1\n"));
    const TSetupRead read = ParseSetup(text, u"x.acidora"_s, kAcids, kBases);
    QVERIFY2(read.Setup, qPrintable(read.Message + u"\n"_s + QString::fromUtf8(text)));
    QVERIFY(*read.Setup == setup);
}

// The source and the input belong together: a typed concentration hides the flask concentration, a
// typed equivalence volume hides the titrant volume. The value must not turn up elsewhere in the
// good set-up: 25 could not serve, since the readable flask volume is 25 as well.
void TestSetupFile::hiddenInputNotInPlainSight_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("value");
    QTest::newRow("the typed concentration")
        << int(TSetupSource::Concentration) << int(kFlaskConcentration) << u"0.572"_s;
    QTest::newRow("the typed equivalence volume") << int(TSetupSource::Volume) << int(kTitrantVolume) << u"23.4"_s;
}

void TestSetupFile::hiddenInputNotInPlainSight()
{
    QFETCH(int, source);
    QFETCH(int, input);
    QFETCH(QString, value);
    // The good set-up draws its input at random and has nothing typed to hide, so both the source
    // and the value are put in first.
    TSetup s = GoodSetup();
    s.Source = TSetupSource(source);
    s.Inputs[input] = value;
    const QByteArray text = WriteSetup(s);
    // Neither the value nor its digits without the point show.
    QVERIFY2(!text.contains(value.toLatin1()), text.constData());
    // remove() changes the string it is called on, hence the copy. For 0.572 this looks for
    // "0572", for 23.4 it looks for "234".
    QVERIFY2(!text.contains(QString(value).remove(u'.').toLatin1()), text.constData());
    QVERIFY(text.contains("encoded:"));
    // Hiding must not lose anything: decoding gives back the very text that was encoded.
    // DecodeHidden returns an optional, so the comparison also fails when it finds no value.
    QCOMPARE(DecodeHidden(EncodeHidden(value)), std::optional<QString>(value));
    // The other inputs stay readable.
    QVERIFY(text.contains("titrant-concentration = 0.1\n"));
}

void TestSetupFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TSetupFault>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message"); // after "lesson.acidora"; a final "$": the whole message

    using F = TSetupFault;
    QTest::newRow("empty") << QByteArray() << F::NotASetup << 0 << QString()
                           << u": not an Acidora set-up; a set-up begins with \"acidora-setup = 1\""_s;
    QTest::newRow("only comments") << QByteArray("# nothing\n\n") << F::NotASetup << 0 << QString()
                                   << u": not an Acidora set-up; a set-up begins with \"acidora-setup = 1\""_s;
    // The first line that is neither blank nor a comment decides whether this is a set-up at all,
    // so the fault has a line here but none in the two rows above.
    QTest::newRow("JSON") << QByteArray("{\n  \"mode\": \"ph\"\n}\n") << F::NotASetup << 1 << QString()
                          << u", line 1: not an Acidora set-up; a set-up begins with \"acidora-setup = 1\""_s;
    QTest::newRow("the format not first")
        << ("mode = ph\n" + kGood) << F::NotASetup << 1 << u"mode"_s << u", line 1: not an Acidora set-up"_s;
    QTest::newRow("a newer format") << With("acidora-setup", "acidora-setup = 2") << F::NewerFormat << 1
                                    << u"acidora-setup"_s
                                    << u", line 1, key \"acidora-setup\": set-up format 2 is newer than this "
                                       u"Acidora reads (format 1)"_s;
    // Thirty digits fit no integer type. Such a number must still count as a newer format and not
    // as a malformed one, so the user hears the right reason.
    QTest::newRow("a format too large to hold")
        << With("acidora-setup", "acidora-setup = 123456789012345678901234567890") << F::NewerFormat << 1
        << u"acidora-setup"_s << u", line 1, key \"acidora-setup\": set-up format 1234567890"_s;
    // The message quotes the value as it was written, "00" and not 0.
    QTest::newRow("format 0") << With("acidora-setup", "acidora-setup = 00") << F::OutOfRange << 1 << u"acidora-setup"_s
                              << u", line 1, key \"acidora-setup\": \"00\" is not allowed; it must be 1$"_s;
    QTest::newRow("CR alone ends the lines") << QByteArray(kGood).replace('\n', '\r') << F::LoneCr << 1 << QString()
                                             << u", line 1: a line ends in CR alone; lines end in LF or CR LF$"_s;
    QTest::newRow("CR alone in a comment line, after CR LF lines")
        << QByteArray(kGood).replace("\n", "\r\n").replace("mode = simulation\r\n", "mode = simulation\r\n# a\r#b\r\n")
        << F::LoneCr << 3 << QString() << u", line 3: a line ends in CR alone"_s;
    // With the line feed that follows, the second CR makes a good line end; the first one is left
    // alone and is the fault.
    QTest::newRow("CR CR LF") << With("direction", "direction = base-by-acid\r\r") << F::LoneCr << 3 << QString()
                              << u", line 3: a line ends in CR alone"_s;
    QTest::newRow("an unknown acid") << With("acid", "acid = H3PO4") << F::UnknownItem << 4 << u"acid"_s
                                     << u", line 4, key \"acid\": \"H3PO4\" is not in the list (HCl, HBr, H2SO4)"_s;
    QTest::newRow("an unknown base") << With("base", "base = NH3") << F::UnknownItem << 5 << u"base"_s
                                     << u", line 5, key \"base\": \"NH3\" is not in the list (NaOH, Ca(OH)2)"_s;
    QTest::newRow("an unknown mode") << With("mode", "mode = exam") << F::OutOfRange << 2 << u"mode"_s
                                     << u", line 2, key \"mode\": \"exam\" is not allowed; it must be one of ph, "
                                        u"curve, simulation"_s;
    QTest::newRow("a flask of 300 ml") << With("flask", "flask = 300") << F::OutOfRange << 10 << u"flask"_s
                                       << u", line 10, key \"flask\": \"300\" is not allowed"_s;
    QTest::newRow("tolerance 0") << With("tolerance", "tolerance = 0") << F::OutOfRange << 15 << u"tolerance"_s
                                 << u", line 15, key \"tolerance\": \"0\" is not allowed; it must be a number from "
                                    u"0.1 to 50$"_s;
    QTest::newRow("tolerance just below 0.1")
        << With("tolerance", "tolerance = 0.0999999") << F::OutOfRange << 15 << u"tolerance"_s << u", line 15"_s;
    QTest::newRow("tolerance just above 50")
        << With("tolerance", "tolerance = 50.000001") << F::OutOfRange << 15 << u"tolerance"_s << u", line 15"_s;
    // The smallest double above 0. It shows that the limit is 0.1 and that being above 0 is not
    // enough.
    QTest::newRow("tolerance of 5e-324") << With("tolerance", "tolerance = 5e-324") << F::OutOfRange << 15
                                         << u"tolerance"_s << u", line 15"_s;
    // The comma is refused as a decimal sign; numbers in the file are written with a point.
    QTest::newRow("tolerance with a comma")
        << With("tolerance", "tolerance = 2,5") << F::OutOfRange << 15 << u"tolerance"_s << u", line 15"_s;
    QTest::newRow("no tries") << With("tries", "tries = 0") << F::OutOfRange << 16 << u"tries"_s
                              << u", line 16, key \"tries\": \"0\" is not allowed; it must be a whole number from 1 "
                                 u"to 99"_s;
    QTest::newRow("100 tries") << With("tries", "tries = 100") << F::OutOfRange << 16 << u"tries"_s << u", line 16"_s;
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0, a valid seed, so it
    // has to be refused before it is narrowed.
    QTest::newRow("a seed past 32 bits")
        << With("seed", "seed = 4294967296") << F::OutOfRange << 13 << u"seed"_s
        << u", line 13, key \"seed\": \"4294967296\" is not allowed; it must be \"per-start\" or a whole number "
           u"from 0 to 4294967295"_s;
    QTest::newRow("a negative seed") << With("seed", "seed = -1") << F::OutOfRange << 13 << u"seed"_s << u", line 13"_s;
    // The shared end of several messages. Its final "$" makes each row that adds it compare the
    // whole message and not just the start.
    const QString aboveZero = u"it must be a number above 0 and at most 1e+15 written with \".\", or nothing$"_s;
    QTest::newRow("an input that is no number")
        << With("flask-volume", "flask-volume = 25 ml") << F::OutOfRange << 6 << u"flask-volume"_s
        << u", line 6, key \"flask-volume\": \"25 ml\" is not allowed; "_s + aboveZero;
    QTest::newRow("a negative volume") << With("flask-volume", "flask-volume = -25") << F::OutOfRange << 6
                                       << u"flask-volume"_s << u", line 6"_s;
    // -0 compares equal to 0, so a test for negative numbers alone would let it through; the rule
    // here is "above 0".
    QTest::newRow("no solution in the flask: -0")
        << With("flask-volume", "flask-volume = -0") << F::OutOfRange << 6 << u"flask-volume"_s
        << u", line 6, key \"flask-volume\": \"-0\" is not allowed; "_s + aboveZero;
    QTest::newRow("a concentration of 0") << With("titrant-concentration", "titrant-concentration = 0") << F::OutOfRange
                                          << 9 << u"titrant-concentration"_s << u", line 9"_s;
    // Near 1e15 doubles lie 0.125 apart, so this text reads as 1000000000000000.25 and is truly
    // above the limit, not rounded down onto it.
    QTest::newRow("a concentration just above 1e15")
        << With("titrant-concentration", "titrant-concentration = 1.0000000000000002e15") << F::OutOfRange << 9
        << u"titrant-concentration"_s << u", line 9"_s;
    // The wording differs from the other inputs because the range does: 0 is allowed here.
    QTest::newRow("a negative titrant volume")
        << With("titrant-volume", "titrant-volume = -1") << F::OutOfRange << 8 << u"titrant-volume"_s
        << u", line 8, key \"titrant-volume\": \"-1\" is not allowed; it must be a number from 0 to 1e+15 written "
           u"with \".\", or nothing$"_s;
    // The typed hidden values as the input checks hold them; the message shows them encoded.
    const QByteArray noVolume = "titrant-volume = " + EncodeHidden(u"0"_s).toLatin1();
    const QByteArray byVolume = With("source", "source = volume").replace("titrant-volume = ", noVolume);
    // mid(17) drops "titrant-volume = ", which is 17 characters long, and leaves the encoded
    // value. The message must quote that and not the plain 0, or it would give the hidden input
    // away.
    QTest::newRow("an equivalence volume of 0")
        << byVolume << F::OutOfRange << 8 << u"titrant-volume"_s
        << u", line 8, key \"titrant-volume\": \""_s + QString::fromLatin1(noVolume.mid(17)) +
               u"\" is not allowed; "_s + aboveZero;
    QTest::newRow("an equivalence volume of 0 comes after a missing key")
        << QByteArray(byVolume).replace("tries = 3", "") << F::MissingKey << 0 << u"tries"_s << u": the key"_s;
    QTest::newRow("an equivalence volume of 0 comes after a fault later in the file")
        << QByteArray(byVolume).replace("tries = 3", "tries = 0") << F::OutOfRange << 16 << u"tries"_s
        << u", line 16"_s;
    // 2e15 is twice the upper limit: a hidden value has the same limits as a typed one, and the
    // message still shows it encoded.
    QTest::newRow("a hidden concentration beyond the limits")
        << With("source", "source = concentration")
               .replace("flask-concentration = ", "flask-concentration = " + EncodeHidden(u"2e15"_s).toLatin1())
        << F::OutOfRange << 7 << u"flask-concentration"_s << u", line 7, key \"flask-concentration\": \"encoded:"_s;
    // The source is random in this row and the next, so no input is hidden; an "encoded:" value
    // must be decoded and checked all the same.
    QTest::newRow("an encoding that is none") << With("flask-concentration", "flask-concentration = encoded:***")
                                              << F::OutOfRange << 7 << u"flask-concentration"_s << u", line 7"_s;
    // The decoding succeeds here, and it is the decoded text "abc" that fails as a number. The
    // pointer from qPrintable is good until the end of the statement, and With copies the text
    // before that.
    QTest::newRow("an encoded text that is no number")
        << With("flask-concentration", qPrintable(u"flask-concentration = "_s + EncodeHidden(u"abc"_s)))
        << F::OutOfRange << 7 << u"flask-concentration"_s << u", line 7"_s;
    QTest::newRow("exercise maybe") << With("exercise", "exercise = maybe") << F::OutOfRange << 14 << u"exercise"_s
                                    << u", line 14, key \"exercise\": \"maybe\" is not allowed; it must be one of "
                                       u"yes, no"_s;
    QTest::newRow("an unknown indicator")
        << (kGood + "indicator = congo-red\n") << F::UnknownItem << 17 << u"indicator"_s
        << u", line 17, key \"indicator\": \"congo-red\" is not in the list (none, phenolphthalein, "
           u"bromothymol-blue, methyl-orange, methyl-red, litmus, universal)"_s;
    // Only the key "methyl-orange" counts. Case is ignored, but a blank in place of the hyphen is
    // not.
    QTest::newRow("an indicator by its shown name")
        << (kGood + "indicator = Methyl orange\n") << F::UnknownItem << 17 << u"indicator"_s << u", line 17"_s;
    QTest::newRow("speed 3") << (kGood + "speed = 3\n") << F::OutOfRange << 17 << u"speed"_s
                             << u", line 17, key \"speed\": \"3\" is not allowed; it must be one of 1, 2, 5, 10"_s;
    QTest::newRow("speed 0") << (kGood + "speed = 0\n") << F::OutOfRange << 17 << u"speed"_s << u", line 17"_s;
    QTest::newRow("speed x10") << (kGood + "speed = x10\n") << F::OutOfRange << 17 << u"speed"_s << u", line 17"_s;
    QTest::newRow("the pH meter yes")
        << (kGood + "ph-meter = yes\n") << F::OutOfRange << 17 << u"ph-meter"_s
        << u", line 17, key \"ph-meter\": \"yes\" is not allowed; it must be one of on, off"_s;
    // The same value twice is still a fault; the values aren't compared.
    QTest::newRow("the speed twice") << (kGood + "speed = 2\nspeed = 2\n") << F::Twice << 18 << u"speed"_s
                                     << u", line 18: the key \"speed\" is given twice (first on line 17)"_s;
    // The line becomes a comment and no other key is unknown, so the "$" also proves that no guess
    // is added to the message.
    QTest::newRow("a missing key") << With("tries", nullptr) << F::MissingKey << 0 << u"tries"_s
                                   << u": the key \"tries\" is missing$"_s;
    // Misspelt keys: within a quarter of the known key's length in edits.
    QTest::newRow("a letter left out")
        << With("titrant-concentration", "titrant-concentraton = 0.1") << F::Misspelt << 9 << u"titrant-concentraton"_s
        << u", line 9: unknown key \"titrant-concentraton\" \u2014 did you mean \"titrant-concentration\"?$"_s;
    QTest::newRow("a blank for the hyphen")
        << (kGood + "ph meter = off\n") << F::Misspelt << 17 << u"ph meter"_s
        << u", line 17: unknown key \"ph meter\" \u2014 did you mean \"ph-meter\"?"_s;
    // Keys are put in lower case before they are compared and reported: "Indicater" in the file is
    // "indicater" in the message.
    QTest::newRow("a letter changed") << (kGood + "Indicater = litmus\n") << F::Misspelt << 17 << u"indicater"_s
                                      << u", line 17: unknown key \"indicater\" \u2014 did you mean \"indicator\"?"_s;
    // A quarter of the 5 letters of "tries" allows 1 edit, so swapping two neighbours has to count
    // as one edit; as two changed letters it would be past the limit.
    QTest::newRow("two letters swapped") << With("tries", "tires = 3") << F::Misspelt << 16 << u"tires"_s
                                         << u", line 16: unknown key \"tires\" \u2014 did you mean \"tries\"?"_s;
    QTest::newRow("a misspelt key twice: the first decides")
        << With("seed", "sede = 1").replace("tries = 3", "tires = 3") << F::Misspelt << 13 << u"sede"_s
        << u", line 13: unknown key \"sede\" \u2014 did you mean \"seed\"?"_s;
    // One letter added and one changed make 2 edits; a quarter of 9 is 2.25, so 2 are still within
    // it.
    QTest::newRow("on the edge: 2 edits of the 9 letters of tolerance")
        << With("tolerance", "tollerence = 2.5") << F::Misspelt << 15 << u"tollerence"_s
        << u", line 15: unknown key \"tollerence\" \u2014 did you mean \"tolerance\"?"_s;
    // Past it the key is skipped; the missing key names it within half its length.
    QTest::newRow("3 edits: skipped, and the missing key points at it")
        << With("tolerance", "tollerense = 2.5") << F::MissingKey << 0 << u"tolerance"_s
        << u": the key \"tolerance\" is missing; is \"tollerense\" on line 15 meant to be it?$"_s;
    // Nine letters are left out of 21: more than a quarter, which is 5, but within half, which is
    // 10.
    QTest::newRow("an abbreviation: the missing key points at it")
        << With("titrant-concentration", "titrant-conc = 0.1") << F::MissingKey << 0 << u"titrant-concentration"_s
        << u": the key \"titrant-concentration\" is missing; is \"titrant-conc\" on line 9 meant to be it?$"_s;
    QTest::newRow("on the edge: 4 edits of tolerance point at it")
        << With("tolerance", "tolerance-max = 2.5") << F::MissingKey << 0 << u"tolerance"_s
        << u": the key \"tolerance\" is missing; is \"tolerance-max\" on line 15 meant to be it?$"_s;
    QTest::newRow("5 edits do not") << With("tolerance", "tolerance-unit = 2.5") << F::MissingKey << 0 << u"tolerance"_s
                                    << u": the key \"tolerance\" is missing$"_s;
    QTest::newRow("the unknown key most like it, the first of two as like it")
        << With("tolerance", "tolerance-max = 2.5")
               .replace("tries = 3", "tries = 3\ntolerance-ab = 5\ntolerance-cd = 5")
        << F::MissingKey << 0 << u"tolerance"_s
        << u": the key \"tolerance\" is missing; is \"tolerance-ab\" on line 17 meant to be it?$"_s;
    QTest::newRow("the first of two missing keys, in the order written")
        << With("base", nullptr).replace("source = random\n", "") << F::MissingKey << 0 << u"base"_s
        << u": the key \"base\" is missing"_s;
    QTest::newRow("a key twice") << (kGood + "acid = HCl\n") << F::Twice << 17 << u"acid"_s
                                 << u", line 17: the key \"acid\" is given twice (first on line 4)"_s;
    QTest::newRow("the format twice") << (kGood + "acidora-setup = 1\n") << F::Twice << 17 << u"acidora-setup"_s
                                      << u", line 17: the key \"acidora-setup\" is given twice (first on line 1)"_s;
    QTest::newRow("a line that is no key = value")
        << With("amounts", "amounts mmol") << F::NotKeyValue << 11 << QString() << u", line 11: not \"key = value\""_s;
    QTest::newRow("the first fault in the file decides")
        << With("direction", "direction = up").replace("tries = 3", "tries = 0") << F::OutOfRange << 3 << u"direction"_s
        << u", line 3"_s;
}

// Fault, line and key are compared exactly, the message by its start unless the row ends it with
// "$". The "$" is only a mark for this method and is cut off before the comparison.
void TestSetupFile::badFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(TSetupFault, fault);
    QFETCH(int, line);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const TSetupRead read = ParseSetup(text, u"lesson.acidora"_s, kAcids, kBases);
    QVERIFY(!read.Setup);
    QCOMPARE(read.Fault, fault);
    QCOMPARE(read.Line, line);
    QCOMPARE(read.Key, key);
    if (message.endsWith(u'$'))
        QCOMPARE(read.Message, u"lesson.acidora"_s + message.chopped(1));
    else
        QVERIFY2(read.Message.startsWith(u"lesson.acidora"_s + message), qPrintable(read.Message));
}

// The three columns have to be added before AddSizeAndTypeRows, which fills them in this order; a
// change of order or type here must be made there as well.
void TestSetupFile::fileSizeAndType_data()
{
    QTest::addColumn<qint64>("size"); // the good file padded with comment lines to this size; -1: an odd file
    QTest::addColumn<int>("odd");
    QTest::addColumn<QString>("message"); // empty: it opens
    AddSizeAndTypeRows();
}

void TestSetupFile::fileSizeAndType()
{
    QFETCH(qint64, size);
    QFETCH(int, odd);
    QFETCH(QString, message);
    // Removed with its contents when the method ends, also after a failed check.
    QTemporaryDir dir;
    const QString name = dir.filePath(u"lesson.acidora"_s);
    // Declared after the directory and so destroyed before it. It must live past the read, because
    // it is asked afterwards whether the reader was held up.
    std::unique_ptr<TOddFile> oddFile;
    if (odd >= 0) {
        oddFile = std::make_unique<TOddFile>(name, TOddKind(odd));
        QVERIFY(oddFile->Made());
    } else {
        QByteArray text = kGood;
        // 63 bytes with its line feed. Whole lines are added while they fit, and a last comment
        // fills the rest: with 40 bytes left it is "#" and 39 blanks. That last line has no line
        // feed, and the file must still read as good.
        const QByteArray comment = "# " + QByteArray(60, 'x') + '\n';
        while (text.size() + comment.size() <= size)
            text += comment;
        text += '#' + QByteArray(size - text.size() - 1, ' ');
        // Stops the test when the padding can't meet the size, for instance when a row asks for
        // less than kGood itself takes.
        QCOMPARE(text.size(), size);
        // Closed at the end of this block, which puts all the bytes on disk before ReadSetupFile
        // opens the file.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), size);
    }
    const TSetupRead read = ReadSetupFile(name, kAcids, kBases);
    // Padding with comments must not change the result, so a file that opens has to equal the good
    // set-up. Otherwise the whole message is compared; it starts with the full path, since that is
    // the name the reader was given.
    if (message.isEmpty()) {
        QVERIFY2(read.Setup, qPrintable(read.Message));
        QVERIFY(*read.Setup == GoodSetup());
    } else {
        QVERIFY(!read.Setup);
        QCOMPARE(read.Fault, TSetupFault::Unreadable);
        QCOMPARE(read.Message, name + message);
    }
    if (oddFile)
        QVERIFY2(!oddFile->ReaderWasBlocked(), "the reader waited on the FIFO");
}

// Files as this release writes them, kept as they are: every later release
// must open them to the same set-up. Never written again from the code.
void TestSetupFile::filesOfThisRelease_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TSetup>("expected");
    // Starts from the defaults of TSetup, and the first row sets only some of the fields. As the
    // file on disk doesn't change, a changed default for one of the others, such as the flask
    // volume or the tolerance, makes that row fail. Later rows keep what earlier ones set.
    TSetup s;
    s.Calculation = texts::kStart;
    s.Titration = texts::kAB;
    s.Acid = u"HCl"_s;
    s.Base = u"NaOH"_s;
    s.Inputs = {u"25"_s, u"0.572"_s, QString(), u"0.1"_s};
    s.Source = TSetupSource::Concentration;
    s.Seed.reset();
    QTest::newRow("a typed hidden concentration, encoded") << u"typed-concentration.acidora"_s << s;
    s.Titration = texts::kBA;
    s.Acid = u"H2SO4"_s;
    s.Base = u"Ca(OH)2"_s;
    s.Inputs = {u"20"_s, QString(), u"22.75"_s, u"0.0875"_s};
    s.FlaskVolume = 500;
    s.MMol = true;
    s.Source = TSetupSource::Volume;
    s.Seed = 7;
    s.Exercise = true;
    s.Tolerance = 2.5;
    s.Tries = 5;
    s.Indicator = chemistry::TIndicator::Phenolphthalein;
    s.Speed = 5;
    QTest::newRow("an exercise on a typed equivalence volume, encoded") << u"typed-volume-exercise.acidora"_s << s;
    s.Titration = texts::kAB;
    s.Acid = u"CH3COOH"_s;
    s.Base = u"NaOH"_s;
    s.Inputs = {u"25"_s, QString(), QString(), u"0.1"_s};
    s.FlaskVolume = 250;
    s.MMol = false;
    s.Source = TSetupSource::Random;
    // The largest seed, so that it is also tried in a stored file and not just in a text built
    // here.
    s.Seed = 4294967295u;
    s.Tolerance = 5;
    s.Tries = 3;
    s.Indicator = chemistry::TIndicator::MethylOrange;
    s.Speed = 10;
    s.PHMeter = false;
    QTest::newRow("an exercise by colour with the draw's seed") << u"random-seed-by-colour.acidora"_s << s;
    // The source stays random from the row before, in this row and in the curve, while the seed is
    // emptied again.
    s.Calculation = texts::kPH;
    s.Acid = u"HNO3"_s;
    s.Base = u"KOH"_s;
    s.Inputs = {u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s};
    s.FlaskVolume = 100;
    s.MMol = true;
    s.Seed.reset();
    s.Exercise = false;
    s.Tolerance = 2;
    s.Indicator = chemistry::TIndicator::BromothymolBlue;
    s.Speed = 2;
    s.PHMeter = true;
    QTest::newRow("a pH calculation") << u"ph.acidora"_s << s;
    s.Calculation = texts::kCurve;
    s.Titration = texts::kBA;
    s.Acid = u"HCl"_s;
    s.Base = u"NH3"_s;
    s.Inputs = {u"30"_s, u"0.05"_s, QString(), u"0.1"_s};
    s.FlaskVolume = 750;
    s.MMol = false;
    s.Tolerance = 0.1;
    s.Tries = 1;
    s.Indicator = chemistry::TIndicator::Universal;
    s.Speed = 1;
    QTest::newRow("a curve of a weak base") << u"curve.acidora"_s << s;
}

void TestSetupFile::filesOfThisRelease()
{
    QFETCH(QString, file);
    QFETCH(TSetup, expected);
    // These files name substances that kAcids and kBases lack, such as CH3COOH and KOH, so they
    // need lists of their own; with the short ones they would be refused as unknown items.
    const QStringList acids = {u"HCl"_s, u"H2SO4"_s, u"HNO3"_s, u"CH3COOH"_s};
    const QStringList bases = {u"NaOH"_s, u"KOH"_s, u"Ca(OH)2"_s, u"NH3"_s};
    // ACIDORA_SETUPS_DIR has to be defined as a string literal, as it is joined to the "/" at
    // compile time.
    const TSetupRead read = ReadSetupFile(QStringLiteral(ACIDORA_SETUPS_DIR "/") + file, acids, bases);
    QVERIFY2(read.Setup, qPrintable(read.Message));
    QVERIFY(*read.Setup == expected);
}

// Runs the tests without a GUI application, so no display is needed. The moc include after it is
// required because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSetupFile)
#include "tst_setupfile.moc"

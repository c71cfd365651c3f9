// A class set in the core: a file a student, each drawing the unknown that
// the key holds; the names made safe; the keyed check over a file's lines;
// the hand-in and the answer key written and read back, and every refusal;
// the marking of hand-ins against the key, and its CSV in either region.
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "coresupport.h"
#include "simulation/classnames.h"
#include "simulation/classset.h"
#include "simulation/handin.h"
#include "simulation/keyedcheck.h"
#include "simulation/marking.h"
#include "simulation/randomdraw.h"
#include "simulation/setupfile.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace simulation;
using namespace Qt::StringLiterals;

// Checks the class-set code along the path a lesson takes: MakeClassSet turns one lesson into
// set-ups and key rows, WriteClassSet puts them in a folder, and Mark holds the hand-ins that come
// back against the key. The files are made by the program's own writers and then edited as text,
// so that a refusal can be traced to the one edit. Lesson, HandIn and Key supply matching fixtures
// for class K7RD, and a change to one of them shifts expected numbers in several tests. Random
// generators start from fixed seeds, and files are written in temporary folders of each test's
// own.
Q_DECLARE_METATYPE(simulation::TSetup)
Q_DECLARE_METATYPE(simulation::TClassFault)
Q_DECLARE_METATYPE(simulation::THandIn)

namespace {

// The formulas handed to the set-up reader as the acids it knows. The acids of classOfThirty's
// lessons have to be in it, since their files are parsed against this list.
const QStringList kAcids = {u"HCl"_s, u"H2SO4"_s, u"CH3COOH"_s};
const QStringList kBases = {u"NaOH"_s, u"Ca(OH)2"_s, u"NH3"_s};

// A lesson that MakeClassSet accepts: a simulation with a random unknown. Tests change one member
// of it to get a refusal, so the rest must stay valid. With the defaults, 25 ml of HCl stand in
// the flask and 0.1 mol/L NaOH is the titrant.
TSetup Lesson(const QString &titration = texts::kAB, const QString &acid = u"HCl"_s, const QString &base = u"NaOH"_s,
              const QString &flaskVolume = u"25"_s, double flask = 250)
{
    TSetup s;
    s.Calculation = texts::kStart;
    s.Titration = titration;
    s.Acid = acid;
    s.Base = base;
    // The order is that of TSetupInput. The flask's concentration stays empty because it is the
    // unknown to be drawn, and the titrant's volume because it is no input of this lesson.
    s.Inputs = {flaskVolume, QString(), QString(), u"0.1"_s};
    s.FlaskVolume = flask;
    s.Source = TSetupSource::Random;
    s.Exercise = true;
    s.Tolerance = 2;
    s.Tries = 3;
    return s;
}

// A fixed day in UTC, so that written times end in "Z" whatever the machine's time zone;
// handInRefused_data relies on that when it removes the "Z". The minute must be from 0 to 59, or
// QTime is invalid.
QDateTime At(int minute, int second = 0)
{
    return QDateTime(QDate(2026, 5, 4), QTime(10, minute, second), Qt::UTC);
}

// Answers are a minute apart, the first ten minutes before the saving: with minute 30, two answers
// fall at 10:20 and 10:21 and the file is saved at 10:30. With answers given, `minute` must be at
// least 10. The verdict is taken as passed, not worked out, so a hand-in can claim what the key
// denies.
THandIn HandIn(const QString &student, const QString &setup, const QList<double> &answers, TVerdict verdict, bool shown,
               int minute = 30)
{
    THandIn h;
    h.ClassCode = u"K7RD"_s;
    h.Student = student;
    h.SetupFile = setup;
    for (qsizetype i = 0; i < answers.size(); ++i)
        h.Answers.append({answers[i], At(minute - 10 + static_cast<int>(i))});
    // Taken from the number of answers, so that the two agree unless a test edits the text
    // afterwards.
    h.Tries = static_cast<int>(answers.size());
    h.TriesAllowed = 3;
    h.Verdict = verdict;
    h.Shown = shown;
    h.Version = u"1.0.0"_s;
    h.Saved = At(minute);
    return h;
}

// The good hand-in's text with `from` replaced by `to`.
QByteArray Edited(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    // A copy, because replace() works in place. It changes every occurrence and does nothing when
    // `from` is absent, so `from` must be long enough to be unique; a stale one leaves the good
    // text, which then shows up as a refusal that did not happen.
    QByteArray edited = text;
    edited.replace(from, to);
    return edited;
}

// An answer key for the five students whose hand-ins FiveHandIns makes. The file names and the
// class code must agree with those hand-ins, and the refusal tests quote these values as text.
TAnswerKey Key()
{
    TAnswerKey key;
    key.ClassCode = u"K7RD"_s;
    const QStringList students = {u"Anna"_s, u"Ben"_s, u"Chloé"_s, u"Dev"_s, u"Emil"_s};
    const QList<double> unknowns = {0.524, 0.1, 0.25, 1.5, 0.0625};
    // The equivalence volume follows from Lesson's defaults: with acid and base reacting one to
    // one, 25 ml against 0.1 mol/L needs unknown x 25 / 0.1 ml, that is unknown x 250. Anna's
    // 0.524 thus gives the 131 that the key tests look for.
    for (qsizetype i = 0; i < students.size(); ++i)
        key.Rows.append(
            {u"lesson-"_s + students[i] + u".acidora"_s, students[i], u"K7RD"_s, unknowns[i], unknowns[i] * 250, 2, 3});
    return key;
}

} // namespace

// Qt Test calls the private slots, and runs a test once for each row that the slot of the same
// name with "_data" adds. No test uses what another left behind, apart from the regional
// separators that initTestCase sets.
class TestClassSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before the first test, so that number conversions start from "." and ","
    // and not from whatever was set before. Functions that write a CSV are given their decimal
    // sign as an argument instead.
    void initTestCase() { chemistry::SetRegional({u'.', u','}); }
    void classOfThirty_data();
    void classOfThirty();
    void narrowRangeRepeatsOnlyWhenUsedUp();
    void refusedLessons();
    void studentCounts_data();
    void studentCounts();
    void nameLists_data();
    void nameLists();
    void safeNames_data();
    void safeNames();
    void fileNamesNumbered();
    void classCodes();
    void classSetWritten();
    void classSetNotWritten_data();
    void classSetNotWritten();
    void checkRefusesEdits_data();
    void checkRefusesEdits();
    void handInRoundTrip_data();
    void handInRoundTrip();
    void handInRefused_data();
    void handInRefused();
    void handInFiles_data();
    void handInFiles();
    void answerKeyRoundTrip_data();
    void answerKeyRoundTrip();
    void answerKeyRefused_data();
    void answerKeyRefused();
    void marking_data();
    void marking();
    void laterHandInCounts();
    void handInsOfAFolder();
};

// The rows vary what goes into the draw: the valence factor, the side that stands in the flask,
// the solution's volume, a whole number or not, and the size of the flask.
void TestClassSet::classOfThirty_data()
{
    QTest::addColumn<TSetup>("lesson");
    QTest::newRow("HCl by NaOH, 25 ml in 250 ml") << Lesson();
    QTest::newRow("H2SO4 by NaOH: the valence factor") << Lesson(texts::kAB, u"H2SO4"_s);
    QTest::newRow("Ca(OH)2 by HCl, base in the flask, 50 ml in 500 ml")
        << Lesson(texts::kBA, u"HCl"_s, u"Ca(OH)2"_s, u"50"_s, 500);
    QTest::newRow("acetic acid by NaOH, 10.5 ml in 100 ml")
        << Lesson(texts::kAB, u"CH3COOH"_s, u"NaOH"_s, u"10.5"_s, 100);
}

// Works each key row out a second time, from nothing but the file a student gets: the set-up is
// written, parsed, and its seed used for a draw like the one of a first run. If the key and that
// draw differed, right answers would be marked wrong.
void TestClassSet::classOfThirty()
{
    QFETCH(TSetup, lesson);
    // The standard fixes what std::mt19937 yields for a seed, so a failure here can be repeated.
    std::mt19937 rng(27);
    const TClassSet set = MakeClassSet(lesson, u"lesson"_s, NumberedStudents(30).Names, rng);
    QVERIFY2(set.Error.isEmpty(), qPrintable(set.Error));
    QCOMPARE(set.Files.size(), 30);
    QCOMPARE(set.Key.size(), 30);
    // ClassCodeOf gives an empty string for what is no class code, so this checks the drawn code's
    // form, not merely that there is one.
    QVERIFY(!ClassCodeOf(set.ClassCode).isEmpty());
    QSet<QString> shown;
    for (qsizetype i = 0; i < set.Files.size(); ++i) {
        const TClassFile &file = set.Files[i];
        const TKeyRow &row = set.Key[i];
        // Numbers are filled with zeros to two digits, counting from 1: index 0 gives
        // "lesson-01.acidora". The student's name, checked below, is the same padded number.
        QCOMPARE(file.FileName, u"lesson-%1.acidora"_s.arg(i + 1, 2, 10, QChar(u'0')));
        QCOMPARE(row.File, file.FileName);
        QCOMPARE(row.Student, u"%1"_s.arg(i + 1, 2, 10, QChar(u'0')));
        QCOMPARE(row.ClassCode, set.ClassCode);
        QCOMPARE(row.Tolerance, lesson.Tolerance);
        QCOMPARE(row.Tries, lesson.Tries);
        // The file as a student opens it, and the draw of its first run.
        const TSetupRead read = ParseSetup(WriteSetup(file.Setup), file.FileName, kAcids, kBases);
        // A failed QVERIFY2 returns from the test, so the set-up may be dereferenced after it; the
        // seed is checked in the same way further down.
        QVERIFY2(read.Setup, qPrintable(read.Message));
        const TSetup &s = *read.Setup;
        QCOMPARE(s.ClassCode, set.ClassCode);
        QCOMPARE(s.Student, row.Student);
        QVERIFY(s.Seed);
        // A new generator for each file: the draw depends on the generator's state, and one
        // carried over from the previous file would give another unknown than the student's run.
        std::mt19937 run(*s.Seed);
        const bool acidInFlask = s.Titration == texts::kAB;
        // The separators are given outright because a set-up's inputs have "." as their decimal
        // separator in either region.
        const double solution = chemistry::StrToFloat(s.Inputs[kFlaskVolume], {u'.', u',', false});
        const double titrant = chemistry::StrToFloat(s.Inputs[kTitrantConcentration], {u'.', u',', false});
        // The first pair belongs to the acid and the second to the base, each a volume and then a
        // concentration. The flask's side has its volume set and the titrant's side its
        // concentration; the two zeros are what is not known yet. For 50 ml of Ca(OH)2 against 0.1
        // mol/L HCl this is {0, 0.1, 50, 0}.
        const TMixture mixture = acidInFlask ? TMixture{solution, 0, 0, titrant} : TMixture{0, titrant, solution, 0};
        const TSettled drawn =
            DrawHiddenConcentration(mixture, acidInFlask, chemistry::ValenceFactor(s.Acid, s.Base), s.FlaskVolume, run);
        // QCOMPARE on doubles goes through qFuzzyCompare, which lets the last bits differ. The
        // same seed and the same arithmetic must give the very same number, hence the exact form.
        QCOMPARE_EXACT(row.Unknown, drawn.Concentration);
        QCOMPARE_EXACT(row.EquivalenceVolume, drawn.TitrantVolume);
        // Collected as text, because two unknowns that differ only beyond the digits shown would
        // look the same to two students sitting side by side.
        shown.insert(UnknownShown(row.Unknown));
    }
    QCOMPARE(shown.size(), 30);
}

// Tells apart two things that a wide range hides: a value must not come twice while another is
// still free, and running out of values must not stop the set.
void TestClassSet::narrowRangeRepeatsOnlyWhenUsedUp()
{
    // 80 ml in a 100 ml flask: the draw has 9 volumes (10 to 18 ml), with 0.5 M
    // all within the limits (0.0625 to 0.1125 M).
    TSetup lesson = Lesson(texts::kAB, u"HCl"_s, u"NaOH"_s, u"80"_s, 100);
    // An equivalence volume V stands for V x 0.5 / 80 mol/L here, so 10 ml gives 0.0625 and 18 ml
    // gives 0.1125. Lesson's own 0.1 mol/L would put the same volumes at 0.0125 to 0.0225.
    lesson.Inputs[kTitrantConcentration] = u"0.5"_s;
    std::mt19937 rng(5);
    // As many students as there are values: a single early repeat would leave fewer than nine
    // different ones.
    const TClassSet nine = MakeClassSet(lesson, u"lesson"_s, NumberedStudents(9).Names, rng);
    QSet<QString> shown;
    for (const TKeyRow &row : nine.Key)
        shown.insert(UnknownShown(row.Unknown));
    QCOMPARE(shown.size(), 9);
    // Three students more than values. Twelve rows must come out all the same, and still with nine
    // different unknowns, so the repeats begin only after each value has been used.
    const TClassSet twelve = MakeClassSet(lesson, u"lesson"_s, NumberedStudents(12).Names, rng);
    QCOMPARE(twelve.Key.size(), 12);
    // Without this the nine values of the first set would still be counted, and the last
    // comparison would pass even if the second set used fewer.
    shown.clear();
    for (const TKeyRow &row : twelve.Key)
        shown.insert(UnknownShown(row.Unknown));
    QCOMPARE(shown.size(), 9);
}

// Each lesson differs from the accepted one in the point under test, so the refusal can be put
// down to that point. The base name is given with its suffix here because the message begins with
// it.
void TestClassSet::refusedLessons()
{
    std::mt19937 rng(1);
    const QStringList students = NumberedStudents(3).Names;
    TSetup typed = Lesson();
    typed.Source = TSetupSource::Concentration;
    // The concentration is typed in, so that the lesson is complete and only its source, which is
    // not the random one, stands in the way.
    typed.Inputs[kFlaskConcentration] = u"0.5"_s;
    QCOMPARE(MakeClassSet(typed, u"lesson.acidora"_s, students, rng).Error,
             u"lesson.acidora: a class set needs a titration simulation with a random unknown."_s);
    TSetup curve = Lesson();
    curve.Calculation = texts::kCurve;
    QVERIFY(!MakeClassSet(curve, u"lesson.acidora"_s, students, rng).Error.isEmpty());
    TSetup empty = Lesson();
    // The lesson is of the right kind but has nothing in the flask, so the reason comes from the
    // check of its inputs and is passed on behind the file's name.
    empty.Inputs[kFlaskVolume].clear();
    const TClassSet none = MakeClassSet(empty, u"lesson.acidora"_s, students, rng);
    QCOMPARE(none.Error, u"lesson.acidora: No acid in the flask."_s);
    // A refusal leaves no half-made set: neither files nor key rows that a caller might write.
    QVERIFY(none.Files.isEmpty() && none.Key.isEmpty());
}

// Both ends of the allowed range and one step past each. The padding follows the count: up to 99
// the numbers have two digits, even for a single student, and 200 needs three, so that files sort
// in the order of the students.
void TestClassSet::studentCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first"); // empty: refused
    QTest::addColumn<QString>("last");
    QTest::newRow("0") << 0 << QString() << QString();
    QTest::newRow("1") << 1 << u"01"_s << u"01"_s;
    QTest::newRow("99") << 99 << u"01"_s << u"99"_s;
    QTest::newRow("200") << 200 << u"001"_s << u"200"_s;
    QTest::newRow("201") << 201 << QString() << QString();
}

void TestClassSet::studentCounts()
{
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const TStudents students = NumberedStudents(count);
    if (first.isEmpty()) {
        QCOMPARE(students.Error, u"A class has from 1 to 200 students, not %1."_s.arg(count));
        QVERIFY(students.Names.isEmpty());
        return;
    }
    QVERIFY(students.Error.isEmpty());
    QCOMPARE(students.Names.size(), count);
    QCOMPARE(students.Names.first(), first);
    QCOMPARE(students.Names.last(), last);
    // The largest class is also taken through MakeClassSet. One name more is then refused there
    // with the same message, so the limit holds for a list that did not come from
    // NumberedStudents.
    if (count == 200) {
        std::mt19937 rng(200);
        const TClassSet set = MakeClassSet(Lesson(), u"lesson"_s, students.Names, rng);
        QVERIFY2(set.Error.isEmpty(), qPrintable(set.Error));
        QCOMPARE(set.Files.last().FileName, u"lesson-200.acidora"_s);
        QStringList more = students.Names;
        more << u"201"_s;
        QCOMPARE(MakeClassSet(Lesson(), u"lesson"_s, more, rng).Error,
                 u"A class has from 1 to 200 students, not 201."_s);
    }
}

// A refused list gives no names at all, and the line of its first fault, counted from 1.
void TestClassSet::nameLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("line"); // of the refusal; 0: read
    QTest::addColumn<QString>("message");
    // The line end after the last name does not start another line. An empty text, further down,
    // does count as one line, and as an empty one.
    QTest::newRow("one a line, the last line ended")
        << u"Anna\nBen\n"_s << QStringList{u"Anna"_s, u"Ben"_s} << 0 << QString();
    QTest::newRow("CR LF, blanks around a name")
        << u"  Anna Maria \r\nBen\r\n"_s << QStringList{u"Anna Maria"_s, u"Ben"_s} << 0 << QString();
    // The first of equal names stays as it is and the later ones get (2) and (3) in the order of
    // the list, so each student can be told apart in the key.
    QTest::newRow("a name given twice is numbered")
        << u"Anna\nBen\nAnna\nAnna"_s << QStringList{u"Anna"_s, u"Ben"_s, u"Anna (2)"_s, u"Anna (3)"_s} << 0
        << QString();
    QTest::newRow("an empty line") << u"Anna\n\nBen\n"_s << QStringList() << 2
                                   << u"names.txt, line 2: the line is empty"_s;
    QTest::newRow("a line of blanks") << u"Anna\n \t\n"_s << QStringList() << 2
                                      << u"names.txt, line 2: the line is empty"_s;
    QTest::newRow("an empty list") << QString() << QStringList() << 1 << u"names.txt, line 1: the line is empty"_s;
    QTest::newRow("a slash") << u"Anna\nA/B\n"_s << QStringList() << 2
                             << u"names.txt, line 2: a name may not hold \"/\", \"\\\" or \":\""_s;
    QTest::newRow("a backslash") << u"A\\B"_s << QStringList() << 1
                                 << u"names.txt, line 1: a name may not hold \"/\", \"\\\" or \":\""_s;
    QTest::newRow("a colon") << u"C:"_s << QStringList() << 1
                             << u"names.txt, line 1: a name may not hold \"/\", \"\\\" or \":\""_s;
    QTest::newRow("a tab inside") << u"An\tna"_s << QStringList() << 1
                                  << u"names.txt, line 1: a name may not hold a control character"_s;
    // U+202E is a format character and not one of the ASCII controls, yet it is refused with them.
    // It turns round the text after it, so this name would be displayed as "Annaexe.txt".
    QTest::newRow("a right-to-left override") << u"Anna\u202Etxt.exe"_s << QStringList() << 1
                                              << u"names.txt, line 1: a name may not hold a control character"_s;
    // The limit counts characters, not bytes: 60 of these letters take 120 bytes in UTF-8 and are
    // still accepted.
    QTest::newRow("60 characters") << QString(60, u'é') << QStringList{QString(60, u'é')} << 0 << QString();
    QTest::newRow("61 characters") << QString(61, u'x') << QStringList() << 1
                                   << u"names.txt, line 1: the name is longer than 60 characters"_s;
    QStringList many;
    for (int i = 1; i <= 201; ++i)
        many << u"Student %1"_s.arg(i);
    QTest::newRow("200 names") << (many.mid(0, 200).join(u'\n') + u'\n') << many.mid(0, 200) << 0 << QString();
    QTest::newRow("201 names") << many.join(u'\n') << QStringList() << 201
                               << u"names.txt, line 201: a class has at most 200 students"_s;
}

void TestClassSet::nameLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(int, line);
    QFETCH(QString, message);
    const TStudents read = ReadNames(text, u"names.txt"_s);
    QCOMPARE(read.Names, names);
    QCOMPARE(read.Line, line);
    QCOMPARE(read.Error, message);
}

// The results are parts of file names that must work on Windows as well as elsewhere, whatever
// system wrote them.
void TestClassSet::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain") << u"Anna"_s << u"Anna"_s;
    // Each blank is replaced by itself; a run of them does not shrink to one dash.
    QTest::newRow("blanks become dashes") << u"Anna  Maria"_s << u"Anna--Maria"_s;
    QTest::newRow("letters of other scripts kept") << u"Zoë Łukasz 李雷 Ηλίας"_s << u"Zoë-Łukasz-李雷-Ηλίας"_s;
    QTest::newRow("decomposed accents composed") << u"Zoe\u0308"_s << u"Zoë"_s;
    QTest::newRow("what Windows refuses") << u"a<b>c\"d|e?f*g"_s << u"a_b_c_d_e_f_g"_s;
    // The emoji takes two QChars but leaves one "_", so the replacement goes by whole characters
    // and not by UTF-16 units.
    QTest::newRow("an emoji") << u"Max 😀"_s << u"Max-_"_s;
    // Windows keeps device names for itself in upper and lower case, and also with a suffix, as
    // "com1.txt" below. An added "_" makes them ordinary names; COM10 and CONrad are no device
    // names and stay.
    QTest::newRow("CON") << u"CON"_s << u"CON_"_s;
    QTest::newRow("nul in lower case") << u"nul"_s << u"nul_"_s;
    QTest::newRow("COM1 with a suffix") << u"com1.txt"_s << u"com1.txt_"_s;
    QTest::newRow("LPT9") << u"LPT9"_s << u"LPT9_"_s;
    QTest::newRow("COM10 is free") << u"COM10"_s << u"COM10"_s;
    QTest::newRow("CONrad is free") << u"CONrad"_s << u"CONrad"_s;
    QTest::newRow("trailing dots and blanks") << u"Ben. . "_s << u"Ben"_s;
    QTest::newRow("leading dots: no hidden file") << u"..hidden"_s << u"hidden"_s;
    QTest::newRow("a leading dash: no option") << u"-rf"_s << u"rf"_s;
    // Nothing usable is left, and the result is empty. The callers have to put something in its
    // place: a class set takes the student's number, a hand-in leaves the name out.
    QTest::newRow("nothing left") << u". . ."_s << QString();
    // The limit is in bytes of UTF-8, since file systems commonly count so. This letter takes two,
    // so 40 of them fill the 80 bytes exactly and the 41st in the next row is dropped whole.
    QTest::newRow("80 bytes of UTF-8 kept") << QString(40, u'é') << QString(40, u'é');
    QTest::newRow("cut to 80 bytes, whole characters") << QString(41, u'é') << QString(40, u'é');
    // After 79 bytes one is free. The composed letter needs two, so it goes entirely, rather than
    // leaving an "e" without its accent.
    QTest::newRow("cut before a letter's mark") << (QString(79, u'x') + u"e\u0301"_s) << QString(79, u'x');
    // The cut after 80 bytes leaves the dot at the end, where Windows does not keep one. The
    // trimming therefore has to come after the cut as well, and 79 characters remain.
    QTest::newRow("cut, then a dot at the end dropped") << (QString(79, u'x') + u".yz"_s) << QString(79, u'x');
    // This letter takes four bytes in UTF-8 and a surrogate pair in the QString: 78 + 4 is past
    // 80. A cut by QChar could leave half of the pair.
    QTest::newRow("a character beyond 16 bits kept whole") << (QString(78, u'x') + u"𝔸"_s) << QString(78, u'x');
}

void TestClassSet::safeNames()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(SafeFileNamePart(name), safe);
}

// Names are told apart twice. ReadNames numbers those that are equal letter for letter;
// MakeClassSet then numbers file names that have become equal, ignoring case, because some file
// systems would take them for one file.
void TestClassSet::fileNamesNumbered()
{
    std::mt19937 rng(3);
    // "Anna?" and "Anna*" both become "Anna_", so the second gets "-2", as does "anna" after
    // "Anna". The name of dots leaves nothing and is replaced by its place in the list, 06.
    const QStringList names = ReadNames(u"Anna\nanna\nAnna?\nAnna*\nAnna\n. . .\nCON\n"_s, u"names.txt"_s).Names;
    const TClassSet set = MakeClassSet(Lesson(), u"Lesson 4: acids"_s, names, rng);
    QVERIFY2(set.Error.isEmpty(), qPrintable(set.Error));
    QStringList files;
    QStringList students;
    for (const TClassFile &file : set.Files) {
        files << file.FileName;
        students << file.Setup.Student;
    }
    QCOMPARE(files, (QStringList{u"Lesson-4_-acids-Anna.acidora"_s, u"Lesson-4_-acids-anna-2.acidora"_s,
                                 u"Lesson-4_-acids-Anna_.acidora"_s, u"Lesson-4_-acids-Anna_-2.acidora"_s,
                                 u"Lesson-4_-acids-Anna-(2).acidora"_s, u"Lesson-4_-acids-06.acidora"_s,
                                 u"Lesson-4_-acids-CON_.acidora"_s}));
    // The set-ups hold the names as they were read; only the file names are altered.
    QCOMPARE(students,
             (QStringList{u"Anna"_s, u"anna"_s, u"Anna?"_s, u"Anna*"_s, u"Anna (2)"_s, u". . ."_s, u"CON"_s}));
    std::mt19937 again(3);
    // An empty base name falls back to "lesson".
    QCOMPARE(MakeClassSet(Lesson(), QString(), {u"Ben"_s}, again).Files.first().FileName, u"lesson-Ben.acidora"_s);
}

// Holds the drawing and the recognition of class codes against each other, so that a code the
// program draws is also one it accepts when typed.
void TestClassSet::classCodes()
{
    std::mt19937 rng(11);
    QSet<QString> codes;
    for (int i = 0; i < 200; ++i) {
        const QString code = DrawClassCode(rng);
        QCOMPARE(code.size(), kClassCodeLength);
        QCOMPARE(ClassCodeOf(code), code);
        // Characters that are easily taken for one another on a board or on paper must not occur
        // in a drawn code.
        for (const QChar c : u"0O1IL"_s)
            QVERIFY2(!code.contains(c), qPrintable(code));
        codes.insert(code);
    }
    // Codes are drawn independently, so a few of the 200 may repeat by chance; asking for 200
    // different ones would be too strict.
    QVERIFY(codes.size() > 190);
    // Small letters are raised to capitals. Below, four and eight characters are accepted while
    // three and nine are not, and a single unusable character, as "0" or "L", makes the whole code
    // invalid.
    QCOMPARE(ClassCodeOf(u"k7rd"_s), u"K7RD"_s);
    QCOMPARE(ClassCodeOf(u"K7R"_s), QString());
    QCOMPARE(ClassCodeOf(u"K7RDK7RD"_s), u"K7RDK7RD"_s);
    QCOMPARE(ClassCodeOf(u"K7RDK7RDK"_s), QString());
    QCOMPARE(ClassCodeOf(u"K0RD"_s), QString());
    QCOMPARE(ClassCodeOf(u"KLRD"_s), QString());
}

// Writes a set into a folder and reads each of its files back with the reader that a student or
// the marking uses.
void TestClassSet::classSetWritten()
{
    QTemporaryDir dir;
    std::mt19937 rng(8);
    const TClassSet set = MakeClassSet(Lesson(), u"lesson"_s, NumberedStudents(3).Names, rng);
    // An answer key from an earlier set is in the way and has to be replaced.
    QFile old(dir.filePath(u"answer-key.csv"_s));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier key\n") > 0);
    old.close();
    QCOMPARE(WriteClassSet(set, dir.path(), u','), QString());
    // Hidden files are listed too, so that a temporary ".part" file left behind would be noticed.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList{u"answer-key.csv"_s, u"lesson-01.acidora"_s, u"lesson-02.acidora"_s, u"lesson-03.acidora"_s}));
    for (const TClassFile &file : set.Files) {
        const TSetupRead read = ReadSetupFile(dir.filePath(file.FileName), kAcids, kBases);
        QVERIFY2(read.Setup, qPrintable(read.Message));
        QVERIFY(*read.Setup == file.Setup);
    }
    const TAnswerKeyRead key = ReadAnswerKeyFile(dir.filePath(u"answer-key.csv"_s));
    QVERIFY2(key.Key, qPrintable(key.Fault.Message));
    // The key was written with decimal commas, and its rows must come back equal to those held in
    // memory.
    QVERIFY(key.Key->Rows == set.Key);
}

// Folders are used to make the writing fail, because opening a folder for writing fails whatever
// rights the user has. The first row blocks a target itself; the others block the temporary file,
// named "." + name + ".part", of the last set-up and of the key, so the failure comes late.
void TestClassSet::classSetNotWritten_data()
{
    QTest::addColumn<QString>("folder");  // made in the folder written to
    QTest::addColumn<QString>("message"); // after the folder and "/"
    QTest::newRow("a folder where a set-up goes")
        << u"lesson-02.acidora"_s
        << u"Cannot write %1/lesson-02.acidora: it is not a regular file, which is never replaced. None of the class "
           u"set's files was written."_s;
    QTest::newRow("the third file cannot be written")
        << u".lesson-03.acidora.part"_s
        << u"Cannot write %1/lesson-03.acidora: It is a folder, not a file. None of the class set's files was "
           u"written."_s;
    QTest::newRow("the key cannot be written")
        << u".answer-key.csv.part"_s
        << u"Cannot write %1/answer-key.csv: It is a folder, not a file. None of the class set's files was written."_s;
}

// A set is written completely or not at all, at whichever file it fails.
void TestClassSet::classSetNotWritten()
{
    QFETCH(QString, folder);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(folder));
    // This is the set's first file. Had the files been replaced one by one, it would already be
    // overwritten when the third one or the key fails.
    QFile old(dir.filePath(u"lesson-01.acidora"_s));
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier file\n") > 0);
    old.close();
    std::mt19937 rng(8);
    const TClassSet set = MakeClassSet(Lesson(), u"lesson"_s, NumberedStudents(3).Names, rng);
    QCOMPARE(WriteClassSet(set, dir.path(), u'.'), message.arg(dir.path()));
    // Nothing of the set is left, and the earlier file is as it was.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"lesson-01.acidora"_s});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an earlier file\n"));
    // A folder that does not exist is an error as well, given as a message.
    QVERIFY(!WriteClassSet(set, dir.filePath(u"missing"_s), u'.').isEmpty());
}

namespace {

// A class set's file with every lock on, as written.
QByteArray ClassFile()
{
    // Class code, seed and student are filled in by hand, as MakeClassSet is not involved. The
    // edits below search for these values as text, so changing one here means changing its edit
    // too.
    TSetup s = Lesson();
    s.Seed = 123456;
    s.Indicator = chemistry::TIndicator::Phenolphthalein;
    s.ShowAnswer = false;
    s.Reveal = TReveal::Never;
    s.Locked = true;
    s.ClassCode = u"K7RD"_s;
    s.Student = u"Anna"_s;
    return WriteSetup(s);
}

} // namespace

// The check must fail for a change to what a line says, and must not fail for a change to how the
// file is laid out.
void TestClassSet::checkRefusesEdits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = ClassFile();
    QTest::newRow("as saved") << good << true;
    // An editor or a mail program may change line ends and spacing without changing the set-up.
    // Comments, blank lines, CR LF and the blanks around "=" therefore do not count towards the
    // check.
    QTest::newRow("as saved, with CR LF, comments, blank lines and blanks around \"=\"")
        << ("# lesson 4\r\n\r\n" + QByteArray(good).replace("\n", "\r\n").replace(" = ", "  =\t") + "; end\r\n")
        << true;
    // One edit a key, each to a value the file could hold.
    const QList<std::pair<QByteArray, QByteArray>> edits = {
        {"acidora-setup = 1", "acidora-setup = 01"},
        {"mode = simulation", "mode = curve"},
        {"direction = acid-by-base", "direction = base-by-acid"},
        {"acid = HCl", "acid = H2SO4"},
        {"base = NaOH", "base = Ca(OH)2"},
        {"flask-volume = 25", "flask-volume = 26"},
        {"flask-concentration = \n", "flask-concentration = 0.5\n"},
        {"titrant-volume = \n", "titrant-volume = 20\n"},
        {"titrant-concentration = 0.1", "titrant-concentration = 0.2"},
        {"flask = 250", "flask = 500"},
        {"amounts = mol", "amounts = mmol"},
        {"source = random", "source = concentration"},
        {"seed = 123456", "seed = 123457"},
        {"exercise = yes", "exercise = no"},
        {"tolerance = 2", "tolerance = 20"},
        {"tries = 3", "tries = 99"},
        {"indicator = phenolphthalein", "indicator = none"},
        {"speed = 1", "speed = 10"},
        {"ph-meter = on", "ph-meter = off"},
        {"show-answer = no", "show-answer = yes"},
        {"reveal = never", "reveal = after-last-try"},
        {"locked = yes", "locked = no"},
        {"class = K7RD", "class = K7RE"},
        {"student = Anna", "student = Ben"},
        {"acid = HCl", "acid = hcl"},
    };
    // Making sure that `from` occurs keeps a row from testing the unedited file once a key is
    // renamed. The edit to "01" is the same number as "1" and is refused all the same: the check
    // covers the text of a value, not its meaning.
    for (const auto &[from, to] : edits) {
        QVERIFY2(good.contains(from), from.constData());
        QTest::addRow("%s", to.trimmed().constData()) << QByteArray(good).replace(from, to) << false;
    }
    // Two keys are now missing, yet Changed is expected and not MissingKey: the check is judged
    // first, so the message does not invite adding the lines again.
    QTest::newRow("the locks' lines removed")
        << QByteArray(good).replace("show-answer = no\n", "").replace("locked = yes\n", "") << false;
    // In a set-up without a check, a key that resembles no known one is skipped. Under a check it
    // counts as a change.
    QTest::newRow("a key added") << QByteArray(good).replace("check =", "teacher = no\ncheck =") << false;
    // The class code is still there, and it alone demands a check; removing the last line is no
    // way round it.
    QTest::newRow("the check removed") << good.left(good.indexOf("check =")) << false;
    QTest::newRow("the check changed") << QByteArray(good).replace("check = ", "check = 0") << false;
    // With neither a class code nor a check there is nothing to hold the lines against. The
    // student's name on its own does not ask for a check.
    QTest::newRow("the class and the check removed, the student kept: a plain set-up")
        << good.left(good.indexOf("check =")).replace("class = K7RD\n", "") << true;
}

void TestClassSet::checkRefusesEdits()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    const TSetupRead read = ParseSetup(text, u"lesson-Anna.acidora"_s, kAcids, kBases);
    if (accepted) {
        QVERIFY2(read.Setup, qPrintable(read.Message));
        QCOMPARE(read.Setup->Student, u"Anna"_s);
        QVERIFY(read.Setup->Locked && !read.Setup->ShowAnswer && read.Setup->Reveal == TReveal::Never);
        return;
    }
    QVERIFY(!read.Setup);
    QCOMPARE(read.Fault, TSetupFault::Changed);
    QCOMPARE(read.Line, 0);
    QCOMPARE(read.Key, u"check"_s);
    QCOMPARE(read.Message, u"lesson-Anna.acidora: This set-up was changed after it was saved."_s);
}

// The rows cover each verdict and both states of `Shown`, an empty list of answers, a small number
// such as 0.001, and a hand-in from a lesson outside a class set.
void TestClassSet::handInRoundTrip_data()
{
    QTest::addColumn<THandIn>("handIn");
    QTest::newRow("right at the second try")
        << HandIn(u"Anna"_s, u"lesson-Anna.acidora"_s, {0.5, 0.523}, TVerdict::Right, false);
    QTest::newRow("no tries left") << HandIn(u"Ben"_s, u"lesson-Ben.acidora"_s, {0.2, 0.3, 1e-3}, TVerdict::OutOfTries,
                                             false);
    QTest::newRow("shown before any try") << HandIn(u"Chloé"_s, u"lesson-Chloé.acidora"_s, {}, TVerdict::NotYet, true);
    // The name holds "=", quotes and "#", which mean something in the file. A line must be split
    // at its first "=" only, and "#" may begin a comment only at the start of a line.
    THandIn plain = HandIn(u"Zoë = \"#1\""_s, QString(), {0.25}, TVerdict::NotYet, true);
    plain.ClassCode.clear();
    QTest::newRow("shown after a try, of no class set, an awkward name") << plain;
}

void TestClassSet::handInRoundTrip()
{
    QFETCH(THandIn, handIn);
    const QByteArray text = WriteHandIn(handIn);
    QVERIFY(text.startsWith("acidora-answer = 1\n"));
    const THandInRead read = ParseHandIn(text, u"x.acidora-answer"_s);
    QVERIFY2(read.HandIn, qPrintable(read.Fault.Message + u'\n' + QString::fromUtf8(text)));
    QVERIFY(*read.HandIn == handIn);
}

// Expected lines count from 1 in the text WriteHandIn makes: class 2, student 3, answer-2 7, tries
// 8, verdict 10, shown 11, version 12, check 13. A key added to the writer shifts them. Except for
// the rows that expect Changed, the faults are reported ahead of the check, although most of these
// edits break it too.
void TestClassSet::handInRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TClassFault>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message"); // after "x.acidora-answer"
    using F = TClassFault;
    const QByteArray good =
        WriteHandIn(HandIn(u"Anna"_s, u"lesson-Anna.acidora"_s, {0.5, 0.523}, TVerdict::Right, false));
    const QString changed = u": This hand-in was changed after it was saved."_s;
    QTest::newRow("an answer edited") << Edited(good, "answer-2 = 0.523", "answer-2 = 0.524") << F::Changed << 0
                                      << u"check"_s << changed;
    QTest::newRow("the verdict edited") << Edited(good, "verdict = right", "verdict = out-of-tries") << F::Changed << 0
                                        << u"check"_s << changed;
    QTest::newRow("shown edited") << Edited(good, "shown = no", "shown = yes") << F::Changed << 0 << u"check"_s
                                  << changed;
    // The answer becomes a comment and the number of tries is lowered to fit, so the file agrees
    // with itself and only the check can tell.
    QTest::newRow("an answer removed") << Edited(Edited(good, "answer-2 = ", "# "), "tries = 2", "tries = 1")
                                       << F::Changed << 0 << u"check"_s << changed;
    QTest::newRow("a key added") << Edited(good, "check =", "mark = 1\ncheck =") << F::Changed << 0 << u"check"_s
                                 << changed;
    // The last line has no line end, which marks a file that was cut short. The next row stops
    // exactly at a line end, so there the missing check is the only sign, and there is no line to
    // name.
    QTest::newRow("cut in the middle of its check")
        << good.left(good.size() - 10) << F::Truncated << 13 << QString()
        << u", line 13: the file ends in the middle of a line; it was cut short"_s;
    QTest::newRow("cut at a line end, before its check")
        << good.left(good.indexOf("check =")) << F::Truncated << 0 << u"check"_s
        << u": the file ends before its check; it was cut short"_s;
    QTest::newRow("cut before its version")
        << good.left(good.indexOf("version =") + 3) << F::Truncated << 12 << QString() << u", line 12: the file ends"_s;
    // The format is judged first. A newer program may write lines this one cannot judge, so the
    // user is told about the version and not about a changed file.
    QTest::newRow("a newer format")
        << Edited(good, "acidora-answer = 1", "acidora-answer = 2") << F::NewerFormat << 1 << u"acidora-answer"_s
        << u", line 1, key \"acidora-answer\": format 2 is newer than this Acidora reads (format 1)"_s;
    QTest::newRow("format 0") << Edited(good, "acidora-answer = 1", "acidora-answer = 0") << F::OutOfRange << 1
                              << u"acidora-answer"_s << u", line 1, key \"acidora-answer\": \"0\" is not allowed"_s;
    QTest::newRow("a set-up file") << QByteArray("acidora-setup = 1\nmode = ph\n") << F::NotOurs << 1
                                   << u"acidora-setup"_s
                                   << u", line 1: not an Acidora hand-in; it begins with \"acidora-answer = 1\""_s;
    QTest::newRow("empty") << QByteArray() << F::NotOurs << 0 << QString() << u": not an Acidora hand-in"_s;
    QTest::newRow("a line without \"=\"") << Edited(good, "shown = no", "shown no") << F::NotKeyValue << 11 << QString()
                                          << u", line 11: not \"key = value\""_s;
    QTest::newRow("a key twice") << Edited(good, "shown = no", "shown = no\nshown = no") << F::Twice << 12 << u"shown"_s
                                 << u", line 12: the key \"shown\" is given twice (first on line 11)"_s;
    QTest::newRow("a line after the check") << (good + "shown = no\n") << F::NotKeyValue << 14 << u"shown"_s
                                            << u", line 14: a line after the check, which is the last"_s;
    // Turning the line into a comment keeps the numbering of the others. A missing key is reported
    // before the check is judged here, unlike in a set-up of a class.
    QTest::newRow("the version missing") << Edited(good, "version = ", "# ") << F::MissingKey << 0 << u"version"_s
                                         << u": the key \"version\" is missing"_s;
    // Answers are numbered from 1 without a gap; the presence of answer-2 makes answer-1
    // necessary.
    QTest::newRow("an answer missing between two") << Edited(good, "answer-1 = ", "# ") << F::MissingKey << 0
                                                   << u"answer-1"_s << u": the key \"answer-1\" is missing"_s;
    QTest::newRow("an answer's time without its zone")
        << Edited(good, "0.523 2026-05-04T10:21:00Z", "0.523 2026-05-04T10:21:00") << F::OutOfRange << 7
        << u"answer-2"_s << u", line 7, key \"answer-2\": \"0.523 2026-05-04T10:21:00\" is not allowed"_s;
    // A hand-in has "." as its decimal separator in both regions, as it may be opened on a machine
    // with other settings than the one that wrote it.
    QTest::newRow("an answer with a comma")
        << Edited(good, "0.523 ", "0,523 ") << F::OutOfRange << 7 << u"answer-2"_s << u", line 7, key \"answer-2\""_s;
    QTest::newRow("100 tries")
        << Edited(good, "tries = 2", "tries = 100") << F::OutOfRange << 8 << u"tries"_s
        << u", line 8, key \"tries\": \"100\" is not allowed; it must be a whole number from 0 to 99"_s;
    // The pair to the row above: 99 is within the range, so the reading gets as far as the check,
    // which then fails.
    QTest::newRow("99 tries, then the check")
        << Edited(good, "tries = 2", "tries = 99") << F::Changed << 0 << u"check"_s << changed;
    QTest::newRow("an unknown verdict") << Edited(good, "verdict = right", "verdict = good") << F::OutOfRange << 10
                                        << u"verdict"_s << u", line 10, key \"verdict\": \"good\" is not allowed"_s;
    QTest::newRow("a student with a slash") << Edited(good, "student = Anna", "student = A/B") << F::OutOfRange << 3
                                            << u"student"_s << u", line 3, key \"student\""_s;
    QTest::newRow("a class code with an O") << Edited(good, "class = K7RD", "class = K7RO") << F::OutOfRange << 2
                                            << u"class"_s << u", line 2, key \"class\""_s;
}

void TestClassSet::handInRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(TClassFault, fault);
    QFETCH(int, line);
    QFETCH(QString, key);
    QFETCH(QString, message);
    const THandInRead read = ParseHandIn(text, u"x.acidora-answer"_s);
    QVERIFY(!read.HandIn);
    QCOMPARE(read.Fault.Fault, fault);
    QCOMPARE(read.Fault.Line, line);
    QCOMPARE(read.Fault.Key, key);
    // Only the beginning is compared, so a row may leave out the end of a long message; fault,
    // line and key are compared whole.
    QVERIFY2(read.Fault.Message.startsWith(u"x.acidora-answer"_s + message), qPrintable(read.Fault.Message));
}

void TestClassSet::handInFiles_data()
{
    QTest::addColumn<qint64>("size"); // the good file padded to this size; -1: an odd file
    QTest::addColumn<int>("odd");
    QTest::addColumn<QString>("message"); // empty: it opens
    // Adds the rows, so the three columns above must keep the order and types that it fills in.
    AddSizeAndTypeRows();
}

void TestClassSet::handInFiles()
{
    QFETCH(qint64, size);
    QFETCH(int, odd);
    QFETCH(QString, message);
    const THandIn handIn = HandIn(u"Anna"_s, u"lesson-Anna.acidora"_s, {0.5}, TVerdict::NotYet, true);
    // Class code and name make up the file name, the name altered as for a set-up file. With no
    // code and no usable name, as in the last case here, a fixed name is left.
    QCOMPARE(HandInFileName(handIn), u"K7RD-Anna.acidora-answer"_s);
    THandIn unnamed = handIn;
    unnamed.Student = u"Ana María: CON"_s;
    QCOMPARE(HandInFileName(unnamed), u"K7RD-Ana-María_-CON.acidora-answer"_s);
    unnamed.Student = u". . ."_s;
    unnamed.ClassCode.clear();
    QCOMPARE(HandInFileName(unnamed), u"hand-in.acidora-answer"_s);
    QTemporaryDir dir;
    // Hand-ins and answer keys go through the same sizes and the same odd kinds of file, so that
    // both readers keep the same limits.
    for (const bool key : {false, true}) {
        const QString name = dir.filePath(key ? u"answer-key.csv"_s : HandInFileName(handIn));
        // Declared outside the branch because the odd file has to exist until both the reading and
        // the question whether it blocked are done.
        std::unique_ptr<TOddFile> oddFile;
        if (odd >= 0) {
            oddFile = std::make_unique<TOddFile>(name, TOddKind(odd));
            QVERIFY(oddFile->Made());
        } else {
            // Comment lines before the hand-in's check and blank lines after the key's.
            QByteArray text = key ? AnswerKeyCsv(Key().Rows, u'.') : WriteHandIn(handIn);
            // The check must stay the last line of a hand-in, so its padding goes in front of it,
            // while a key takes blank lines at its end.
            const qsizetype at = key ? text.size() : text.indexOf("check =");
            // The comment line is "#", blanks and a line end: 100 missing bytes give 98 blanks.
            // The size asked for must therefore be at least 2 above the hand-in's own.
            QByteArray pad =
                key ? QByteArray(size - text.size(), '\n') : "#" + QByteArray(size - text.size() - 2, ' ') + "\n";
            text.insert(at, pad);
            QCOMPARE(text.size(), size);
            // Goes out of scope at the end of this branch, which closes it and writes out its
            // buffer before the readers open the same name.
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), size);
        }
        const TClassFileFault fault = key ? ReadAnswerKeyFile(name).Fault : ReadHandInFile(name).Fault;
        if (message.isEmpty()) {
            QVERIFY2(fault.Fault == TClassFault::None, qPrintable(fault.Message));
            QVERIFY(key ? ReadAnswerKeyFile(name).Key->Rows == Key().Rows : *ReadHandInFile(name).HandIn == handIn);
        } else {
            QCOMPARE(fault.Fault, TClassFault::Unreadable);
            QCOMPARE(fault.Message, name + message);
        }
        if (oddFile)
            QVERIFY2(!oddFile->ReaderWasBlocked(), "the reader waited on the FIFO");
    }
}

void TestClassSet::answerKeyRoundTrip_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("\".\" region") << QChar(u'.') << QByteArray("acidora-answer-key,1\r\n");
    QTest::newRow("\",\" region") << QChar(u',') << QByteArray("acidora-answer-key;1\r\n");
}

// The parser is not told the region; it has to find it in the text, whose first line already shows
// the field separator.
void TestClassSet::answerKeyRoundTrip()
{
    QFETCH(QChar, decimal);
    QFETCH(QByteArray, start);
    TAnswerKey key = Key();
    // Holds both field separators and quotes, so the field needs quoting in either region.
    key.Rows[1].Student = u"Ben; \"the\" second, 2"_s;
    key.Rows[2].Tolerance = 2.5;
    const QByteArray text = AnswerKeyCsv(key.Rows, decimal);
    QVERIFY(text.startsWith(start));
    // Where the comma is the decimal sign it cannot separate the fields as well, so the semicolon
    // does.
    const QChar field = decimal == u',' ? u';' : u',';
    const QString row =
        QStringList{
            u"lesson-Anna.acidora"_s, u"Anna"_s, u"K7RD"_s, u"0"_s + decimal + u"524"_s, u"131"_s, u"2"_s, u"3\r\n"_s}
            .join(field);
    QVERIFY2(QString::fromUtf8(text).contains(row), text.constData());
    const TAnswerKeyRead read = ParseAnswerKey(text, u"answer-key.csv"_s);
    QVERIFY2(read.Key, qPrintable(read.Fault.Message));
    QCOMPARE(read.Key->ClassCode, u"K7RD"_s);
    QVERIFY(read.Key->Rows == key.Rows);
}

void TestClassSet::answerKeyRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TClassFault>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message"); // after "answer-key.csv"
    using F = TClassFault;
    const QByteArray good = AnswerKeyCsv(Key().Rows, u',');
    const QString changed = u": This answer key was changed after it was saved."_s;
    QTest::newRow("an unknown edited") << Edited(good, ";0,524;", ";0,525;") << F::Changed << 0 << changed;
    // Takes out everything from Ben's file name up to Chloé's, one whole line. The search stops
    // before the accented letter, so it does not depend on how that is encoded.
    QTest::newRow("a row removed") << Edited(good,
                                             good.mid(good.indexOf("lesson-Ben"),
                                                      good.indexOf("lesson-Chlo") - good.indexOf("lesson-Ben")),
                                             "")
                                   << F::Changed << 0 << changed;
    // Only the line ends differ, and the key is still refused: its check covers them, in contrast
    // to a set-up's.
    QTest::newRow("saved again by a spreadsheet, LF") << Edited(good, "\r\n", "\n") << F::Changed << 0 << changed;
    QTest::newRow("cut in a row") << good.left(good.indexOf("lesson-Dev") + 4) << F::Truncated << 6
                                  << u", line 6: the file ends in the middle of a line; it was cut short"_s;
    QTest::newRow("cut before its check") << good.left(good.indexOf("check;")) << F::Truncated << 0
                                          << u": the file ends before its check; it was cut short"_s;
    QTest::newRow("a newer format") << Edited(good, "acidora-answer-key;1", "acidora-answer-key;2") << F::NewerFormat
                                    << 1
                                    << u", line 1: answer-key format 2 is newer than this Acidora reads (format 1)"_s;
    QTest::newRow("another CSV") << QByteArray("Volume;pH\r\n1;2\r\n") << F::NotOurs << 1
                                 << u", line 1: not an Acidora answer key; it begins with \"acidora-answer-key,1\""_s;
    QTest::newRow("a field too few") << Edited(good, ";K7RD;0,524;131;2;3", ";K7RD;0,524;131;2") << F::NotKeyValue << 3
                                     << u", line 3: 7 fields, not 6"_s;
    // The deviation is a percentage of the unknown, so 0 would have to be divided by; the parser
    // keeps it out.
    QTest::newRow("an unknown of 0") << Edited(good, ";0,524;", ";0;") << F::OutOfRange << 3
                                     << u", line 3, field 4: \"0\" is not allowed; it must be a number above 0"_s;
    // The separator of the file fixes the decimal sign: next to ";" only the comma is accepted,
    // and 0.524 is not read as something else.
    QTest::newRow("an unknown with \".\"")
        << Edited(good, ";0,524;", ";0.524;") << F::OutOfRange << 3 << u", line 3, field 4: \"0.524\" is not allowed"_s;
    // One key serves one class. The first row sets the code that the later ones must repeat, which
    // is why the message can name K7RD.
    QTest::newRow("two class codes") << Edited(good, "lesson-Ben.acidora;Ben;K7RD", "lesson-Ben.acidora;Ben;K7RE")
                                     << F::OutOfRange << 4
                                     << u", line 4, field 3: \"K7RE\" is not allowed; it must be K7RD"_s;
    QTest::newRow("a file twice") << Edited(good, "lesson-Ben.acidora", "lesson-Anna.acidora") << F::Twice << 4
                                  << u", line 4: the file \"lesson-Anna.acidora\" is given twice (first on line 3)"_s;
    QTest::newRow("a quote not closed") << Edited(good, "lesson-Ben.acidora", "\"lesson-Ben.acidora") << F::NotKeyValue
                                        << 4 << u", line 4: a quote that is not closed"_s;
    // A set-up's tolerance from 0.1 to 50 %: one step past either end.
    QTest::newRow("a tolerance of 50.01")
        << Edited(good, ";131;2;3", ";131;50,01;3") << F::OutOfRange << 3
        << u", line 3, field 6: \"50,01\" is not allowed; it must be a number from 0.1 to 50"_s;
    QTest::newRow("a tolerance of 0.09")
        << Edited(good, ";131;2;3", ";131;0,09;3") << F::OutOfRange << 3
        << u", line 3, field 6: \"0,09\" is not allowed; it must be a number from 0.1 to 50"_s;
    // A lesson allows at least one try, so the range begins at 1 here, whereas the tries made in a
    // hand-in may be 0.
    QTest::newRow("100 tries")
        << Edited(good, ";131;2;3", ";131;2;100") << F::OutOfRange << 3
        << u", line 3, field 7: \"100\" is not allowed; it must be a whole number from 1 to 99"_s;
}

void TestClassSet::answerKeyRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(TClassFault, fault);
    QFETCH(int, line);
    QFETCH(QString, message);
    const TAnswerKeyRead read = ParseAnswerKey(text, u"answer-key.csv"_s);
    QVERIFY(!read.Key);
    QCOMPARE(read.Fault.Fault, fault);
    QCOMPARE(read.Fault.Line, line);
    QVERIFY2(read.Fault.Message.startsWith(u"answer-key.csv"_s + message), qPrintable(read.Fault.Message));
}

namespace {

// The key's five students hand in: right, wrong, shown, changed after saving, of another class.
QList<THandInFile> FiveHandIns()
{
    QList<THandInFile> files;
    // Parses each text as it is added, so an entry holds what a reader would give: the hand-in, or
    // the fault that keeps it from counting.
    auto add = [&files](const QString &name, const QByteArray &text) { files.append({name, ParseHandIn(text, name)}); };
    // Only the last answer is judged: 0.53 lies 1.15 % from 0.524, within the key's 2 %, though
    // the first answer, 0.6, was far off.
    add(u"K7RD-Anna.acidora-answer"_s,
        WriteHandIn(HandIn(u"Anna"_s, u"lesson-Anna.acidora"_s, {0.6, 0.53}, TVerdict::Right, false)));
    // Ben's own program said right; by the key's 2 % it is not.
    add(u"K7RD-Ben.acidora-answer"_s,
        WriteHandIn(HandIn(u"Ben"_s, u"lesson-Ben.acidora"_s, {0.2, 0.15, 0.103}, TVerdict::Right, false)));
    // The name differs in case from the key's and the set-up has the "(1)" of a second copy. The
    // row must be found nevertheless.
    add(u"K7RD-Chloé.acidora-answer"_s,
        WriteHandIn(HandIn(u"chloé"_s, u"lesson-Chloé (1).acidora"_s, {0.3}, TVerdict::NotYet, true)));
    // The edit turns a wrong answer into exactly Dev's unknown, 1.5. If the broken check were
    // overlooked, he would be marked right.
    add(u"K7RD-Dev.acidora-answer"_s,
        Edited(WriteHandIn(HandIn(u"Dev"_s, u"lesson-Dev.acidora"_s, {1.2}, TVerdict::OutOfTries, false)),
               "answer-1 = 1.2", "answer-1 = 1.5"));
    // The answer equals Emil's unknown and his name is in the key, so it is the class code alone
    // that keeps this one from counting.
    THandIn other = HandIn(u"Emil"_s, u"lesson-Emil.acidora"_s, {0.0625}, TVerdict::Right, false);
    other.ClassCode = u"Q4XZ"_s;
    add(u"Q4XZ-Emil.acidora-answer"_s, WriteHandIn(other));
    return files;
}

} // namespace

// Dev and Emil have no hand-in that counts; they keep their rows, with the seven fields after the
// unknown left empty. Chloé's set-up is named as in the key, not as in her hand-in.
void TestClassSet::marking_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("csv");
    QTest::newRow("\".\" region")
        << QChar(u'.')
        << u"Student,Set-up,Unknown [mol/L],First answer [mol/L],Last answer [mol/L],Deviation [%],Tries,Right,"
           u"Answer shown,Hand-in\r\n"
           u"Anna,lesson-Anna.acidora,0.524,0.6,0.53,1.15,2,yes,no,K7RD-Anna.acidora-answer\r\n"
           u"Ben,lesson-Ben.acidora,0.1,0.2,0.103,3,3,no,no,K7RD-Ben.acidora-answer\r\n"
           u"Chloé,lesson-Chloé.acidora,0.25,0.3,0.3,20,1,no,yes,K7RD-Chloé.acidora-answer\r\n"
           u"Dev,lesson-Dev.acidora,1.5,,,,,,,\r\n"
           u"Emil,lesson-Emil.acidora,0.0625,,,,,,,\r\n"_s;
    QTest::newRow("\",\" region")
        << QChar(u',')
        << u"Student;Set-up;Unknown [mol/L];First answer [mol/L];Last answer [mol/L];Deviation [%];Tries;Right;"
           u"Answer shown;Hand-in\r\n"
           u"Anna;lesson-Anna.acidora;0,524;0,6;0,53;1,15;2;yes;no;K7RD-Anna.acidora-answer\r\n"
           u"Ben;lesson-Ben.acidora;0,1;0,2;0,103;3;3;no;no;K7RD-Ben.acidora-answer\r\n"
           u"Chloé;lesson-Chloé.acidora;0,25;0,3;0,3;20;1;no;yes;K7RD-Chloé.acidora-answer\r\n"
           u"Dev;lesson-Dev.acidora;1,5;;;;;;;\r\n"
           u"Emil;lesson-Emil.acidora;0,0625;;;;;;;\r\n"_s;
}

void TestClassSet::marking()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, csv);
    const TMarking marking = Mark(Key(), FiveHandIns());
    QCOMPARE(marking.Rows.size(), 5);
    const TMarkRow &anna = marking.Rows[0];
    QVERIFY(anna.Right && !anna.Shown);
    QCOMPARE(*anna.FirstAnswer, 0.6);
    QCOMPARE(*anna.LastAnswer, 0.53);
    // (0.53 - 0.524) / 0.524 x 100. The marking holds the deviation unrounded; the 1.15 in the CSV
    // is rounded when it is written.
    QVERIFY(qAbs(*anna.Deviation - 1.1450381679) < 1e-9);
    // The hand-in says right, but 0.103 is 3 % from 0.1. The verdict is worked out from the key,
    // not taken from the file.
    QVERIFY(!marking.Rows[1].Right);
    QCOMPARE(marking.Rows[2].HandedInAs, u"chloé"_s);
    QVERIFY(marking.Rows[2].Shown && !marking.Rows[2].Right);
    QVERIFY(marking.Rows[3].HandInFile.isEmpty() && marking.Rows[4].HandInFile.isEmpty());
    // What does not count is listed with its reason instead of being dropped, in the order of the
    // files here.
    QCOMPARE(marking.NotCounted.size(), 2);
    QCOMPARE(marking.NotCounted[0].HandInFile, u"K7RD-Dev.acidora-answer"_s);
    QCOMPARE(marking.NotCounted[0].Reason, u"K7RD-Dev.acidora-answer: This hand-in was changed after it was saved."_s);
    QCOMPARE(marking.NotCounted[1].HandInFile, u"Q4XZ-Emil.acidora-answer"_s);
    QCOMPARE(marking.NotCounted[1].Reason, u"It is of class Q4XZ, the key of class K7RD."_s);
    QCOMPARE(MarkingCsv(marking, decimal), csv);
    // Names a spreadsheet would take for formulas stay text; a negative deviation stays a number.
    TAnswerKey key = Key();
    key.Rows[0].Student = u"=1+1"_s;
    key.Rows[1].Student = u"-Ben"_s;
    // With this unknown Ben's last answer gives (0.103 - 0.2) / 0.2 = -48.5 %. His name no longer
    // matches, so his row is found by the set-up's file name.
    key.Rows[1].Unknown = 0.2;
    const QString field(decimal == u',' ? u';' : u',');
    const QStringList rows = MarkingCsv(Mark(key, FiveHandIns()), decimal).split(u"\r\n"_s);
    // Row 0 is the heading, so row i of the key is line i + 1 of the CSV. The apostrophe in front
    // makes a spreadsheet keep the name as text.
    QVERIFY2(rows[1].startsWith(u"'=1+1"_s + field), qPrintable(rows[1]));
    QVERIFY2(rows[2].startsWith(u"'-Ben"_s + field), qPrintable(rows[2]));
    QVERIFY2(rows[2].contains(field + u"-48"_s + decimal + u"5"_s + field), qPrintable(rows[2]));
    // A drawn unknown's last bits of arithmetic do not reach the gradebook.
    key = Key();
    // Neighbouring doubles just below 1 lie about 1.1e-16 apart, so this gives the one next to
    // 0.804. The line below makes sure that the subtraction was not rounded away.
    key.Rows[3].Unknown = 0.804 - 1e-16;
    QVERIFY(key.Rows[3].Unknown != 0.804);
    const QStringList noisy = MarkingCsv(Mark(key, FiveHandIns()), decimal).split(u"\r\n"_s);
    QVERIFY2(noisy[4].contains(field + u"0"_s + decimal + u"804"_s + field), qPrintable(noisy[4]));
}

void TestClassSet::laterHandInCounts()
{
    QList<THandInFile> files;
    // Saved at minute 40 but put first in the list, ahead of the one saved at minute 30, so the
    // order of the files cannot pass for the time of saving.
    const THandIn later = HandIn(u"Anna"_s, u"lesson-Anna.acidora"_s, {0.524}, TVerdict::Right, false, 40);
    const THandIn earlier =
        HandIn(u"Anna"_s, u"lesson-Anna.acidora"_s, {0.1, 0.2, 0.3}, TVerdict::OutOfTries, false, 30);
    const THandIn stranger = HandIn(u"Zed"_s, u"lesson-Zed.acidora"_s, {0.1}, TVerdict::OutOfTries, false);
    // The same as the stranger's except for the class code, to show that the missing code is
    // reported before the unknown student.
    THandIn noClass = stranger;
    noClass.ClassCode.clear();
    for (const auto &[name, h] :
         {std::pair{u"b.acidora-answer"_s, later}, std::pair{u"a.acidora-answer"_s, earlier},
          std::pair{u"z.acidora-answer"_s, stranger}, std::pair{u"n.acidora-answer"_s, noClass}})
        files.append({name, ParseHandIn(WriteHandIn(h), name)});
    const TMarking marking = Mark(Key(), files);
    QCOMPARE(marking.Rows[0].HandInFile, u"b.acidora-answer"_s);
    QVERIFY(marking.Rows[0].Right);
    // The earlier hand-in comes last although it was second in the list: those that fit no row are
    // listed first, then those that a later one replaced.
    QCOMPARE(marking.NotCounted.size(), 3);
    QCOMPARE(marking.NotCounted[0].Reason,
             u"Neither its student (Zed) nor its set-up (lesson-Zed.acidora) is in the answer key."_s);
    QCOMPARE(marking.NotCounted[1].Reason, u"It belongs to no class set (the key is of class K7RD)."_s);
    QCOMPARE(marking.NotCounted[2].HandInFile, u"a.acidora-answer"_s);
    QCOMPARE(marking.NotCounted[2].Reason, u"An earlier hand-in of Anna; the later one, b.acidora-answer, counts."_s);
    // Saved at the same second: the later in the list counts.
    THandIn same = earlier;
    same.Saved = later.Saved;
    // Takes the place after Anna's other hand-in, now with the same time, so the tie is decided by
    // position and the file that lost before counts.
    files[1] = {u"a.acidora-answer"_s, ParseHandIn(WriteHandIn(same), u"a.acidora-answer"_s)};
    QCOMPARE(Mark(Key(), files).Rows[0].HandInFile, u"a.acidora-answer"_s);
}

// Reads hand-ins as a teacher gives them, a folder and a single file together.
void TestClassSet::handInsOfAFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"class"_s));
    const QString folder = dir.filePath(u"class"_s);
    const QList<THandInFile> five = FiveHandIns();
    for (const THandInFile &each : five) {
        QFile file(folder + u'/' + each.FileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Dev's changed hand-in was not parsed into anything that could be written again. A file
        // with the format line alone takes its place; it ends before a check and is read as
        // Truncated.
        file.write(each.Read.HandIn ? WriteHandIn(*each.Read.HandIn) : QByteArray("acidora-answer = 1\n"));
    }
    // Opened only so that it exists: a file in the folder that is no hand-in and must not appear
    // in the list.
    QFile other(folder + u"/notes.txt"_s);
    QVERIFY(other.open(QIODevice::WriteOnly));
    const QString missing = dir.filePath(u"gone.acidora-answer"_s);
    // A folder stands for the hand-ins in it. A file that does not exist keeps an entry with its
    // fault, so the teacher hears of it.
    const QList<THandInFile> read = ReadHandIns({folder, missing});
    // The CSV names a hand-in by its file name, not its folder.
    QVERIFY(MarkingCsv(Mark(Key(), read), u'.').contains(u",K7RD-Anna.acidora-answer\r\n"_s));
    QStringList names;
    for (const THandInFile &each : read)
        names << QFileInfo(each.FileName).fileName();
    // Those of the folder come sorted by name, then the next path given; the indexes below depend
    // on this order.
    QCOMPARE(names,
             (QStringList{u"K7RD-Anna.acidora-answer"_s, u"K7RD-Ben.acidora-answer"_s, u"K7RD-Chloé.acidora-answer"_s,
                          u"K7RD-Dev.acidora-answer"_s, u"Q4XZ-Emil.acidora-answer"_s, u"gone.acidora-answer"_s}));
    QVERIFY(read[0].Read.HandIn && *read[0].Read.HandIn == *five[0].Read.HandIn);
    QCOMPARE(read[3].Read.Fault.Fault, TClassFault::Truncated);
    QCOMPARE(read[5].Read.Fault.Fault, TClassFault::Unreadable);
    QVERIFY(read[5].Read.Fault.Message.startsWith(u"Cannot read "_s + missing));
}

// Runs with a QCoreApplication, so no display is needed. The .moc file has to be included because
// the class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestClassSet)
#include "tst_classset.moc"

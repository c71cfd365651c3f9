// The reader of measured titrations over a table of texts and files, each
// refusal on its edge, and the equivalence point found from the data: the
// derivatives, the Gran plot and the fit on fixtures from known truths.
#include "chemistry/equilibrium.h"
#include "chemistry/equivalences.h"
#include "coresupport.h"
#include "measured/analysis.h"
#include "measured/fit.h"
#include "measured/reader.h"
#include "tools/measuredtruths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace measured;

// Takes measured titrations from raw text to results: bytes are parsed into runs of points, the
// points go through the derivatives, the Gran plot and the least-squares fit, and what comes out
// is compared with known volumes, concentrations and pK values. The tables are filled by the _data
// slots and fetched by column name and type, so a column and its QFETCH change together. The
// metatype declarations let the module's own types be such columns. The helpers in the unnamed
// namespace build set-ups and synthetic curves, and Shown turns points into text so that runs from
// different sources can be compared.
Q_DECLARE_METATYPE(measured::TFault)
Q_DECLARE_METATYPE(measured::TPoint)
Q_DECLARE_METATYPE(measured::TTitration)
Q_DECLARE_METATYPE(measured::TAnalysisFault)
Q_DECLARE_METATYPE(measured::TFitFault)
Q_DECLARE_METATYPE(chemistry::TTitrationSetUp)

namespace {

using measuredtruths::AceticPH;
using measuredtruths::AmmoniaPH;
using measuredtruths::StrongPH;

// The two regions the reader is tried under; the first character is the decimal mark. Tables with
// a commaRegion column pick between them row by row.
const chemistry::RegionalFormat kDot{u'.', u',', false};
const chemistry::RegionalFormat kComma{u',', u'.', true};

QString FixturePath(const QString &name)
{
    // The macro has to expand to a quoted literal, since it is joined with "/" at compile time
    // inside QStringLiteral.
    return QStringLiteral(ACIDORA_MEASURED_DIR "/") + name;
}

// A literal whole, NULs and all.
template <std::size_t N> QByteArray Bytes(const char (&text)[N])
{
    // N counts the NUL that ends the literal, and N - 1 drops it. The explicit length keeps a NUL
    // inside the text, where a QByteArray made from the pointer alone would stop at the first one.
    return QByteArray(text, qsizetype(N - 1));
}

// UTF-16, little-endian, with its byte-order mark.
QByteArray Utf16(const QString &text)
{
    // FF FE is the mark U+FEFF with its low byte first. Each character then follows in the same
    // order, so "V" becomes 56 00. Appending single chars keeps those zero bytes.
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// The points as "volume:pH" with all their digits, for a comparison that
// names what differs.
QString Shown(const QList<TPoint> &points)
{
    // The shortest form that reads back to the same double: 1.5 gives "1.5", and two different
    // volumes do not print alike. A point's Line is left out, so files with different headers can
    // still compare as equal.
    QStringList shown;
    for (const TPoint &p : points)
        shown.append(u"%1:%2"_s.arg(p.Volume, 0, 'g', QLocale::FloatingPointShortest)
                         .arg(p.PH, 0, 'g', QLocale::FloatingPointShortest));
    return shown.join(u' ');
}

// Returns the whole read, its fault included. Callers that go straight to Runs.front() depend on
// the fixture being readable in the format given; german.csv, for one, needs kComma.
TRead Fixture(const QString &name, const chemistry::RegionalFormat &format = kDot)
{
    return ReadMeasuredFile(FixturePath(name), format);
}

QList<TPoint> Curve(double from, double to, double step, const std::function<double(double)> &pH)
{
    QList<TPoint> points;
    // Each volume is computed from the index instead of by adding steps, so rounding does not pile
    // up. The slack of 1e-9 keeps the last point when rounding lifts it a hair above the end: 23
    // to 27 by 0.1 gives 41 points, both ends included.
    for (int i = 0; from + i * step <= to + 1e-9; ++i) {
        const double v = from + i * step;
        // The 0 is the line number; points made in memory come from no line of a file.
        points.append({v, pH(v), 0});
    }
    return points;
}

// A titration as the window sets it up; the flask's concentration is what a fit finds.
chemistry::TTitrationSetUp SetUp(const QString &titration, const QString &acid, const QString &base,
                                 double flaskVolume = 25, double titrantConc = 0.1)
{
    // "ab" puts the acid in the flask and adds the base, "ba" the reverse. The concentration in
    // the flask goes in as 0, so a fit cannot lean on the true one.
    return chemistry::TitrationSetUp(titration, acid, base, flaskVolume, 0, titrantConc);
}

// The set-up with the flask partner's (first) pKa changed: a weak base's as its conjugate acid's.
chemistry::TTitrationSetUp WithPKa(chemistry::TTitrationSetUp s, double pKa)
{
    // The set-up is taken by value, so the reference points into this copy and the caller's stays
    // as it was.
    chemistry::TSpeciesSystem &system = (s.AcidInFlask ? s.Acid : s.Base).System;
    system.PKa[0] = pKa;
    // PKa and Ka hold the same constant in two forms and have to agree: a pKa of 4.76 gives a Ka
    // of about 1.74e-5.
    system.Ka[0] = std::pow(10.0, -pKa);
    return s;
}

// The counterpart of WithPKa. For a base in the flask this is the pKa of the conjugate acid, so
// its pKb is kPKw less this value.
double FlaskPKa(const chemistry::TTitrationSetUp &s)
{
    return (s.AcidInFlask ? s.Acid : s.Base).System.PKa[0];
}

// The sum the fit is meant to make smallest, computed here from the pH model alone so that it does
// not rest on the fit's own sums. All points weigh the same.
double Squares(const QList<TPoint> &points, const chemistry::TTitrationSetUp &s)
{
    double squares = 0;
    for (const TPoint &p : points)
        squares += std::pow(p.PH - chemistry::TitrationPH(s, p.Volume), 2);
    return squares;
}

// The fine spacing of the fixtures around the equivalence point.
QList<TPoint> Spaced(double last, double fineFrom, double fineTo, const std::function<double(double)> &pH)
{
    // Three stretches are joined, in steps of 1, 0.1 and 1 ml. Each join drops its last point
    // because the next stretch starts on the same volume, which would otherwise be there twice.
    // Spaced(35, 18, 22, pH) gives 18 + 40 + 14 = 72 points.
    QList<TPoint> points = Curve(0, fineFrom, 1, pH);
    points.pop_back();
    points += Curve(fineFrom, fineTo, 0.1, pH);
    points.pop_back();
    points += Curve(fineTo, last, 1, pH);
    return points;
}

} // namespace

// Qt Test runs a slot once for each row of its _data partner, or just once if it has none. It
// finds the slots by name through the meta-object, so a pair stays linked only while the names
// match.
class TestMeasured : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before the other slots. ParseMeasured and ReadMeasuredFile take their format as an
    // argument, so the comma rows still ask for kComma themselves.
    void initTestCase() { chemistry::SetRegional(kDot); }
    void fixturesAreWhatTheToolWrites();
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void notes_data();
    void notes();
    void fileSizeAndType_data();
    void fileSizeAndType();
    void realShapedFilesReadToTheSamePoints();
    void equivalence_data();
    void equivalence();
    void analysisRefuses_data();
    void analysisRefuses();
    void granLine();
    void fit_data();
    void fit();
    void fitStandardErrors();
    void fitRefuses_data();
    void fitRefuses();
    void fitOnAnyData();
};

// Runs the generator into an empty folder and compares the result with the fixtures in the source
// tree. A change to the generator or to a fixture alone fails here, before the other tests are
// trusted to speak about the same data.
void TestMeasured::fixturesAreWhatTheToolWrites()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess tool;
    tool.start(QStringLiteral(ACIDORA_MEASUREDFIXTURES), {out.path()});
    // -1 waits without a time limit, and a program that could not be started gives false. The exit
    // code means something only after this.
    QVERIFY(tool.waitForFinished(-1));
    QCOMPARE(tool.exitCode(), 0);
    const QStringList names = QDir(QStringLiteral(ACIDORA_MEASURED_DIR)).entryList(QDir::Files);
    // QDir sorts by name by default, so the two lists can be compared as they are. A fixture that
    // the tool does not write fails, and so does a written file that has no fixture.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), names);
    for (const QString &name : names) {
        QFile written(out.filePath(name));
        QFile committed(FixturePath(name));
        QVERIFY(written.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
        // Compared byte by byte, so encoding, line ends and byte-order marks count too. On failure
        // only the file's name is printed, not two whole files.
        QVERIFY2(written.readAll() == committed.readAll(), qPrintable(name));
    }
}

void TestMeasured::reads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("commaRegion");
    QTest::addColumn<QStringList>("names"); // of the runs
    QTest::addColumn<QString>("points");    // of the first run
    QTest::addColumn<int>("volumeColumn");  // of the first run
    QTest::addColumn<int>("phColumn");

    // Every row but the one on the pH limits expects these two points, so that a failure comes
    // from the form of the text and not from its values.
    const QString two = u"0:2.5 1.5:3.25"_s;
    QTest::newRow("CSV with a header") << QByteArray("Volume (mL),pH\n0,2.5\n1.5,3.25\n") << false
                                       << QStringList{u"pH"_s} << two << 1 << 2;
    QTest::newRow("TSV, LF") << QByteArray("V\tpH\n0\t2.5\n1.5\t3.25\n") << false << QStringList{u"pH"_s} << two << 1
                             << 2;
    // Line ends are mixed within one text: the lone CR between 2.5 and 1.5 has to end its line
    // just as CR LF does.
    QTest::newRow("CR LF and CR alone") << QByteArray("vol;pH\r\n0;2.5\r1.5;3.25\r\n") << false << QStringList{u"pH"_s}
                                        << two << 1 << 2;
    QTest::newRow("German: \";\" and \",\"")
        << QByteArray("Volumen (ml);pH\n0;2,5\n1,5;3,25\n") << true << QStringList{u"pH"_s} << two << 1 << 2;
    // A decimal point is still read in a region whose decimal mark is the comma; compare the
    // refusal of "1,5" in the other direction in refuses_data.
    QTest::newRow("\".\" under a \",\" region")
        << QByteArray("V;pH\n0;2.5\n1.5;3.25\n") << true << QStringList{u"pH"_s} << two << 1 << 2;
    // With neither a tab nor ";" in the text, the comma has to separate cells although the region
    // uses it as its decimal mark: "1.5,3.25" is two numbers.
    QTest::newRow("\",\" between cells under a \",\" region")
        << QByteArray("V,pH\n0,2.5\n1.5,3.25\n") << true << QStringList{u"pH"_s} << two << 1 << 2;
    // The comma inside the quoted header must not split it, and the quotes around the numbers have
    // to come off before "2,5" is read as 2.5.
    QTest::newRow("quoted cells, a quoted separator")
        << QByteArray("\"Volume, added (mL)\";\"pH\"\n\"0\";\"2,5\"\n\"1,5\";\"3,25\"\n") << true
        << QStringList{u"pH"_s} << two << 1 << 2;
    // Columns are counted from 1. "#1" is no number, so the volume is column 2 and the pH column
    // 3, while the fourth column is ignored. Without a header the run's name is empty.
    QTest::newRow("no header: the first two numbers")
        << QByteArray("#1\t0\t2.5\t21.0\n#2\t1.5\t3.25\t21.1\n") << false << QStringList{QString()} << two << 2 << 3;
    // "Temperature;21" holds one number only, so it is not taken for a row of data.
    QTest::newRow("no header, a title and a setting") << QByteArray("My titration\nTemperature;21\n0;2.5\n1.5;3.25\n")
                                                      << false << QStringList{QString()} << two << 1 << 2;
    // "n/a" sits in a column that is neither volume nor pH, so it must not be refused as a bad
    // number.
    QTest::newRow("columns in any order, others ignored")
        << QByteArray("Time (s),pH,Temperature,Volume (mL)\n0,2.5,n/a,0\n10,3.25,n/a,1.5\n") << false
        << QStringList{u"pH"_s} << two << 4 << 2;
    QTest::newRow("\"mL\" alone names the volumes")
        << QByteArray("mL,pH\n0,2.5\n1.5,3.25\n") << false << QStringList{u"pH"_s} << two << 1 << 2;
    // Volumes come out in millilitres: 0.0015 L is 1.5 ml. The comparison is by shortest digits,
    // so the scaling may not leave a stray last digit.
    QTest::newRow("litres by the header")
        << QByteArray("V (L),pH\n0,2.5\n0.0015,3.25\n") << false << QStringList{u"pH"_s} << two << 1 << 2;
    // The unit stands in a row of its own below the header, with an empty cell under pH; that row
    // must be taken neither for data nor for an error.
    QTest::newRow("litres by a units row")
        << QByteArray("Volume;pH\nL;\n0;2.5\n0.0015;3.25\n") << false << QStringList{u"pH"_s} << two << 1 << 2;
    // The byte B5 alone is not valid UTF-8, so the text has to be read as Latin-1 for the unit to
    // be known. 1500 microlitres are 1.5 ml.
    QTest::newRow("microlitres, in Latin-1")
        << QByteArray("Volume (\xB5l);pH\n0;2.5\n1500;3.25\n") << false << QStringList{u"pH"_s} << two << 1 << 2;
    // The mark EF BB BF must not stick to the first header, and C2 B3 is the superscript three in
    // UTF-8.
    QTest::newRow("cm³, with a byte-order mark") << QByteArray("\xEF\xBB\xBFV / cm\xC2\xB3;pH\n0;2.5\n1.5;3.25\n")
                                                 << false << QStringList{u"pH"_s} << two << 1 << 2;
    // Half the bytes here are zero, yet the text must not be refused as binary the way the NUL row
    // in refuses_data is.
    QTest::newRow("UTF-16 with its mark")
        << Utf16(u"V\tpH\n0\t2.5\n1.5\t3.25\n"_s) << false << QStringList{u"pH"_s} << two << 1 << 2;
    // The second run's last cell is empty. That shortens only the second run; the first keeps both
    // of its points.
    QTest::newRow("two runs, one volume column") << QByteArray("V (mL)\tpH Run 1\tpH Run 2\n0\t2.5\t2.6\n1.5\t3.25\t\n")
                                                 << false << QStringList{u"pH Run 1"_s, u"pH Run 2"_s} << two << 1 << 2;
    // "Run 1" and "Run 2" decide which volumes belong to which pH: column 1 goes with column 3.
    // Pairing a pH with the nearest volume on its left would take column 2 and its 9.
    QTest::newRow("two runs, paired by their labels")
        << QByteArray("Volume (ml) Run 1,Volume (ml) Run 2,pH Run 1,pH Run 2\n0,9,2.5,8\n1.5,,3.25,\n") << false
        << QStringList{u"pH Run 1"_s, u"pH Run 2"_s} << two << 1 << 3;
    QTest::newRow("pH from -2 to 16, inclusive")
        << QByteArray("V,pH\n0,-2\n1,16\n") << false << QStringList{u"pH"_s} << u"0:-2 1:16"_s << 1 << 2;
    QTest::newRow("a volume of -0 is 0") << QByteArray("V,pH\n-0,2.5\n1.5,3.25\n") << false << QStringList{u"pH"_s}
                                         << two << 1 << 2;
    // A volume without a pH, a blank line and a line of separators are passed over without a
    // point. The reverse, a pH without its volume, is refused.
    QTest::newRow("an empty pH: no point there")
        << QByteArray("V,pH\n0,2.5\n1,\n\n1.5,3.25\n,,,\n") << false << QStringList{u"pH"_s} << two << 1 << 2;
}

void TestMeasured::reads()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, commaRegion);
    QFETCH(QStringList, names);
    QFETCH(QString, points);
    QFETCH(int, volumeColumn);
    QFETCH(int, phColumn);
    const TRead read = ParseMeasured(text, u"data.csv"_s, commaRegion ? kComma : kDot);
    // Checked before the runs are touched, since a refused read has none and front() needs one.
    // The reader's own message is printed on failure.
    QVERIFY2(read.Fault == TFault::None, qPrintable(read.Message));
    QStringList runNames;
    for (const TRun &run : read.Runs)
        runNames.append(run.Name);
    QCOMPARE(runNames, names);
    QCOMPARE(Shown(read.Runs.front().Points), points);
    QCOMPARE(read.Runs.front().VolumeColumn, volumeColumn);
    QCOMPARE(read.Runs.front().PHColumn, phColumn);
    // Volumes that increase throughout leave nothing to remark on; notes_data covers the other
    // cases.
    QVERIFY(read.Runs.front().Notes.isEmpty());
}

void TestMeasured::refuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("commaRegion");
    QTest::addColumn<TFault>("fault");
    // Lines and columns count from 1, and the header is a line too. A 0 means that the fault
    // belongs to no single column, or to no single line.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message"); // after "data.csv"

    QTest::newRow("text in a number cell") << QByteArray("V,pH\n0,2.5\n1.5,3.25\n2,x7\n") << false << TFault::NotANumber
                                           << 4 << 2 << u", line 4, column 2: \"x7\" is not a number"_s;
    QTest::newRow("\",\" decimals under a \".\" region, first bad cell")
        << QByteArray("V;pH\n0.0;2.5\n1,5;3,25\n") << false << TFault::NotANumber << 3 << 1
        << u", line 3, column 1: \"1,5\" is not a number"_s;
    // Here no row is readable at all, so the answer is that there are no data, without a line, and
    // not a complaint about one cell.
    QTest::newRow("a German file under a \".\" region")
        << QByteArray("V;pH\n0,0;2,5\n1,5;3,25\n") << false << TFault::NoData << 0 << 0
        << u": no line holds a volume and a pH, as numbers separated "
           "by a tab, \";\" or \",\""_s;
    QTest::newRow("a pH below -2") << QByteArray("V,pH\n0,2.5\n1.5,-2.01\n") << false << TFault::PHOutOfRange << 3 << 2
                                   << u", line 3, column 2: the pH -2.01 lies outside -2 to 16"_s;
    QTest::newRow("a pH above 16") << QByteArray("V,pH\n0,16.01\n1.5,3\n") << false << TFault::PHOutOfRange << 2 << 2
                                   << u", line 2, column 2: the pH 16.01 lies outside -2 to 16"_s;
    QTest::newRow("a negative volume") << QByteArray("V,pH\n0,2.5\n-0.1,3\n") << false << TFault::NegativeVolume << 3
                                       << 1 << u", line 3, column 1: the volume -0.1 is negative"_s;
    QTest::newRow("row by row, column by column") << QByteArray("pH,V\n2.5,0\n17,-1\n") << false << TFault::PHOutOfRange
                                                  << 3 << 1 << u", line 3, column 1: the pH 17 lies outside -2 to 16"_s;
    // The column named is that of the empty volume cell, not that of the pH beside it.
    QTest::newRow("a pH without its volume") << QByteArray("V,pH\n0,2.5\n,3\n") << false << TFault::MissingVolume << 3
                                             << 1 << u", line 3, column 1: a pH without its volume"_s;
    QTest::newRow("a binary file") << Bytes("V,pH\n0,2.5\n\x89PNG\x1A\n") << false << TFault::Binary << 3 << 0
                                   << u", line 3: a control character; this is no text but a binary file"_s;
    // Bytes is needed here: a QByteArray made from the plain literal would end at the NUL and lose
    // what the row is about.
    QTest::newRow("a NUL") << Bytes("V,pH\n0,2.5\0\n") << false << TFault::Binary << 2 << 0
                           << u", line 2: a control character; this is no text but a binary file"_s;
    QTest::newRow("no numbers")
        << QByteArray("Volume,pH\n") << false << TFault::NoData << 0 << 0
        << u": no line holds a volume and a pH, as numbers separated by a tab, \";\" or \",\""_s;
    QTest::newRow("empty") << QByteArray() << false << TFault::NoData << 0 << 0
                           << u": no line holds a volume and a pH, as numbers separated by a tab, \";\" or \",\""_s;
    // The rows do hold numbers, but only under T, and those do not count as data.
    QTest::newRow("numbers in other columns only")
        << QByteArray("V,pH,T\n,,21\n1,,2\n") << false << TFault::NoData << 0 << 0
        << u": no line holds a volume and a pH, as numbers separated "
           "by a tab, \";\" or \",\""_s;
    QTest::newRow("no volume column") << QByteArray("Title\nTime (s),pH\n0,2.5\n") << false << TFault::NoVolumeColumn
                                      << 2 << 0
                                      << u", line 2: no column of volumes is named (a header such as \"Volume "
                                         "(mL)\")"_s;
    QTest::newRow("no pH column") << QByteArray("Volume (mL),Temperature\n0,2.5\n") << false << TFault::NoPHColumn << 1
                                  << 0 << u", line 1: no pH column is named (a header such as \"pH\")"_s;
}

void TestMeasured::refuses()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, commaRegion);
    QFETCH(TFault, fault);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    const TRead read = ParseMeasured(text, u"data.csv"_s, commaRegion ? kComma : kDot);
    QCOMPARE(read.Fault, fault);
    // A refused read gives no runs at all, not even the rows that were read before the fault.
    QVERIFY(read.Runs.isEmpty());
    QCOMPARE(read.Line, line);
    QCOMPARE(read.Column, column);
    QCOMPARE(read.Message, u"data.csv"_s + message);
}

void TestMeasured::notes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QStringList>("notes");

    // The last two rows are the same point twice. It stays in the data twice, but equal volumes
    // with equal pH earn no note.
    QTest::newRow("increasing: none") << QByteArray("V,pH\n0,2\n1,3\n1,3\n") << u"0:2 1:3 1:3"_s << QStringList{};
    QTest::newRow("not increasing: sorted")
        << QByteArray("V,pH\n0,2\n2,4\n1,3\n3,5\n") << u"0:2 1:3 2:4 3:5"_s
        << QStringList{
               u"data.csv, line 4, column 1: the volume is less than on line 3; the points are sorted by volume"_s};
    QTest::newRow("equal volumes, different pH: both kept")
        << QByteArray("V,pH\n0,2\n1,3\n1,3.1\n") << u"0:2 1:3 1:3.1"_s
        << QStringList{u"data.csv, lines 3 and 4, column 1: the same volume with different pH values; both points are "
                       "kept"_s};
    QTest::newRow("both, in the order of the file")
        << QByteArray("V,pH\n0,2\n1,3.1\n0.5,2.5\n1,3\n") << u"0:2 0.5:2.5 1:3.1 1:3"_s
        << QStringList{u"data.csv, line 4, column 1: the volume is less than on line 3; the points are sorted by "
                       "volume"_s,
                       u"data.csv, lines 3 and 5, column 1: the same volume with different pH values; both points are "
                       "kept"_s};
}

void TestMeasured::notes()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, points);
    QFETCH(QStringList, notes);
    const TRead read = ParseMeasured(text, u"data.csv"_s, kDot);
    QVERIFY2(read.Fault == TFault::None, qPrintable(read.Message));
    QCOMPARE(Shown(read.Runs.front().Points), points);
    QStringList messages;
    for (const TNote &note : read.Runs.front().Notes)
        messages.append(note.Message);
    QCOMPARE(messages, notes);
}

void TestMeasured::fileSizeAndType_data()
{
    QTest::addColumn<int>("rows");    // data rows written; 0: an odd file
    QTest::addColumn<qint64>("size"); // the file padded with blank lines to this size
    // A TOddKind as a number, or -1 for an ordinary file that is written from rows and size.
    QTest::addColumn<int>("odd");
    QTest::addColumn<TFault>("fault");
    QTest::addColumn<QString>("message"); // after the file's name
    QTest::newRow("10 000 rows") << kMaxRows << qint64(0) << -1 << TFault::None << QString();
    QTest::newRow("10 001 rows") << kMaxRows + 1 << qint64(0) << -1 << TFault::TooManyRows
                                 << u", line 10002: more than 10000 rows of data"_s;
    // The padding is line feeds only. Those blank lines count towards the size but not as rows, so
    // 10 points are expected.
    QTest::newRow("4 MiB exactly") << 10 << kMaxBytes << -1 << TFault::None << QString();
    QTest::newRow("one byte more") << 10 << kMaxBytes + 1 << -1 << TFault::Unreadable
                                   << u" is too large: 4194305 bytes, at most 4194304"_s;
    QTest::newRow("a folder") << 0 << qint64(0) << int(TOddKind::Folder) << TFault::Unreadable
                              << u" is not a regular file"_s;
    QTest::newRow("a FIFO") << 0 << qint64(0) << int(TOddKind::Fifo) << TFault::Unreadable
                            << u" is not a regular file"_s;
    // Reading this would never come to an end, so the kind of file has to be found out before its
    // contents are read.
    QTest::newRow("/dev/zero") << 0 << qint64(0) << int(TOddKind::DeviceLink) << TFault::Unreadable
                               << u" is not a regular file"_s;
}

void TestMeasured::fileSizeAndType()
{
    QFETCH(int, rows);
    QFETCH(qint64, size);
    QFETCH(int, odd);
    QFETCH(TFault, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString name = dir.filePath(u"data.csv"_s);
    // Declared after the temporary folder and so destroyed before it, while the folder still
    // exists. It has to live until the read is done.
    std::unique_ptr<TOddFile> oddFile;
    QByteArray text = "Volume (mL),pH\n";
    if (odd >= 0) {
        oddFile = std::make_unique<TOddFile>(name, TOddKind(odd));
        QVERIFY(oddFile->Made());
    } else {
        // Volumes rise by 0.01 and pH by 0.001 from 2, so even 10 001 rows end at 100.00 ml and pH
        // 12.000. Both stay within their limits, and only the number of rows can be refused.
        for (int i = 0; i < rows; ++i)
            text += QByteArray::number(i * 0.01, 'f', 2) + ',' + QByteArray::number(2 + i * 0.001, 'f', 3) + '\n';
        // Fills up to exactly the size asked for, counting what is already there: the header's 15
        // bytes and 10 rows of 11 bytes leave size - 125 line feeds.
        if (size > 0)
            text += QByteArray(size - text.size(), '\n');
        // The file closes at the end of this block, which flushes it; the read below then sees all
        // the bytes.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
    const TRead read = ReadMeasuredFile(name, kDot);
    QCOMPARE(read.Fault, fault);
    if (fault == TFault::None) {
        QCOMPARE(read.Runs.size(), 1);
        QCOMPARE(read.Runs.front().Points.size(), rows);
        // The same from memory.
        QCOMPARE(Shown(ParseMeasured(text, name, kDot).Runs.front().Points), Shown(read.Runs.front().Points));
    } else {
        QVERIFY(read.Runs.isEmpty());
        QCOMPARE(read.Message, name + message);
        // An odd file has no text to parse from memory. Text over the limit is TooLarge in memory
        // but Unreadable as a file, while too many rows are the same fault either way.
        if (odd < 0)
            QCOMPARE(ParseMeasured(text, name, kDot).Fault, size > 0 ? TFault::TooLarge : fault);
    }
}

void TestMeasured::realShapedFilesReadToTheSamePoints()
{
    // This plain file is the reference: the other shapes are checked against its points as text.
    const TRead plain = Fixture(u"hcl-naoh.csv"_s);
    QVERIFY2(plain.Fault == TFault::None, qPrintable(plain.Message));
    QCOMPARE(plain.Runs.size(), 1);
    const QString points = Shown(plain.Runs.front().Points);
    // 0 to 18 ml by 1 is 19 points, 18.1 to 21.9 by 0.1 is 39 and 22 to 35 by 1 is 14, as Spaced
    // lays them out. Index 19 is therefore the first of the fine ones.
    QCOMPARE(plain.Runs.front().Points.size(), 19 + 39 + 14);
    QCOMPARE(plain.Runs.front().Points[19].Volume, 18.1);

    const TRead logger = Fixture(u"logger.csv"_s);
    QVERIFY2(logger.Fault == TFault::None, qPrintable(logger.Message));
    QCOMPARE(logger.Runs.size(), 2);
    QCOMPARE(logger.Runs[0].Name, u"pH Run 1"_s);
    QCOMPARE(logger.Runs[1].Name, u"pH Run 2"_s);
    // The second run has a volume column of its own, the third, and not the first run's.
    QCOMPARE(logger.Runs[1].VolumeColumn, 3);
    QCOMPARE(Shown(logger.Runs[0].Points), points);
    QCOMPARE(logger.Runs[1].Points.size(), 31);
    QCOMPARE(logger.Runs[0].Points.front().Line, 4);

    const TRead german = Fixture(u"german.csv"_s, kComma);
    QVERIFY2(german.Fault == TFault::None, qPrintable(german.Message));
    QCOMPARE(german.Runs.size(), 1);
    QCOMPARE(german.Runs.front().Name, u"pH-Wert"_s);
    QCOMPARE(Shown(german.Runs.front().Points), points);
    // The same file in the wrong region must be refused as a whole, not read with wrong numbers.
    QCOMPARE(Fixture(u"german.csv"_s, kDot).Fault, TFault::NoData);

    const TRead litres = Fixture(u"litres.txt"_s);
    QVERIFY2(litres.Fault == TFault::None, qPrintable(litres.Message));
    QCOMPARE(Shown(litres.Runs.front().Points), points);
}

void TestMeasured::equivalence_data()
{
    QTest::addColumn<QList<TPoint>>("points");
    QTest::addColumn<int>("view"); // 1, 2: the derivative; 0: Gran, of an acid; -1: of a base
    QTest::addColumn<TTitration>("titration");
    QTest::addColumn<QList<double>>("volumes"); // the truths
    QTest::addColumn<double>("within");         // the figure to meet
    QTest::addColumn<double>("uncertainty");    // as said; 0: whatever the regression gives, but below `within`

    // Takes the first run, which needs a fixture that reads without a fault in the dot region.
    const auto points = [](const QString &name) { return Fixture(name).Runs.front().Points; };
    // With 25 ml in the flask and a 0.100 M titrant, an equivalence point at 20 ml means 0.100 ·
    // 20 / 25 = 0.0800 M.
    const TTitration hcl{25, 0.100, 1};
    const TTitration acetic{25, 0.100, 1};
    const TTitration ammonia{20, 0.100, 1};
    const QList<TPoint> strong = points(u"hcl-naoh.csv"_s);
    const QList<TPoint> weak = points(u"acetic-naoh.csv"_s);
    // The figure 0.05 ml is half the fine step of 0.1 ml: a derivative can place the jump no
    // closer than the points around it allow.
    QTest::newRow("HCl, first derivative") << strong << 1 << hcl << QList<double>{20} << 0.05 << 0.05;
    QTest::newRow("HCl, second derivative") << strong << 2 << hcl << QList<double>{20} << 0.05 << 0.05;
    QTest::newRow("HCl, the second run") << Fixture(u"logger.csv"_s).Runs[1].Points << 1 << hcl << QList<double>{20}
                                         << 0.5 << 0.5;
    // A Gran uncertainty comes from the regression and is not known beforehand. The 0 therefore
    // asks only for a value above zero and below the figure to meet.
    QTest::newRow("acetic acid, Gran") << weak << 0 << acetic << QList<double>{25} << 0.2 << 0.0;
    QTest::newRow("acetic acid, first derivative") << weak << 1 << acetic << QList<double>{25} << 0.05 << 0.05;
    QTest::newRow("acetic acid, second derivative") << weak << 2 << acetic << QList<double>{25} << 0.05 << 0.05;
    // Both jumps have to be found, in order of volume, and no third one. The acetic titration
    // serves here because flask volume and titrant are the same.
    QTest::newRow("H3PO4, both visible equivalence points")
        << points(u"phosphoric-naoh.csv"_s) << 1 << acetic << QList<double>{25, 50} << 0.5 << 0.5;
    QTest::newRow("H3PO4, second derivative")
        << points(u"phosphoric-naoh.csv"_s) << 2 << acetic << QList<double>{25, 50} << 0.5 << 0.5;

    QTest::newRow("no noise: HCl, first derivative")
        << Spaced(35, 18, 22, StrongPH) << 1 << hcl << QList<double>{20} << 0.05 << 0.05;
    QTest::newRow("no noise: HCl, second derivative")
        << Spaced(35, 18, 22, StrongPH) << 2 << hcl << QList<double>{20} << 0.05 << 0.05;
    QTest::newRow("no noise: acetic acid, Gran")
        << Spaced(40, 23, 27, AceticPH) << 0 << acetic << QList<double>{25} << 0.05 << 0.0;
    QTest::newRow("no noise: acetic acid, first derivative")
        << Spaced(40, 23, 27, AceticPH) << 1 << acetic << QList<double>{25} << 0.05 << 0.05;
    // Falling: a base in the flask.
    QTest::newRow("no noise: ammonia by HCl, first derivative")
        << Spaced(30, 18, 22, AmmoniaPH) << 1 << ammonia << QList<double>{20} << 0.05 << 0.05;
    // The view -1 picks the weak base's form of the Gran values, which suits a curve that falls.
    QTest::newRow("no noise: ammonia by HCl, Gran")
        << Spaced(30, 18, 22, AmmoniaPH) << -1 << ammonia << QList<double>{20} << 0.05 << 0.0;
}

void TestMeasured::equivalence()
{
    QFETCH(QList<TPoint>, points);
    QFETCH(int, view);
    QFETCH(TTitration, titration);
    QFETCH(QList<double>, volumes);
    QFETCH(double, within);
    QFETCH(double, uncertainty);
    QList<TEquivalence> found;
    if (view > 0) {
        const TDerivativeView derivative =
            view == 1 ? FirstDerivative(points, titration) : SecondDerivative(points, titration);
        QVERIFY2(derivative.Fault == TAnalysisFault::None, qPrintable(derivative.Message));
        // A first derivative has one value for each interval and a second one fewer again: 72
        // points give 71 and then 70.
        QCOMPARE(derivative.Points.size(), points.size() - view);
        found = derivative.Equivalences;
    } else {
        const TGranView gran = GranPlot(points, view == 0 ? TGranKind::WeakAcid : TGranKind::WeakBase, titration);
        QVERIFY2(gran.Fault == TAnalysisFault::None, qPrintable(gran.Message));
        found = {gran.Equivalence};
    }
    // The number is checked before the values, so a false extra jump fails even if the true one is
    // among those found.
    QCOMPARE(found.size(), volumes.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        const TEquivalence &e = found[i];
        QVERIFY2(std::abs(e.Volume - volumes[i]) <= within, qPrintable(QString::number(e.Volume, 'g', 10)));
        if (uncertainty > 0)
            QVERIFY2(std::abs(e.Uncertainty - uncertainty) < 1e-9, qPrintable(QString::number(e.Uncertainty)));
        else
            QVERIFY2(e.Uncertainty > 0 && e.Uncertainty < within, qPrintable(QString::number(e.Uncertainty)));
        // The analyte from the titrant's amount at the i-th equivalence point.
        const double truth = titration.TitrantConcentration * volumes[i] / (titration.FlaskVolume * double(i + 1));
        // The concentration is proportional to the volume, so both have the same relative error.
        // For the second point of H3PO4 the truth is 0.100 · 50 / (25 · 2) = 0.100. The last
        // factor leaves room for rounding when the volume lies right on its bound.
        QVERIFY(std::abs(e.Concentration - truth) <= truth * within / volumes[i] * 1.000001);
        // The relative uncertainty carries over from the volume unchanged: 0.05 ml in 20 ml turns
        // 0.0800 M into an uncertainty of 0.0002 M.
        QCOMPARE(e.ConcentrationUncertainty, e.Concentration * e.Uncertainty / e.Volume);
    }
}

void TestMeasured::analysisRefuses_data()
{
    QTest::addColumn<QList<TPoint>>("points");
    QTest::addColumn<TAnalysisFault>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("volume"); // where none is refused

    const QString tooFew = u"At least 5 points of different volumes are needed; the data have 4"_s;
    const QString none = u"No equivalence point in the data"_s;
    // Symmetric about the middle point: the steepest intervals, 2.1 to 7 and 7 to 11.9, both rise
    // by 4.9. The equivalence point is therefore exactly 2.
    const QList<double> jump{2, 2.1, 7, 11.9, 12};
    QList<TPoint> five;
    for (int i = 0; i < 5; ++i)
        five.append({double(i), jump[i], 0});
    // Five points still, but two of them now share the volume 0. What is counted is the number of
    // different volumes, hence the 4 in the message.
    QList<TPoint> fourVolumes = five;
    fourVolumes[1].Volume = 0;
    QTest::newRow("5 points") << five << TAnalysisFault::None << QString() << 2.0;
    QTest::newRow("5 points of 4 volumes") << fourVolumes << TAnalysisFault::TooFewPoints << tooFew << 0.0;
    // The wave swings by 0.02 either way, so no rise comes near the 0.5 that makes a jump.
    QTest::newRow("noise alone") << Curve(0, 30, 1, [](double v) { return 7 + 0.02 * std::sin(v * 7.3); })
                                 << TAnalysisFault::NoEquivalence << none << 0.0;
    QTest::newRow("ended before the jump")
        << Curve(0, 19.5, 0.5, StrongPH) << TAnalysisFault::NoEquivalence << none << 0.0;
    QTest::newRow("begun after the jump")
        << Curve(20.5, 35, 0.5, StrongPH) << TAnalysisFault::NoEquivalence << none << 0.0;
    // A step of kMinJumpRise is a jump; a hair less is none.
    const auto step = [](double rise) {
        return QList<TPoint>{{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {3, 7 + rise, 0}, {4, 7 + rise, 0}, {5, 7 + rise, 0}};
    };
    // 7.5 and 7 are exact in binary, so the rise is exactly 0.5 and the edge is tested without
    // rounding. The jump lies midway between 2 and 3 ml.
    QTest::newRow("a rise of 0.5") << step(0.5) << TAnalysisFault::None << QString() << 2.5;
    QTest::newRow("a rise of 0.49") << step(0.49) << TAnalysisFault::NoEquivalence << none << 0.0;
}

void TestMeasured::analysisRefuses()
{
    QFETCH(QList<TPoint>, points);
    QFETCH(TAnalysisFault, fault);
    QFETCH(QString, message);
    QFETCH(double, volume);
    const TTitration titration;
    const TDerivativeView first = FirstDerivative(points, titration);
    const TDerivativeView second = SecondDerivative(points, titration);
    const TGranView gran = GranPlot(points, TGranKind::WeakAcid, titration);
    for (const TDerivativeView *view : {&first, &second}) {
        QCOMPARE(view->Fault, fault);
        QCOMPARE(view->Message, message);
        if (fault == TAnalysisFault::None) {
            QCOMPARE(view->Equivalences.size(), 1);
            QCOMPARE(view->Equivalences.front().Volume, volume);
        } else {
            QVERIFY(view->Equivalences.isEmpty());
        }
    }
    // The Gran plot shares these refusals, but it is not asked where the derivatives succeed. The
    // accepted rows have too few points for its line: 20 % to 90 % of 2 ml holds only the volume
    // 1.
    if (fault != TAnalysisFault::None) {
        QCOMPARE(gran.Fault, fault);
        QCOMPARE(gran.Message, message);
    }
}

void TestMeasured::granLine()
{
    // Exact Gran values on a line: V·10^-pH = 1e-4·(25 - V) gives 25 with no error.
    QList<TPoint> points;
    // Solving the line for the pH: at 5 ml it is -log10(1e-4 · 20 / 5), about 3.40. At 25 ml the
    // logarithm would be of 0, so that point and those after it get plain values that form the
    // jump.
    for (int v = 1; v <= 30; ++v)
        points.append({double(v), v < 25 ? -std::log10(1e-4 * (25 - v) / v) : v == 25 ? 8.0 : 12.0, 0});
    const TGranView gran = GranPlot(points, TGranKind::WeakAcid, TTitration{});
    QVERIFY2(gran.Fault == TAnalysisFault::None, qPrintable(gran.Message));
    QVERIFY(std::abs(gran.Equivalence.Volume - 25) < 1e-9);
    QVERIFY(gran.Equivalence.Uncertainty < 1e-9);
    QVERIFY(std::abs(gran.Slope + 1e-4) < 1e-12);
    // The points from 20 % to 90 % of the derivative's 25.3 ml: 6 to 22 ml.
    QCOMPARE(gran.Points[gran.FitFirst].X, 6.0);
    QCOMPARE(gran.Points[gran.FitLast].X, 22.0);
    // The plot keeps all the points; only FitFirst to FitLast mark those the line is drawn
    // through.
    QCOMPARE(gran.Points.size(), points.size());

    // A jump, but no points before it where the line is drawn.
    const QList<TPoint> late{{0, 3, 0},      {1, 3.1, 0}, {2, 3.2, 0},   {19, 4, 0},
                             {19.5, 4.3, 0}, {20, 7, 0},  {20.5, 10, 0}, {21, 10.5, 0}};
    // The derivative finds its jump near 20 ml, so the refusal below is the Gran plot's own. Its
    // range would run from about 4 to 18 ml, and the volumes 0, 1, 2 and 19 all lie outside.
    QCOMPARE(FirstDerivative(late, TTitration{}).Fault, TAnalysisFault::None);
    const TGranView refused = GranPlot(late, TGranKind::WeakAcid, TTitration{});
    QCOMPARE(refused.Fault, TAnalysisFault::TooFewPoints);
    QCOMPARE(refused.Message,
             u"The Gran plot needs at least 3 points from 20% to 90% of the equivalence volume; the data have 0"_s);
}

void TestMeasured::fit_data()
{
    QTest::addColumn<QList<TPoint>>("points");
    QTest::addColumn<chemistry::TTitrationSetUp>("setUp");
    QTest::addColumn<double>("concentration"); // the truths
    QTest::addColumn<double>("within");        // relative
    QTest::addColumn<double>("pk");            // the table's kind: pKa of an acid, pKb of a base; 0: none fitted
    QTest::addColumn<double>("pkWithin");

    const auto points = [](const QString &name) { return Fixture(name).Runs.front().Points; };
    const chemistry::TTitrationSetUp hcl = SetUp(u"ab"_s, u"HCl"_s, u"NaOH"_s);
    const chemistry::TTitrationSetUp acetic = SetUp(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s);
    // The flask holds 20 ml here, not the default 25.
    const chemistry::TTitrationSetUp ammonia = SetUp(u"ba"_s, u"HCl"_s, u"NH3"_s, 20);
    const chemistry::TTitrationSetUp phosphoric = SetUp(u"ab"_s, u"H3PO4"_s, u"NaOH"_s);
    QTest::newRow("HCl by NaOH") << points(u"hcl-naoh.csv"_s) << hcl << 0.0800 << 0.005 << 0.0 << 0.0;
    QTest::newRow("HCl, the logger's second run")
        << Fixture(u"logger.csv"_s).Runs[1].Points << hcl << 0.0800 << 0.005 << 0.0 << 0.0;
    QTest::newRow("acetic acid by NaOH") << points(u"acetic-naoh.csv"_s) << acetic << 0.100 << 0.01 << 4.76 << 0.03;
    // 4.75 is the pKb, the table's kind for a base. The set-up holds the conjugate acid's pKa
    // instead, and fit checks the two against each other.
    QTest::newRow("ammonia by HCl") << points(u"ammonia-hcl.csv"_s) << ammonia << 0.100 << 0.01 << 4.75 << 0.03;
    QTest::newRow("H3PO4 by NaOH") << points(u"phosphoric-naoh.csv"_s) << phosphoric << 0.100 << 0.01 << 0.0 << 0.0;

    // Without noise: the truths to 1e-6, from the weak solver's charge balance.
    constexpr double kExact = 1e-6;
    // The curves of the no-noise rows give the fit nothing to average out, so an error above 1e-6
    // comes from the fit and not from the data.
    QTest::newRow("no noise: HCl") << Spaced(35, 18, 22, StrongPH) << hcl << 0.0800 << kExact << 0.0 << 0.0;
    QTest::newRow("no noise: acetic acid")
        << Spaced(40, 23, 27, AceticPH) << acetic << 0.100 << kExact << 4.76 << kExact;
    QTest::newRow("no noise: ammonia") << Spaced(30, 18, 22, AmmoniaPH) << ammonia << 0.100 << kExact << 4.75 << kExact;
    // A pKa the table does not give: the fit finds it, not the table's 4.76.
    const auto acid450 = [](double v) {
        // The charge balance is filled in by hand, so neither the table nor a set-up has a part in
        // the truth. Both partners are diluted by 25 / (25 + v). Equivalence falls at 0.0500 · 25
        // / 0.100 = 12.5 ml, inside the fine stretch from 10 to 15.
        chemistry::TEquilibrium m;
        m.WeakAcid = 0.0500 * 25 / (25 + v);
        m.Ka = std::pow(10.0, -4.50);
        m.StrongOH = 0.100 * v / (25 + v);
        return -std::log10(chemistry::SolveConcH(m));
    };
    QTest::newRow("no noise: a weak acid of pKa 4.50")
        << Spaced(25, 10, 15, acid450) << acetic << 0.0500 << kExact << 4.50 << kExact;
    // Polyprotic partners: the concentration alone. H2SO4's first step hides
    // in its second: its one jump is the set-up's second equivalence point.
    const auto computed = [](const chemistry::TTitrationSetUp &s, double c, double last) {
        // The concentration goes into a copy only; the set-up in the row keeps its 0. These curves
        // come from the same TitrationPH that the residuals are checked with, so the rows try the
        // search for the concentration and not the chemistry.
        chemistry::TTitrationSetUp truth = s;
        truth.FlaskConc = c;
        return Curve(0, last, 0.5, [truth](double v) { return chemistry::TitrationPH(truth, v); });
    };
    QTest::newRow("no noise: H3PO4") << computed(phosphoric, 0.100, 70) << phosphoric << 0.100 << kExact << 0.0 << 0.0;
    // The equivalence points lie at 0.0600 · 25 / 0.100 = 15 ml and at twice that, 30 ml. The
    // curve runs to 40 ml so that the second one is in the data.
    const chemistry::TTitrationSetUp sulfuric = SetUp(u"ab"_s, u"H2SO4 (2nd proton weak)"_s, u"NaOH"_s);
    QTest::newRow("no noise: H2SO4") << computed(sulfuric, 0.0600, 40) << sulfuric << 0.0600 << kExact << 0.0 << 0.0;
    const chemistry::TTitrationSetUp carbonate = SetUp(u"ba"_s, u"HCl"_s, u"Na2CO3"_s);
    QTest::newRow("no noise: Na2CO3 by HCl")
        << computed(carbonate, 0.100, 60) << carbonate << 0.100 << kExact << 0.0 << 0.0;
    const chemistry::TTitrationSetUp hydroxide = SetUp(u"ba"_s, u"HCl"_s, u"NaOH"_s);
    QTest::newRow("no noise: NaOH by HCl")
        << computed(hydroxide, 0.120, 40) << hydroxide << 0.120 << kExact << 0.0 << 0.0;
    // The fewest points a fit takes.
    QTest::newRow("no noise: 5 points of HCl") << Curve(18, 22, 1, StrongPH) << hcl << 0.0800 << kExact << 0.0 << 0.0;
}

void TestMeasured::fit()
{
    QFETCH(QList<TPoint>, points);
    QFETCH(chemistry::TTitrationSetUp, setUp);
    QFETCH(double, concentration);
    QFETCH(double, within);
    QFETCH(double, pk);
    QFETCH(double, pkWithin);
    const TFit fit = FitTitration(points, setUp);
    QVERIFY2(fit.Fault == TFitFault::None, qPrintable(fit.Message));
    QVERIFY(fit.Message.isEmpty());
    const double c = fit.Concentration.Value;
    QVERIFY2(std::abs(c - concentration) <= within * concentration, qPrintable(QString::number(c, 'g', 12)));
    // A pK is to be fitted exactly where the row gives one. Strong and polyprotic partners give 0,
    // and then the concentration is the only unknown.
    QCOMPARE(fit.HasPK, pk > 0);
    const bool base = !setUp.AcidInFlask;
    if (fit.HasPK) {
        QVERIFY2(std::abs(fit.PK.Value - pk) <= pkWithin, qPrintable(QString::number(fit.PK.Value, 'g', 12)));
        QCOMPARE(fit.PKb, base);
        // The result reports a pKb for a base, while the set-up that draws the curve holds the
        // pKa. The two have to add up to kPKw.
        QCOMPARE(FlaskPKa(fit.SetUp), base ? chemistry::kPKw - fit.PK.Value : fit.PK.Value);
    } else {
        QCOMPARE(fit.PK.Value, 0.0);
        QCOMPARE(fit.PK.StandardError, 0.0);
    }
    // The errors say how far the noise moves the values: within a few of them.
    QVERIFY(std::isfinite(fit.Concentration.StandardError) && std::isfinite(fit.PK.StandardError));
    // Separates the noisy rows from the exact ones, whose bound is 1e-6 itself and so fails this
    // comparison. A standard error has a size to check only where there is noise.
    if (within > 1e-6) {
        QVERIFY(fit.Concentration.StandardError > 0 && fit.Concentration.StandardError < within * concentration);
        QVERIFY(std::abs(c - concentration) <= 4 * fit.Concentration.StandardError);
        QVERIFY(!fit.HasPK || (fit.PK.StandardError > 0 && fit.PK.StandardError < pkWithin));
        // Noise of up to 0.02, read to 0.01: its RMS is about 0.012.
        QVERIFY2(fit.Rms > 0.008 && fit.Rms < 0.016, qPrintable(QString::number(fit.Rms)));
    } else {
        // A point on a strong jump moves by 10^5 times a relative change of c.
        QVERIFY2(fit.Rms < 1e-5, qPrintable(QString::number(fit.Rms)));
    }

    // The least squares: a step either way in each value raises them.
    QCOMPARE(fit.SetUp.FlaskConc, c);
    const double least = Squares(points, fit.SetUp);
    // The concentration moves by one part in 10^4 and the pKa by (1.0001 - 1) · 10 = 0.001, each
    // on its own with the other held. A fit that stopped beside the minimum would find smaller
    // squares on one side.
    for (const double factor : {1 - 1e-4, 1 + 1e-4}) {
        chemistry::TTitrationSetUp moved = fit.SetUp;
        moved.FlaskConc = c * factor;
        QVERIFY(Squares(points, moved) > least);
        if (fit.HasPK)
            QVERIFY(Squares(points, WithPKa(fit.SetUp, FlaskPKa(fit.SetUp) + (factor - 1) * 10)) > least);
    }
    // Rms divides by the number of points, not by the degrees of freedom; fitStandardErrors has to
    // undo this.
    QVERIFY(std::abs(fit.Rms - std::sqrt(least / double(points.size()))) <= 1e-12);

    // The residuals at the points, and the curve from the first volume to the last.
    QCOMPARE(fit.Residuals.size(), points.size());
    for (qsizetype i = 0; i < points.size(); ++i) {
        // A residual is the measured pH less the computed one, so a point above the curve is
        // positive. Residuals keep the order of the points, which here rise in volume.
        QCOMPARE(fit.Residuals[i].X, points[i].Volume);
        QVERIFY(std::abs(fit.Residuals[i].Y - (points[i].PH - chemistry::TitrationPH(fit.SetUp, points[i].Volume))) <=
                1e-12);
    }
    // So many steps need one point more, since both ends belong to the curve.
    QCOMPARE(fit.Curve.size(), kFitCurveSteps + 1);
    QCOMPARE(fit.Curve.front().X, points.front().Volume);
    QCOMPARE(fit.Curve.back().X, points.back().Volume);
    for (const TViewPoint &p : fit.Curve)
        QCOMPARE(p.Y, chemistry::TitrationPH(fit.SetUp, p.X));
}

void TestMeasured::fitStandardErrors()
{
    // The errors of the linearised model, its Jacobian taken here by central
    // differences of the pH: s² (JᵀJ)⁻¹ with s² the squares over n - p.
    struct TCase
    {
        QString File;
        chemistry::TTitrationSetUp SetUp;
    };
    // One case with the concentration alone and two with a pK as well, once for an acid and once
    // for a base.
    for (const TCase &test : {TCase{u"hcl-naoh.csv"_s, SetUp(u"ab"_s, u"HCl"_s, u"NaOH"_s)},
                              TCase{u"acetic-naoh.csv"_s, SetUp(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s)},
                              TCase{u"ammonia-hcl.csv"_s, SetUp(u"ba"_s, u"HCl"_s, u"NH3"_s, 20)}}) {
        const QList<TPoint> points = Fixture(test.File).Runs.front().Points;
        const TFit fit = FitTitration(points, test.SetUp);
        QVERIFY2(fit.Fault == TFitFault::None, qPrintable(fit.Message));
        constexpr double h = 1e-8;
        // The entries of the symmetric 2 × 2 matrix JᵀJ: a for the concentration, d for the pKa
        // and b for the two together.
        double a = 0, b = 0, d = 0;
        for (const TPoint &p : points) {
            chemistry::TTitrationSetUp up = fit.SetUp, down = fit.SetUp;
            // The step is taken in ln c, so it is relative and c stays positive. The error found
            // is that of ln c and has to be multiplied by c at the end.
            up.FlaskConc *= std::exp(h);
            down.FlaskConc *= std::exp(-h);
            const double jc = (chemistry::TitrationPH(up, p.Volume) - chemistry::TitrationPH(down, p.Volume)) / (2 * h);
            const double pKa = FlaskPKa(fit.SetUp);
            // With no pK fitted this column is zero, and b, d and the determinant are zero with
            // it.
            const double jk = fit.HasPK ? (chemistry::TitrationPH(WithPKa(fit.SetUp, pKa + h), p.Volume) -
                                           chemistry::TitrationPH(WithPKa(fit.SetUp, pKa - h), p.Volume)) /
                                              (2 * h)
                                        : 0.0;
            a += jc * jc;
            b += jc * jk;
            d += jk * jk;
        }
        const double n = double(points.size());
        // Rms² · n gives back the sum of squares, which is then divided by the points less the
        // values fitted: 70 for 72 points and two values.
        const double variance = fit.Rms * fit.Rms * n / (n - (fit.HasPK ? 2 : 1));
        const double det = a * d - b * b;
        // The inverse of the matrix has d / det and a / det on its diagonal. With one value fitted
        // det is 0, so the variance is divided by a alone.
        const double lnC = fit.HasPK ? std::sqrt(variance * d / det) : std::sqrt(variance / a);
        QVERIFY2(std::abs(fit.Concentration.StandardError / (fit.Concentration.Value * lnC) - 1) < 1e-4,
                 qPrintable(test.File));
        // The derivative was taken by the pKa, but the error holds for a pKb too: the two differ
        // by a constant and a sign.
        if (fit.HasPK)
            QVERIFY2(std::abs(fit.PK.StandardError / std::sqrt(variance * a / det) - 1) < 1e-4, qPrintable(test.File));
    }
}

void TestMeasured::fitRefuses_data()
{
    QTest::addColumn<QList<TPoint>>("points");
    QTest::addColumn<chemistry::TTitrationSetUp>("setUp");
    QTest::addColumn<TFitFault>("fault");
    QTest::addColumn<QString>("message");

    const chemistry::TTitrationSetUp hcl = SetUp(u"ab"_s, u"HCl"_s, u"NaOH"_s);
    const QList<TPoint> strong = Fixture(u"hcl-naoh.csv"_s).Runs.front().Points;
    // One point fewer than the smallest fit that fit_data accepts.
    QTest::newRow("4 points") << Curve(18, 21, 1, StrongPH) << hcl << TFitFault::TooFewPoints
                              << u"At least 5 points of different volumes are needed; the data have 4"_s;
    QTest::newRow("flat") << Curve(0, 30, 1, [](double v) { return 7 + 0.02 * std::sin(v * 7.3); }) << hcl
                          << TFitFault::NoEquivalence << u"No equivalence point in the data"_s;
    const QString noSetUp = u"The fit needs a volume in the flask and a titrant's concentration above 0"_s;
    QTest::newRow("no flask volume") << strong << SetUp(u"ab"_s, u"HCl"_s, u"NaOH"_s, 0) << TFitFault::InvalidInput
                                     << noSetUp;
    QTest::newRow("a titrant of 0 M") << strong << SetUp(u"ab"_s, u"HCl"_s, u"NaOH"_s, 25, 0) << TFitFault::InvalidInput
                                      << noSetUp;
    // A NaN compares false with any number, so a check for "0 or less" would not catch it; it has
    // to be refused like a 0.
    QTest::newRow("a titrant of no number")
        << strong << SetUp(u"ab"_s, u"HCl"_s, u"NaOH"_s, 25, std::nan("")) << TFitFault::InvalidInput << noSetUp;
    const QString noPoint = u"Every point needs a volume of 0 ml or more and a pH"_s;
    // One copy is damaged again and again. It has to be set back to the good points before each
    // new damage, or two faults would overlap.
    QList<TPoint> damaged = strong;
    damaged[3].PH = std::nan("");
    QTest::newRow("a pH of no number") << damaged << hcl << TFitFault::InvalidInput << noPoint;
    damaged = strong;
    damaged[3].Volume = std::numeric_limits<double>::infinity();
    QTest::newRow("an infinite volume") << damaged << hcl << TFitFault::InvalidInput << noPoint;
    damaged = strong;
    damaged[0].Volume = -0.1;
    QTest::newRow("a volume below 0") << damaged << hcl << TFitFault::InvalidInput << noPoint;
    // Only the volume is put back, to the edge itself: 0 ml is the reading before any titrant and
    // has to be accepted, so this row expects a fit.
    damaged[0].Volume = 0;
    QTest::newRow("a volume of 0") << damaged << hcl << TFitFault::None << QString();
    QTest::newRow("falling, an acid in the flask")
        << Spaced(30, 18, 22, AmmoniaPH) << hcl << TFitFault::WrongDirection
        << u"The measured pH falls, but the base added to the acid raises it: check which is in the flask"_s;
    QTest::newRow("rising, a base in the flask")
        << strong << SetUp(u"ba"_s, u"HCl"_s, u"NH3"_s) << TFitFault::WrongDirection
        << u"The measured pH rises, but the acid added to the base lowers it: check which is in the flask"_s;
    // The same pH at both ends is neither: the fit goes on, and finds no acid's curve there.
    QTest::newRow("a jump and back")
        << QList<TPoint>{{0, 12, 0}, {1, 12, 0}, {2, 12, 0}, {3, 12.6, 0}, {4, 12.6, 0}, {5, 12, 0}} << hcl
        << TFitFault::OutOfRange
        << u"The fitted concentration ran to ten times the equivalence volume's, or to a tenth of it: the data do "
           u"not match the set-up"_s;
    // A rise from pH 12: no acid's jump, at any concentration.
    QTest::newRow("a rise from pH 12")
        << QList<TPoint>{{0, 12, 0}, {1, 12, 0}, {2, 12, 0}, {3, 12.6, 0}, {4, 12.6, 0}, {5, 12.6, 0}} << hcl
        << TFitFault::OutOfRange
        << u"The fitted concentration ran to ten times the equivalence volume's, or to a tenth of it: the data do "
           u"not match the set-up"_s;
    // Strong acid's data for a weak acid: its pKa would have to fall below 0.
    QTest::newRow("HCl's points for acetic acid")
        << strong << SetUp(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s) << TFitFault::OutOfRange
        << u"The fitted pKa ran to the end of the pH scale: the data do not fix it"_s;
}

void TestMeasured::fitRefuses()
{
    QFETCH(QList<TPoint>, points);
    QFETCH(chemistry::TTitrationSetUp, setUp);
    QFETCH(TFitFault, fault);
    QFETCH(QString, message);
    const TFit fit = FitTitration(points, setUp);
    QCOMPARE(fit.Fault, fault);
    QCOMPARE(fit.Message, message);
    // The row that expects a fit ends here; the zeros below hold for refusals only.
    if (fault == TFitFault::None)
        return;
    // No number where the fit fails.
    QCOMPARE(fit.Concentration.Value, 0.0);
    QCOMPARE(fit.Concentration.StandardError, 0.0);
    QCOMPARE(fit.PK.Value, 0.0);
    QCOMPARE(fit.Rms, 0.0);
    QVERIFY(!fit.HasPK);
    // A refusal leaves neither a curve nor residuals, so nothing half-fitted can be drawn.
    QVERIFY(fit.Curve.isEmpty() && fit.Residuals.isEmpty());
}

void TestMeasured::fitOnAnyData()
{
    // Curves of any partners and set-up, noisy, cut short, shuffled or
    // doubled: every fit ends, with finite numbers or with a reason and none.
    const QStringList acids{
        u"HCl"_s, u"H2SO4"_s, u"CH3COOH"_s, u"HClO"_s, u"H3PO4"_s, u"C6H8O7"_s, u"H2SO4 (2nd proton weak)"_s};
    const QStringList bases{u"NaOH"_s, u"Ca(OH)2"_s, u"NH3"_s, u"C5H5N"_s, u"Na2CO3"_s};
    // A fixed seed makes the engine give the same numbers on each run, so a failing round can be
    // run again.
    std::mt19937 random(20261236);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    int fitted = 0;
    for (int round = 0; round < 300; ++round) {
        const QString titration = round % 2 ? u"ba"_s : u"ab"_s;
        // The remainders are chosen so that each acid meets each base in both directions within 7
        // · 5 · 2 = 70 rounds; halving the round for the base keeps it independent of the
        // direction. Volumes run from 0.1 to 1000 ml and concentrations from 1e-5 to about 2 M.
        chemistry::TTitrationSetUp truth = chemistry::TitrationSetUp(
            titration, acids[round % acids.size()], bases[(round / 2) % bases.size()], std::pow(10.0, uniform(-1, 3)),
            std::pow(10.0, uniform(-5, 0.3)), std::pow(10.0, uniform(-5, 0.3)));
        // From a fifth of the last equivalence volume to three times it, so some curves stop
        // before their jump and others run far past it. The floor keeps the volumes apart when the
        // equivalence volume is tiny.
        const double last = std::max(EquivalenceVolumes(truth).back() * uniform(0.2, 3), 1e-3);
        // Starts below the five points a fit needs, so that refusal comes up too. At least 3 also
        // keeps count - 1 below from being 0.
        const int count = std::uniform_int_distribution<int>(3, 60)(random);
        const double noise = round % 3 == 0 ? 0 : uniform(0, 0.5);
        QList<TPoint> points;
        for (int i = 0; i < count; ++i) {
            const double v = last * i / (count - 1);
            // The clamp keeps noisy values on the scale the reader would accept.
            points.append(
                {v, std::clamp(chemistry::TitrationPH(truth, v) + uniform(-noise, noise), kMinPH, kMaxPH), 0});
        }
        if (round % 5 == 0)
            std::shuffle(points.begin(), points.end(), random);
        // The first half of the list is added again, so volumes repeat and the order runs
        // backwards at the seam. In rounds that were also shuffled, these are arbitrary points.
        if (round % 7 == 0)
            points += points.mid(0, count / 2);
        chemistry::TTitrationSetUp asked = truth;
        // The data stay those of the true set-up; only the question put to the fit is turned
        // round.
        if (round % 11 == 0)
            asked.AcidInFlask = !asked.AcidInFlask;
        const TFit fit = FitTitration(points, asked);
        const QByteArray what = u"round %1: %2"_s.arg(round).arg(fit.Message).toUtf8();
        if (fit.Fault != TFitFault::None) {
            QVERIFY2(!fit.Message.isEmpty(), what.constData());
            QVERIFY2(fit.Concentration.Value == 0 && fit.Rms == 0 && fit.Curve.isEmpty(), what.constData());
            continue;
        }
        ++fitted;
        QVERIFY2(fit.Message.isEmpty(), what.constData());
        QVERIFY2(fit.Concentration.Value > 0 && std::isfinite(fit.Concentration.Value), what.constData());
        // Where no pK is fitted its value and error are 0 and pass as well.
        for (const double x : {fit.Concentration.StandardError, fit.PK.Value, fit.PK.StandardError, fit.Rms})
            QVERIFY2(std::isfinite(x) && x >= 0, what.constData());
        for (const QList<TViewPoint> *list : {&fit.Curve, &fit.Residuals})
            for (const TViewPoint &p : *list)
                QVERIFY2(std::isfinite(p.X) && std::isfinite(p.Y), what.constData());
        // Without noise, the truth.
        if (noise == 0 && asked.AcidInFlask == truth.AcidInFlask) {
            QVERIFY2(std::abs(fit.Concentration.Value / truth.FlaskConc - 1) < 1e-6, what.constData());
            QVERIFY2(!fit.HasPK || std::abs(FlaskPKa(fit.SetUp) - FlaskPKa(truth)) < 1e-6, what.constData());
        }
    }
    // Most of them are fits.
    QVERIFY2(fitted > 100, qPrintable(QString::number(fitted)));

    // A saw-tooth of noise, a jump every four points: a few of them are
    // tried as starts, and the fit soon ends.
    QList<TPoint> saw;
    // Each group of four points rises by 0.6, above the 0.5 that counts as a jump, so 2000 points
    // hold 500 of them. A fit started from each one would cost far too much.
    for (int i = 0; i < 2000; ++i)
        saw.append({0.01 * i, i % 4 < 2 ? 7.0 : 7.6, 0});
    saw.back().PH = 7.7;
    // Time the thread itself spent computing, not time on the clock, so a busy machine does not
    // fail the limit.
    const double start = ThreadCpuMs();
    const TFit sawFit = FitTitration(saw, SetUp(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s));
    const double spent = ThreadCpuMs() - start;
    // The search has to end with a reason, not merely end: no weak acid's curve matches a saw.
    QCOMPARE(sawFit.Fault, TFitFault::OutOfRange);
    QVERIFY2(spent < 2000, qPrintable(QString::number(spent)));
}

// Starts a QCoreApplication without a GUI, so the tests need no display. The moc file is included
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestMeasured)
#include "tst_measured.moc"

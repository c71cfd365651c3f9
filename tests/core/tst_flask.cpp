/*
 * Tests the flask drawing from its data file to the number of rows filled with liquid.
 * ParseFlaskRows turns text into a table of 301 rows, each with a left edge and a width, and
 * ReadFlaskRows does the same for a file after refusing unsuitable ones. FlaskArea adds up the
 * widths, FlaskLevel takes the share of that area which the content has of the flask, and
 * FlaskRowsShown turns the level into whole rows. Faults arrive as EDataFileError, and the tests
 * compare its message because it has to name the file and, where one is to blame, the line.
 */
#include "chemistry/numconv.h"
#include "common/errors.h"
#include "coresupport.h"
#include "simulation/flask.h"

#include <QTemporaryDir>
#include <QTest>

using namespace simulation;
using namespace Qt::StringLiterals;

namespace {

// Each line gets an LF, the last one too. A CR at the end of "line" therefore makes CR LF line
// ends.
QByteArray Rows(int count, const char *line = "100 100")
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QByteArray(line) + '\n';
    return text;
}

// Rows from "count" on keep width 0. The count must not exceed the table's 301 rows, since the
// index is not checked.
TFlaskRows Uniform(std::int32_t width, int count = geometry::kFlaskRowCount)
{
    TFlaskRows rows{};
    for (int i = 0; i < count; ++i)
        rows[static_cast<std::size_t>(i)] = {100, width};
    return rows;
}

} // namespace

class TestFlask : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsFixedColumns_data();
    void readsFixedColumns();
    void skipsBlankLines();
    void acceptsWholeTables_data();
    void acceptsWholeTables();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void missingFileIsNamed();
    void refusesOddFiles_data();
    void refusesOddFiles();
    void readErrorGivesItsReason();
    void sizeCap_data();
    void sizeCap();
    void numbersAsTheRegionWritesThem();
    void level_data();
    void level();
    void rowsShown_data();
    void rowsShown();
    void neverPastTheLastRow();
    void shippedFlask_data();
    void shippedFlask();
};

// Characters 1 to 3 are the left edge, character 4 separates, and 5 to 7 are the width. Padding
// may stand on either side of a number within its field: "98  135" splits into "98 " and "135".
void TestFlask::readsFixedColumns_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::newRow("padded") << QByteArray(" 98 135") << 98 << 135;
    QTest::newRow("left-aligned fields") << QByteArray("98  135") << 98 << 135;
    QTest::newRow("columns beyond 7 ignored") << QByteArray(" 98 135 comment 77") << 98 << 135;
    QTest::newRow("CR LF") << QByteArray(" 98 135\r") << 98 << 135;
    QTest::newRow("tab padding") << QByteArray("\t98\t135") << 98 << 135;
    QTest::newRow("short width field") << QByteArray("120 7") << 120 << 7;
    QTest::newRow("negative left") << QByteArray("-12  40") << -12 << 40;
    QTest::newRow("plus sign") << QByteArray("+12  +4") << 12 << 4;
    QTest::newRow("zero width") << QByteArray("164   0") << 164 << 0;
}

void TestFlask::readsFixedColumns()
{
    QFETCH(QByteArray, line);
    QFETCH(int, left);
    QFETCH(int, width);
    TFlaskRows rows;
    // The line under test is followed by 300 plain rows, because a table is accepted only with
    // exactly 301.
    ParseFlaskRows(rows, line + '\n' + Rows(300), QStringLiteral("volsh.dat"));
    QCOMPARE(rows[0].Left, left);
    QCOMPARE(rows[0].Width, width);
    QCOMPARE(rows[300].Width, 100);
}

void TestFlask::skipsBlankLines()
{
    TFlaskRows plain;
    ParseFlaskRows(plain, " 10  20\n 11  21\n 12  22\n" + Rows(298), QStringLiteral("volsh.dat"));
    TFlaskRows spaced;
    // Again 301 rows, 3 + 297 + 1, now with blank lines at the start, between rows and before the
    // plain ones, and with no line end after the last row.
    ParseFlaskRows(spaced, "\n 10  20\r\n\r\n\n 11  21\n\n 12  22\n\n" + Rows(297) + "100 100",
                   QStringLiteral("volsh.dat"));
    for (std::size_t i = 0; i < plain.size(); ++i) {
        QCOMPARE(spaced[i].Left, plain[i].Left);
        QCOMPARE(spaced[i].Width, plain[i].Width);
    }
    QCOMPARE(spaced[2].Width, 22);
    QCOMPARE(spaced[3].Width, 100);
    // 20 + 21 + 22 = 63 for the three special rows; the left edges do not count towards the area.
    QCOMPARE(FlaskArea(spaced), 63 + 298 * 100);
}

void TestFlask::acceptsWholeTables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("area");
    QTest::newRow("exactly 301 rows") << Rows(301) << 30100;
    QTest::newRow("CR LF throughout") << Rows(301, "100 100\r") << 30100;
    QTest::newRow("the last line without a line end") << Rows(300) + "100 100" << 30100;
    QTest::newRow("the last line ending in CR without LF") << Rows(300) + "100 100\r" << 30100;
    // One pixel of liquid is enough.
    QTest::newRow("one width of 1, the others 0") << Rows(300, "100   0") + "100   1\n" << 1;
    // Only columns 5 to 7 are the width: 1830 is read as 183.
    QTest::newRow("a width written in four digits") << Rows(300, "100 1830") + "100 100\n" << 300 * 183 + 100;
}

void TestFlask::acceptsWholeTables()
{
    QFETCH(QByteArray, text);
    QFETCH(int, area);
    TFlaskRows rows;
    ParseFlaskRows(rows, text, QStringLiteral("volsh.dat"));
    QCOMPARE(FlaskArea(rows), area);
}

void TestFlask::rejectsBadFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // A line of spaces is not a blank line: it is read as a row, and its left field is empty. Just
    // a line with nothing before its line end is skipped.
    QTest::newRow("blanks only") << QByteArray("100 100\n   \n")
                                 << "volsh.dat, line 2: the left \"\" is not an integer";
    QTest::newRow("short line") << QByteArray("100 100\n100\n")
                                << "volsh.dat, line 2: the width \"\" is not an integer";
    QTest::newRow("letters") << QByteArray("1x0 100\n") << "volsh.dat, line 1: the left \"1x0\" is not an integer";
    QTest::newRow("decimal") << QByteArray("100 1.5\n") << "volsh.dat, line 1: the width \"1.5\" is not an integer";
    // An integer has one sign at most, whichever it is and in either column.
    QTest::newRow("plus minus") << QByteArray("+-5 100\n") << "volsh.dat, line 1: the left \"+-5\" is not an integer";
    QTest::newRow("minus plus") << QByteArray("-+5 100\n") << "volsh.dat, line 1: the left \"-+5\" is not an integer";
    QTest::newRow("two plus") << QByteArray("++5 100\n") << "volsh.dat, line 1: the left \"++5\" is not an integer";
    QTest::newRow("plus minus width") << QByteArray("100 +-5\n")
                                      << "volsh.dat, line 1: the width \"+-5\" is not an integer";
    QTest::newRow("sign alone") << QByteArray("100   +\n") << "volsh.dat, line 1: the width \"+\" is not an integer";
    // Blank lines are skipped as rows but counted as lines, so the message gives the number an
    // editor shows: 3, although this is the second row.
    QTest::newRow("negative width") << QByteArray("100 100\n\n100 -10\n")
                                    << "volsh.dat, line 3: the width -10 is negative";
    QTest::newRow("too many rows") << Rows(302) << "volsh.dat, line 302: more than 301 rows";
    QTest::newRow("empty") << QByteArray("") << "volsh.dat is empty";
    // Distinct from the empty file above: here there is text, but no row in it.
    QTest::newRow("blank lines only") << QByteArray("\n\r\n\n") << "volsh.dat: 301 rows expected, 0 found";
    QTest::newRow("a single row") << Rows(1) << "volsh.dat: 301 rows expected, 1 found";
    QTest::newRow("one row short") << Rows(300) + "\n\n"
                                   << "volsh.dat: 301 rows expected, 300 found";
    QTest::newRow("CR-only line ends") << Rows(301, "100 100\r").replace('\n', "")
                                       << "volsh.dat, line 1: a line ends in CR alone; lines end in LF or CR LF";
    QTest::newRow("one CR-only line end among LF")
        << Rows(4) + "100 100\r100 100\n" + Rows(296)
        << "volsh.dat, line 5: a line ends in CR alone; lines end in LF or CR LF";
    // A fault in the fields of a line comes before its CR.
    QTest::newRow("CR inside a field") << QByteArray("1\r2 100\n") + Rows(300)
                                       << "volsh.dat, line 1: the left \"1\r2\" is not an integer";
    QTest::newRow("every width 0") << Rows(301, "100   0")
                                   << "volsh.dat: every width is 0, so the flask never shows liquid";
    // The count is known only at the end, so a bad line anywhere comes first.
    QTest::newRow("a bad line before too few rows") << Rows(3) + "10x 100\n"
                                                    << "volsh.dat, line 4: the left \"10x\" is not an integer";
}

void TestFlask::rejectsBadFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    TFlaskRows rows;
    try {
        ParseFlaskRows(rows, text, QStringLiteral("volsh.dat"));
        // QFAIL records the failure and leaves the function, so this is reached only if the parser
        // threw nothing.
        QFAIL("accepted");
    } catch (const EDataFileError &error) {
        QCOMPARE(error.Message(), message);
    }
}

void TestFlask::missingFileIsNamed()
{
    TFlaskRows rows;
    try {
        ReadFlaskRows(rows, QStringLiteral("/nonexistent/volsh.dat"));
        QFAIL("read");
    } catch (const EDataFileError &error) {
        // Only the name is checked, as the rest of the message may hold the system's own wording.
        QVERIFY2(error.Message().contains(QStringLiteral("/nonexistent/volsh.dat")), qPrintable(error.Message()));
    }
}

void TestFlask::refusesOddFiles_data()
{
    QTest::addColumn<TOddKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("FIFO") << TOddKind::Fifo << u"%1 is not a regular file"_s;
    QTest::newRow("folder") << TOddKind::Folder << u"%1 is not a regular file"_s;
    QTest::newRow("link to /dev/zero") << TOddKind::DeviceLink << u"%1 is not a regular file"_s;
}

void TestFlask::refusesOddFiles()
{
    QFETCH(TOddKind, kind);
    QFETCH(QString, message);
    const QTemporaryDir dir;
    const QString name = dir.filePath(u"volsh.dat"_s);
    // Declared after the folder, so it is destroyed before the folder is removed.
    const TOddFile odd(name, kind);
    QVERIFY(odd.Made());
    TFlaskRows rows;
    try {
        ReadFlaskRows(rows, name);
        QFAIL("read");
    } catch (const EDataFileError &error) {
        QCOMPARE(error.Message(), message.arg(name));
    }
    // Opening a FIFO for reading normally waits for a writer, so the kind of file has to be found
    // out without such an open, or the program would hang.
    QVERIFY2(!odd.ReaderWasBlocked(), "the reader waited on the FIFO");
}

void TestFlask::numbersAsTheRegionWritesThem()
{
    // The number format is shared by the whole program, so it is saved here and put back before
    // anything is compared.
    const chemistry::RegionalFormat saved = chemistry::Regional();
    chemistry::SetRegional({u',', u'.', true});
    const QTemporaryDir dir;
    const QString name = dir.filePath(u"volsh.dat"_s);
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Gives the file its size without writing the three megabytes; the size alone is enough to
    // have it refused.
    QVERIFY(file.resize(3 * kMaxFlaskFileSize));
    file.close();
    QString tooLarge;
    QString badLine;
    TFlaskRows rows;
    try {
        ReadFlaskRows(rows, name);
    } catch (const EDataFileError &error) {
        tooLarge = error.Message();
    }
    // Blank lines count: the bad row is line 10 000, the first grouped number.
    try {
        ParseFlaskRows(rows, QByteArray(9999, '\n') + "1x  100\n", QStringLiteral("volsh.dat"));
    } catch (const EDataFileError &error) {
        badLine = error.Message();
    }
    // Has to come before the comparisons: a failing QCOMPARE returns at once, and later slots such
    // as sizeCap() expect numbers without grouping.
    chemistry::SetRegional(saved);
    QCOMPARE(tooLarge, u"%1 is too large: 3.145.728 bytes, at most 1.048.576"_s.arg(name));
    QCOMPARE(badLine, u"volsh.dat, line 10.000: the left \"1x\" is not an integer"_s);
}

void TestFlask::readErrorGivesItsReason()
{
    // The link opens as a regular file, and reading it fails.
    const QTemporaryDir dir;
    const QString name = dir.filePath(u"volsh.dat"_s);
    // On Linux a process can open its own memory file, but reading at offset 0 hits an address
    // that is not mapped and gives an I/O error. This reaches the case where opening works and
    // reading does not.
    QVERIFY(QFile::link(u"/proc/self/mem"_s, name));
    TFlaskRows rows;
    try {
        ReadFlaskRows(rows, name);
        QFAIL("read");
    } catch (const EDataFileError &error) {
        QCOMPARE(error.Message(), u"Cannot read %1: Input/output error"_s.arg(name));
    }
}

void TestFlask::sizeCap_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    // An empty message stands for a file that must be accepted: the cap itself is still allowed.
    QTest::newRow("at the cap") << kMaxFlaskFileSize << QString();
    QTest::newRow("one byte over") << kMaxFlaskFileSize + 1 << u"%1 is too large: 1048577 bytes, at most 1048576"_s;
    QTest::newRow("far over") << 3 * kMaxFlaskFileSize << u"%1 is too large: 3145728 bytes, at most 1048576"_s;
}

void TestFlask::sizeCap()
{
    QFETCH(qint64, size);
    QFETCH(QString, message);
    const QTemporaryDir dir;
    const QString name = dir.filePath(u"volsh.dat"_s);
    // Real rows, then blank lines up to the size: only the size can be wrong.
    QByteArray text = Rows(geometry::kFlaskRowCount, " 98 135");
    // The rows take 301 * 8 = 2408 bytes, so a file at the cap gets 1046168 line ends after them.
    text += QByteArray(size - text.size(), '\n');
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), size);
    file.close();
    TFlaskRows rows;
    try {
        ReadFlaskRows(rows, name);
        QVERIFY2(message.isEmpty(), "read");
        QCOMPARE(rows[300].Width, 135);
    } catch (const EDataFileError &error) {
        QCOMPARE(error.Message(), message.arg(name));
    }
}

void TestFlask::level_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<double>("content");
    QTest::addColumn<double>("flask");
    QTest::addColumn<int>("level");
    QTest::newRow("a share of the area") << 30000 << 100.0 << 250.0 << 12000;
    QTest::newRow("larger flask halves it") << 30000 << 100.0 << 500.0 << 6000;
    QTest::newRow("full") << 30000 << 250.0 << 250.0 << 30000;
    // 5 * 1 / 2 = 2.5 becomes 2 and 7 * 1 / 2 = 3.5 becomes 4. Rounding halves upwards would give
    // 3 in the first case, so these two rows fix the rule.
    QTest::newRow("half goes down to even") << 5 << 1.0 << 2.0 << 2;
    QTest::newRow("half goes up to even") << 7 << 1.0 << 2.0 << 4;
}

void TestFlask::level()
{
    QFETCH(int, area);
    QFETCH(double, content);
    QFETCH(double, flask);
    QFETCH(int, level);
    QCOMPARE(FlaskLevel(area, content, flask), level);
}

// Rows are filled from the first one on while the sum of their widths stays within the level. At
// 100 a row, 1299 holds 12 rows, since the 13th would need 1300.
void TestFlask::rowsShown_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("shown");
    QTest::newRow("exact fill") << 100 << 1200 << 12;
    QTest::newRow("only whole rows") << 100 << 1299 << 12;
    QTest::newRow("level below the first row") << 100 << 99 << 0;
    QTest::newRow("level zero") << 100 << 0 << 0;
    QTest::newRow("full flask") << 100 << 30100 << 301;
}

void TestFlask::rowsShown()
{
    QFETCH(int, width);
    QFETCH(int, level);
    QFETCH(int, shown);
    QCOMPARE(FlaskRowsShown(Uniform(width), level), shown);
}

void TestFlask::neverPastTheLastRow()
{
    // A level above the area (rows that do not add up) must stop at row 300.
    QCOMPARE(FlaskRowsShown(Uniform(10), 1000000), geometry::kFlaskRowCount);
    // A first row of width 0 is shown even for level 0: it draws nothing.
    TFlaskRows rows = Uniform(10);
    rows[0].Width = 0;
    QCOMPARE(FlaskRowsShown(rows, 0), 1);
}

// Counted by hand from data/volsh.dat: its widths add up to 29181, and the
// rows are taken from the bottom while their running sum stays within the level.
void TestFlask::shippedFlask_data()
{
    QTest::addColumn<double>("content");
    QTest::addColumn<double>("flask");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("shown");
    QTest::newRow("45 of 250 ml") << 45.0 << 250.0 << 5253 << 27;
    // 29181 * 50 / 100 = 14590.5, an exact half, which goes to the even 14590.
    QTest::newRow("50 of 100 ml") << 50.0 << 100.0 << 14590 << 87;
    QTest::newRow("99 of 100 ml") << 99.0 << 100.0 << 28889 << 293;
    QTest::newRow("full") << 100.0 << 100.0 << 29181 << 301;
}

void TestFlask::shippedFlask()
{
    QFETCH(double, content);
    QFETCH(double, flask);
    QFETCH(int, level);
    QFETCH(int, shown);
    TFlaskRows rows;
    // The build defines the folder as a string literal, which the compiler joins with the file
    // name.
    ReadFlaskRows(rows, QStringLiteral(ACIDORA_DATA_DIR "/volsh.dat"));
    // The levels in the table are shares of this sum, so a changed data file shows up here first.
    QCOMPARE(FlaskArea(rows), 29181);
    QCOMPARE(FlaskLevel(FlaskArea(rows), content, flask), level);
    QCOMPARE(FlaskRowsShown(rows, level), shown);
}

QTEST_GUILESS_MAIN(TestFlask)
#include "tst_flask.moc"

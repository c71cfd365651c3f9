// Start-up with missing, broken and odd data files: each error is one line on
// standard error before its box, the program ends with status 1, and nothing
// blocks, hangs or aborts.

#include "app/classtasks.h"
#include "app/startup.h"
#include "common/errors.h"
#include "coresupport.h"
#include "simulation/classset.h"
#include "simulation/handin.h"
#include "simulation/keyedcheck.h"
#include "simulation/marking.h"
#include "simulation/setupfile.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <new>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Standard error of this process, caught in a file while the object lives.
class TStderrCapture
{
public:
    // Order matters here: the file must be open before it has a descriptor to hand over, and the
    // old standard error must be kept before dup2 replaces it.
    TStderrCapture()
    {
        m_file.open();
        // Text still buffered from before belongs to the real standard error; unflushed, it would
        // land in the file.
        std::fflush(stderr);
        // Swapping the descriptor, not the stream, also catches what is written straight to
        // descriptor 2.
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    // A failed check returns from the test function early, so standard error comes back here even
    // if Text() was never reached.
    ~TStderrCapture() { Restore(); }

    // Restores standard error and gives what was written meanwhile.
    QString Text()
    {
        // Restoring first flushes the last buffered text into the file, so it is complete before
        // it is read.
        Restore();
        // The duplicated descriptor shares its offset with m_file, which after the writes stands
        // at the end of the text.
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void Restore()
    {
        // Already restored: Text() followed by the destructor must not put back or close the saved
        // descriptor twice.
        if (m_saved < 0)
            return;
        // The flush has to come while descriptor 2 is still the file, or the buffered rest would
        // go to the real standard error and be missing from the text.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    // Outlives the destructor's body, so standard error no longer points to the file when it is
    // closed and deleted.
    QTemporaryFile m_file;
    // The duplicate of the real standard error, owned by this object; -1 when there is none to put
    // back.
    int m_saved = -1;
};

// Shares an int column with the TOddKind values, so LayOut has to test for it before it casts.
constexpr int kNoOddFile = -1;

// Puts a row's file in the data folder: its content (null: none), or an odd
// file in its place, which lives as long as the result.
std::unique_ptr<TOddFile> LayOut(const TDataDir &dir, const QString &file, const QByteArray &content, int odd)
{
    // No file named means that the folder stays as TDataDir set it up.
    if (file.isEmpty())
        return nullptr;
    // The installed file goes first: with null content and no odd file that leaves it missing, and
    // an odd file finds its place free.
    dir.remove(file);
    // Null and empty differ: QByteArray() writes nothing, while QByteArray("") writes a file of 0
    // bytes.
    if (!content.isNull())
        dir.write(file, content);
    if (odd == kNoOddFile)
        return nullptr;
    // The size is 2 * 1024 * 1024 = 2097152 bytes, which the "too large" row repeats in its
    // message; change both together.
    return std::make_unique<TOddFile>(dir.file(file), static_cast<TOddKind>(odd), 2 * 1024 * 1024);
}

} // namespace

// Qt Test runs each slot once per row of its _data function, and QFETCH finds the columns by name
// and type. Some slots call the start-up code in this process, where boxes can be recorded and
// thrown errors chosen; the others start the real program as a child and judge it by its output,
// its status and whether it is still running.
class TestStartup : public QObject
{
    Q_OBJECT
    // The data files as the program may find them; the program as installed
    // only when asked for.
    static void AddFileRows(bool withGoodFiles);

private Q_SLOTS:
    void badFiles_data() { AddFileRows(true); }
    void badFiles();
    // The row with all files in place is left out, because this test waits for an error line and
    // would get none.
    void realProgram_data() { AddFileRows(false); }
    void realProgram();
    void anythingThrownEndsCleanly_data();
    void anythingThrownEndsCleanly();
    void realBoxShowsFileTextLiterally();
    void informationWithoutTheWindow_data();
    void informationWithoutTheWindow();
    void optionLinesThenTheWindow_data();
    void optionLinesThenTheWindow();
    void classSetAndMarkingWithoutTheWindow();
    void tasksRefused_data();
    void tasksRefused();
    void schoolCheckKey();
};

// Both file tests share these rows. The message is the box's text, and the line is given only
// where standard error differs from "Acidora: " plus that message. The status is what RunAcidora()
// returns; realProgram() does not fetch it, as its program is still running when checked.
void TestStartup::AddFileRows(bool withGoodFiles)
{
    QTest::addColumn<QString>("file");       // empty: all files as installed
    QTest::addColumn<QByteArray>("content"); // null: the file is removed
    QTest::addColumn<int>("odd");            // a TOddKind put in its place, or kNoOddFile
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("status");
    const QString volsh = u"volsh.dat"_s;
    const QString picture = u"titration.jpg"_s;
    // Null because it is default-constructed; LayOut takes it as "no file", not as an empty one.
    const QByteArray none;
    auto odd = [](TOddKind kind) { return static_cast<int>(kind); };

    if (withGoodFiles)
        QTest::newRow("all in place") << QString() << none << kNoOddFile << QString() << QString() << 0;
    QTest::newRow("no flask rows") << volsh << none << kNoOddFile
                                   << u"Cannot read volsh.dat: No such file or directory"_s << QString() << 1;
    // The first row is good, so the message must count lines from 1 and name the second.
    QTest::newRow("bad flask row") << volsh << QByteArray("100 100\n10x  20\n") << kNoOddFile
                                   << u"volsh.dat, line 2: the left \"10x\" is not an integer"_s << QString() << 1;
    QTest::newRow("markup in a flask row")
        << volsh << QByteArray("<b> 100\n") << kNoOddFile << u"volsh.dat, line 1: the left \"<b>\" is not an integer"_s
        << QString() << 1;
    // The only row with a line of its own: the box keeps the CR of the field, while standard error
    // gets a space in its place, so that one error stays one line.
    QTest::newRow("line break in a field") << volsh << QByteArray("1\r2 100\n") << kNoOddFile
                                           << u"volsh.dat, line 1: the left \"1\r2\" is not an integer"_s
                                           << u"Acidora: volsh.dat, line 1: the left \"1 2\" is not an integer"_s << 1;
    QTest::newRow("flask rows FIFO") << volsh << none << odd(TOddKind::Fifo) << u"volsh.dat is not a regular file"_s
                                     << QString() << 1;
    QTest::newRow("flask rows folder") << volsh << none << odd(TOddKind::Folder) << u"volsh.dat is not a regular file"_s
                                       << QString() << 1;
    // Reading /dev/zero never comes to an end, so the refusal has to rest on the kind of file, not
    // on its content.
    QTest::newRow("flask rows /dev/zero")
        << volsh << none << odd(TOddKind::DeviceLink) << u"volsh.dat is not a regular file"_s << QString() << 1;
    // LayOut makes the file 2097152 bytes long, twice the 1048576 allowed.
    QTest::newRow("flask rows too large")
        << volsh << none << odd(TOddKind::Sized) << u"volsh.dat is too large: 2097152 bytes, at most 1048576"_s
        << QString() << 1;
    QTest::newRow("flask rows unreadable") << volsh << none << odd(TOddKind::ReadFails)
                                           << u"Cannot read volsh.dat: Input/output error"_s << QString() << 1;
    // Empty but not null, so LayOut does write the file.
    QTest::newRow("empty flask rows") << volsh << QByteArray("") << kNoOddFile << u"volsh.dat is empty"_s << QString()
                                      << 1;
    // A row that is good in itself: repeated 300 times, only the count is wrong, one short of 301.
    const QByteArray row = " 98 135\n";
    QTest::newRow("one flask row short") << volsh << row.repeated(300) << kNoOddFile
                                         << u"volsh.dat: 301 rows expected, 300 found"_s << QString() << 1;
    QTest::newRow("flask rows ending in CR alone")
        << volsh << QByteArray(" 98 135\r").repeated(301) << kNoOddFile
        << u"volsh.dat, line 1: a line ends in CR alone; lines end in LF or CR LF"_s << QString() << 1;
    // The number of rows is right and each one is well formed, so only the check over all widths
    // together can refuse this file.
    QTest::newRow("flask rows all of width 0")
        << volsh << QByteArray(" 98   0\n").repeated(301) << kNoOddFile
        << u"volsh.dat: every width is 0, so the flask never shows liquid"_s << QString() << 1;
    QTest::newRow("no picture") << picture << none << kNoOddFile << u"Cannot load the picture titration.jpg"_s
                                << QString() << 1;
    QTest::newRow("broken picture") << picture << QByteArray("not a picture") << kNoOddFile
                                    << u"Cannot load the picture titration.jpg"_s << QString() << 1;
    // Qt gives a picture for both, grey where data is missing: the reader's warning or the size gives them away.
    QFile jpeg(QStringLiteral(ACIDORA_DATA_DIR "/titration.jpg"));
    const QByteArray whole = jpeg.open(QIODevice::ReadOnly) ? jpeg.readAll() : QByteArray();
    QTest::newRow("half a picture") << picture << whole.left(whole.size() / 2) << kNoOddFile
                                    << u"Cannot load the picture titration.jpg"_s << QString() << 1;
    // The frame header after the FFC0 marker: length, precision, then height and width.
    QByteArray huge = whole;
    // From the marker's offset, 2 bytes of marker, 2 of length and 1 of precision come before the
    // height, hence frame + 5. With the marker at 100, bytes 105 and 106 are the height and 107
    // and 108 the width. Both become 0x1388 = 5000; four bytes replace four, so nothing behind
    // them moves.
    const qsizetype frame = huge.indexOf("\xff\xc0");
    if (frame >= 0)
        huge.replace(frame + 5, 4, QByteArray("\x13\x88\x13\x88", 4));
    QTest::newRow("picture said to be 5000 x 5000")
        << picture << huge << kNoOddFile << u"Cannot load the picture titration.jpg"_s << QString() << 1;
    QTest::newRow("picture FIFO") << picture << none << odd(TOddKind::Fifo) << u"titration.jpg is not a regular file"_s
                                  << QString() << 1;
    QTest::newRow("picture /dev/zero") << picture << none << odd(TOddKind::DeviceLink)
                                       << u"titration.jpg is not a regular file"_s << QString() << 1;
}

// Runs the start-up in this process, with the recorder taking the boxes, so that the box's
// caption, text and icon can be compared as well as the line and the status.
void TestStartup::badFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, odd);
    QFETCH(QString, message);
    QFETCH(QString, line);
    QFETCH(int, status);
    // Message M gives the line "Acidora: M". The row with the line break keeps its own line, and
    // the row without an error keeps an empty one, which stands for no line at all.
    if (line.isEmpty() && !message.isEmpty())
        line = u"Acidora: "_s + message;
    TRecordingPlatform platform;
    const TDataDir dir;
    // Declared after dir, so the odd file is gone before the folder it lies in.
    const std::unique_ptr<TOddFile> oddFile = LayOut(dir, file, content, odd);
    // If the odd file could not be made, the row fails here and does not go on to test something
    // else.
    QVERIFY(!oddFile || oddFile->Made());

    // A window that did open is closed from its event loop. The timer goes
    // with the row: left pending, it would close a later row's box.
    QTimer closer;
    // A timer only fires from an event loop, so starting it before RunAcidora() closes nothing too
    // early.
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, qApp, [] { QApplication::closeAllWindows(); });
    closer.start(0);
    TStderrCapture capture;
    // Everything the start-up relies on must stand by now: the recorder, the files, the timer and
    // the capture.
    const int result = RunAcidora();
    // Taken before the first comparison, so that standard error is back in place whichever check
    // fails.
    const QString written = capture.Text();

    QCOMPARE(result, status);
    QCOMPARE(OwnLines(written), line.isEmpty() ? QStringList() : QStringList(line));
    if (message.isEmpty()) {
        QVERIFY(platform.boxes.isEmpty());
    } else {
        // A failed QCOMPARE returns from the function, so this guards the boxes[0] in the lines
        // below.
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].caption, u"Acidora"_s);
        QCOMPARE(platform.boxes[0].text, message);
        QCOMPARE(platform.boxes[0].icon, TMsgIcon::Error);
    }
    if (oddFile)
        QVERIFY2(!oddFile->ReaderWasBlocked(), "start-up waited on the FIFO");
}

void TestStartup::realProgram()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, odd);
    QFETCH(QString, message);
    QFETCH(QString, line);
    // Each of these rows has a message, so an empty line always means the usual "Acidora: " plus
    // message.
    if (line.isEmpty())
        line = u"Acidora: "_s + message;
    // Declared before the process: its destructor, which kills a program still running, then comes
    // before the odd file and the folder go.
    const TDataDir dir;
    const std::unique_ptr<TOddFile> oddFile = LayOut(dir, file, content, odd);
    QVERIFY(!oddFile || oddFile->Made());

    // Headless, the box waits for a click that never comes; the line has to
    // reach standard error before it, and the program has to be still there.
    QProcess program;
    // Starts from this process's environment, so the child keeps whatever else it needs to run,
    // and changes only the platform plugin.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(environment);
    // The changed data files are in this folder, so the child has to run in it.
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(ACIDORA_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const TOwnLines own = ReadOwnLines(program, 1);
    // A program that has ended did not stop at its box; the message then gives the status and what
    // was written.
    QVERIFY2(own.running, qPrintable(u"the program ended, status %1: "_s.arg(program.exitCode()) + own.written));
    QCOMPARE(own.lines, QStringList(line));
    if (oddFile)
        QVERIFY2(!oddFile->ReaderWasBlocked(), "start-up waited on the FIFO");
}

// The number selects the case in the lambda of the test below; 0 falls through to its default,
// which throws nothing.
void TestStartup::anythingThrownEndsCleanly_data()
{
    QTest::addColumn<int>("thrown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    // 3 is neither success nor the error status 1, so it can only have come through unchanged from
    // the function called.
    QTest::newRow("nothing, the loop's own status") << 0 << QString() << 3;
    QTest::newRow("a data file error") << 1 << u"volsh.dat, line 7: more than 301 rows"_s << 1;
    QTest::newRow("out of memory") << 2 << u"Not enough memory"_s << 1;
    // The text is the exception's what(), which has to reach the user unaltered.
    QTest::newRow("a standard exception") << 3 << u"vector::_M_range_check"_s << 1;
    QTest::newRow("something else") << 4 << u"Unknown error"_s << 1;
}

void TestStartup::anythingThrownEndsCleanly()
{
    QFETCH(int, thrown);
    QFETCH(QString, message);
    QFETCH(int, status);
    TRecordingPlatform platform;
    TStderrCapture capture;
    // The lambda stands in for the start-up, so that each kind of error can be raised at will: the
    // program's own type, bad_alloc, another standard exception, and a type outside that family.
    const int result = RunGuarded([thrown]() -> int {
        switch (thrown) {
        case 1:
            throw EDataFileError(u"volsh.dat, line 7: more than 301 rows"_s);
        case 2:
            throw std::bad_alloc();
        case 3:
            throw std::out_of_range("vector::_M_range_check");
        case 4:
            // An int is no std::exception and carries no text, so only a catch-all can stop it and
            // the message has to be a general one.
            throw 42;
        default:
            return 3;
        }
    });
    const QString written = capture.Text();
    QCOMPARE(result, status);
    QCOMPARE(OwnLines(written), message.isEmpty() ? QStringList() : QStringList(u"Acidora: "_s + message));
    // No box without an error; the count is also checked before boxes[0] is read below.
    QCOMPARE(platform.boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(platform.boxes[0].text, message);
}

void TestStartup::realBoxShowsFileTextLiterally()
{
    // The real box, no recorder: markup from the file is shown as it stands.
    const TDataDir dir;
    dir.write(u"volsh.dat"_s, "<b> 100\n");
    TShownBox box;
    // Has to be arranged before RunAcidora(), which does not return while its box is open.
    CatchNextBox(box);
    TStderrCapture capture;
    QCOMPARE(RunAcidora(), 1);
    // The text is not needed; the call puts standard error back before the checks.
    capture.Text();
    QVERIFY(box.seen);
    QCOMPARE(box.caption, u"Acidora"_s);
    QCOMPARE(box.text, u"volsh.dat, line 1: the left \"<b>\" is not an integer"_s);
    // With Qt::PlainText the box shows "<b>" as three characters; as rich text it would vanish
    // into formatting.
    QCOMPARE(box.format, Qt::PlainText);
}

namespace {

// The program in a working directory with its data files; its translations are built in.
void StartProgram(QProcess &program, const TDataDir &dir, const QStringList &arguments,
                  const QList<std::pair<QString, QString>> &environmentChanges)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These take precedence over LANG; left in place, the settings of whoever runs the tests would
    // decide the language and the decimal sign.
    for (const QString &name : {u"LC_ALL"_s, u"LC_NUMERIC"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // No settings but those a test gives.
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.file(u"settings"_s));
    // The system-wide settings are turned away too, or a file installed on the machine could
    // change the result.
    environment.insert(u"XDG_CONFIG_DIRS"_s, dir.file(u"system-settings"_s));
    // Applied last, so a test's values win over the defaults above. A null value removes the
    // variable, which is not the same as setting it to empty.
    for (const auto &[name, value] : environmentChanges) {
        if (value.isNull())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    // Only starts the program; waiting for it, or for its lines, is left to the caller.
    program.start(QStringLiteral(ACIDORA_PROGRAM), arguments);
}

} // namespace

void TestStartup::informationWithoutTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    // Each line, a pattern, is to be found in what is printed.
    QTest::addColumn<QStringList>("printed");
    // Regular expressions, so a literal bar or point is escaped. The option lines start with a
    // line break and two spaces, which ties them to the start of a line in the list.
    const QStringList everyOption = {u"^Usage: acidora"_s,
                                     u"\\n  --lang en\\|de\\|fr\\|es +\\S"_s,
                                     u"\\n  --scale F +\\S.*0\\.5.*3"_s,
                                     u"\\n  -h, --help +\\S"_s,
                                     u"\\n  --version +\\S"_s,
                                     u"\\n  -- +\\S"_s};
    QTest::newRow("--help") << QStringList{u"--help"_s} << u"C.UTF-8"_s << everyOption;
    // The 9 lies outside 0.5 to 3 and --what is unknown, yet help must win: status 0 and no
    // complaint on standard error.
    QTest::newRow("-h among other options, even a wrong one")
        << QStringList{u"--scale"_s, u"9"_s, u"-h"_s, u"--what"_s} << u"C.UTF-8"_s << everyOption;
    // Anchored at both ends: the version line must be all that is printed.
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"C.UTF-8"_s
                               << QStringList{u"^Acidora \\d+\\.\\d+\\.\\d+\\n$"_s};
    // The language is forced to English while the region stays German, which shows that the
    // decimal comma follows the region, not the language.
    QTest::newRow("--help in a comma region writes the range so")
        << QStringList{u"--help"_s, u"--lang=en"_s} << u"de_DE.UTF-8"_s << QStringList{u"0,5.*3"_s};
}

// Printed on standard output, status 0, and no window: with no display to
// open one on, the program would abort if it tried.
void TestStartup::informationWithoutTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QStringList, printed);
    const TDataDir dir;
    QProcess program;
    StartProgram(program, dir, arguments,
                 {{u"QT_QPA_PLATFORM"_s, u"xcb"_s},
                  {u"DISPLAY"_s, QString()},
                  {u"WAYLAND_DISPLAY"_s, QString()},
                  {u"LANG"_s, lang}});
    QVERIFY(program.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Tells a crash from a normal end, since the exit code only means something after the latter.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(err));
    // The dot may cross line breaks, so "0,5.*3" still matches if the help text wraps. Without the
    // multiline option, ^ is the start of the whole output, not of each line.
    for (const QString &pattern : printed)
        QVERIFY2(QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(out).hasMatch(),
                 qPrintable(pattern + u" not in:\n"_s + out));
    QVERIFY2(OwnLines(err).isEmpty(), qPrintable(err));
}

void TestStartup::optionLinesThenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("an unknown option") << QStringList{u"--frobnicate"_s} << u"C.UTF-8"_s
                                       << QStringList{
                                              u"acidora: unknown option \"--frobnicate\"; starting without it"_s};
    // --scale is followed by an option, so its value counts as empty and --lang still takes "en".
    // The line is therefore English, but with the region's "0,5".
    QTest::newRow("an option is never the scale's value")
        << QStringList{u"--scale"_s, u"--lang"_s, u"en"_s} << u"de_DE.UTF-8"_s
        << QStringList{u"acidora: --scale \"\" is not a number from 0,5 to 3; starting without it"_s};
    // The only line expected is about "stray": silence about "1,5" is the proof that it was
    // accepted.
    QTest::newRow("1,5 in a comma region is a scale")
        << QStringList{u"--scale"_s, u"1,5"_s, u"--lang=en"_s, u"stray"_s} << u"de_DE.UTF-8"_s
        << QStringList{u"acidora: unknown option \"stray\"; starting without it"_s};
    // No line about -a.acidora is expected, since it is taken as the set-up.
    QTest::newRow("after \"--\" a name like an option is a set-up; a second one is ignored")
        << QStringList{u"--"_s, u"-a.acidora"_s, u"-b.acidora"_s} << u"C.UTF-8"_s
        << QStringList{u"acidora: \"-b.acidora\" ignored: one set-up at a time"_s};
    QTest::newRow("\"--help\" after \"--\" is no option: the window opens")
        << QStringList{u"--"_s, u"--help"_s} << u"C.UTF-8"_s
        << QStringList{u"acidora: unknown option \"--help\"; starting without it"_s};
}

// The lines come first, then the program runs on as without the option.
void TestStartup::optionLinesThenTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QStringList, lines);
    const TDataDir dir;
    QProcess program;
    StartProgram(program, dir, arguments, {{u"LANG"_s, lang}});
    QVERIFY(program.waitForStarted());
    // Asks for as many lines as the row expects and also learns whether the program was still
    // running after them.
    const TOwnLines own = ReadOwnLines(program, lines.size());
    QVERIFY2(own.running, qPrintable(own.written));
    QCOMPARE(own.lines, lines);
}

namespace {

// A simulation with a random source and blank values to be drawn, which is what a class set needs.
// tasksRefused() turns it into an unfit one by replacing "mode = simulation", so that text has to
// stay as it is.
const QByteArray kLesson = "acidora-setup = 1\nmode = simulation\ndirection = acid-by-base\nacid = HCl\nbase = NaOH\n"
                           "flask-volume = 25\nflask-concentration =\ntitrant-volume =\ntitrant-concentration = 0.1\n"
                           "flask = 250\namounts = mol\nsource = random\nseed = per-start\nexercise = yes\n"
                           "tolerance = 2\ntries = 3\n";

// What the program printed, and how it ended, with no display to open a window on.
struct TRun
{
    // Stays -1 if the program crashed or did not end in time, so it cannot pass for the 0 or 2
    // that the tests expect.
    int status = -1;
    QString out;
    QString err;
};

// The caller's changes are appended to those that take the display away, and StartProgram applies
// them in order, so the caller's win.
TRun RunWithoutDisplay(const TDataDir &dir, const QStringList &arguments,
                       const QList<std::pair<QString, QString>> &environment = {})
{
    QProcess program;
    StartProgram(program, dir, arguments,
                 QList<std::pair<QString, QString>>{
                     {u"QT_QPA_PLATFORM"_s, u"xcb"_s}, {u"DISPLAY"_s, QString()}, {u"WAYLAND_DISPLAY"_s, QString()}} +
                     environment);
    TRun run;
    // After a minute without an end, or after a crash, the caller gets the untouched result with
    // its status of -1.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// Gives an empty result for a file that cannot be opened as well as for an empty one.
QByteArray FileText(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A class set of five written by the real program, each file as the core
// reads and draws it; hand-ins for it marked as the core marks them; the same
// class set again is refused, its files as they were.
void TestStartup::classSetAndMarkingWithoutTheWindow()
{
    const TDataDir dir;
    dir.write(u"lesson.acidora"_s, kLesson);
    // The output folder must exist beforehand: the program refuses a folder that is not there, as
    // a row of tasksRefused() shows.
    QVERIFY(QDir(dir.path()).mkpath(u"out"_s) && QDir(dir.path()).mkpath(u"handins"_s));
    // Kept, because the very same command is run again at the end and must then be refused.
    const QStringList arguments = {u"--class-set"_s, u"lesson.acidora"_s, u"--students"_s,
                                   u"5"_s,           u"--out"_s,          u"out"_s};
    const TRun written = RunWithoutDisplay(dir, arguments);
    QVERIFY2(written.status == 0, qPrintable(written.err));
    QVERIFY2(OwnLines(written.err).isEmpty(), qPrintable(written.err));
    // The replacement turns "lesson-1" into "lesson-01" and so on: the names carry two digits even
    // for five students. The answer key comes last.
    QCOMPARE(written.out, u"out/lesson-1.acidora\nout/lesson-2.acidora\nout/lesson-3.acidora\nout/lesson-4.acidora\n"
                          "out/lesson-5.acidora\nout/answer-key.csv\n"_s.replace(u"lesson-"_s, u"lesson-0"_s));
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(dir.file(u"out/answer-key.csv"_s));
    // Returns if the key could not be read, before it is dereferenced below.
    QVERIFY2(key.Key, qPrintable(key.Fault.Message));
    QCOMPARE(key.Key->Rows.size(), 5);
    for (const simulation::TKeyRow &row : key.Key->Rows) {
        // The key holds bare file names, so the folder is put in front.
        const simulation::TSetupRead read =
            simulation::ReadSetupFile(dir.file(u"out/"_s + row.File), SetupFormulas(true), SetupFormulas(false));
        QVERIFY2(read.Setup && read.Setup->Seed, qPrintable(read.Message));
        QCOMPARE(read.Setup->ClassCode, key.Key->ClassCode);
        QCOMPARE(read.Setup->Student, row.Student);
        // Draws again from the seed stored in the student's file; the values must be those in the
        // key, or a right answer would be marked wrong.
        const simulation::TSetupUnknown drawn = simulation::DrawnUnknown(*read.Setup, *read.Setup->Seed);
        QCOMPARE(drawn.Settled.Concentration, row.Unknown);
        QCOMPARE(drawn.Settled.TitrantVolume, row.EquivalenceVolume);
    }

    // Right, wrong, and one of another class.
    const QDateTime at(QDate(2026, 5, 4), QTime(10, 30), Qt::UTC);
    // Writes a hand-in for the student of the given key row and returns its file name. The answer
    // is the true value times factor: 1 is exact, 1.5 is half as much again.
    auto handIn = [&](int row, double factor, const QString &code) {
        simulation::THandIn h;
        h.ClassCode = code;
        h.Student = key.Key->Rows[row].Student;
        h.SetupFile = key.Key->Rows[row].File;
        h.Answers = {{key.Key->Rows[row].Unknown * factor, at}};
        h.Tries = 1;
        h.Version = u"1.0.0"_s;
        h.Saved = at;
        dir.write(u"handins/"_s + simulation::HandInFileName(h), simulation::WriteHandIn(h));
        return simulation::HandInFileName(h);
    };
    handIn(0, 1, key.Key->ClassCode);
    handIn(1, 1.5, key.Key->ClassCode);
    // The code must differ from the class's own, so if that happened to be ZZZZ, YYYY is used.
    const QString foreign = handIn(2, 1, key.Key->ClassCode == u"ZZZZ"_s ? u"YYYY"_s : u"ZZZZ"_s);
    const TRun marked = RunWithoutDisplay(dir, {u"--mark"_s, u"out/answer-key.csv"_s, u"handins"_s});
    QVERIFY2(marked.status == 0, qPrintable(marked.err));
    // The relative path must lead this process and the child, which runs in dir.path(), to the
    // same folder, or the two markings would not be comparable.
    const simulation::TMarking marking = simulation::Mark(*key.Key, simulation::ReadHandIns({u"handins"_s}));
    // The child runs with LANG set to C.UTF-8, hence the point as decimal sign.
    QCOMPARE(marked.out, simulation::MarkingCsv(marking, u'.'));
    QCOMPARE(marking.Rows[0].Right, true);
    QCOMPARE(marking.Rows[1].Right, false);
    // A hand-in of another class does not make the marking fail: the status above is 0, and one
    // line names the file left out.
    const QStringList notCounted = OwnLines(marked.err);
    QCOMPARE(notCounted.size(), 1);
    QVERIFY2(notCounted[0].startsWith(u"acidora: handins/"_s + foreign + u" does not count: "_s),
             qPrintable(marked.err));

    // Nothing is replaced from the command line.
    const QByteArray keyText = FileText(dir.file(u"out/answer-key.csv"_s));
    const TRun again = RunWithoutDisplay(dir, arguments);
    QCOMPARE(again.status, 2);
    QCOMPARE(OwnLines(again.err),
             QStringList{u"acidora: out/lesson-01.acidora is there already; from the command line a class set never "
                         "replaces a file, so nothing was written."_s});
    QVERIFY(again.out.isEmpty());
    QCOMPARE(FileText(dir.file(u"out/answer-key.csv"_s)), keyText);
}

void TestStartup::tasksRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line"); // the line's beginning
    const QString lesson = u"--class-set"_s;
    const QString l = u"lesson.acidora"_s;
    const QString students = u"--students"_s;
    const QString out = u"--out"_s;
    // 0 and 201 lie just outside the range of 1 to 200, one at each end.
    QTest::newRow("a class of 0") << QStringList{lesson, l, students, u"0"_s, out, u"out"_s}
                                  << u"acidora: --students \"0\" is not a whole number from 1 to 200"_s;
    QTest::newRow("a class of 201") << QStringList{lesson, l, students, u"201"_s, out, u"out"_s}
                                    << u"acidora: --students \"201\" is not a whole number from 1 to 200"_s;
    QTest::newRow("no folder") << QStringList{lesson, l, students, u"5"_s}
                               << u"acidora: --class-set needs --out FOLDER"_s;
    QTest::newRow("a class set and a marking")
        << QStringList{lesson, l, students, u"5"_s, out, u"out"_s, u"--mark"_s, u"key.csv"_s}
        << u"acidora: --mark cannot be given with"_s;
    QTest::newRow("a lesson that cannot be read")
        << QStringList{lesson, u"missing.acidora"_s, students, u"5"_s, out, u"out"_s}
        << u"acidora: Cannot read missing.acidora"_s;
    // The line break in the name becomes a space, so the error still takes one line.
    QTest::newRow("a file's name with a line break, on one line")
        << QStringList{lesson, u"missing\n.acidora"_s, students, u"5"_s, out, u"out"_s}
        << u"acidora: Cannot read missing .acidora"_s;
    QTest::newRow("a lesson with no random unknown")
        << QStringList{lesson, u"curve.acidora"_s, students, u"5"_s, out, u"out"_s}
        << u"acidora: curve.acidora: a class set needs a titration simulation with a random unknown."_s;
    QTest::newRow("a name list with an empty line")
        << QStringList{lesson, l, u"--names"_s, u"names.txt"_s, out, u"out"_s}
        << u"acidora: names.txt, line 2: the line is empty"_s;
    QTest::newRow("a folder that is not there") << QStringList{lesson, l, students, u"5"_s, out, u"nowhere"_s}
                                                << u"acidora: nowhere is not a folder; nothing was written."_s;
    // Here "out" stands as the hand-ins' folder; the key is refused before it matters that the
    // folder is empty.
    QTest::newRow("a damaged key") << QStringList{u"--mark"_s, u"key.csv"_s, u"out"_s}
                                   << u"acidora: key.csv: This answer key was changed after it was saved."_s;
    QTest::newRow("a marking of nothing")
        << QStringList{u"--mark"_s, u"key.csv"_s} << u"acidora: --mark needs the hand-ins"_s;
}

// One line on standard error, status 2, nothing printed and nothing written.
void TestStartup::tasksRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const TDataDir dir;
    dir.write(u"lesson.acidora"_s, kLesson);
    // replace() works in place, so it is given a copy; the shared text stays as it is.
    dir.write(u"curve.acidora"_s, QByteArray(kLesson).replace("mode = simulation", "mode = curve"));
    dir.write(u"names.txt"_s, "Anna\n\nBen\n");
    QVERIFY(QDir(dir.path()).mkpath(u"out"_s));
    const simulation::TKeyRow row{u"lesson-01.acidora"_s, u"01"_s, u"K7RD"_s, 0.2, 50, 2, 3};
    // The row is sealed first and altered afterwards, which makes the key a changed one. The
    // commas in the pattern confine the change to the field "01" and spare the "01" in
    // lesson-01.acidora.
    dir.write(u"key.csv"_s, simulation::AnswerKeyCsv({row}, u'.').replace(",01,", ",07,"));
    const TRun run = RunWithoutDisplay(dir, arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    const QStringList lines = OwnLines(run.err);
    // Ensures that there is exactly one line before lines[0] is read.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(line), qPrintable(lines[0]));
    // A refusal must come before the first file is written, not halfway through the set.
    QVERIFY(QDir(dir.file(u"out"_s)).isEmpty());
}

// Supplies main(). The slots are found through the class's meta-object, so it does not matter that
// one of them is defined further down.
QTEST_MAIN(TestStartup)
// A school's own key in the settings seals the class set and marks its
// hand-ins; files sealed with it are changed ones to the program's own key,
// and the other way round.
void TestStartup::schoolCheckKey()
{
    const TDataDir dir;
    dir.write(u"lesson.acidora"_s, kLesson);
    QVERIFY(QDir(dir.path()).mkpath(u"out"_s) && QDir(dir.path()).mkpath(u"handins"_s) &&
            QDir(dir.path()).mkpath(u"school/Acidora"_s) && QDir(dir.path()).mkpath(u"none/Acidora"_s));
    // A comma in it: the settings' reader makes a list of it.
    const QByteArray schoolKey = "Gymnasium am See, 2027";
    // Unquoted, the value is read as the list "Gymnasium am See" and "2027"; the space after the
    // comma is lost on the way.
    dir.write(u"school/Acidora/acidora.conf"_s, "[class-set]\ncheck-key=" + schoolKey + "\n");
    // Replaces the settings folder that StartProgram gives by default, so the child finds the file
    // just written.
    const QList<std::pair<QString, QString>> school{{u"XDG_CONFIG_HOME"_s, dir.file(u"school"_s)}};
    const TRun written = RunWithoutDisplay(
        dir, {u"--class-set"_s, u"lesson.acidora"_s, u"--students"_s, u"2"_s, u"--out"_s, u"out"_s}, school);
    QVERIFY2(written.status == 0, qPrintable(written.err));

    const QString lessonFile = dir.file(u"out/lesson-01.acidora"_s);
    const QString keyFile = dir.file(u"out/answer-key.csv"_s);
    // This process has not been given the school's key yet, so the file must look changed to it.
    // The check only works before UseCheckKey() below.
    QCOMPARE(simulation::ReadSetupFile(lessonFile, SetupFormulas(true), SetupFormulas(false)).Message,
             lessonFile + u": This set-up was changed after it was saved."_s);
    QVERIFY(!simulation::ReadAnswerKeyFile(keyFile).Key);
    // The list joined again with a bare comma, so without the space that the settings file has.
    // This has to equal the key the child made of the same setting.
    simulation::UseCheckKey("Gymnasium am See,2027");
    const simulation::TSetupRead read =
        simulation::ReadSetupFile(lessonFile, SetupFormulas(true), SetupFormulas(false));
    const simulation::TAnswerKeyRead key = simulation::ReadAnswerKeyFile(keyFile);
    simulation::THandIn h;
    // A plain condition and not a QVERIFY, which would return from the function with the school's
    // key still in use.
    if (read.Setup && key.Key) {
        h.ClassCode = key.Key->ClassCode;
        h.Student = key.Key->Rows[0].Student;
        h.SetupFile = key.Key->Rows[0].File;
        h.Answers = {{key.Key->Rows[0].Unknown, QDateTime(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC)}};
        h.Tries = 1;
        h.Version = u"1.0.0"_s;
        h.Saved = h.Answers[0].Time;
        // Written while the school's key is in use, so that the child with the same key accepts
        // the hand-in.
        dir.write(u"handins/"_s + simulation::HandInFileName(h), simulation::WriteHandIn(h));
    }
    // Comes before the checks because a failing one returns at once, and the school's key would
    // then stay in force for the rest of this process.
    simulation::UseCheckKey({});
    QVERIFY2(read.Setup, qPrintable(read.Message));
    QVERIFY2(key.Key, qPrintable(key.Fault.Message));

    const QStringList mark{u"--mark"_s, u"out/answer-key.csv"_s, u"handins"_s};
    const TRun marked = RunWithoutDisplay(dir, mark, school);
    QVERIFY2(marked.status == 0, qPrintable(marked.err));
    // No line at all: the hand-in counts, unlike the foreign one in the test above.
    QVERIFY2(OwnLines(marked.err).isEmpty(), qPrintable(marked.err));
    // An empty key is the program's own.
    dir.write(u"none/Acidora/acidora.conf"_s, "[class-set]\ncheck-key=\n");
    // The same key file and hand-ins as before; only the settings differ, so the refusal can only
    // come from the check key.
    const TRun ownKey = RunWithoutDisplay(dir, mark, {{u"XDG_CONFIG_HOME"_s, dir.file(u"none"_s)}});
    QCOMPARE(ownKey.status, 2);
    QVERIFY2(ownKey.err.contains(u"changed after it was saved"_s), qPrintable(ownKey.err));
}

#include "tst_startup.moc"

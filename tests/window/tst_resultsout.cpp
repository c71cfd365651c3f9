// Getting results out of the window: the plot's and the results' context
// menus and shortcuts, the clipboard, saved pictures and data, failed writes,
// printing, and result fields that keep their results when clicked.
#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/export.h"
#include "curve/plot.h"
#include "testsupport.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

// A home folder of the test's own, with or without a documents folder in it.
class THome
{
public:
    // Both variables are read in the initializer list, before the body overwrites them. The
    // application, run in the same process, then takes the temporary folder for the user's home
    // until this object goes.
    explicit THome(const QString &path) : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        // Makes the home folder and its documents folder in one call. The test that needs a home
        // without documents removes the inner folder again before it opens the window.
        QDir().mkpath(path + u"/Documents"_s);
        qputenv("HOME", QFile::encodeName(path));
        // A configuration folder set outside the test would still lead away from the new home, so
        // the variable is removed and not only changed.
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~THome()
    {
        // The environment belongs to the whole process, so it is put back for the tests that run
        // next. A configuration variable that was not set reads as an empty array and is left
        // unset.
        qputenv("HOME", m_home);
        if (!m_config.isEmpty())
            qputenv("XDG_CONFIG_HOME", m_config);
    }

private:
    QByteArray m_home;
    QByteArray m_config;
};

// The fixture that each test which opens the window builds for itself. It joins the window under
// test, reached through w, with a private home folder and with helpers that type inputs, advance a
// run, open menus and read results. Nothing is shared between two rows of a test except the
// region.
struct TOut : TWindowTest
{
    // The base class is constructed first, so its temporary folder exists when this member takes a
    // path in it. Members are destroyed before the base, so the environment is restored while that
    // folder is still there.
    THome home{dir.file(u"home"_s)};
    QChar decimal() const { return Regional().decimal; }
    // A number as the user types it in the current region.
    QString num(const QString &text) const { return QString(text).replace(u'.', decimal()); }
    // Numbers are given with a point and typed with the region's own mark: "0.1" is typed as "0,1"
    // in a comma region. Only an empty second volume is skipped; the other three are passed on
    // even when empty, as the random run does with its first concentration.
    void typeAll(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
    {
        type(w->edVol1, num(vol1));
        type(w->edConc1, num(conc1));
        if (!vol2.isEmpty())
            type(w->edVol2, num(vol2));
        type(w->edConc2, num(conc2));
    }
    // 25 ml of 0.1 M HCl with 20 ml of 0.1 M NaOH: the pH table's first row.
    void firstRow()
    {
        // 2.5 mmol of acid meets 2 mmol of base, so 0.5 mmol of acid stays in 45 ml. That is
        // 0.01111 mol/L and pH 1.95, the figures that kFirstRowAB expects.
        typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
        press();
    }
    // 25 ml of 0.1 M HCl titrated by 0.1 M NaOH: 40 points.
    void workedCurve(const QString &direction = u"ab"_s)
    {
        (direction == u"ab"_s ? w->mOptionsTitrationAB : w->mOptionsTitrationBA)->trigger();
        // The direction and the kind of calculation are chosen first, then the inputs are typed
        // and the button is pressed. The second volume stays untyped, as the added volume is what
        // the curve runs over.
        w->mCalculationCurve->trigger();
        typeAll(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
        press();
    }
    // A random run of 25 ml of HCl against 0.1 M NaOH, started with a fixed seed.
    void startRandomRun()
    {
        // The first concentration is left empty because the run keeps it secret; tests read it
        // from rConc1. The generator is seeded before the press that starts the run, so a repeated
        // test meets the same numbers.
        w->mCalculationSimul->trigger();
        typeAll(u"25"_s, {}, {}, u"0.1"_s);
        w->rng.seed(11);
        press();
    }
    // Calls the timer's slot directly, so a run advances without waiting for real time. One tick
    // adds 0.1 ml: tick(30) stands for 3 ml of titrant.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            w->tiTitrationTimer();
    }
    // The context menu that a right-click on the widget opens.
    QMenu *rightClick(QWidget *target) const
    {
        // A text box takes its mouse events in its viewport.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
            target = area->viewport();
        // Taken after the switch to the viewport, since the position in the event must be in the
        // coordinates of the widget that receives it.
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        // The event is delivered before sendEvent returns, so a menu that is popped up without a
        // loop of its own is already the active popup on the next line.
        QApplication::sendEvent(target, &event);
        // Null when no popup opened or when it is not a menu. Callers check the pointer before
        // they look for an item, because item() reads the menu without a test.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    // The text must match exactly, with its ellipsis character where there is one. The result is
    // null when the menu has no such item.
    static QAction *item(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
    // Chooses an item of an open menu, as a click on it does.
    static bool choose(QMenu *menu, const QString &text)
    {
        // The item is looked up and tested while the menu is still open. Closing the plot's menu
        // enables its actions again for their shortcuts, so a test made after the close would take
        // a greyed item for a usable one.
        QAction *action = item(menu, text);
        // Triggering a disabled action does nothing and reports nothing. Returning false lets the
        // caller's QVERIFY fail at this point.
        if (!action || !action->isEnabled())
            return false;
        menu->close();
        action->trigger();
        return true;
    }
    // A snapshot of eleven fields and the explanation, in a fixed order, so two calls can be
    // compared as lists. The pOH text is included even while its field is hidden.
    QStringList results() const
    {
        QStringList texts;
        for (const TEdit *field : {w->edTitVolAcid, w->edTitVolBase, w->edTitVolTotal, w->edTitQtyAcid, w->edTitQtyBase,
                                   w->edTitQtyH, w->edTitQtyOH, w->edTitConcH, w->edTitConcOH, w->edPH, w->edPOH})
            texts << field->text();
        return texts << w->edDetails->toPlainText();
    }
    // The full path that the save dialog should suggest for a name when the home has a documents
    // folder.
    QString documents(const QString &name) const { return dir.file(u"home/Documents/"_s + name); }
};

// Reads the raw bytes, so line ends stay as they were written. A file that cannot be opened gives
// the same empty array as an empty one; tests that must tell them apart ask for the file's
// existence.
QByteArray Read(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The CSV rows of a saved file, split into fields.
QList<QStringList> CsvRows(const QString &fileName, QChar field)
{
    QList<QStringList> rows;
    const QString text = QString::fromUtf8(Read(fileName));
    // A file whose last line lacks its CR LF yields no rows at all. The row counts checked by the
    // callers therefore check the line ends too.
    if (!text.endsWith(u"\r\n"_s))
        return rows;
    // The final CR LF is cut off first, as splitting would otherwise add an empty row: "a,b" with
    // its line end gives one row, not two. Fields are split at the bare separator, without any
    // handling of quotes.
    for (const QString &row : text.chopped(2).split(u"\r\n"_s))
        rows.append(row.split(field));
    return rows;
}

// A folder in which nothing can be created, by root as well: read-only for
// others, immutable for root where the file system allows it.
class TLockedFolder
{
public:
    explicit TLockedFolder(const QString &path) : m_path(path)
    {
        QDir().mkpath(path);
        // Read and search rights without write stop an ordinary user from creating, renaming or
        // deleting entries in the folder.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        // Root is not held back by permission bits and needs the immutable flag below. For other
        // users the work is done, and m_fd stays -1 so that the destructor leaves the flags alone.
        if (geteuid() != 0) {
            m_locked = true;
            return;
        }
        // The flags are read and set through an open descriptor. It is kept until the destructor,
        // which needs it to clear the flag again.
        m_fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // The flag is added to those that the folder has already, because the call that
            // follows sets the whole word at once.
            flags |= FS_IMMUTABLE_FL;
            // File systems without this flag, or a root without the right to set it, make the call
            // fail. The object then reports that it is not locked and the test is skipped.
            m_locked = ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~TLockedFolder()
    {
        // The immutable flag goes before the permissions are restored, since an immutable folder
        // refuses a change of mode too. If it stayed, the temporary folder could not be deleted
        // after the test.
        if (m_fd >= 0) {
            int flags = 0;
            if (ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
            }
            close(m_fd);
        }
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // To be asked before the folder is relied on: false means that root could still write into it.
    bool locked() const { return m_locked; }

private:
    QString m_path;
    // -1 means that no descriptor is held, either because the user is not root or because the open
    // failed.
    int m_fd = -1;
    bool m_locked = false;
};

// A disk that is full after a few bytes: the file size limit, for root as well.
class TFullDisk
{
public:
    // The limit applies to the whole process and to any regular file it writes, not just to the
    // one under test. The object should therefore live only around the write that has to fail.
    explicit TFullDisk(rlim_t bytes)
    {
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write returns the error EFBIG, which failedWrite expects to find in
        // the message.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFullDisk() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

// A disk with a few KB left: a tmpfs of 64 KB, filled up to its last 4 KB.
// Mounting needs root; where it cannot be mounted the test is skipped.
class TTinyDisk
{
public:
    // Named here because failedWrite must take this file out of its listing before it checks that
    // nothing was left behind.
    static inline const QString kFiller = QStringLiteral("filler");
    explicit TTinyDisk(const QString &path) : m_path(QFile::encodeName(path))
    {
        // The folder must exist already, and what it held is hidden while the mount lasts. Files
        // that belong on the small disk are therefore written after this point.
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~TTinyDisk()
    {
        // A detaching unmount succeeds even when something in the process still has a file open
        // there, so the temporary folder below can be cleaned up.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    // Leaves 4 KB free.
    bool fill() const
    {
        struct statvfs disk = {};
        if (::statvfs(m_path.constData(), &disk) != 0)
            return false;
        // Counts the blocks open to an ordinary user, in bytes. Measuring the space instead of
        // assuming 64 KB takes files that are already on the disk into account.
        const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
        QFile filler(QDir(QFile::decodeName(m_path)).filePath(kFiller));
        // With 61440 bytes free, for example, 57344 are written and 4096 remain. That lets a save
        // begin and then run out of space.
        const QByteArray bytes(free - 4096, 'x');
        // The flush hands the buffered bytes to the system, so a lack of space shows in the result
        // here and not unseen when the file is closed.
        return filler.open(QIODevice::WriteOnly) && filler.write(bytes) == bytes.size() && filler.flush();
    }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// The whole report for firstRow(), one line for each entry with label, value and unit separated by
// tabs. The acid is in the flask and so comes first. No pOH line appears, as its field is not
// shown below pH 7.
const QString kFirstRowAB =
    u"pH calculation: Strong acid-base solution.\nAcid\tHCl\nVolume\t25\tml\nConcentration\t0.1\tM\nBase\tNaOH\n"
    "Volume\t20\tml\nConcentration\t0.1\tM\nAcid volume\t25\tml\nBase volume\t20\tml\nTotal volume\t45\tml\n"
    "Acid amount\t0.0025\tMol\nBase amount\t0.002\tMol\nTotal H\u207A amount\t0.0025\tMol\n"
    "Total OH\u207B amount\t0.002\tMol\nH\u207A concentration\t0.01111\tMol/L\nOH\u207B concentration\t0\tMol/L\n"
    "Solution pH\t1.95\nAll OH\u207B ions combine with H\u207A ions to give H\u2082O.\n"
    "There are 0.0005 Mol of H\u207A ions left. The solution is acidic.\n"_s;

} // namespace

// Each test builds its window on its own stack and acts through the same menus, actions and keys
// as a user. The platform object records dialogs, message boxes and clipboard contents instead of
// showing them, and the tests compare those records. The real save dialog is the exception: it is
// driven by a timer.
class TestResultsOut : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The region is a global setting that some tests change. Qt Test calls init() before every
    // data row, so no row inherits the region of the one before.
    void init() { SetRegional({u'.', u','}); }
    void copyResults_data();
    void copyResults();
    void acidColumnFromTheDirection_data();
    void acidColumnFromTheDirection();
    void hiddenConcentrationIsNotCopied();
    void hiddenPOHIsNotCopied();
    void clickedResultFieldKeepsResults_data();
    void clickedResultFieldKeepsResults();
    void curveMenu_data();
    void curveMenu();
    void shortcuts_data();
    void shortcuts();
    void savePicture_data();
    void savePicture();
    void realSaveDialog_data();
    void realSaveDialog();
    void saveData_data();
    void saveData();
    void liveCurvePoints();
    void liveCurveDataKeepsPointsOffTheAxis();
    void plotPointsGoWithThePlot_data();
    void plotPointsGoWithThePlot();
    void failedWrite_data();
    void failedWrite();
    void print_data();
    void print();
};

void TestResultsOut::copyResults_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("mmol");
    // The object name of the widget that is right-clicked: the report must be the same from a
    // field, from the explanation and from the plot.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("text");

    QTest::newRow("Mol, from the pH field") << u"ab"_s << false << u"edPH"_s << kFirstRowAB;
    // The expected text in mMol is derived from the one in Mol. Each replacement changes every
    // match, so the acid amount and the total H⁺ amount both become 2.5. The patterns contain a
    // tab, so the sentence "There are 0.0005 Mol" in the explanation is left as it is.
    QString mmol = kFirstRowAB;
    mmol.replace(u"0.0025\tMol"_s, u"2.5\tmMol"_s)
        .replace(u"0.002\tMol"_s, u"2\tmMol"_s)
        .replace(u"0.01111\tMol/L"_s, u"11.11\tmMol/L"_s)
        .replace(u"0\tMol/L"_s, u"0\tmMol/L"_s);
    QTest::newRow("mMol as shown, from the explanation") << u"ab"_s << true << u"edDetails"_s << mmol;
    // The flask's base in the left column comes first; the pOH shows above pH 7.
    QTest::newRow("base in the flask, from the plot's menu")
        << u"ba"_s << false << u"imCurve"_s
        << u"pH calculation: Strong acid-base solution.\nBase\tNaOH\nVolume\t25\tml\nConcentration\t0.1\tM\n"
           "Acid\tHCl\nVolume\t20\tml\nConcentration\t0.1\tM\nAcid volume\t20\tml\nBase volume\t25\tml\n"
           "Total volume\t45\tml\nAcid amount\t0.002\tMol\nBase amount\t0.0025\tMol\n"
           "Total H\u207A amount\t0.002\tMol\nTotal OH\u207B amount\t0.0025\tMol\nH\u207A concentration\t0\tMol/L\n"
           "OH\u207B concentration\t0.01111\tMol/L\nSolution pH\t12.05\nSolution pOH\t1.95\n"
           "All H\u207A ions combine with OH\u207B ions to give H\u2082O.\n"
           "There are 0.0005 Mol of OH\u207B ions left. The solution is basic.\n"_s;
}

void TestResultsOut::copyResults()
{
    QFETCH(QString, direction);
    QFETCH(bool, mmol);
    QFETCH(QString, from);
    QFETCH(QString, text);
    TOut f;
    QVERIFY(f.open());
    (direction == u"ab"_s ? f.w->mOptionsTitrationAB : f.w->mOptionsTitrationBA)->trigger();
    if (mmol)
        f.w->mOptionsMMol->trigger();
    // Nothing to copy yet.
    QMenu *empty = f.rightClick(f.w->findChild<QWidget *>(from));
    QVERIFY(empty);
    // Before any calculation the item is in the menu but greyed.
    QVERIFY(!TOut::item(empty, u"Copy results"_s)->isEnabled());
    // An open menu would remain the active popup, so it is closed before the next right-click asks
    // for one.
    empty->close();

    f.firstRow();
    QMenu *menu = f.rightClick(f.w->findChild<QWidget *>(from));
    QVERIFY(menu);
    QVERIFY(TOut::choose(menu, u"Copy results"_s));
    // Comparing the whole list checks the text and also that it was copied exactly once.
    QCOMPARE(f.platform.copiedTexts, QStringList{text});
}

void TestResultsOut::acidColumnFromTheDirection_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("leftColumn");
    QTest::addColumn<QString>("rightColumn");
    QTest::newRow("acid by base") << u"ab"_s << u"Acid\tHCl"_s << u"Base\tNaOH"_s;
    QTest::newRow("base by acid") << u"ba"_s << u"Base\tNaOH"_s << u"Acid\tHCl"_s;
}

// The copied inputs follow the direction chosen, not where the headings stand.
void TestResultsOut::acidColumnFromTheDirection()
{
    QFETCH(QString, direction);
    QFETCH(QString, leftColumn);
    QFETCH(QString, rightColumn);
    TOut f;
    QVERIFY(f.open());
    (direction == u"ab"_s ? f.w->mOptionsTitrationAB : f.w->mOptionsTitrationBA)->trigger();
    f.firstRow();
    // The two headings trade places after the calculation. A copy that judged the columns by the
    // labels' positions would now name the acid and the base the wrong way round.
    const QPoint acidAt = f.w->laAcid->pos();
    f.w->laAcid->move(f.w->laBase->pos());
    f.w->laBase->move(acidAt);
    f.w->acCopyResults->trigger();
    QCOMPARE(f.platform.copiedTexts.size(), 1);
    const QStringList lines = f.platform.copiedTexts.first().split(u'\n');
    QCOMPARE(lines.value(1), leftColumn);
    QCOMPARE(lines.value(4), rightColumn);
}

void TestResultsOut::hiddenConcentrationIsNotCopied()
{
    TOut f;
    QVERIFY(f.open());
    f.startRandomRun();
    f.tick(30);
    // The value is formatted here as the window will show it at the end, so that it can be
    // searched for in the copied text and later compared with the field.
    const QString hidden = FormatReal(f.w->rConc1, -1);
    QVERIFY(!f.w->edPH->text().isEmpty());
    QVERIFY(TOut::choose(f.rightClick(f.w->edPH), u"Copy results"_s));
    QCOMPARE(f.platform.copiedTexts.size(), 1);
    const QString during = f.platform.copiedTexts.last();
    // While the run goes on, a question mark stands in place of the concentration. The check of
    // the lines that follows compares whole cells, so a hidden 0.1 would not be mistaken for a
    // part of 0.12.
    QVERIFY2(during.contains(u"\nConcentration\t?\tM\n"_s), qPrintable(during));
    for (const QString &line : during.split(u'\n'))
        QVERIFY2(!line.split(u'\t').contains(hidden), qPrintable(line));

    // At the equivalence point the window shows it, and so does the copy.
    for (int ticks = 0; f.w->tiTitration->isActive() && ticks < 3000; ++ticks)
        f.w->tiTitrationTimer();
    // The run stops its own timer when it reaches the end, which ends the loop above. The limit of
    // 3000 ticks, 300 ml in all, turns a run that does not stop into a failure here instead of an
    // endless test.
    QCOMPARE(f.w->edConc1->text(), hidden);
    QVERIFY(TOut::choose(f.rightClick(f.w->edDetails), u"Copy results"_s));
    QVERIFY(f.platform.copiedTexts.last().contains(u"\nConcentration\t"_s + hidden + u"\tM\n"_s));
}

// The pOH field keeps its last text when it is hidden: a run past the
// equivalence point hides it again below pH 7.
void TestResultsOut::hiddenPOHIsNotCopied()
{
    TOut f;
    QVERIFY(f.open());
    f.w->mOptionsTitrationBA->trigger();
    f.w->mCalculationSimul->trigger();
    // With this option the concentration typed by the user is taken, so the equivalence point is
    // known in advance.
    f.w->mOptionsSimulationUConc->trigger();
    // 25 ml of 0.1026 M NaOH by 0.1 M HCl: equivalence at 25.65 ml, which no whole millilitre meets.
    f.typeAll(u"25"_s, u"0.1026"_s, {}, u"0.1"_s);
    f.press();
    // After 25 ml, 2.5 mmol of acid has met 2.565 mmol of base. The 0.065 mmol left in 50 ml gives
    // a pH near 11.1, so the pOH is shown.
    f.tick(250);
    // isHidden() asks for the field's own state and does not depend on whether the window around
    // it is on the screen.
    QVERIFY(!f.w->edPOH->isHidden());
    QVERIFY(TOut::choose(f.rightClick(f.w->edPH), u"Copy results"_s));
    QVERIFY(f.platform.copiedTexts.last().contains(u"\nSolution pOH\t"_s + f.w->edPOH->text() + u'\n'));
    // One more millilitre brings 2.6 mmol of acid, an excess of 0.035 mmol in 51 ml and a pH near
    // 3.2.
    f.tick(10);
    // The field is hidden but still holds its old text. The copy must go by visibility, because a
    // test for an empty text would let the stale value through.
    QVERIFY(f.w->rPH < 7 && f.w->edPOH->isHidden() && !f.w->edPOH->text().isEmpty());
    QVERIFY(TOut::choose(f.rightClick(f.w->edPH), u"Copy results"_s));
    QVERIFY2(!f.platform.copiedTexts.last().contains(u"pOH"_s), qPrintable(f.platform.copiedTexts.last()));
}

void TestResultsOut::clickedResultFieldKeepsResults_data()
{
    QTest::addColumn<QString>("field");
    // Each name serves as the row's title and as the object name by which the test finds the
    // widget.
    for (const char *name : {"edTitVolAcid", "edTitVolBase", "edTitVolTotal", "edTitQtyAcid", "edTitQtyBase",
                             "edTitQtyH", "edTitQtyOH", "edTitConcH", "edTitConcOH", "edPH", "edPOH", "edDetails"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResultsOut::clickedResultFieldKeepsResults()
{
    QFETCH(QString, field);
    TOut f;
    QVERIFY(f.open());
    // HCl by Ca(OH)2, 20 ml of 0.1 M each: pH 12.7, the pOH shown too.
    f.w->cobBases->setCurrentIndex(5);
    f.typeAll(u"20"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    f.press();
    // 2 mmol of H⁺ meets 4 mmol of OH⁻, as each Ca(OH)2 gives two. The 2 mmol left in 40 ml is
    // 0.05 mol/L, so the pOH is 1.3. A pH above 7 is needed here, or the pOH field could not be
    // clicked.
    QCOMPARE(f.w->edPOH->text(), u"1.3"_s);
    // The focus must be in an input at the start, as the test is about a click that does not take
    // it away.
    QVERIFY(f.w->edVol1->hasFocus());
    const QStringList shown = f.results();

    // The explanation is not a TEdit, so the search gives null for it and its viewport is clicked
    // instead, where a text box receives its mouse events.
    auto *edit = f.w->findChild<TEdit *>(field);
    QWidget *target = edit ? static_cast<QWidget *>(edit) : f.w->edDetails->viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    // The click must not move the focus out of the input field, and the results must stand as they
    // were before it.
    QVERIFY(f.w->edVol1->hasFocus());
    QCOMPARE(f.results(), shown);

    // The text stays selectable: a double click selects a word of it.
    // On a word: the fields are right-aligned, the explanation is not.
    QTest::mouseDClick(target, Qt::LeftButton, {},
                       edit ? QPoint(target->width() - 12, target->height() / 2) : QPoint(20, 10));
    QVERIFY(edit ? edit->hasSelectedText() : f.w->edDetails->textCursor().hasSelection());
    QVERIFY(f.w->edVol1->hasFocus());
    QCOMPARE(f.results(), shown);
    // Its own menu offers Copy for the selection beside the whole report.
    QMenu *menu = f.rightClick(target == edit ? target : f.w->edDetails);
    QVERIFY(menu);
    QVERIFY(TOut::item(menu, u"Copy results"_s)->isEnabled());
    // Kept in a variable because actions() returns a new list on each call, and the two iterators
    // must come from the same one.
    const QList<QAction *> actions = menu->actions();
    // The standard item carries a mnemonic mark and may have its shortcut behind the word, so the
    // mark is removed and only the beginning is compared. "Copy results" begins the same way and
    // is ruled out by name.
    QVERIFY(std::any_of(actions.begin(), actions.end(), [](QAction *a) {
        return a->text().remove(u'&').startsWith(u"Copy"_s) && a->text() != u"Copy results"_s && a->isEnabled();
    }));
    menu->close();
}

void TestResultsOut::curveMenu_data()
{
    // A key of 0 stands for the mouse. The other rows press a real key with its modifiers.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right-click") << 0 << 0;
    QTest::newRow("menu key") << int(Qt::Key_Menu) << 0;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestResultsOut::curveMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TOut f;
    QVERIFY(f.open());
    // Hovering shows what the plot offers.
    const QPoint middle = f.w->imCurve->rect().center();
    // The tooltip event is sent directly, so the test need not wait for the delay of a real hover.
    QHelpEvent hover(QEvent::ToolTip, middle, f.w->imCurve->mapToGlobal(middle));
    QApplication::sendEvent(f.w->imCurve, &hover);
    QVERIFY2(QToolTip::text().contains(u"Right-click"_s), qPrintable(QToolTip::text()));
    QToolTip::hideText();
    auto openMenu = [&]() -> QMenu * {
        if (key == 0)
            return f.rightClick(f.w->imCurve);
        // The key goes to the input field, where the user's focus is, and must still open the
        // plot's menu and not the field's own. The comparison with mCurveMenu below confirms it.
        QTest::keyClick(f.w->edVol1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    };
    // Past the designed items, behind separators: the mark, the kept curves, the species, the measured data's views.
    const QStringList texts{u"Copy picture"_s,
                            u"Save picture\u2026"_s,
                            u"Save data\u2026"_s,
                            u"Print\u2026"_s,
                            QString(),
                            u"Copy results"_s,
                            QString(),
                            u"Mark the equivalence point"_s,
                            QString(),
                            u"Keep for comparison"_s,
                            u"Clear kept curves"_s,
                            QString(),
                            u"Show species"_s,
                            QString(),
                            u"First derivative"_s,
                            u"Second derivative"_s,
                            u"Gran plot"_s,
                            u"Fit to the data"_s,
                            u"Residuals of the fit"_s};
    // One entry for each entry of texts, separators included. Only the first four items have a
    // shortcut.
    const QList<QKeySequence> keys{QKeySequence(u"Ctrl+Shift+C"_s),
                                   QKeySequence(u"Ctrl+S"_s),
                                   QKeySequence(u"Ctrl+Shift+S"_s),
                                   QKeySequence(u"Ctrl+P"_s),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence(),
                                   QKeySequence()};
    // Reads the open menu as three parallel lists. A separator is an action as well: it has an
    // empty text, no shortcut, and counts as enabled.
    auto states = [](QMenu *menu) {
        QStringList shown;
        QList<QKeySequence> shortcuts;
        QList<bool> enabled;
        for (QAction *action : menu->actions()) {
            shown << action->text();
            shortcuts << action->shortcut();
            enabled << action->isEnabled();
        }
        return std::tuple(shown, shortcuts, enabled);
    };

    // An empty plot and no results: nothing to act on.
    QMenu *menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menu, f.w->mCurveMenu);
    const auto [shown, shortcuts, enabledEmpty] = states(menu);
    QCOMPARE(shown, texts);
    QCOMPARE(shortcuts, keys);
    // The true values at positions 4, 6, 8, 11 and 13 are separators. Of the real items only the
    // mark for the equivalence point can be used on an empty plot.
    QCOMPARE(enabledEmpty, (QList<bool>{false, false, false, false, true, false, true, true, true, false, false, true,
                                        false, true, false, false, false, false, false}));
    menu->close();
    // Closed, the shortcuts act again.
    QVERIFY(f.w->acSavePicture->isEnabled());
    QVERIFY(f.w->acKeepCurve->isEnabled() && f.w->acClearKeptCurves->isEnabled());

    f.workedCurve();
    menu = openMenu();
    QVERIFY(menu);
    // A plotted curve enables the picture, data, print, results and keep items. Clearing stays off
    // as no curve has been kept, and so do the species and the five views of measured data.
    QCOMPARE(std::get<2>(states(menu)), (QList<bool>{true, true, true, true, true, true, true, true, true, true, false,
                                                     true, false, true, false, false, false, false, false}));
    QVERIFY(TOut::choose(menu, u"Copy picture"_s));
    QCOMPARE(f.platform.copiedImages.size(), 1);
    // The copied picture is compared with one drawn afresh from the same canvas and the expected
    // title, so both the image and its heading are checked.
    QCOMPARE(f.platform.copiedImages.first(),
             curve::CurvePictureImage(f.w->imCurve->Canvas(), u"Titration of 25 ml of HCl 0.1M by NaOH 0.1M"_s));

    // Axes without a curve can be copied, but there are no points to save.
    f.typeAll(u"1"_s, u"0.5"_s, {}, u"20"_s);
    // 1 ml of 0.5 M acid needs just 0.025 ml of a 20 M base. The curve is left with a single
    // point, although its axes are drawn.
    f.press();
    QVERIFY(f.w->Plot().Curve().size() == 1 && !f.w->imCurve->Canvas().Blank());
    menu = openMenu();
    QVERIFY(menu);
    // Compared with the full curve, saving the data and keeping the curve are off, while the
    // picture and the print remain.
    QCOMPARE(std::get<2>(states(menu)), (QList<bool>{true, true, false, true, true, true, true, true, true, false,
                                                     false, true, false, true, false, false, false, false, false}));
    menu->close();
}

void TestResultsOut::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("plotted");
    // An empty caption means that no save dialog may open.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("images");
    QTest::addColumn<int>("printDialogs");
    // Every shortcut is tried with and without a curve. On the empty plot each expected count is
    // 0: the key is accepted but has no effect.
    for (const bool plotted : {true, false}) {
        const char *what = plotted ? "" : ", empty plot";
        QTest::addRow("Ctrl+Shift+C copies the picture%s", what)
            << QKeySequence(u"Ctrl+Shift+C"_s) << plotted << QString() << (plotted ? 1 : 0) << 0;
        QTest::addRow("Ctrl+S saves the picture%s", what)
            << QKeySequence(u"Ctrl+S"_s) << plotted << (plotted ? u"Save picture"_s : QString()) << 0 << 0;
        QTest::addRow("Ctrl+Shift+S saves the data%s", what)
            << QKeySequence(u"Ctrl+Shift+S"_s) << plotted << (plotted ? u"Save data"_s : QString()) << 0 << 0;
        QTest::addRow("Ctrl+P prints%s", what)
            << QKeySequence(u"Ctrl+P"_s) << plotted << QString() << 0 << (plotted ? 1 : 0);
    }
}

void TestResultsOut::shortcuts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(bool, plotted);
    QFETCH(QString, dialog);
    QFETCH(int, images);
    QFETCH(int, printDialogs);
    TOut f;
    QVERIFY(f.open());
    if (plotted)
        f.workedCurve();
    else
        f.w->mCalculationCurve->trigger();
    // Typed where the user is, in an input field: leaving it would clear the plot.
    QVERIFY(f.w->edVol1->hasFocus());
    // The key is sent to the input field itself, so the test also shows that the field does not
    // swallow it as an editing command.
    QTest::keySequence(f.w->edVol1, keys);
    QCOMPARE(f.platform.saveDialogs.size(), dialog.isEmpty() ? 0 : 1);
    if (!dialog.isEmpty())
        QCOMPARE(f.platform.saveDialogs.first().caption, dialog);
    QCOMPARE(f.platform.copiedImages.size(), images);
    QCOMPARE(f.platform.printDialogs, printDialogs);
    // A shortcut with nothing to act on does so quietly, without a message.
    QVERIFY(f.platform.boxes.isEmpty());
}

void TestResultsOut::savePicture_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("name");
    // The type chosen in the dialog: 0 PNG, 1 SVG.
    QTest::addColumn<qsizetype>("type");
    // A name that ends in an offered suffix, in small letters or capitals, is written as it stands
    // and decides the format. Any other name gets the suffix of the chosen type added: "curve.txt"
    // with type 1 becomes "curve.txt.svg".
    QTest::addColumn<QString>("written");
    // The suggestion is a PNG name built from the direction, with the solution in the flask first.
    // It lies in the documents folder, or in the home folder if there is none.
    QTest::addColumn<QString>("suggested");
    QTest::newRow("PNG") << u"ab"_s << u"curve.png"_s << qsizetype(0) << u"curve.png"_s
                         << u"home/Documents/titration-HCl-by-NaOH.png"_s;
    QTest::newRow("SVG, base in the flask")
        << u"ba"_s << u"curve.svg"_s << qsizetype(0) << u"curve.svg"_s << u"home/Documents/titration-NaOH-by-HCl.png"_s;
    QTest::newRow("suffix in capitals, no documents folder: home")
        << u"ab"_s << u"CURVE.SVG"_s << qsizetype(0) << u"CURVE.SVG"_s << u"home/titration-HCl-by-NaOH.png"_s;
    QTest::newRow("SVG chosen, a name ending in .txt")
        << u"ab"_s << u"curve.txt"_s << qsizetype(1) << u"curve.txt.svg"_s
        << u"home/Documents/titration-HCl-by-NaOH.png"_s;
    QTest::newRow("PNG chosen, a picture type not offered")
        << u"ab"_s << u"curve.jpg"_s << qsizetype(0) << u"curve.jpg.png"_s
        << u"home/Documents/titration-HCl-by-NaOH.png"_s;
}

void TestResultsOut::savePicture()
{
    QFETCH(QString, direction);
    QFETCH(QString, name);
    QFETCH(qsizetype, type);
    QFETCH(QString, written);
    QFETCH(QString, suggested);
    TOut f;
    if (!suggested.contains(u"Documents"_s))
        QVERIFY(QDir(f.dir.file(u"home/Documents"_s)).removeRecursively());
    QVERIFY(f.open());
    f.workedCurve(direction);
    // The answer of the save dialog is laid down before the action is triggered, as the platform
    // object gives it back at once.
    f.platform.saveAs = f.dir.file(name);
    f.platform.saveType = type;
    f.w->acSavePicture->trigger();
    QVERIFY(f.platform.boxes.isEmpty());
    QCOMPARE(f.platform.saveDialogs.size(), 1);
    QCOMPARE(f.platform.saveDialogs[0].suggested, f.dir.file(suggested));
    const QList<TPlatform::TFileType> types = f.platform.saveDialogs[0].types;
    QCOMPARE(types.size(), 2);
    QCOMPARE(types[0].Suffix, u"png"_s);
    QCOMPARE(types[1].Suffix, u"svg"_s);
    // When a suffix was added, no file may appear under the name as it was typed.
    if (written != name)
        QVERIFY(!QFile::exists(f.platform.saveAs));
    const QString file = f.dir.file(written);
    QVERIFY(QFile::exists(file));

    const curve::TCanvas &canvas = f.w->imCurve->Canvas();
    const QString title = f.w->laTitration->text();
    const QSizeF size = curve::CurvePictureSize(canvas, title);
    const QImage shown = curve::CurvePictureImage(canvas, title);
    // The bitmap has twice the width and height of the picture's nominal size, while the vector
    // file below keeps the nominal size as its view box.
    QCOMPARE(shown.size(), (size * 2).toSize());
    if (written.endsWith(u"png"_s)) {
        // Read as what it holds, whatever the name says.
        const QImage saved = QImage::fromData(Read(file), "png");
        QCOMPARE(saved.size(), shown.size());
        // The PNG reader chooses its own pixel format, so the picture is brought to RGB32 before
        // the comparison, which then covers every pixel.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);
        return;
    }
    QSvgRenderer svg(Read(file));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF().size(), size);
    // Drawn at the same size, the vector picture is the saved bitmap's.
    QImage drawn(shown.size(), QImage::Format_RGB32);
    // A new QImage has undefined contents, and the background must be white where the vector
    // picture paints nothing.
    drawn.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels of its image are read.
        QPainter painter(&drawn);
        svg.render(&painter);
    }
    // Lines and letters are smoothed a little differently by the two ways of drawing. A pixel
    // counts when its grey value is off by more than 96 of 255, and fewer than one in 200 may be:
    // under 4000 in a picture of 1000 by 800.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += std::abs(qGray(drawn.pixel(x, y)) - qGray(shown.pixel(x, y))) > 96 ? 1 : 0;
    QVERIFY2(differing < drawn.width() * drawn.height() / 200, qPrintable(QString::number(differing)));
}

void TestResultsOut::realSaveDialog_data()
{
    QTest::addColumn<QString>("typed");
    // The position of the chosen entry in the dialog's list of name filters: 0 for PNG, 1 for SVG.
    // The column type holds what is written, which differs when the typed suffix names the other
    // format.
    QTest::addColumn<int>("filter");
    // A file of the name that is written is there already.
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("written");
    QTest::addColumn<qsizetype>("type");
    QTest::newRow("SVG chosen, .txt typed") << u"curve.txt"_s << 1 << false << u"curve.txt.svg"_s << qsizetype(1);
    QTest::newRow("the file written is there: asked about it")
        << u"curve.txt"_s << 1 << true << u"curve.txt.svg"_s << qsizetype(1);
    QTest::newRow("no suffix typed") << u"curve"_s << 0 << false << u"curve.png"_s << qsizetype(0);
    QTest::newRow(".svg typed, PNG chosen") << u"curve.svg"_s << 0 << true << u"curve.svg"_s << qsizetype(1);
}

// The system's own save dialog: the name that it gives back is the file written,
// and the question before replacing a file is asked of that file.
void TestResultsOut::realSaveDialog()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(bool, exists);
    QFETCH(QString, written);
    QFETCH(qsizetype, type);
    QTemporaryDir dir;
    // An empty file is enough, since only its existence leads to the question.
    if (exists) {
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString question;
    // The timer fires many times while the dialog is open. This flag makes sure that it is filled
    // in once, and afterwards shows that it appeared at all.
    bool typedIn = false;
    // The call that opens the dialog does not return before the dialog is closed. The timer runs
    // inside the dialog's own event loop and plays the user meanwhile.
    auto *poll = new QTimer(this);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    connect(poll, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // The question opens on top of the save dialog and is then the active modal window, so it
        // is answered before the dialog is thought of again.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !typedIn) {
            // The acceptance further down is queued so that this slot returns first. Called
            // directly, it could open the question while the slot is still running, and the timer
            // would not fire again to answer it.
            typedIn = true;
            dialog->selectNameFilter(dialog->nameFilters().value(filter));
            // The name under which Qt's own file dialog keeps its input line.
            auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
            if (edit)
                edit->setText(typed);
            // As the dialog's Save button does.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
        // After ten seconds whatever is still open gets closed. The call then returns and the
        // checks below fail, where the test would otherwise hang.
        if (std::chrono::steady_clock::now() > deadline && QApplication::activeModalWidget())
            QApplication::activeModalWidget()->close();
    });
    poll->start(20);
    const TPlatform::TSaveChoice choice =
        Platform().SaveFileName(nullptr, u"Save picture"_s, dir.filePath(u"titration.png"_s),
                                {{u"PNG picture"_s, u"png"_s}, {u"SVG picture"_s, u"svg"_s}});
    // The slot refers to local variables of this function, so the timer goes as soon as the dialog
    // is done with.
    delete poll;
    QVERIFY(typedIn);
    QCOMPARE(choice.FileName, dir.filePath(written));
    // What the window then writes.
    QCOMPARE(curve::SaveTarget(choice.FileName, {u"png"_s, u"svg"_s}, choice.Type).Type, type);
    // The question is asked exactly when the file that will be written exists. For "curve.txt"
    // that is "curve.txt.svg", and the question must name it.
    QCOMPARE(!question.isEmpty(), exists);
    if (exists)
        QVERIFY2(question.contains(written), qPrintable(question));
}

void TestResultsOut::saveData_data()
{
    QTest::addColumn<QChar>("decimal");
    // Where the comma marks the decimals it cannot part the fields as well, so the semicolon does.
    QTest::addColumn<QChar>("field");
    QTest::newRow("\".\" region") << QChar(u'.') << QChar(u',');
    QTest::newRow("\",\" region") << QChar(u',') << QChar(u';');
}

// The computed points, read back from the file.
void TestResultsOut::saveData()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, field);
    // Set before the window is created, so the typed numbers, the results and the file all follow
    // one region.
    SetRegional({decimal, decimal == u',' ? u'.' : u','});
    TOut f;
    QVERIFY(f.open());
    f.workedCurve();
    QCOMPARE(f.w->Plot().Curve().size(), std::size_t(40));
    f.platform.saveAs = f.dir.file(u"points.csv"_s);
    f.w->acSaveData->trigger();
    QVERIFY(f.platform.boxes.isEmpty());
    QCOMPARE(f.platform.saveDialogs.value(0).suggested, f.documents(u"titration-HCl-by-NaOH.csv"_s));

    const QList<QStringList> rows = CsvRows(f.platform.saveAs, field);
    // The heading and one row for each of the 40 points.
    QCOMPARE(rows.size(), 41);
    QCOMPARE(rows[0], (QStringList{u"Volume of NaOH added [ml]"_s, u"pH"_s}));
    for (std::size_t i = 0; i < f.w->Plot().Curve().size(); ++i) {
        const QStringList &row = rows[qsizetype(i) + 1];
        QCOMPARE(row.size(), 2);
        // The volume survives the way through the file, whereas the pH is written with four
        // decimals and may be off by half of the last one, 0.00005.
        QCOMPARE(StrToFloat(row[0]), f.w->Plot().Curve()[i].Volume);
        QVERIFY2(std::abs(StrToFloat(row[1]) - f.w->Plot().Curve()[i].PH) <= 0.00005, qPrintable(row.join(field)));
    }
}

// Every point drawn on the live curve, across a pause, is what is saved.
void TestResultsOut::liveCurvePoints()
{
    SetRegional({u',', u'.'});
    TOut f;
    QVERIFY(f.open());
    f.startRandomRun();
    curve::TTitrationValues drawn;
    // The expected points are gathered beside the run: tick i stands for i / 10 ml and the pH that
    // the window has just worked out.
    for (int i = 1; i <= 35; ++i) {
        f.w->tiTitrationTimer();
        drawn.push_back({i / 10.0, f.w->rPH});
        // The first press pauses the run and the second resumes it. The pause must neither lose a
        // point, repeat one nor start the curve again.
        if (i == 15) {
            f.press();
            QCOMPARE(f.w->btAction->text(), u"Resume"_s);
            f.press();
        }
    }
    const curve::TTitrationValues &recorded = f.w->Plot().Plotted().Points;
    QCOMPARE(recorded.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // The recorded volume may come from adding up steps of 0.1, which have no exact binary
        // form, hence the small tolerance.
        QVERIFY(std::abs(recorded[i].Volume - drawn[i].Volume) < 1e-9);
        QCOMPARE(recorded[i].PH, drawn[i].PH);
        // The recorded point is turned into a pixel with the window's own frame and volume axis. A
        // green pixel there shows that the recorded point was drawn as well.
        const int x = curve::PlotX(f.w->iGraphLeft, f.w->iGraphRight, recorded[i].Volume, f.w->rVolAxis);
        const int y = curve::PlotY(f.w->iGraphTop, f.w->iGraphBottom, recorded[i].PH);
        QCOMPARE(f.w->imCurve->Canvas().Pixel(x, y), colour::kGreen);
    }

    f.platform.saveAs = f.dir.file(u"live.csv"_s);
    f.w->acSaveData->trigger();
    const QList<QStringList> rows = CsvRows(f.platform.saveAs, u';');
    QCOMPARE(rows.size(), 36);
    QCOMPARE(rows[0].first(), u"Volume of NaOH added [ml]"_s);
    // In this region 0.1 is written with a comma, and the fields are parted by semicolons.
    QCOMPARE(rows[1], (QStringList{u"0,1"_s, FormatReal(drawn[0].PH, 4)}));
    QCOMPARE(rows[35].first(), u"3,5"_s);
}

// A strong base in the flask starts above pH 14: those points are not drawn,
// but the data file holds every point measured from the first tick on.
void TestResultsOut::liveCurveDataKeepsPointsOffTheAxis()
{
    TOut f;
    QVERIFY(f.open());
    f.w->mCalculationSimul->trigger();
    f.w->mOptionsTitrationBA->trigger();
    f.w->mOptionsSimulationUConc->trigger();
    // 37.5 mmol of base in 25 ml is 1.5 mol/L, a pH of about 14.18. With 1 M acid it falls to 1
    // mol/L, and so onto the axis, after about 6.25 ml.
    f.typeAll(u"25"_s, u"1.5"_s, {}, u"1"_s);
    f.press();
    QVERIFY(f.platform.boxes.isEmpty());
    constexpr int kTicks = 100;
    int offAxis = 0;
    int firstDrawn = 0;
    for (int i = 1; i <= kTicks; ++i) {
        f.w->tiTitrationTimer();
        if (f.w->rPH > 14)
            ++offAxis;
        else if (firstDrawn == 0)
            firstDrawn = i;
    }
    // The first drawn tick must follow directly on the ones above the axis. They thus form one
    // unbroken stretch at the start, with no point on the axis before it ends.
    QVERIFY2(offAxis > 10 && firstDrawn == offAxis + 1, qPrintable(QString::number(offAxis)));
    const curve::TTitrationValues &recorded = f.w->Plot().Plotted().Points;
    QCOMPARE(recorded.size(), std::size_t(kTicks));
    for (int i = 0; i < kTicks; ++i)
        QVERIFY(std::abs(recorded[std::size_t(i)].Volume - (i + 1) / 10.0) < 1e-9);
    QVERIFY(recorded.front().PH > 14);
    // The curve as designed: it begins at the first point on the axis.
    const auto x = [&f](double volume) {
        return curve::PlotX(f.w->iGraphLeft, f.w->iGraphRight, volume, f.w->rVolAxis);
    };
    // firstDrawn counts the ticks from 1 and the recorded points are indexed from 0.
    const auto &first = recorded[std::size_t(firstDrawn - 1)];
    QCOMPARE(f.w->imCurve->Canvas().Pixel(x(first.Volume), curve::PlotY(f.w->iGraphTop, f.w->iGraphBottom, first.PH)),
             colour::kGreen);
    // Searches the whole height of the plot at the first volume, as a point off the axis might
    // also have been drawn wrongly on its upper edge.
    for (int y = f.w->iGraphTop; y <= f.w->iGraphBottom; ++y)
        QVERIFY(f.w->imCurve->Canvas().Pixel(x(recorded.front().Volume), y) != colour::kGreen);

    f.platform.saveAs = f.dir.file(u"offaxis.csv"_s);
    f.w->acSaveData->trigger();
    const QList<QStringList> rows = CsvRows(f.platform.saveAs, u',');
    // All 100 ticks and the heading, although the drawn curve begins later.
    QCOMPARE(rows.size(), kTicks + 1);
    QCOMPARE(rows[1], (QStringList{u"0.1"_s, FormatReal(recorded.front().PH, 4)}));
    QCOMPARE(rows[kTicks].first(), u"10"_s);
}

void TestResultsOut::plotPointsGoWithThePlot_data()
{
    // The object name of the action that is triggered during the run, or "restart" for a stop and
    // a new start.
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("kept");
    QTest::newRow("pH calculation clears the plot") << u"mCalculationPH"_s << false;
    QTest::newRow("a new start clears it") << u"restart"_s << false;
    QTest::newRow("a direction during the run keeps it") << u"mOptionsTitrationBA"_s << true;
}

void TestResultsOut::plotPointsGoWithThePlot()
{
    QFETCH(QString, then);
    QFETCH(bool, kept);
    TOut f;
    QVERIFY(f.open());
    f.startRandomRun();
    f.tick(12);
    // One recorded point for each tick, the starting position for the three cases.
    QCOMPARE(f.w->Plot().Plotted().Points.size(), std::size_t(12));
    if (then == u"restart"_s) {
        // This press halts the run. Choosing the mode again, typing and pressing once more then
        // begins a new one, which has no points until its first tick.
        f.press();
        f.w->mCalculationSimul->trigger();
        f.typeAll(u"25"_s, {}, {}, u"0.1"_s);
        f.press();
    } else {
        f.w->findChild<QAction *>(then)->trigger();
    }
    // The picture and the recorded points must agree: both stay or both go, so that a saved file
    // cannot describe a curve no longer shown.
    QCOMPARE(!f.w->imCurve->Canvas().Blank(), kept);
    QCOMPARE(f.w->Plot().Plotted().Points.size(), kept ? std::size_t(12) : std::size_t(0));
    f.platform.saveAs = f.dir.file(u"after.csv"_s);
    f.w->acSaveData->trigger();
    // Without points the save does nothing, and no file appears.
    QCOMPARE(QFile::exists(f.platform.saveAs), kept);
    // The direction was changed after the run had begun. The heading still names NaOH, the
    // solution that the recorded points belong to.
    if (kept)
        QCOMPARE(CsvRows(f.platform.saveAs, u',').value(0).value(0), u"Volume of NaOH added [ml]"_s);
}

void TestResultsOut::failedWrite_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("name");
    // Whether a file of that name exists beforehand. It must come through the failed write
    // unchanged.
    QTest::addColumn<bool>("earlier");
    // The system's reason that the box must give; empty: any reason.
    QTest::addColumn<QString>("reason");
    // Taken from the system at run time, so the expected words match its own wording. A file size
    // limit gives EFBIG, a disk that is really full ENOSPC.
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString folder = u"It is a folder, not a file."_s;
    const QString special = u"It is not a regular file but a device, a pipe or a socket, which is never replaced."_s;
    // No reason is laid down for this folder, as the system's error differs: an ordinary user is
    // refused by the permissions, root by the immutable flag.
    QTest::newRow("read-only folder, picture") << u"read-only"_s << u"curve.png"_s << false << QString();
    QTest::newRow("read-only folder, data") << u"read-only"_s << u"points.csv"_s << false << QString();
    QTest::newRow("read-only folder, PDF") << u"read-only"_s << u"page.pdf"_s << false << QString();
    QTest::newRow("no such folder") << u"missing"_s << u"curve.svg"_s << false << QString();
    QTest::newRow("disk full, picture") << u"full"_s << u"curve.png"_s << false << tooLarge;
    QTest::newRow("disk full, SVG") << u"full"_s << u"curve.svg"_s << false << tooLarge;
    QTest::newRow("disk full keeps the earlier file") << u"full"_s << u"points.csv"_s << true << tooLarge;
    QTest::newRow("disk full keeps the earlier PDF") << u"full"_s << u"page.pdf"_s << true << tooLarge;
    QTest::newRow("4 KB left, picture") << u"tiny"_s << u"curve.png"_s << true << noSpace;
    QTest::newRow("4 KB left, SVG") << u"tiny"_s << u"curve.svg"_s << true << noSpace;
    QTest::newRow("4 KB left, PDF") << u"tiny"_s << u"page.pdf"_s << true << noSpace;
    QTest::newRow("onto a folder, data") << u"folder"_s << u"points.csv"_s << false << folder;
    QTest::newRow("onto a folder, PDF") << u"folder"_s << u"page.pdf"_s << false << folder;
    QTest::newRow("onto a FIFO, picture") << u"fifo"_s << u"curve.png"_s << false << special;
    QTest::newRow("onto a FIFO, PDF") << u"fifo"_s << u"page.pdf"_s << false << special;
    QTest::newRow("onto a device node, SVG") << u"device"_s << u"curve.svg"_s << false << special;
    QTest::newRow("onto a link to a device node, data") << u"device link"_s << u"points.csv"_s << false << special;
}

void TestResultsOut::failedWrite()
{
    QFETCH(QString, failure);
    QFETCH(QString, name);
    QFETCH(bool, earlier);
    QFETCH(QString, reason);
    TOut f;
    QVERIFY(f.open());
    f.workedCurve();
    const QString folder = f.dir.file(u"out"_s);
    QDir().mkpath(folder);
    // Declared after the fixture and so destroyed before it: the disk is unmounted by the time the
    // temporary folder is removed.
    std::unique_ptr<TTinyDisk> tiny;
    if (failure == u"tiny"_s) {
        tiny = std::make_unique<TTinyDisk>(folder);
        if (!tiny->mounted())
            QSKIP("no tmpfs can be mounted here");
    }
    // For "missing" the target lies in a subfolder that nobody has created.
    const QString target = QDir(folder).filePath(failure == u"missing"_s ? u"gone/"_s + name : name);
    const QByteArray before = "earlier content\r\n";
    if (earlier) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }
    // Filled after the earlier file was written, so that 4 KB are left whether or not that file
    // takes up space.
    if (tiny)
        QVERIFY(tiny->fill());
    // What stands at the name and must stay there.
    struct stat node = {};
    // A folder is made under the very name that the file should get.
    if (failure == u"folder"_s) {
        QVERIFY(QDir().mkpath(target));
    } else if (failure == u"fifo"_s) {
        QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    } else if (failure == u"device"_s) {
        // A null device of the test's own: a failing test must not replace the system's.
        if (mknod(QFile::encodeName(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no device node can be made here");
    } else if (failure == u"device link"_s) {
        // As root the link's target would be replaced: only where that cannot happen.
        if (geteuid() == 0)
            QSKIP("a link to the system's /dev/null is not tried as root");
        QVERIFY(QFile::link(u"/dev/null"_s, target));
    }
    // Four kinds of failure put something other than a regular file at the target's name. The
    // others have a plain file there or nothing.
    const bool special = !QStringList{u"read-only"_s, u"missing"_s, u"full"_s, u"tiny"_s}.contains(failure);
    // stat() follows links, so for a link these are the details of the device behind it.
    if (special)
        QCOMPARE(stat(QFile::encodeName(target).constData(), &node), 0);
    const bool pdf = name.endsWith(u"pdf"_s);
    f.platform.saveAs = target;
    // Both answers are set, as the suffix decides on the next lines whether the action asks the
    // save dialog or the print dialog.
    f.platform.printTo = target;
    QAction *save = pdf ? f.w->acPrint : name.endsWith(u"csv"_s) ? f.w->acSaveData : f.w->acSavePicture;
    {
        // The block ends the lock or the limit right after the write. The checks below list and
        // read the folder under normal conditions, and the temporary folder can be removed later.
        std::unique_ptr<TLockedFolder> locked;
        std::unique_ptr<TFullDisk> full;
        if (failure == u"read-only"_s) {
            locked = std::make_unique<TLockedFolder>(folder);
            if (!locked->locked())
                QSKIP("this file system lets root write into any folder");
        } else if (failure == u"full"_s) {
            // The earlier content has 17 bytes, so a file may grow to 25. A write can begin but
            // cannot be completed, which is where half a file would be left.
            full = std::make_unique<TFullDisk>(before.size() + 8);
        }
        save->trigger();
    }
    QCOMPARE(f.platform.boxes.size(), 1);
    const TRecordingPlatform::TBox box = f.platform.boxes.first();
    QCOMPARE(box.caption, u"Acidora"_s);
    QCOMPARE(box.icon, TMsgIcon::Error);
    const QString opening = pdf ? u"Cannot print to "_s : u"Cannot save the file "_s;
    QVERIFY2(box.text.startsWith(opening + QDir::toNativeSeparators(target) + u":\n"_s), qPrintable(box.text));
    // The first line names the file and everything after it is the reason.
    const QString given = box.text.section(u'\n', 1);
    // A missing or meaningless reason fails even in the rows that do not demand a certain one.
    QVERIFY2(given.size() > 3 && given != u"Unknown error"_s, qPrintable(box.text));
    if (!reason.isEmpty())
        QCOMPARE(given, reason);
    // Nothing half written, no temporary file left behind.
    QStringList left =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot);
    // The listing includes hidden and system entries, so temporary files with a leading dot show
    // up and so do pipes and devices. The filler is the test's own and does not count.
    left.removeAll(TTinyDisk::kFiller);
    // Just the entry that stood there before may remain; where there was none, the folder must be
    // empty.
    QCOMPARE(left, earlier || special ? QStringList{name} : QStringList{});
    if (earlier)
        QCOMPARE(Read(target), before);
    if (failure == u"device link"_s)
        QCOMPARE(QFileInfo(target).symLinkTarget(), u"/dev/null"_s);
    if (special) {
        struct stat after = {};
        QCOMPARE(stat(QFile::encodeName(target).constData(), &after), 0);
        // A file written elsewhere and renamed onto the target would bring a new inode. The same
        // inode and mode show that the entry is still the one made above.
        QCOMPARE(after.st_ino, node.st_ino);
        QCOMPARE(after.st_mode, node.st_mode);
    }
}

void TestResultsOut::print_data()
{
    QTest::addColumn<QString>("mode");
    // An empty name stands for a cancelled dialog.
    QTest::addColumn<QString>("printTo");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("printed");
    QTest::newRow("curve and results") << u"curve"_s << u"page.pdf"_s << true << true;
    QTest::newRow("pH results, no plot") << u"ph"_s << u"page.pdf"_s << true << true;
    QTest::newRow("nothing to print") << u"none"_s << u"page.pdf"_s << false << false;
    QTest::newRow("dialog cancelled") << u"curve"_s << QString() << true << false;
    QTest::newRow("cannot write the PDF") << u"curve"_s << u"gone/page.pdf"_s << true << false;
}

void TestResultsOut::print()
{
    QFETCH(QString, mode);
    QFETCH(QString, printTo);
    QFETCH(bool, dialog);
    QFETCH(bool, printed);
    TOut f;
    QVERIFY(f.open());
    if (mode == u"curve"_s)
        f.workedCurve();
    else if (mode == u"ph"_s)
        f.firstRow();
    // The empty name is passed on as it is. Joined to the temporary folder it would become a path,
    // and the cancelled dialog would turn into a print to that path.
    f.platform.printTo = printTo.isEmpty() ? QString() : f.dir.file(printTo);
    f.w->acPrint->trigger();
    QCOMPARE(f.platform.printDialogs, dialog ? 1 : 0);
    const QByteArray pdf = printTo.isEmpty() ? QByteArray() : Read(f.dir.file(printTo));
    // Each PDF begins with this mark. When nothing was printed the bytes are empty and the test is
    // false, as expected.
    QCOMPARE(pdf.startsWith("%PDF"), printed);
    if (printed) {
        // The count in the PDF's page tree: the curve and the results have to fit on one page.
        QVERIFY(pdf.contains("/Count 1"));
        QVERIFY(f.platform.boxes.isEmpty());
    }
    // Only a name that was chosen and could not be written calls for a message. Cancelling, or
    // having nothing to print, passes in silence.
    const bool failed = dialog && !printed && !printTo.isEmpty();
    QCOMPARE(f.platform.boxes.size(), failed ? 1 : 0);
    if (failed)
        QVERIFY2(f.platform.boxes[0].text.startsWith(u"Cannot print to "_s), qPrintable(f.platform.boxes[0].text));
}

// Supplies the main function with a QApplication, which the widgets need. The class is declared in
// a source file, so the code that moc generates for it is included at the end.
QTEST_MAIN(TestResultsOut)
#include "tst_resultsout.moc"

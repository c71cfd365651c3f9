// Drives the window through fixed scenarios and writes, for each, a grab of
// the whole window and everything the window gives out: the copied results,
// the saved picture (PNG and SVG), the curve's data (CSV), the printed page
// (its text and the PDF), and what a screen reader is told of the curve and
// the flask. Two builds' folders are compared by tools/compare-snapshots.sh,
// so that a change meant to change nothing can show it changed nothing.
//
// Run it on the offscreen platform: QT_QPA_PLATFORM=offscreen
// acidora-snapshots FOLDER [SCENARIO...]; "--same-pixels A B" compares two
// pictures for the script. Everything is seeded; nothing reads
// the clock except the printed page's date, which is replaced by a fixed one.
//
// The window is reached by its object names, its designed handlers and its
// actions; the few members that are not, sit in the TWindowAccess below.

#include "app/platform.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "curve/report.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHashFunctions>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The only members of the window used here that are not its controls, its
// actions or its designed handlers: the ones another shape of the window may
// rename. Keep every such use in here.
struct TWindowAccess
{
    // Restarts the window's own generator from a known state, so whatever it draws afterwards
    // comes in the same sequence on each run.
    static void Seed(TfTitration &w, std::uint32_t seed) { w.rng.seed(seed); }
    static void SetScale(TfTitration &w, double scale) { w.Scaler().SetScale(scale); }
    // Returns the page by value, so Snapshot can overwrite the date in its copy without changing
    // what the window holds.
    static curve::TReportPage Page(const TfTitration &w) { return w.ShownPage(); }
    // Calls the timer's handler directly: one call is one step of the simulation, however little
    // time has passed.
    static void Tick(TfTitration &w) { w.tiTitrationTimer(); }
};

// Answers the window's dialogs as a scenario says and keeps what it copies.
class TSnapshotPlatform final : public TPlatform
{
public:
    // The recorder has to be installed before the window is built, so that no dialog can reach the
    // real platform. main therefore declares it before the driver.
    TSnapshotPlatform() { InstallPlatform(this); }
    // Locals are destroyed in reverse order, so in main the window is already gone when the
    // platform is taken away here.
    ~TSnapshotPlatform() override { InstallPlatform(nullptr); }

    // Records the box and returns at once, so a run never waits for someone to close it. The icon
    // goes in as its number, which makes a changed icon show up as a difference in the text.
    void MessageBox(QWidget *, const QString &caption, const QString &text, TMsgIcon icon) override
    {
        boxes << u"%1 [%2]\n%3\n"_s.arg(caption).arg(static_cast<int>(icon)).arg(text);
    }
    // Reports success without opening anything and never calls the function it is handed. Only the
    // file's name is recorded, since its folder can differ from run to run.
    bool OpenDocument(const QString &fileName, const std::function<void()> &) override
    {
        boxes << u"open document %1\n"_s.arg(QFileInfo(fileName).fileName());
        return true;
    }
    // Answers with the path and type set beforehand, and records what the window proposed:
    // caption, suggested name and the offered suffixes. The chosen path is left out of the record,
    // because it contains the output folder and would make two builds' folders differ.
    TSaveChoice SaveFileName(QWidget *, const QString &caption, const QString &suggested,
                             const QList<TFileType> &types) override
    {
        boxes << u"save dialog %1, %2, %3\n"_s.arg(caption, QFileInfo(suggested).fileName(),
                                                   Suffixes(types).join(u' '));
        return {saveAs, saveType};
    }
    // Unlike the save dialog this one leaves no record. It hands out openName, which TDriver::open
    // and TDriver::measured set just before the command that asks and clear right after it.
    QString OpenFileName(QWidget *, const QString &, const QString &, const QList<TFileType> &) override
    {
        return openName;
    }
    // No scenario types into an input dialog, so it is answered with no value at all, which is
    // distinct from an empty text.
    std::optional<QString> TextInput(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    QStringList OpenFileNames(QWidget *, const QString &, const QString &, const QList<TFileType> &) override
    {
        return {};
    }
    QString FolderName(QWidget *, const QString &, const QString &) override { return {}; }
    // The question is recorded and then answered with no, so a scenario cannot go down the path
    // that needs a yes.
    bool Question(QWidget *, const QString &caption, const QString &text) override
    {
        boxes << u"question %1\n%2\n"_s.arg(caption, text);
        return false;
    }
    // Zero is QDialog::Rejected. The dialog is never shown, so no nested event loop can hold up
    // the run.
    int RunDialog(QDialog &) override { return 0; }
    // The text stays in this object instead of going to the system clipboard, where other programs
    // could change it before Snapshot reads it.
    void CopyText(const QString &text) override { copiedText = text; }
    void CopyImage(const QImage &image) override { copiedImage = image; }
    bool PrintDialog(QWidget *, QPrinter &) override { return false; }

    QStringList boxes;
    QString saveAs;
    // Index of the chosen entry in the save dialog's list of file types; Snapshot uses 0 for PNG
    // and 1 for SVG when it saves the picture.
    qsizetype saveType = 0;
    QString openName;
    QString copiedText;
    QImage copiedImage;
};

// Looks for an object by type and name, first among the window's own descendants and then inside
// each widget embedded in a graphics scene. The first match wins. The second search is needed
// because an embedded widget is not a QObject child of the window, so findChild on the window
// cannot reach it.
template <class T> T *Find(const QWidget &window, const char *name)
{
    if (T *found = window.findChild<T *>(QLatin1String(name)))
        return found;
    // Views without a scene are skipped, and so are scene items that are not proxies or whose
    // proxy holds no widget.
    for (const QGraphicsView *view : window.findChildren<QGraphicsView *>())
        if (view->scene())
            for (QGraphicsItem *item : view->scene()->items())
                if (item->isWidget())
                    if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(static_cast<QGraphicsWidget *>(item));
                        proxy && proxy->widget()) {
                        // findChild looks at descendants only, so the embedded widget itself has
                        // to be tested separately. If the name fits but the type does not, the
                        // search goes on below it.
                        if (proxy->widget()->objectName() == QLatin1String(name))
                            if (auto *self = qobject_cast<T *>(proxy->widget()))
                                return self;
                        if (T *found = proxy->widget()->findChild<T *>(QLatin1String(name)))
                            return found;
                    }
    // Null is an ordinary answer here. TDriver::find turns it into an error, while Snapshot uses
    // it to tell that an optional widget is absent.
    return nullptr;
}

// Keeps a timer from firing while it stays active.
class TNoTicks final : public QObject
{
protected:
    // Returning true swallows the timer event before QTimer sees it, so no timeout is emitted, yet
    // isActive() stays true. TDriver::ticks depends on that to know whether the simulation is
    // still running. Other events pass through unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Timer || QObject::eventFilter(watched, event);
    }
};

// One scenario's window, driven as a user would.
class TDriver
{
    // Declared before the window, so it is destroyed after it and the filter outlives the timer it
    // is installed on.
    TNoTicks m_noTicks;

public:
    // Keeps a reference to the recorder, which must outlive the driver. The seed and the event
    // filter are set before the window is shown and before any events are processed, so no tick
    // can slip in between.
    explicit TDriver(TSnapshotPlatform &recorder) : platform(recorder)
    {
        // Each scenario builds a new window, so the options and inputs of one do not carry over
        // into the next through the object.
        w = std::make_unique<TfTitration>();
        TWindowAccess::Seed(*w, 20260101);
        // Nothing runs on its own: the simulation's timer is stepped by hand.
        timer()->installEventFilter(&m_noTicks);
        w->show();
        // A field only gets the keyboard focus in an active window, and type() and answer() rely
        // on the focus moving.
        QApplication::setActiveWindow(w.get());
        // A window that is not exposed in time only brings a message; the scenario still runs and
        // its files are still written.
        if (!QTest::qWaitForWindowExposed(w.get()))
            std::fprintf(stderr, "acidora-snapshots: the window was never shown\n");
        settle();
    }

    // In the window, or in the client area that the scaled view shows.
    template <class T> T *find(const char *name) const
    {
        // The lookup is repeated at each use instead of being stored, so it still finds a control
        // that scaling has placed in a scene or that a command has only just created.
        T *found = Find<T>(*w, name);
        if (!found) {
            // A wrong name ends the whole program with status 3. Carrying on would write a
            // snapshot with a step missing, which could pass for a real difference.
            std::fprintf(stderr, "acidora-snapshots: no %s\n", name);
            std::exit(3);
        }
        return found;
    }
    // Triggering a checkable action flips it, so doing it twice restores the first state unless
    // its group is exclusive. The species-untick scenario does this with acShowSpecies.
    void trigger(const char *action) { find<QAction>(action)->trigger(), settle(); }
    // A checkable option chosen as its menu item is chosen.
    void choose(const char *action) { trigger(action); }
    // Sends real key presses instead of setting the text, so the field's validator and its editing
    // signals take part. The old text is selected first so that the keys replace it, and Tab
    // leaves the field, which makes the line edit report that editing has finished.
    void type(const char *field, const QString &text)
    {
        auto *edit = find<QLineEdit>(field);
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
    }
    // Fills the fields one after another, each left with Tab before the next is entered, so the
    // window's handlers run after every single value and see a partly updated set in between.
    void inputs(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
    {
        type("edVol1", vol1);
        type("edConc1", conc1);
        type("edVol2", vol2);
        type("edConc2", conc2);
    }
    // Chooses an entry by its formula in plain digits, so a scenario can ask for "H3PO4" whatever
    // way the list displays it.
    void list(const char *name, const QString &item)
    {
        auto *box = find<QComboBox>(name);
        // The lists write a formula's digits as subscripts.
        int index = -1;
        // Works on a copy of each entry's text and stops at the first match; the list itself is
        // not altered.
        for (int i = 0; i < box->count() && index < 0; ++i) {
            QString text = box->itemText(i);
            // Maps U+2080 to U+2089 onto '0' to '9' by their distance from U+2080. The subscript
            // three, U+2083, gives 3 and so '3', which turns the list's form of ammonia into
            // "NH3".
            for (QChar &c : text)
                if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
                    c = QChar(u'0' + (c.unicode() - 0x2080));
            if (text == item)
                index = i;
        }
        // A formula the list does not offer is treated like a missing control: message, then
        // status 3.
        if (index < 0) {
            std::fprintf(stderr, "acidora-snapshots: no %s in %s\n", qPrintable(item), name);
            std::exit(3);
        }
        box->setCurrentIndex(index);
        settle();
    }
    // click() does not move the focus by itself as a mouse would, so it is set first. The field
    // that was being edited thereby loses the focus before the button acts.
    void press()
    {
        auto *button = find<QPushButton>("btAction");
        button->setFocus(Qt::MouseFocusReason);
        button->click();
        settle();
    }
    // The count is an upper limit. The loop checks the timer before each step and stops once the
    // window has stopped it, so asking for more steps than a run has left is harmless, and zero
    // takes none.
    void ticks(int count)
    {
        for (int i = 0; i < count && timer()->isActive(); ++i)
            TWindowAccess::Tick(*w);
        settle();
    }
    // The million is only a ceiling that keeps the loop finite if the timer were never stopped;
    // normally the inactive timer ends it.
    void runToEnd() { ticks(1000000); }
    // Types into edConc1 like type(), but ends with Return instead of Tab, so the text is
    // submitted from within the field and not merely left there.
    void answer(const QString &text)
    {
        auto *edit = find<QLineEdit>("edConc1");
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
    }
    // The file dialog is answered while trigger() runs, so the name must be set before it.
    // Clearing it afterwards keeps a later dialog from getting the same file by accident.
    void open(const QString &setup)
    {
        platform.openName = setup;
        trigger("mCalculationOpen");
        platform.openName.clear();
    }
    // A file of measured points opened in their window and applied.
    void measured(const char *fixture)
    {
        // The order matters: btOpen and btApply are looked up after the command has brought up
        // their window, the name must be set before btOpen asks for it, and the points have to be
        // read before btApply can use them.
        trigger("mCalculationMeasured");
        platform.openName = QStringLiteral(ACIDORA_MEASURED_DIR "/") + QLatin1String(fixture);
        find<QPushButton>("btOpen")->click();
        platform.openName.clear();
        find<QPushButton>("btApply")->click();
        settle();
    }
    // Once the scale is set the controls may sit inside a graphics scene, where Find reaches them
    // by its second search.
    void scale(double factor)
    {
        TWindowAccess::SetScale(*w, factor);
        settle();
    }
    QTimer *timer() const { return find<QTimer>("tiTitration"); }
    void settle() const
    {
        // The first pass handles what is waiting, the second delivers events posted meanwhile, and
        // the third handles what those caused, such as repaints. A grab taken without this could
        // show a half-updated window.
        QApplication::processEvents();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    // Also the way for scenario steps and Snapshot to set the dialogs' answers and read back what
    // was copied.
    TSnapshotPlatform &platform;
    std::unique_ptr<TfTitration> w;
};

// One row of the table in Scenarios(). Run holds the steps alone; main applies the language and
// the scale before calling it.
struct TScenario
{
    // Serves both as the name given on the command line and as the start of every output file's
    // name, so it must be unique or one scenario would overwrite another's files.
    QString Name;
    QString Language; // empty: English
    double Scale = 1;
    std::function<void(TDriver &)> Run;
};

// The folder is a string literal set when the program is built, so the setups are found whatever
// the current folder is.
QString SetupFile(const char *name)
{
    return QStringLiteral(ACIDORA_SETUPS_DIR "/") + QLatin1String(name);
}

// Replaces an existing file. A failed open or a short write ends the program with status 2, so an
// incomplete file is not left behind unnoticed.
void Write(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        std::fprintf(stderr, "acidora-snapshots: cannot write %s\n", qPrintable(fileName));
        std::exit(2);
    }
}

// Writes the page as lines of tab-separated cells, each led by its kind, so that a text comparison
// can point at the very value that changed where the PDF only shows that something did.
QString PageText(const curve::TReportPage &page)
{
    // The values are filled in with one call to arg(), which replaces all markers in a single
    // pass; a "%1" inside a heading would therefore stay as it is.
    const curve::TReport &r = page.Report;
    QString text = u"heading\t%1\ndate\t%2\nplot title\t%3\nplot\t%4\nresults heading\t%5\n"_s.arg(
        r.Heading, page.Date, page.PlotTitle, page.Plot ? u"yes"_s : u"no"_s, r.ResultsHeading);
    // Inputs and results have the same form and differ only in the first cell, so one function
    // writes both.
    auto lines = [&text](const char *what, const QList<curve::TResultLine> &each) {
        for (const curve::TResultLine &line : each)
            text += u"%1\t%2\t%3\t%4\n"_s.arg(QLatin1String(what), line.Label, line.Value, line.Unit);
    };
    lines("input", r.Inputs);
    lines("result", r.Results);
    for (const QString &line : r.Explanation)
        text += u"explanation\t"_s + line + u'\n';
    return text;
}

// Qt's PDF writer stamps the time and a new document id into every file.
QByteArray WithoutStamps(QByteArray pdf)
{
    // The patterns cover a date in a PDF string, an ISO date with time, a document's uuid and a
    // 32-digit hexadecimal id. For example "(D:20260101120000+01'00')" as a whole becomes "STAMP".
    // They are static, so they are built once for all scenarios.
    static const QRegularExpression stamps[] = {
        QRegularExpression(u"\\(D:[0-9]{14}[^)]*\\)"_s),
        QRegularExpression(u"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[^<\"]*"_s),
        QRegularExpression(u"uuid:[0-9a-fA-F-]{36}"_s), QRegularExpression(u"<[0-9a-fA-F]{32}>"_s)};
    // Latin-1 maps each byte to one character and back, so the binary parts of the PDF come
    // through the text replacement unharmed. UTF-8 would damage them.
    QString text = QString::fromLatin1(pdf);
    for (const QRegularExpression &stamp : stamps)
        text.replace(stamp, u"STAMP"_s);
    return text.toLatin1();
}

// Writes all files of one scenario. The window is grabbed first, before the commands below can
// change it, and the boxes are written after the saves so that their dialogs are in the record
// too.
void Snapshot(TDriver &d, const QDir &out, const QString &name)
{
    TfTitration &w = *d.w;
    TSnapshotPlatform &p = d.platform;
    d.settle();
    w.grab().toImage().save(out.filePath(name + u".png"_s), "PNG");

    // Emptied first, so that a command which copies nothing gives an empty file and not the text
    // of an earlier copy.
    p.copiedText.clear();
    d.trigger("acCopyResults");
    Write(out.filePath(name + u"-results.txt"_s), p.copiedText.toUtf8());

    // Without a copied picture no file is written, and the comparison of two folders then shows it
    // as missing on one side.
    p.copiedImage = {};
    d.trigger("acCopyPicture");
    if (!p.copiedImage.isNull())
        p.copiedImage.save(out.filePath(name + u"-copied.png"_s), "PNG");

    // Each suffix is paired with the index the save dialog would return for that type; the two
    // must stay in step with the order in which the window offers its types.
    const std::pair<const char *, qsizetype> pictures[] = {{"-picture.png", 0}, {"-picture.svg", 1}};
    for (const auto &[suffix, type] : pictures) {
        p.saveAs = out.filePath(name + QLatin1String(suffix));
        p.saveType = type;
        d.trigger("acSavePicture");
    }
    // The type goes back to 0, because the loop above has left it at 1.
    p.saveAs = out.filePath(name + u"-data.csv"_s);
    p.saveType = 0;
    d.trigger("acSaveData");
    // From here on a save dialog would get an empty name again, as it did while the scenario ran.
    p.saveAs.clear();

    // The date is replaced before the text and the PDF are made, so both carry the same fixed
    // line.
    curve::TReportPage page = TWindowAccess::Page(w);
    page.Date = u"Acidora, the day of the snapshot"_s;
    Write(out.filePath(name + u"-page.txt"_s), PageText(page).toUtf8());
    // Paper, orientation and margins are given here in full, so the page does not depend on a
    // printer or on the region's default paper.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                             QPageLayout::Millimeter);
    Write(out.filePath(name + u"-page.pdf"_s), WithoutStamps(curve::ReportPdf(page, layout, 300, name)));

    // Uses Find and not TDriver::find: a missing widget is written down as "(none)" instead of
    // ending the program, so its loss shows up as a difference.
    QString spoken;
    auto describe = [&spoken, &w](const char *object) {
        const QWidget *widget = Find<QWidget>(w, object);
        spoken += u"%1 name\t%2\n%1 description\t%3\n"_s.arg(QLatin1String(object),
                                                             widget ? widget->accessibleName() : u"(none)"_s,
                                                             widget ? widget->accessibleDescription() : QString());
    };
    // The order of this list is the order in the output file, so rearranging it changes every
    // scenario's text.
    for (const char *each : {"imCurve", "shapes", "edConc1", "edPH", "btAction", "cobAcids", "cobBases"})
        describe(each);
    // Visibility is recorded along with the words, since a hidden announcement can still hold an
    // old text.
    if (const QWidget *said = Find<QWidget>(w, "announcement"))
        spoken += u"announcement\t%1\t%2\n"_s.arg(said->accessibleName(), said->isVisible() ? u"shown"_s : u"hidden"_s);
    Write(out.filePath(name + u"-accessible.txt"_s), spoken.toUtf8());

    // The recorder is new for each scenario, so this holds only its own boxes, including the save
    // dialogs from above.
    Write(out.filePath(name + u"-boxes.txt"_s), p.boxes.join(u'\n').toUtf8());

    // The measured data's window, where it was opened: its grab and its results.
    if (QWidget *measured = Find<QWidget>(w, "wMeasured")) {
        // Searches below start from this window and not from the main one, so an object of the
        // same name elsewhere cannot be taken by mistake.
        measured->grab().toImage().save(out.filePath(name + u"-measured.png"_s), "PNG");
        QString results;
        // isVisible() is also false when the window around the label is hidden, so "hidden" does
        // not by itself mean that there are results.
        if (const QLabel *none = Find<QLabel>(*measured, "laNoResults"))
            results += u"no results\t%1\t%2\n"_s.arg(none->text(), none->isVisible() ? u"shown"_s : u"hidden"_s);
        // Only the top rows and their first three columns are written; child rows, if there were
        // any, would not appear.
        if (const QTreeWidget *tree = Find<QTreeWidget>(*measured, "twResults"))
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = tree->topLevelItem(i);
                results += u"%1\t%2\t%3\n"_s.arg(item->text(0), item->text(1), item->text(2));
            }
        Write(out.filePath(name + u"-measured.txt"_s), results.toUtf8());
    }
}

// The inputs of the worked examples.
void Strong(TDriver &d)
{
    // 25 · 0.1 = 2.5 against 20 · 0.1 = 2.0, so 0.5 of the first solution is left over. The
    // ph-neutral scenario uses 25 and 25 instead, where nothing is left.
    d.inputs(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
}
void ForCurve(TDriver &d)
{
    // 25 · 0.1 = 2.5 is matched by 25 of the second solution, half of the 50 entered, so the
    // equivalence has as much room before it as after it.
    d.inputs(u"25"_s, u"0.1"_s, u"50"_s, u"0.1"_s);
}
void ForRun(TDriver &d)
{
    // The same numbers as for the curve, but kept apart as the default of Run: changing one leaves
    // the other's snapshots alone.
    d.inputs(u"25"_s, u"0.1"_s, u"50"_s, u"0.1"_s);
}

// A mode chosen, then the options, the inputs and the button.
auto Command(const char *mode, std::function<void(TDriver &)> before, std::function<void(TDriver &)> inputs)
{
    // The mode comes first, then the options, then the inputs, so that values are typed into the
    // fields as the chosen mode and options have left them. `before` may be empty, and calling an
    // empty std::function throws, hence the test; `inputs` is called untested and must be given.
    return [mode, before, inputs](TDriver &d) {
        d.trigger(mode);
        if (before)
            before(d);
        inputs(d);
        d.press();
    };
}

auto PH(std::function<void(TDriver &)> before = {}, std::function<void(TDriver &)> inputs = Strong)
{
    return Command("mCalculationPH", before, inputs);
}

auto Curve(std::function<void(TDriver &)> before = {}, std::function<void(TDriver &)> inputs = ForCurve)
{
    return Command("mCalculationCurve", before, inputs);
}

// A simulation started, then stepped `ticks` times (negative: to its end).
auto Run(int ticks, std::function<void(TDriver &)> before = {}, std::function<void(TDriver &)> inputs = ForRun)
{
    // Follows the same order as Command and adds the steps. With 0 the button is pressed but no
    // step is taken, which gives the state right at the start.
    return [ticks, before, inputs](TDriver &d) {
        d.trigger("mCalculationSimul");
        if (before)
            before(d);
        inputs(d);
        d.press();
        if (ticks < 0)
            d.runToEnd();
        else
            d.ticks(ticks);
    };
}

// Joins two parts into one, and nests: Then(Then(a, b), c) runs a, b, c. Both are captured by
// value, because the callers pass temporaries that are gone before the scenario runs.
auto Then(std::function<void(TDriver &)> first, std::function<void(TDriver &)> second)
{
    return [first, second](TDriver &d) {
        first(d);
        second(d);
    };
}

auto Choose(const char *action)
{
    // Captures only the pointer, so the name must be a string literal or something else that lives
    // as long as the scenario.
    return [action](TDriver &d) { d.choose(action); };
}

auto Measured(const char *fixture)
{
    return [fixture](TDriver &d) { d.measured(fixture); };
}

// Each item triggered in turn.
auto Items(std::initializer_list<const char *> actions)
{
    // Copied into a vector, because the array behind an initializer_list ends with the expression
    // that made it, while the lambda runs much later.
    const std::vector<const char *> each(actions);
    return [each](TDriver &d) {
        for (const char *action : each)
            d.trigger(action);
    };
}

auto Lists(const QString &acid, const QString &base)
{
    // The acid is set before the base, and the window settles after each, so for a moment the new
    // acid stands with the old base.
    return [acid, base](TDriver &d) {
        d.list("cobAcids", acid);
        d.list("cobBases", base);
    };
}

// Only builds the table; no step runs until main calls a row's Run. The rows run in the order
// written here.
std::vector<TScenario> Scenarios()
{
    const auto BA = Choose("mOptionsTitrationBA");
    const auto weakAcid = Lists(u"CH3COOH"_s, u"NaOH"_s);
    // The direction is chosen before the substances, so the lists are already in their state for
    // that direction when the entries are looked up.
    const auto weakBase = Then(BA, Lists(u"HCl"_s, u"NH3"_s));
    const auto weakWeak = Lists(u"CH3COOH"_s, u"NH3"_s);
    const auto exercise = Choose("mOptionsSimulationExercise");
    // Two separate options are needed: the exercise, and the end volume as the quantity that is
    // typed.
    const auto typedVolume = [](TDriver &d) {
        d.choose("mOptionsSimulationExercise");
        d.choose("mOptionsSimulationUVol");
    };
    // edConc1 gets 25 here and not a concentration such as 0.1. TDriver::answer later types into
    // this same field.
    const auto volumeInputs = [](TDriver &d) { d.inputs(u"25"_s, u"25"_s, u"50"_s, u"0.1"_s); };
    // 25 · 0.08 = 2.0 is matched by 20 of the 0.1 solution. These are also the values behind
    // hcl-naoh.csv, so its points belong to the calculated curve.
    const auto concInputs = [](TDriver &d) { d.inputs(u"25"_s, u"0.08"_s, u"50"_s, u"0.1"_s); };
    const auto byColour = [](TDriver &d) {
        d.choose("mOptionsIndicatorPhenolphthalein");
        d.choose("mOptionsSimulationExercise");
        d.choose("mOptionsSimulationUVol");
        d.choose("mOptionsSimulationPHMeter");
    };
    // The kept curve has its equivalence at 2.5 / 0.1 = 25 and the new one at 2.5 / 0.2 = 12.5, so
    // the two are clearly apart in the picture.
    const auto kept = [](TDriver &d) {
        d.trigger("mCalculationCurve");
        ForCurve(d);
        d.press();
        d.trigger("acKeepCurve");
        d.type("edConc2", u"0.2"_s);
        d.press();
    };
    // Keeps the second curve as well and then draws a third with a weak acid. The concentration is
    // still 0.2 from `kept`, so only the acid differs from the second curve.
    const auto keptTwo = [kept](TDriver &d) {
        kept(d);
        d.trigger("acKeepCurve");
        d.list("cobAcids", u"CH3COOH"_s);
        d.press();
    };

    // Each row gives name, language, scale and steps.
    return {
        {u"start"_s, {}, 1, [](TDriver &) {}},
        {u"ph-ab"_s, {}, 1, PH()},
        {u"ph-ba"_s, {}, 1, PH(BA)},
        {u"ph-neutral"_s, {}, 1, PH({}, [](TDriver &d) { d.inputs(u"25"_s, u"0.1"_s, u"25"_s, u"0.1"_s); })},
        {u"ph-mmol"_s, {}, 1, PH(Choose("mOptionsMMol"))},
        {u"ph-weak-acid"_s, {}, 1, PH(weakAcid)},
        {u"ph-weak-base"_s, {}, 1, PH(weakBase)},
        {u"ph-indicator"_s, {}, 1, PH(Choose("mOptionsIndicatorBromothymolblue"))},
        {u"ph-bad-input"_s, {}, 1, PH({}, [](TDriver &d) { d.inputs(u"25"_s, u"0,1"_s, u"20"_s, u"0.1"_s); })},
        {u"ph-scale-0.8"_s, {}, 0.8, PH()},
        {u"ph-scale-2"_s, {}, 2, PH(BA)},
        {u"curve-ab"_s, {}, 1, Curve()},
        {u"curve-ba"_s, {}, 1, Curve(BA)},
        {u"curve-weak-acid"_s, {}, 1, Curve(weakAcid)},
        {u"curve-weak-base"_s, {}, 1, Curve(weakBase)},
        {u"curve-weak-weak"_s, {}, 1, Curve(weakWeak)},
        {u"curve-band"_s, {}, 1, Curve(Choose("mOptionsIndicatorMethylorange"))},
        {u"curve-mark"_s, {}, 1, Then(Curve(), [](TDriver &d) { d.trigger("acMarkEquivalence"); })},
        {u"curve-weak-mark-band"_s,
         {},
         1,
         Then(Curve(Then(weakAcid, Choose("mOptionsIndicatorPhenolphthalein"))),
              [](TDriver &d) { d.trigger("acMarkEquivalence"); })},
        {u"curve-kept"_s, {}, 1, kept},
        {u"curve-kept-two"_s, {}, 1, keptTwo},
        {u"curve-kept-cleared"_s, {}, 1, Then(keptTwo, [](TDriver &d) { d.trigger("acClearKeptCurves"); })},
        {u"curve-scale-0.8"_s, {}, 0.8, Curve(weakAcid)},
        {u"curve-scale-2"_s, {}, 2, Curve(Choose("mOptionsIndicatorLitmus"))},
        {u"sim-start-ab"_s, {}, 1, Run(0)},
        {u"sim-mid-ab"_s, {}, 1, Run(150)},
        {u"sim-end-ab"_s, {}, 1, Run(-1)},
        {u"sim-start-ba"_s, {}, 1, Run(0, BA)},
        {u"sim-mid-ba"_s, {}, 1, Run(150, BA)},
        {u"sim-end-ba"_s, {}, 1, Run(-1, BA)},
        {u"sim-typed-conc"_s, {}, 1, Run(-1, Choose("mOptionsSimulationUConc"), concInputs)},
        {u"sim-typed-volume"_s, {}, 1, Run(-1, Choose("mOptionsSimulationUVol"), volumeInputs)},
        {u"sim-weak-acid-end"_s, {}, 1, Run(-1, weakAcid)},
        {u"sim-weak-base-mid"_s, {}, 1, Run(200, weakBase)},
        {u"sim-mmol-end"_s, {}, 1, Run(-1, Choose("mOptionsMMol"))},
        {u"sim-flask-100"_s, {}, 1, Run(120, Choose("mOptionsFlask100"))},
        {u"sim-flask-500"_s, {}, 1, Run(120, Choose("mOptionsFlask500"))},
        {u"sim-flask-750-end"_s, {}, 1, Run(-1, Choose("mOptionsFlask750"))},
        {u"sim-speed-10"_s, {}, 1, Run(100, Choose("mOptionsSimulationSpeed10"))},
        {u"sim-speed-2-end"_s, {}, 1, Run(-1, Choose("mOptionsSimulationSpeed2"))},
        {u"sim-indicator-mid"_s, {}, 1, Run(240, Choose("mOptionsIndicatorMethylorange"))},
        {u"sim-indicator-end"_s, {}, 1, Run(-1, Choose("mOptionsIndicatorUniversal"))},
        {u"sim-scale-0.8-mid"_s, {}, 0.8, Run(150)},
        {u"sim-scale-2-end"_s, {}, 2, Run(-1, BA)},
        {u"exercise-start"_s, {}, 1, Run(10, exercise)},
        {u"exercise-asked"_s, {}, 1, Run(-1, exercise)},
        {u"exercise-wrong"_s, {}, 1, Then(Run(-1, typedVolume, volumeInputs), [](TDriver &d) { d.answer(u"0.3"_s); })},
        {u"exercise-right"_s, {}, 1, Then(Run(-1, typedVolume, volumeInputs), [](TDriver &d) { d.answer(u"0.2"_s); })},
        {u"exercise-malformed"_s,
         {},
         1,
         Then(Run(-1, typedVolume, volumeInputs), [](TDriver &d) { d.answer(u"zero"_s); })},
        {u"exercise-revealed"_s,
         {},
         1,
         Then(Run(-1, typedVolume, volumeInputs),
              [](TDriver &d) {
                  // A wrong answer comes first, so the solution is revealed after a failed try.
                  d.answer(u"0.3"_s);
                  d.trigger("acShowAnswer");
              })},
        {u"exercise-colour-run"_s, {}, 1, Run(200, byColour, volumeInputs)},
        {u"exercise-colour-paused"_s, {}, 1, Then(Run(260, byColour, volumeInputs), [](TDriver &d) { d.press(); })},
        {u"exercise-colour-checked"_s,
         {},
         1,
         Then(Run(260, byColour, volumeInputs),
              [](TDriver &d) {
                  // The button is pressed a second time while the run is under way, and the answer
                  // is typed only after that.
                  d.press();
                  d.answer(u"0.1"_s);
              })},
        {u"exercise-scale-2-asked"_s, {}, 2, Run(-1, exercise)},
        {u"setup-open-by-colour"_s, {}, 1, [](TDriver &d) { d.open(SetupFile("random-seed-by-colour.acidora")); }},
        {u"setup-open-by-colour-run"_s,
         {},
         1,
         [](TDriver &d) {
             // No mode, options or inputs are set here: all of it has to come from the opened
             // file, which is what this tests.
             d.open(SetupFile("random-seed-by-colour.acidora"));
             d.press();
             d.ticks(300);
         }},
        {u"setup-open-curve"_s,
         {},
         1,
         [](TDriver &d) {
             d.open(SetupFile("curve.acidora"));
             d.press();
         }},
        {u"setup-open-ph"_s,
         {},
         1,
         [](TDriver &d) {
             d.open(SetupFile("ph.acidora"));
             d.press();
         }},
        {u"setup-open-typed-volume-end"_s,
         {},
         1,
         [](TDriver &d) {
             d.open(SetupFile("typed-volume-exercise.acidora"));
             d.press();
             // Runs until the timer stops, so the snapshot shows the end whatever number of steps
             // the file's values lead to.
             d.runToEnd();
         }},
        {u"species-curve-weak-acid"_s, {}, 1, Then(Curve(weakAcid), Items({"acShowSpecies"}))},
        {u"species-curve-weak-base"_s, {}, 1, Then(Curve(weakBase), Items({"acShowSpecies"}))},
        {u"species-curve-polyprotic"_s, {}, 1, Then(Curve(Lists(u"H3PO4"_s, u"NaOH"_s)), Items({"acShowSpecies"}))},
        {u"species-ph-weak-acid"_s, {}, 1, Then(PH(weakAcid), Items({"acShowSpecies"}))},
        {u"species-untick"_s, {}, 1, Then(Curve(weakAcid), Items({"acShowSpecies", "acShowSpecies"}))},
        {u"species-strong-partners"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Items({"acShowSpecies"})), Lists(u"HCl"_s, u"NaOH"_s))},
        {u"species-sim-mid"_s, {}, 1, Run(200, Then(weakAcid, Items({"acShowSpecies"})))},
        {u"species-sim-end-ba"_s, {}, 1, Run(-1, Then(weakBase, Items({"acShowSpecies"})))},
        {u"species-sim-left"_s,
         {},
         1,
         Then(Run(120, Then(weakAcid, Items({"acShowSpecies"}))), Items({"mCalculationCurve"}))},
        {u"species-colour-run"_s,
         {},
         1,
         Run(200, Then(Then(weakAcid, Items({"acShowSpecies"})), byColour), volumeInputs)},
        {u"species-colour-checked"_s,
         {},
         1,
         Then(Run(260, Then(Then(weakAcid, Items({"acShowSpecies"})), byColour), volumeInputs),
              [](TDriver &d) {
                  d.press();
                  d.answer(u"0.1"_s);
              })},
        {u"species-scale-2"_s, {}, 2, Then(Curve(weakAcid), Items({"acShowSpecies"}))},
        {u"measured-curve"_s, {}, 1, Then(Curve(weakAcid), Measured("acetic-naoh.csv"))},
        {u"measured-first"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFirstDerivative"}))},
        {u"measured-second"_s,
         {},
         1,
         Then(Then(Curve({}, concInputs), Measured("hcl-naoh.csv")), Items({"acSecondDerivative"}))},
        {u"measured-gran"_s, {}, 1, Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acGranPlot"}))},
        {u"measured-gran-weak-base"_s,
         {},
         1,
         Then(Then(Curve(Then(BA, Lists(u"HCl"_s, u"NH3"_s))), Measured("ammonia-hcl.csv")), Items({"acGranPlot"}))},
        {u"measured-gran-refused"_s,
         {},
         1,
         Then(Then(Curve({}, concInputs), Measured("hcl-naoh.csv")), Items({"acGranPlot"}))},
        {u"measured-view-again"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFirstDerivative", "acFirstDerivative"}))},
        {u"measured-fit"_s, {}, 1, Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFitToData"}))},
        {u"measured-fit-over-view"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acGranPlot", "acFitToData"}))},
        {u"measured-residuals"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFitToData", "acResiduals"}))},
        {u"measured-polyprotic"_s,
         {},
         1,
         Then(Then(Curve(Lists(u"H3PO4"_s, u"NaOH"_s)), Measured("phosphoric-naoh.csv")), Items({"acFitToData"}))},
        {u"measured-species-turns"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFirstDerivative", "acShowSpecies"}))},
        {u"measured-species-gran"_s,
         {},
         1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acShowSpecies", "acGranPlot"}))},
        {u"measured-before-curve"_s, {}, 1, Then(PH(weakAcid), Measured("acetic-naoh.csv"))},
        {u"measured-applied-first"_s,
         {},
         1,
         Then(
             [](TDriver &d) {
                 // The points are applied in curve mode before a curve has been calculated;
                 // Curve() then chooses the acid and calculates beneath them.
                 d.trigger("mCalculationCurve");
                 d.measured("acetic-naoh.csv");
             },
             Curve(weakAcid))},
        {u"measured-again-curve"_s,
         {},
         1,
         Then(Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFirstDerivative"})),
              [](TDriver &d) {
                  // Recalculates with another concentration while the derivative is showing, to
                  // record what becomes of that view and of the points.
                  d.type("edConc2", u"0.2"_s);
                  d.press();
              })},
        {u"measured-then-run"_s, {}, 1, Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Run(100, weakAcid))},
        {u"measured-kept"_s, {}, 1, Then(Then(kept, Measured("hcl-naoh.csv")), Items({"acFitToData"}))},
        {u"measured-scale-2"_s,
         {},
         2,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFirstDerivative"}))},
        {u"de-measured"_s, u"de"_s, 1,
         Then(Then(Curve(weakAcid), Measured("acetic-naoh.csv")), Items({"acFitToData"}))},
        {u"fr-species"_s, u"fr"_s, 1, Then(Curve(weakBase), Items({"acShowSpecies"}))},
        {u"de-ph"_s, u"de"_s, 1, PH(weakAcid)},
        {u"de-curve"_s, u"de"_s, 1, Curve(Choose("mOptionsIndicatorPhenolphthalein"))},
        {u"fr-ph"_s, u"fr"_s, 1, PH(BA)},
        {u"fr-curve"_s, u"fr"_s, 1, Curve(weakBase)},
        {u"es-ph"_s, u"es"_s, 1, PH(Choose("mOptionsMMol"))},
        {u"es-curve"_s, u"es"_s, 1, Then(Curve(), [](TDriver &d) { d.trigger("acMarkEquivalence"); })},
        {u"de-sim-end"_s, u"de"_s, 1, Run(-1, exercise)},
    };
}

} // namespace

// "--same-pixels A B": status 0 when the two pictures have the same size and
// the same colour in every pixel, whatever their files' metadata.
int SamePixels(const char *a, const char *b)
{
    // Both are brought to one format first, because the same colours may be stored as a palette in
    // one file and as full colour in the other.
    const QImage first = QImage(QString::fromLocal8Bit(a)).convertToFormat(QImage::Format_ARGB32);
    const QImage second = QImage(QString::fromLocal8Bit(b)).convertToFormat(QImage::Format_ARGB32);
    // A picture that cannot be read gives 2, so the script can tell it from a real difference,
    // which gives 1. Without this test two unreadable files would compare as equal.
    if (first.isNull() || second.isNull())
        return 2;
    return first == second ? 0 : 1;
}

int main(int argc, char *argv[])
{
    // Handled before the application object is created, since comparing two pictures needs no
    // window or platform.
    if (argc == 4 && qstrcmp(argv[1], "--same-pixels") == 0)
        return SamePixels(argv[2], argv[3]);
    // Qt's PDF writer lists its fonts in the order of a hash.
    QHashSeed::setDeterministicGlobalSeed();
    QApplication application(argc, argv);
    // Taken from Qt and not from argv, so that options Qt handles itself, such as "-platform", are
    // not mistaken for the folder or a scenario.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(
            stderr,
            "usage: acidora-snapshots FOLDER [SCENARIO...]\n       acidora-snapshots --same-pixels A.png B.png\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    if (!out.mkpath(u"."_s)) {
        std::fprintf(stderr, "acidora-snapshots: cannot make %s\n", qPrintable(arguments.at(1)));
        return 2;
    }
    // Empty when only the folder is given, and then all scenarios run.
    const QStringList only = arguments.mid(2);

    // The same region and the same cursor in every run.
    chemistry::SetRegional({u'.', u','});
    // Zero stops the text cursor from blinking, so a grab cannot catch it on in one run and off in
    // another.
    QApplication::setCursorFlashTime(0);
    // The program works on a copy of the data files in a temporary folder, which becomes the
    // current one. Files the window writes by a relative path land there and vanish with it at the
    // end. Subfolders of the data are not copied.
    QTemporaryDir work;
    const QDir data(QStringLiteral(ACIDORA_DATA_DIR));
    for (const QString &name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), work.filePath(name));
    QDir::setCurrent(work.path());

    int written = 0;
    for (const TScenario &scenario : Scenarios()) {
        // An unknown name is passed over without a message; only when no name matches at all does
        // the status at the end show it.
        if (!only.isEmpty() && !only.contains(scenario.Name))
            continue;
        // Declared before the recorder and the window and so destroyed after them: the translation
        // is in place before the window sets its texts and stays until the window is gone.
        std::optional<TTranslations> translations;
        if (!scenario.Language.isEmpty())
            translations.emplace(scenario.Language);
        TSnapshotPlatform platform;
        TDriver driver(platform);
        // The window is already shown at its normal size by now, so a scaled scenario goes through
        // the change of scale as well, before its own steps.
        if (scenario.Scale != 1)
            driver.scale(scenario.Scale);
        scenario.Run(driver);
        Snapshot(driver, out, scenario.Name);
        // Printed only after all files of the scenario are written, so the last name seen tells
        // how far a broken-off run got.
        std::printf("%s\n", qPrintable(scenario.Name));
        ++written;
    }
    std::fflush(stdout);
    // A run that matched no scenario counts as failed, so a mistyped name cannot pass for a
    // finished snapshot.
    return written > 0 ? 0 : 2;
}

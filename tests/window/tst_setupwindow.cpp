// The set-up file in the window: Open set-up... and Save set-up... in the
// Calculation menu, what a saved set-up brings back, the refusals that leave
// the window as it was, the random draw's seed, and a set-up given at start-up.
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/shapes.h"
#include "app/startup.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "coresupport.h"
#include "curve/report.h"
#include "simulation/optionitems.h"
#include "simulation/randomdraw.h"
#include "simulation/setupfile.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using simulation::TSetup;

namespace {

// Everything a set-up sets, and what choosing a mode shows, as "name=value" lines.
QStringList State(const TfTitration &w)
{
    // The text form lets two windows be compared with one QCOMPARE, and a failure then names the
    // entry that differs. Some tests rely on the order: atStartUp reads the mode from the first
    // entry, and savedThenOpened cuts off the last two.
    QStringList s;
    s << u"mode="_s + w.sCalculation << u"titration="_s + w.sTitration << u"button="_s + w.btAction->text()
      << u"title="_s + w.stTitle->text() << u"volume 2 label="_s + w.laVol2->text();
    // Checkable actions are found through the object tree, so a new menu item joins the comparison
    // by itself. An item contributes its mark and whether it is enabled, for example
    // "mOptionsFlask250=on", with " disabled" added for a locked one.
    for (const QAction *item : w.findChildren<QAction *>())
        if (item->isCheckable())
            s << item->objectName() + (item->isChecked() ? u"=on"_s : u"=off"_s) +
                     (item->isEnabled() ? u""_s : u" disabled"_s);
    s << u"speed=%1 interval=%2"_s.arg(w.SimulationSpeed()).arg(w.tiTitration->interval());
    s << u"acid="_s + w.cobAcids->currentText() << u"base="_s + w.cobBases->currentText();
    // Enabled and read-only are part of the state because the mode decides which inputs are taken.
    // Two windows with equal texts but different locks count as different.
    for (const TEdit *field : {w.edVol1, w.edConc1, w.edVol2, w.edConc2})
        s << field->objectName() + u'=' + field->text() + (field->isEnabled() ? u""_s : u" disabled"_s) +
                 (field->isReadOnly() ? u" read-only"_s : u""_s);
    // Counts the level shapes that are visible, so a flask drawn to another height shows up even
    // where the stored volumes agree.
    int rows = 0;
    for (const TShape *row : w.shLevels)
        rows += row->Visible() ? 1 : 0;
    // The seed and the running flag have to stay the last two entries. Saving may fix a seed, and
    // savedThenOpened therefore leaves out exactly these two when it checks that saving changed
    // nothing shown. A new entry belongs before them.
    s << u"flask=%1 content=%2 rows=%3 colour=%4"_s.arg(w.rFlaskVol).arg(w.rFlaskContent).arg(rows).arg(w.iLiquidColour)
      << u"tolerance=%1 tries=%2"_s.arg(w.aOptions.Tolerance).arg(w.aOptions.Tries)
      << u"seed="_s + (w.aOptions.Seed ? QString::number(*w.aOptions.Seed) : u"per start"_s)
      << u"running="_s + (w.tiTitration->isActive() ? u"yes"_s : u"no"_s);
    return s;
}

QStringList Results(const TfTitration &w)
{
    // The texts as displayed, so that two windows can be compared after a run, and
    // openingStopsARun can check that the outputs were emptied.
    QStringList s;
    for (const auto &field : w.ResultFields())
        s << field.Field->text();
    return s;
}

QByteArray GoodFile(const char *mode = "simulation", const char *seed = "12345")
{
    return QByteArray("acidora-setup = 1\nmode = ") + mode +
           "\ndirection = acid-by-base\nacid = HNO3\nbase = KOH\nflask-volume = 25\n"
           "flask-concentration = \ntitrant-volume = \ntitrant-concentration = 0.1\nflask = 250\namounts = mol\n"
           "source = random\nseed = " +
           seed + "\nexercise = no\ntolerance = 2\ntries = 3\n";
}

// Joins the window fixture with the menu actions that open and save. The answers to the file
// dialogs are put into the platform object beforehand, so no real dialog has to be operated.
struct TSetupWindow : TWindowTest
{
    // Gives null for an unknown object name, and the tests use the result directly, so the names
    // in the data tables have to match the window's actions exactly.
    QAction *item(const QString &name) const { return w->findChild<QAction *>(name); }
    // Saves through the menu, choosing the file type; the file's text.
    QByteArray save(const QString &name, qsizetype type = 0)
    {
        // The answers must be in place before the trigger, because the dialog is asked for while
        // the action runs. The result is read back from the disk: it is empty when nothing was
        // written, which the refusal tests check. A file that already had this name would be
        // returned instead, so a refusal test needs a fresh name.
        platform.saveAs = dir.file(name);
        platform.saveType = type;
        w->mCalculationSave->trigger();
        QFile file(dir.file(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void openSetup(TfTitration &window, const QString &fileName)
    {
        // The window is a parameter because several tests open the same file in a second window,
        // which shares the platform object with the first.
        platform.openName = fileName;
        window.mCalculationOpen->trigger();
    }
    // The hidden concentration of the next run in the window, drawn at Start.
    static double nextUnknown(TfTitration &window)
    {
        // Flask volume and titrant concentration are the same in every call, so that two draws
        // differ through the generator alone. The run is left going: a caller that wants it paused
        // clicks the button once more. The hidden value is in rConc1 when acid is titrated by base
        // and in rConc2 otherwise.
        window.mCalculationSimul->trigger();
        window.edVol1->setText(u"25"_s);
        window.edConc2->setText(u"0.1"_s);
        window.btAction->click();
        return window.sTitration == texts::kAB ? window.rConc1 : window.rConc2;
    }
};

// The items of the option that `item` is one of.
QStringList OptionItems(const QString &item)
{
    // A generic lambda, because the tables come in different forms: one is returned by a function,
    // the others are constants. It needs nothing from an entry but its Item name.
    auto names = [](const auto &items) {
        QStringList list;
        for (const auto &each : items)
            list << QLatin1String(each.Item);
        return list;
    };
    // The first table that holds the name is the option's group. A name in none of them gives an
    // empty list, which itemsStandForTheirValues turns into a failure before it picks a second
    // item from the group.
    for (const QStringList &option : {names(simulation::DirectionItems()), names(simulation::kSourceItems),
                                      names(simulation::kFlaskItems), names(simulation::kSpeedItems)})
        if (option.contains(item))
            return option;
    return {};
}

// The items of the Options menu and its submenus, and the plot's mark.
QList<QAction *> OptionsItems(const TfTitration &w)
{
    // Walks the menus breadth first: an entry that opens a submenu puts that menu at the end of
    // the queue, and a checkable entry is collected. The plot's mark is put in by hand at the
    // start. Plain commands without a mark are passed over.
    QList<QAction *> items{w.acMarkEquivalence};
    QList<QMenu *> menus{w.mOptions};
    while (!menus.isEmpty()) {
        for (QAction *each : menus.takeFirst()->actions()) {
            if (each->menu())
                menus << each->menu();
            else if (each->isCheckable())
                items << each;
        }
    }
    return items;
}

QStringList Marks(const QList<QAction *> &items)
{
    // Takes the list of items instead of searching again, so that two calls with the same list
    // give results that match position by position.
    QStringList marks;
    for (const QAction *each : items)
        marks << each->objectName() + (each->isChecked() ? u"=on"_s : u"=off"_s);
    return marks;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row.
class TestSetupWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The decimal sign, given first, is a setting of the whole process and not of a window.
    // savedThenOpened switches it to a comma in some rows, so it is put back before and after each
    // test and row; otherwise "0.1" in a later test would be read by the wrong rule.
    void init() { chemistry::SetRegional({u'.', u','}); }
    void cleanup() { chemistry::SetRegional({u'.', u','}); }
    void menuItemsAndCtrlO();
    void itemsStandForTheirValues_data();
    void itemsStandForTheirValues();
    void marksDrawnFromTheOptions();
    void oneResetPerAction_data();
    void oneResetPerAction();
    void savedThenOpened_data();
    void savedThenOpened();
    void colourSetupSavedThenOpened_data();
    void colourSetupSavedThenOpened();
    void olderFileGetsTheDefaults();
    void hiddenInputNotInTheFile();
    void badFileLeavesTheWindowAsItWas_data();
    void badFileLeavesTheWindowAsItWas();
    void saveRefusesAnInputThatIsNoNumber();
    void saveRefusesWhatOpenRefuses_data();
    void saveRefusesWhatOpenRefuses();
    void saveThroughALink();
    void exerciseThatCannotStopAtTheEquivalence_data();
    void exerciseThatCannotStopAtTheEquivalence();
    void openingStopsARun();
    void openingEndsAPausedRun();
    void fixedSeedSameUnknownInTwoWindows();
    void perStartDifferentUnknowns();
    void eachSaveDrawsItsOwnSeed();
    void classSetFileKeepsItsKeysAndNamesItsStudent();
    void atStartUp_data();
    void atStartUp();
};

// An empty file name in the platform object plays the part of a cancelled dialog. The recorded
// dialogs then tell how often the window asked, and with what caption, file type and suggested
// name.
void TestSetupWindow::menuItemsAndCtrlO()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QCOMPARE(w.mCalculationOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // Ctrl+O from an input field and from the button: one dialog each, none ambiguous.
    t.platform.openName.clear();
    w.edVol1->setFocus();
    QTest::keyClick(w.edVol1, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(t.platform.openDialogs.size(), 1);
    w.btAction->setFocus();
    QTest::keyClick(w.btAction, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(t.platform.openDialogs.size(), 2);
    QCOMPARE(t.platform.openDialogs[0].caption, u"Open set-up"_s);
    QCOMPARE(t.platform.openDialogs[0].types.size(), 1);
    QCOMPARE(t.platform.openDialogs[0].types[0].Suffix, u"acidora"_s);
    // Cancelled: nothing happens.
    QVERIFY(t.platform.boxes.isEmpty());
    // pH is the mode the window starts in, so a cancelled Open has left it there.
    QCOMPARE(w.sCalculation, texts::kPH);
    // Save set-up... asks for a name; cancelled, nothing is written.
    t.platform.saveAs.clear();
    w.mCalculationSave->trigger();
    QCOMPARE(t.platform.saveDialogs.size(), 1);
    QCOMPARE(t.platform.saveDialogs[0].caption, u"Save set-up"_s);
    // Only the end is compared, since the folder in front of the suggested name depends on the
    // machine.
    QVERIFY(t.platform.saveDialogs[0].suggested.endsWith(u"/titration.acidora"_s));
    QVERIFY(t.platform.boxes.isEmpty());
}

void TestSetupWindow::itemsStandForTheirValues_data()
{
    // The expected line carries a line break on both sides. Without the closing one, "speed = 1"
    // would also be found in "speed = 10"; without the opening one, a key that merely ends in the
    // same word would match.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("line"); // what a set-up saved then says
    QTest::newRow("acid by base") << u"mOptionsTitrationAB"_s << QByteArray("\ndirection = acid-by-base\n");
    QTest::newRow("base by acid") << u"mOptionsTitrationBA"_s << QByteArray("\ndirection = base-by-acid\n");
    QTest::newRow("typed concentration") << u"mOptionsSimulationUConc"_s << QByteArray("\nsource = concentration\n");
    QTest::newRow("typed volume") << u"mOptionsSimulationUVol"_s << QByteArray("\nsource = volume\n");
    QTest::newRow("random") << u"mOptionsSimulationRandom"_s << QByteArray("\nsource = random\n");
    QTest::newRow("100 ml") << u"mOptionsFlask100"_s << QByteArray("\nflask = 100\n");
    QTest::newRow("250 ml") << u"mOptionsFlask250"_s << QByteArray("\nflask = 250\n");
    QTest::newRow("500 ml") << u"mOptionsFlask500"_s << QByteArray("\nflask = 500\n");
    QTest::newRow("750 ml") << u"mOptionsFlask750"_s << QByteArray("\nflask = 750\n");
    QTest::newRow("normal speed") << u"mOptionsSimulationSpeed1"_s << QByteArray("\nspeed = 1\n");
    QTest::newRow("twice") << u"mOptionsSimulationSpeed2"_s << QByteArray("\nspeed = 2\n");
    QTest::newRow("five times") << u"mOptionsSimulationSpeed5"_s << QByteArray("\nspeed = 5\n");
    QTest::newRow("ten times") << u"mOptionsSimulationSpeed10"_s << QByteArray("\nspeed = 10\n");
}

// Follows one item through three stages: choosing it marks it and writes its value, opening the
// file marks it again, and the window's own set-up then yields the same line. The third stage
// catches a mark that is drawn while the option behind it stayed the same.
void TestSetupWindow::itemsStandForTheirValues()
{
    QFETCH(QString, item);
    QFETCH(QByteArray, line);
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    const QStringList option = OptionItems(item);
    QVERIFY(option.contains(item));
    // Lists the marked items of the group, so comparing with a list of one name fails both when
    // none is marked and when two are.
    auto marked = [&t, &option] {
        QStringList on;
        for (const QString &each : option)
            if (t.item(each)->isChecked())
                on << each;
        return on;
    };
    w.mCalculationSimul->trigger();
    // Another item first, so that the chosen one changes something.
    t.item(option.value(option.indexOf(item) == 0 ? 1 : 0))->trigger();
    // The item triggered just before is the first of the group, or the second when the tested item
    // is itself the first. It therefore differs from the tested one in every row.
    t.item(item)->trigger();
    QCOMPARE(marked(), QStringList{item});
    const QByteArray text = t.save(u"items.acidora"_s);
    QVERIFY2(text.contains(line), text.constData());

    // Opened while another item is marked: the item is marked again.
    t.item(option.value(option.indexOf(item) == 0 ? 1 : 0))->trigger();
    t.openSetup(w, t.dir.file(u"items.acidora"_s));
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(marked(), QStringList{item});
    QVERIFY2(simulation::WriteSetup(w.CurrentSetup()).contains(line),
             simulation::WriteSetup(w.CurrentSetup()).constData());
}

// The options are one value that the marks are drawn from, never read back:
// marks changed behind the handlers' back change no set-up, and the next
// choice draws every one anew.
void TestSetupWindow::marksDrawnFromTheOptions()
{
    // Exercise, indicator and inputs are moved away from their start-up values first, so that the
    // redrawn marks can be told from those of a fresh window.
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationExercise->trigger();
    w.mOptionsIndicatorItems[2]->trigger();
    t.typeAll(u"25"_s, QString(), QString(), u"0.1"_s);
    const QList<QAction *> items = OptionsItems(w);
    // A lower bound, so that a walk through the menus that finds too few items fails here instead
    // of making the comparisons below pass on a short list.
    QVERIFY(items.size() >= 17);
    const QStringList marks = Marks(items);
    const TSetup setup = w.CurrentSetup();
    // QAction::setChecked emits toggled but not triggered, so the marks move without a choice
    // having been made in the menu. The set-up has to come out equal afterwards, which shows that
    // it is not read from the marks.
    for (QAction *each : items)
        each->setChecked(!each->isChecked());
    QVERIFY(w.CurrentSetup() == setup);
    // The flask it has: only the marks change.
    w.mOptionsFlask250->trigger();
    // One choice in the flask menu brings back the marks of the other options too, because they
    // are redrawn together from the options.
    QCOMPARE(Marks(items), marks);
    QVERIFY(w.CurrentSetup() == setup);
}

// A user's action resets the display once: the lists and inputs that a
// set-up sets and the mode it chooses do not reset it again, nor does the
// flask shown after an option that restarts the simulation.
void TestSetupWindow::oneResetPerAction_data()
{
    // The rows cover the different ways into a display reset: a file, a menu item that restarts
    // the mode, and a list. The paused rows matter because a paused run holds on to the display,
    // which makes a second reset easy to cause.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("paused");    // a run started and paused first
    QTest::addColumn<QString>("action"); // "open", "acids", "bases" or an item's object name
    QTest::newRow("Open set-up in pH") << u"mCalculationPH"_s << false << u"open"_s;
    QTest::newRow("Open set-up during a paused run") << u"mCalculationSimul"_s << true << u"open"_s;
    QTest::newRow("the exercise item") << u"mCalculationSimul"_s << false << u"mOptionsSimulationExercise"_s;
    // The paused run keeps the display until the mode is set up again.
    QTest::newRow("the exercise item during a paused run")
        << u"mCalculationSimul"_s << true << u"mOptionsSimulationExercise"_s;
    QTest::newRow("a direction") << u"mCalculationCurve"_s << false << u"mOptionsTitrationBA"_s;
    QTest::newRow("a source") << u"mCalculationSimul"_s << false << u"mOptionsSimulationUConc"_s;
    QTest::newRow("an acid") << u"mCalculationPH"_s << false << u"acids"_s;
    QTest::newRow("a base") << u"mCalculationCurve"_s << false << u"bases"_s;
}

void TestSetupWindow::oneResetPerAction()
{
    QFETCH(QString, mode);
    QFETCH(bool, paused);
    QFETCH(QString, action);
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Other lists' items and inputs than the window's.
    t.dir.write(u"lesson.acidora"_s, GoodFile("simulation"));
    // Set up through the menu like a user's choice, and finished before the counter is read.
    t.item(mode)->trigger();
    if (paused) {
        // Start, one tick by calling the timer's slot directly, then a click that pauses. The
        // button offering Resume proves that the run is paused and not ended.
        TSetupWindow::nextUnknown(w);
        w.tiTitrationTimer();
        w.btAction->click();
        QCOMPARE(w.ButtonAction(), texts::kResume);
    }
    // Read only now, so that the resets caused by choosing the mode and by the paused run are not
    // counted.
    const int before = w.DisplayResets();
    // A combo box signals a change only when its index really changes, so the two list rows pick
    // an index other than the one the window starts with.
    if (action == u"open"_s)
        t.openSetup(w, t.dir.file(u"lesson.acidora"_s));
    else if (action == u"acids"_s)
        w.cobAcids->setCurrentIndex(3);
    else if (action == u"bases"_s)
        w.cobBases->setCurrentIndex(2);
    else
        t.item(action)->trigger();
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    // Exactly one: 0 would mean that old results stay on show, and 2 or more that the steps inside
    // the action reset the display on their own.
    QCOMPARE(w.DisplayResets() - before, 1);
}

void TestSetupWindow::savedThenOpened_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("flask");
    QTest::addColumn<bool>("mmol");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<int>("acid");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("inputs"); // typed where the mode takes them
    QTest::addColumn<int>("type");           // the file type chosen in the save dialog
    QTest::addColumn<QByteArray>("line");    // a line that the file holds

    // Four values for the four fields in the order volume 1, concentration 1, volume 2,
    // concentration 2. A mode that locks a field leaves its value unused, so the same list serves
    // pH, curve and simulation.
    const QStringList four = {u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s};
    QTest::newRow("pH, everything else as at start-up")
        << QChar(u'.') << u"mCalculationPH"_s << u"mOptionsTitrationAB"_s << u"mOptionsSimulationRandom"_s
        << u"mOptionsFlask250"_s << false << false << 0 << 0 << four << 0 << QByteArray("titrant-volume = 20\n");
    // Typed with a comma, written with a point: "12,5" in the field has to become "flask-volume =
    // 12.5" in the file. A file made in one region can then be opened in another.
    QTest::newRow("pH in a comma region, mMol, 100 ml")
        << QChar(u',') << u"mCalculationPH"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationUConc"_s
        << u"mOptionsFlask100"_s << true << false << 3 << 5 << QStringList{u"12,5"_s, u"0,25"_s, u"3"_s, u"1e-2"_s} << 0
        << QByteArray("flask-volume = 12.5\n");
    QTest::newRow("curve, base by acid, 750 ml")
        << QChar(u'.') << u"mCalculationCurve"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationUVol"_s
        << u"mOptionsFlask750"_s << false << true << 6 << 8 << four << 0 << QByteArray("mode = curve\n");
    QTest::newRow("simulation, random, the same unknown")
        << QChar(u'.') << u"mCalculationSimul"_s << u"mOptionsTitrationAB"_s << u"mOptionsSimulationRandom"_s
        << u"mOptionsFlask500"_s << false << true << 2 << 1 << four << 0 << QByteArray("exercise = yes\n");
    // The file type 1 is the one that saves without a seed, so this row expects "per-start" in the
    // file and cannot compare the two runs at the end.
    QTest::newRow("simulation, random, a new unknown each start")
        << QChar(u',') << u"mCalculationSimul"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationRandom"_s
        << u"mOptionsFlask250"_s << true << true << 4 << 7 << QStringList{u"30"_s, u""_s, u""_s, u"0,2"_s} << 1
        << QByteArray("seed = per-start\n");
    QTest::newRow("simulation, typed concentration")
        << QChar(u',') << u"mCalculationSimul"_s << u"mOptionsTitrationAB"_s << u"mOptionsSimulationUConc"_s
        << u"mOptionsFlask250"_s << false << false << 1 << 2 << QStringList{u"25"_s, u"0,572"_s, u""_s, u"0,1"_s} << 0
        << QByteArray("source = concentration\n");
    QTest::newRow("simulation, typed equivalence volume")
        << QChar(u'.') << u"mCalculationSimul"_s << u"mOptionsTitrationBA"_s << u"mOptionsSimulationUVol"_s
        << u"mOptionsFlask100"_s << false << true << 5 << 3 << QStringList{u"20"_s, u""_s, u"17"_s, u"0.5"_s} << 0
        << QByteArray("source = volume\n");
}

void TestSetupWindow::savedThenOpened()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, mode);
    QFETCH(QString, direction);
    QFETCH(QString, source);
    QFETCH(QString, flask);
    QFETCH(bool, mmol);
    QFETCH(bool, exercise);
    QFETCH(int, acid);
    QFETCH(int, base);
    QFETCH(QStringList, inputs);
    QFETCH(int, type);
    QFETCH(QByteArray, line);
    // Set before the window is made, so that the window works with this decimal sign from the
    // start. The second sign is whichever of point and comma is left.
    chemistry::SetRegional({decimal, decimal == u'.' ? u',' : u'.'});

    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The options come first and the mode last, so the mode is entered with its source, direction
    // and flask already chosen.
    for (const QString &name : {source, direction, flask, mode})
        t.item(name)->trigger();
    if (mmol)
        w.mOptionsMMol->trigger();
    if (exercise)
        w.mOptionsSimulationExercise->trigger();
    // The exercise item toggles, and one trigger switches it on only because the window starts
    // with it off. This check notices when that starting point changes.
    QCOMPARE(w.mOptionsSimulationExercise->isChecked(), exercise);
    // Written straight into the options, with values that differ from the 2 and 3 of GoodFile. The
    // check for "tolerance = 4.5" below shows that they reach the file.
    w.aOptions.Tolerance = 4.5;
    w.aOptions.Tries = 5;
    w.cobAcids->setCurrentIndex(acid);
    w.cobBases->setCurrentIndex(base);
    const std::array<TEdit *, 4> fields{w.edVol1, w.edConc1, w.edVol2, w.edConc2};
    // Types only where the mode takes input. In a random simulation the hidden concentration is
    // locked, and typing there would test nothing a user can do.
    for (int i = 0; i < 4; ++i)
        if (fields[i]->isEnabled() && !fields[i]->isReadOnly())
            t.type(fields[i], inputs[i]);
    const QStringList saved = State(w);

    const QByteArray text = t.save(u"lesson.acidora"_s, type);
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(t.platform.saveDialogs.size(), 1);
    // The choice between a fixed seed and a new draw at each start exists for the random source
    // alone, hence two file types there and one otherwise. It hangs on the source and not on the
    // mode: the first pH row has two as well.
    const bool random = source == u"mOptionsSimulationRandom"_s;
    QCOMPARE(t.platform.saveDialogs[0].types.size(), random ? 2 : 1);
    QVERIFY2(text.contains(line), text.constData());
    QVERIFY(text.contains("tolerance = 4.5\ntries = 5\n"));
    // Saving changes nothing shown, and a fixed seed is the window's from now on.
    QCOMPARE(State(w).mid(0, saved.size() - 2), saved.mid(0, saved.size() - 2));
    // A seed is kept exactly when the source is random and the first file type was chosen. A
    // per-start file or a typed source leaves the window without one.
    QCOMPARE(w.aOptions.Seed.has_value(), random && type == 0);

    // A window opened at another state gets it all back.
    auto other = std::make_unique<TfTitration>();
    other->show();
    // Curve mode and the 750 ml flask put the second window at a state that nearly all rows have
    // to change back, so values that merely happen to agree do not pass as restored.
    other->mCalculationCurve->trigger();
    other->mOptionsFlask750->trigger();
    t.openSetup(*other, t.dir.file(u"lesson.acidora"_s));
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(State(*other), State(w));
    QVERIFY(other->CurrentSetup() == w.CurrentSetup());
    // Equal generators mean that the next draws are equal as well, which the comparison after
    // Start relies on. Without a seed the two generators have no reason to agree.
    if (w.aOptions.Seed)
        QVERIFY(other->rng == w.rng);

    // Both run alike from here (a per-start draw apart).
    if (random && type == 1)
        return;
    // Both windows run the same action, and the results must agree. The two concentrations are
    // compared as numbers too, because a hidden one appears on the screen only as the unknown's
    // sign.
    t.press();
    other->btAction->click();
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(Results(*other), Results(w));
    QCOMPARE(other->rConc1, w.rConc1);
    QCOMPARE(other->rConc2, w.rConc2);
}

void TestSetupWindow::colourSetupSavedThenOpened_data()
{
    // The speed items are locked exactly when an exercise runs without the pH meter. The three
    // rows are that case, an exercise with the meter on, and the meter off without an exercise.
    QTest::addColumn<int>("indicator"); // of chemistry::kIndicators
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<bool>("phMeter");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("speedLocked");
    // The three keys stand in one string, so the test also fixes their order in the file and that
    // nothing comes between them.
    QTest::newRow("an exercise by colour: phenolphthalein, x10, no pH meter")
        << 1 << 10 << true << false << QByteArray("indicator = phenolphthalein\nspeed = 10\nph-meter = off\n") << true;
    QTest::newRow("an exercise with the pH meter: methyl orange, x2")
        << 3 << 2 << true << true << QByteArray("indicator = methyl-orange\nspeed = 2\nph-meter = on\n") << false;
    QTest::newRow("no exercise, the pH meter off: the speed stays free")
        << 0 << 1 << false << false << QByteArray("indicator = none\nspeed = 1\nph-meter = off\n") << false;
}

void TestSetupWindow::colourSetupSavedThenOpened()
{
    QFETCH(int, indicator);
    QFETCH(int, speed);
    QFETCH(bool, exercise);
    QFETCH(bool, phMeter);
    QFETCH(QByteArray, lines);
    QFETCH(bool, speedLocked);
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The order counts: switching the pH meter off in an exercise locks the speed items, and a
    // disabled action ignores trigger(). The speed therefore has to be chosen before that.
    w.mCalculationSimul->trigger();
    w.mOptionsIndicatorItems[indicator]->trigger();
    t.item(u"mOptionsSimulationSpeed%1"_s.arg(speed))->trigger();
    if (exercise)
        w.mOptionsSimulationExercise->trigger();
    // The pH meter's item can be used only while there is an exercise.
    QCOMPARE(w.mOptionsSimulationPHMeter->isEnabled(), exercise);
    // Called directly and not through the menu, because in the row without an exercise the item is
    // disabled and a trigger would do nothing.
    if (!phMeter)
        w.SetPHMeter(false);
    t.typeAll(u"25"_s, QString(), QString(), u"0.1"_s);
    const QByteArray text = t.save(u"colour.acidora"_s);
    QVERIFY2(text.contains(lines), text.constData());

    // A window elsewhere in every one of the three gets them back, with the speed items locked or free.
    auto other = std::make_unique<TfTitration>();
    other->show();
    // Same order as above: the speed first, then the exercise, then the pH meter off. The two
    // checks that follow confirm that the speed items really are locked, so that opening the file
    // has a lock to undo.
    other->mOptionsIndicatorItems[5]->trigger();
    other->mOptionsSimulationSpeed5->trigger();
    other->mOptionsSimulationExercise->trigger();
    other->mOptionsSimulationPHMeter->trigger();
    QCOMPARE(other->mOptionsSimulationPHMeter->isChecked(), false);
    QVERIFY(!other->mOptionsSimulationSpeed1->isEnabled());
    t.openSetup(*other, t.dir.file(u"colour.acidora"_s));
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(State(*other), State(w));
    QCOMPARE(other->Indicator(), chemistry::kIndicators[indicator]);
    QCOMPARE(other->SimulationSpeed(), speed);
    QCOMPARE(other->mOptionsSimulationPHMeter->isChecked(), phMeter);
    for (QAction *item : {other->mOptionsSimulationSpeed1, other->mOptionsSimulationSpeed2,
                          other->mOptionsSimulationSpeed5, other->mOptionsSimulationSpeed10})
        QCOMPARE(item->isEnabled(), !speedLocked);
    // Locked, a click on another speed changes nothing.
    other->mOptionsSimulationSpeed5->trigger();
    // 5 is a speed that no row uses, so a click that takes effect is seen in each of them. In the
    // locked row the speed has to stay at 10.
    QCOMPARE(other->SimulationSpeed(), speedLocked ? speed : 5);
}

void TestSetupWindow::olderFileGetsTheDefaults()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Indicator, speed and pH meter are all moved off their defaults, and the speeds are locked.
    // If opening merely skipped the keys that the file lacks, these values would survive and the
    // checks below would fail.
    w.mOptionsIndicatorItems[5]->trigger();
    w.mOptionsSimulationSpeed10->trigger();
    w.mOptionsSimulationExercise->trigger();
    w.mOptionsSimulationPHMeter->trigger();
    QVERIFY(!w.mOptionsSimulationSpeed1->isEnabled());
    t.dir.write(u"older.acidora"_s, GoodFile());
    t.openSetup(w, t.dir.file(u"older.acidora"_s));
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(w.Indicator(), chemistry::TIndicator::None);
    QVERIFY(w.mOptionsIndicatorItems[0]->isChecked());
    QCOMPARE(w.SimulationSpeed(), 1);
    // Normal speed is one tick in 100 ms. The interval is checked beside the speed because the
    // timer has to be set as well as the option.
    QCOMPARE(w.tiTitration->interval(), 100);
    QVERIFY(w.mOptionsSimulationPHMeter->isChecked());
    QVERIFY(!w.mOptionsSimulationPHMeter->isEnabled()); // the file has no exercise
    // The pH meter is back on, so the lock on the speeds has to be gone, although the older file
    // mentions neither.
    QVERIFY(w.mOptionsSimulationSpeed10->isEnabled());
}

void TestSetupWindow::hiddenInputNotInTheFile()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // With a typed concentration, the value in the flask is the answer that the student has to
    // find, so it must not be readable in the file.
    w.mOptionsSimulationUConc->trigger();
    w.mCalculationSimul->trigger();
    t.typeAll(u"25"_s, u"0.5724"_s, QString(), u"0.1"_s);
    const QByteArray text = t.save(u"hidden.acidora"_s);
    QVERIFY(!text.isEmpty());
    // Searches for the bare digits, so that the value is caught in whatever notation and under
    // whatever key it might appear.
    QVERIFY2(!text.contains("5724"), text.constData());
    QVERIFY(text.contains("flask-concentration = encoded:"));
    // The flask volume is shown to the student anyway and is written in plain text; only the
    // hidden input is encoded.
    QVERIFY(text.contains("flask-volume = 25\n"));
}

void TestSetupWindow::badFileLeavesTheWindowAsItWas_data()
{
    // A row either gives the bytes of a file, with -1 as the kind, or leaves them empty and names
    // an odd kind of file to create. The message is compared from its start, so a row may stop
    // before a long list ends.
    QTest::addColumn<QByteArray>("content"); // null: an odd file in its place
    QTest::addColumn<int>("odd");
    QTest::addColumn<QString>("message"); // after the file's name

    // The rows below change this good file in one place, so the error they expect has one possible
    // cause. The line numbers in the messages follow from its 16 lines.
    const QByteArray good = GoodFile();
    const QByteArray none;
    QTest::newRow("not a set-up: a saved curve")
        << QByteArray("Volume (ml);pH\n0;1\n") << -1 << u", line 1: not an Acidora set-up"_s;
    QTest::newRow("a newer format") << QByteArray(good).replace("acidora-setup = 1", "acidora-setup = 3") << -1
                                    << u", line 1, key \"acidora-setup\": set-up format 3 is newer"_s;
    QTest::newRow("an unknown acid") << QByteArray(good).replace("HNO3", "H3PO4") << -1
                                     << u", line 4, key \"acid\": \"H3PO4\" is not in the list (HCl, HBr, HI, H2SO4, "
                                        u"HNO3, HClO4, H2SeO4, CH3COOH, HCOOH, C6H5COOH, HF, HClO)"_s;
    // The lists' separator is no item.
    QTest::newRow("an empty acid") << QByteArray(good).replace("HNO3", "") << -1
                                   << u", line 4, key \"acid\": \"\" is not in the list (HCl, HBr, HI, H2SO4, "
                                      u"HNO3, HClO4, H2SeO4, CH3COOH, HCOOH, C6H5COOH, HF, HClO)"_s;
    QTest::newRow("a value out of range") << QByteArray(good).replace("tries = 3", "tries = 0") << -1
                                          << u", line 16, key \"tries\": \"0\" is not allowed"_s;
    // No line number here: a key that is absent has no line to point to.
    QTest::newRow("a missing key") << QByteArray(good).replace("amounts = mol\n", "") << -1
                                   << u": the key \"amounts\" is missing"_s;
    QTest::newRow("an unknown indicator after a good one")
        << (good + "speed = 10\nindicator = congo-red\n") << -1
        << u", line 18, key \"indicator\": \"congo-red\" is not in the list (none, phenolphthalein, "_s;
    QTest::newRow("a speed out of range")
        << (good + "indicator = litmus\nspeed = 3\n") << -1 << u", line 18, key \"speed\": \"3\" is not allowed"_s;
    QTest::newRow("the pH meter neither on nor off")
        << (good + "ph-meter = no\n") << -1 << u", line 17, key \"ph-meter\": \"no\" is not allowed"_s;
    QTest::newRow("a folder") << none << int(TOddKind::Folder) << u" is not a regular file"_s;
    // One byte over the limit: the largest file allowed has 65536 bytes and the one made here
    // 65537.
    QTest::newRow("too large") << none << int(TOddKind::Sized) << u" is too large: 65537 bytes, at most 65536"_s;
}

void TestSetupWindow::badFileLeavesTheWindowAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(int, odd);
    QFETCH(QString, message);
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Away from the start-up state in every key.
    w.mOptionsTitrationBA->trigger();
    w.mOptionsSimulationUVol->trigger();
    w.mOptionsFlask500->trigger();
    w.mOptionsMMol->trigger();
    w.mCalculationCurve->trigger();
    w.cobAcids->setCurrentIndex(2);
    t.typeAll(u"30"_s, u"0.2"_s, QString(), u"0.3"_s);
    const QStringList before = State(w);
    // A copy of the generator's whole state. A refused file that had already reseeded it, or drawn
    // from it, would change the next unknown without anything to see on the screen.
    const std::mt19937 rng = w.rng;

    const QString name = t.dir.file(u"bad.acidora"_s);
    // Declared outside the branch so that the object still exists while the window tries to open
    // the file.
    std::unique_ptr<TOddFile> oddFile;
    if (odd >= 0)
        oddFile = std::make_unique<TOddFile>(name, TOddKind(odd), simulation::kMaxSetupFileSize + 1);
    else
        t.dir.write(u"bad.acidora"_s, content);
    t.openSetup(w, name);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Error);
    // The message has to begin with the full file name and go on with the reason. What follows
    // after that is left open.
    QVERIFY2(t.platform.boxes[0].text.startsWith(name + message), qPrintable(t.platform.boxes[0].text));
    QCOMPARE(State(w), before);
    QVERIFY(w.rng == rng);
}

void TestSetupWindow::saveRefusesAnInputThatIsNoNumber()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Set as a whole text rather than typed, which gets a letter into the field whatever the field
    // does with keystrokes.
    w.edVol1->setText(u"2x5"_s);
    t.save(u"never.acidora"_s);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, u"\"2x5\" is an invalid float"_s);
    // The inputs are read before a name is asked for, so a user does not choose a file only to be
    // refused afterwards.
    QVERIFY(t.platform.saveDialogs.isEmpty());
    QVERIFY(!QFile::exists(t.dir.file(u"never.acidora"_s)));
}

void TestSetupWindow::saveRefusesWhatOpenRefuses_data()
{
    // The same number can be allowed in one mode and refused in another: a titrant volume of 0 is
    // fine for a pH calculation, while an equivalence volume of 0 in a simulation is not.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("inputs"); // typed where the mode takes them
    QTest::addColumn<QString>("box");        // empty: saved
    // Begins with the closing quotation mark, because each row ends with the refused text and has
    // this added: "holds \"-5" becomes "holds \"-5\", and may hold only ...".
    const QString above = u"\", and may hold only a number above 0 and at most 1e+15, or nothing."_s;
    QTest::newRow("a negative volume in the flask")
        << u"mCalculationPH"_s << u"mOptionsSimulationRandom"_s << QStringList{u"-5"_s, u"0.1"_s, u"20"_s, u"0.1"_s}
        << u"The set-up is not saved: the field \"Acid volume, ml\" holds \"-5"_s + above;
    QTest::newRow("no solution in the flask")
        << u"mCalculationCurve"_s << u"mOptionsSimulationRandom"_s << QStringList{u"0"_s, u"0.1"_s, u""_s, u"0.1"_s}
        << u"The set-up is not saved: the field \"Acid volume, ml\" holds \"0"_s + above;
    QTest::newRow("a titrant concentration too large")
        << u"mCalculationPH"_s << u"mOptionsSimulationRandom"_s << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u"2e15"_s}
        << u"The set-up is not saved: the field \"Base concentration, M\" holds \"2e15"_s + above;
    QTest::newRow("no titrant in a pH calculation is saved")
        << u"mCalculationPH"_s << u"mOptionsSimulationRandom"_s << QStringList{u"25"_s, u"0.1"_s, u"0"_s, u"0.1"_s}
        << QString();
    QTest::newRow("an equivalence volume of 0")
        << u"mCalculationSimul"_s << u"mOptionsSimulationUVol"_s << QStringList{u"25"_s, u""_s, u"0"_s, u"0.1"_s}
        << u"The set-up is not saved: the field \"Base equivalence point volume, ml\" holds \"0"_s + above;
    // Empty fields are allowed: a teacher can save a set-up whose inputs the student is to fill
    // in.
    QTest::newRow("nothing typed is saved") << u"mCalculationSimul"_s << u"mOptionsSimulationUVol"_s
                                            << QStringList{u""_s, u""_s, u""_s, u""_s} << QString();
}

// Save set-up holds the inputs against the limits that Open set-up holds them to.
void TestSetupWindow::saveRefusesWhatOpenRefuses()
{
    QFETCH(QString, mode);
    QFETCH(QString, source);
    QFETCH(QStringList, inputs);
    QFETCH(QString, box);
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.item(source)->trigger();
    t.item(mode)->trigger();
    const std::array<TEdit *, 4> fields{w.edVol1, w.edConc1, w.edVol2, w.edConc2};
    // Fills only the fields that the mode takes, so the refusal comes from an input that a user
    // could have entered.
    for (int i = 0; i < 4; ++i)
        if (fields[i]->isEnabled() && !fields[i]->isReadOnly())
            fields[i]->setText(inputs[i]);
    const QByteArray text = t.save(u"limits.acidora"_s);
    // A saved set-up must also open without a message. Together with the refusing rows this shows
    // that the two sides agree on the limits, including for blanks and for a titrant volume of 0.
    if (box.isEmpty()) {
        QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
        // It opens again.
        t.openSetup(w, t.dir.file(u"limits.acidora"_s));
        QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
        QVERIFY(!text.isEmpty());
        return;
    }
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, box);
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Error);
    // Refused before the dialog: no name was asked for, and nothing was written.
    QVERIFY(t.platform.saveDialogs.isEmpty());
    QVERIFY(text.isEmpty());
}

// Saved through a link to a regular file, the file gets the set-up and the link stays.
void TestSetupWindow::saveThroughALink()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    t.dir.write(u"kept.acidora"_s, "earlier\n");
    // The first name is the existing file and the second the link to it. The save below goes to
    // the link's name.
    QVERIFY(QFile::link(t.dir.file(u"kept.acidora"_s), t.dir.file(u"lesson.acidora"_s)));
    const QByteArray text = t.save(u"lesson.acidora"_s);
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QVERIFY(text.startsWith("acidora-setup = 1\nmode = curve\n"));
    // A save that put a new file in the place of the name would remove the link and leave
    // "earlier" in the file behind it. So the link's target is checked here and the content of
    // that file after it.
    QCOMPARE(QFileInfo(t.dir.file(u"lesson.acidora"_s)).symLinkTarget(), t.dir.file(u"kept.acidora"_s));
    QFile kept(t.dir.file(u"kept.acidora"_s));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), text);
}

void TestSetupWindow::exerciseThatCannotStopAtTheEquivalence_data()
{
    // The test uses a 100 ml flask with 25 ml in it, which leaves room for 75 ml of titrant. 12.5
    // lies between two whole millilitres and 76 goes beyond the room, so both are warned about; 13
    // and 75 can be reached. Without the pH meter there is no warning, since the student does the
    // stopping.
    QTest::addColumn<QByteArray>("volume"); // the equivalence volume typed
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<bool>("phMeter");
    QTest::addColumn<bool>("warned");    // at Save set-up and at Start
    QTest::addColumn<QString>("answer"); // where the answer is asked for: "equivalence", "full", "" for never
    QTest::newRow("12.5 ml, an exercise with the pH meter") << QByteArray("12.5") << true << true << true << u"full"_s;
    QTest::newRow("12.5 ml, no exercise: as designed") << QByteArray("12.5") << false << true << false << QString();
    QTest::newRow("12.5 ml, an exercise by colour: the student pauses")
        << QByteArray("12.5") << true << false << false << u"full"_s;
    QTest::newRow("13 ml: the run stops there") << QByteArray("13") << true << true << false << u"equivalence"_s;
    QTest::newRow("76 ml: beyond the flask") << QByteArray("76") << true << true << true << u"full"_s;
    QTest::newRow("75 ml: at the brim") << QByteArray("75") << true << true << false << u"equivalence"_s;
}

// The run stops only on a whole millilitre: an exercise whose typed
// equivalence volume lies between two asks for the answer at the full flask,
// and Save set-up and Start say so beforehand; the designed run ends there.
void TestSetupWindow::exerciseThatCannotStopAtTheEquivalence()
{
    QFETCH(QByteArray, volume);
    QFETCH(bool, exercise);
    QFETCH(bool, phMeter);
    QFETCH(bool, warned);
    QFETCH(QString, answer);
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Turns the good file into one with a typed equivalence volume and the smaller flask. The
    // replacements search for exact text, so a change in the wording of GoodFile would make them
    // do nothing.
    QByteArray file = GoodFile().replace("source = random", "source = volume").replace("flask = 250", "flask = 100");
    // The volume is the hidden input here, so it goes into the file in encoded form. The check
    // after opening shows that the field gets the plain number back.
    file.replace("titrant-volume = ",
                 "titrant-volume = " + simulation::EncodeHidden(QString::fromLatin1(volume)).toLatin1());
    file.replace("exercise = no", exercise ? "exercise = yes" : "exercise = no");
    file += phMeter ? "ph-meter = on\n" : "ph-meter = off\n";
    t.dir.write(u"typed.acidora"_s, file);
    t.openSetup(w, t.dir.file(u"typed.acidora"_s));
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QCOMPARE(w.edVol2->text(), QString::fromLatin1(volume));

    const QString warning = u"This run cannot stop at the equivalence point: a run stops only on a whole millilitre of "
                            u"titrant, and the equivalence volume lies between two, or beyond what the flask holds. "
                            u"The run goes on until the flask is full, and the answer is asked for then."_s;
    // Saving warns before the dialog, and saves.
    const QByteArray saved = t.save(u"saved.acidora"_s);
    QCOMPARE(t.platform.boxes.size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(t.platform.boxes[0].text, warning);
        QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Warning);
    }
    QCOMPARE(t.platform.saveDialogs.size(), 1);
    QVERIFY(!saved.isEmpty());
    // Cleared so that the counts below concern Start and the run alone.
    t.platform.boxes.clear();

    w.btAction->click();
    QCOMPARE(t.platform.boxes.size(), warned ? 1 : 0);
    if (warned)
        QCOMPARE(t.platform.boxes[0].text, warning);
    // The warning at Start is no refusal either; the run begins all the same.
    QVERIFY(w.tiTitration->isActive());
    // The task promises no equivalence point that the run cannot reach.
    if (exercise && phMeter)
        QCOMPARE(w.edDetails->toPlainText().split(u'\n').value(1),
                 warned ? u"The amounts stay hidden; you answer when the flask is full."_s
                        : u"The amounts stay hidden; you answer at the equivalence point."_s);
    // True as well for the row without an exercise, whose expected answer is empty: that run also
    // ends at the full flask, only with no question.
    const bool full = answer != u"equivalence"_s;
    QVERIFY(t.runToEnd(2000) > 0);
    const double titrant = w.rVol2;
    if (full) {
        // At the full flask the end message is the last box. It is the second one where Start had
        // warned and the first one otherwise.
        QCOMPARE(t.platform.boxes.size(), warned ? 2 : 1);
        QCOMPARE(t.platform.boxes.last().text, u"Flask full - Simulation terminated!"_s);
        QVERIFY(titrant > 75);
    } else {
        QCOMPARE(t.platform.boxes.size(), 0);
        // The run stops at the equivalence volume itself, at 13 or 75 ml, and without a message.
        QCOMPARE(titrant, volume.toDouble());
    }
    QCOMPARE(w.Exercise().AnswerOpen(), !answer.isEmpty());
    if (answer.isEmpty()) {
        // The designed end: the "?" stays, the button offers Start.
        QCOMPARE(w.ButtonAction(), texts::kStart);
        QCOMPARE(w.edConc1->text(), texts::kUnknown);
        return;
    }
    QCOMPARE(w.ButtonAction(), texts::kCheck);
    // The answer is checked as at the equivalence point.
    t.type(w.edConc1, chemistry::FormatReal(w.rConc1, -1));
    w.btAction->click();
    QCOMPARE(w.ButtonAction(), texts::kStart);
    // A revealed verdict comes in a message of its own.
    QVERIFY(t.platform.boxes.last().text.startsWith(u"Right"_s));
}

void TestSetupWindow::openingStopsARun()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The run is left going, and the ticks below are called directly, so the test does not wait
    // for the timer.
    TSetupWindow::nextUnknown(w);
    for (int i = 0; i < 30; ++i)
        w.tiTitrationTimer();
    QVERIFY(w.tiTitration->isActive());
    // A file for another mode, so that opening has to stop the run and change the mode in one go.
    t.dir.write(u"ph.acidora"_s, GoodFile("ph"));
    t.openSetup(w, t.dir.file(u"ph.acidora"_s));
    QVERIFY(!w.tiTitration->isActive());
    QVERIFY(!w.shDrop->Visible());
    QCOMPARE(w.sCalculation, texts::kPH);
    QCOMPARE(w.btAction->text(), u"pH"_s);
    QCOMPARE(w.cobAcids->currentText(), u"HNO\u2083"_s);
    QCOMPARE(w.edVol1->text(), u"25"_s);
    // The concentration is blank in the file, so the unknown's sign from the simulation has to
    // disappear as well.
    QCOMPARE(w.edConc1->text(), QString());
    // Just the 25 ml from the file: the titrant added by the stopped run is gone from the flask.
    QVERIFY(t.flaskShows(25, w.iLiquidColour));
    for (const QString &shown : Results(w))
        QVERIFY(shown.isEmpty());
}

// Paused, the designed mode change keeps the inputs; a set-up replaces them
// all, and what a student had typed there is no number to complain about.
void TestSetupWindow::openingEndsAPausedRun()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    TSetupWindow::nextUnknown(w);
    w.tiTitrationTimer();
    w.btAction->click();
    QCOMPARE(w.ButtonAction(), texts::kResume);
    // Blanks are no number, and reading these fields would bring up an error box. Opening must
    // replace them without reading them first.
    for (TEdit *input : {w.edVol1, w.edVol2})
        input->setText(u"   "_s);
    // One of the inputs has the focus, as if the student were still typing when the file is
    // opened.
    w.edVol1->setFocus();
    t.dir.write(u"sim.acidora"_s, GoodFile("simulation"));
    t.openSetup(w, t.dir.file(u"sim.acidora"_s));
    QVERIFY2(t.platform.boxes.isEmpty(), qPrintable(t.platform.boxes.value(0).text));
    QVERIFY(!w.tiTitration->isActive());
    QVERIFY(!w.shDrop->Visible());
    QCOMPARE(w.ButtonAction(), texts::kStart);
    QCOMPARE(w.edVol1->text(), u"25"_s);
    // The new set-up draws its concentration at random and hides it, so the field shows the
    // unknown's sign again and the button offers Start.
    QCOMPARE(w.edConc1->text(), texts::kUnknown);
    QCOMPARE(w.edVol2->text(), QString());
    QCOMPARE(w.edConc2->text(), u"0.1"_s);
    QVERIFY(t.flaskShows(25, w.iLiquidColour));
}

void TestSetupWindow::fixedSeedSameUnknownInTwoWindows()
{
    TSetupWindow t;
    QVERIFY(t.open());
    t.dir.write(u"class.acidora"_s, GoodFile("simulation", "12345"));
    const QString name = t.dir.file(u"class.acidora"_s);
    // One window draws other unknowns first; opening the set-up brings its draw back.
    TSetupWindow::nextUnknown(*t.w);
    t.openSetup(*t.w, name);
    // Made but not shown; opening a set-up and drawing an unknown do not need a visible window.
    auto other = std::make_unique<TfTitration>();
    t.openSetup(*other, name);
    QVERIFY(t.platform.boxes.isEmpty());
    const double first = TSetupWindow::nextUnknown(*t.w);
    QCOMPARE(TSetupWindow::nextUnknown(*other), first);
    // The core's draw with that seed, for the same solution.
    std::mt19937 rng(12345);
    const double factor = simulation::ValenceFactor(u"HNO3"_s, u"KOH"_s);
    QCOMPARE(simulation::DrawHiddenConcentration({25, 0, 0, 0.1}, true, factor, 250, rng).Concentration, first);
    // Opened again, the first unknown comes again.
    t.openSetup(*other, name);
    QCOMPARE(TSetupWindow::nextUnknown(*other), first);
}

void TestSetupWindow::perStartDifferentUnknowns()
{
    TSetupWindow t;
    QVERIFY(t.open());
    t.dir.write(u"each.acidora"_s, GoodFile("simulation", "per-start"));
    const QString name = t.dir.file(u"each.acidora"_s);
    auto other = std::make_unique<TfTitration>();
    // Windows made in the same millisecond start with the same generator; the set-up reseeds both apart.
    other->rng = t.w->rng;
    t.openSetup(*t.w, name);
    t.openSetup(*other, name);
    QVERIFY(t.platform.boxes.isEmpty());
    QVERIFY(!t.w->aOptions.Seed && !other->aOptions.Seed);
    QVERIFY(!(other->rng == t.w->rng));
    // Five draws in a row differ somewhere (one draw alone may meet by chance).
    QList<double> mine;
    QList<double> theirs;
    // The whole lists are compared, so a single pair of equal draws does not fail the test.
    for (int i = 0; i < 5; ++i) {
        mine << TSetupWindow::nextUnknown(*t.w);
        theirs << TSetupWindow::nextUnknown(*other);
    }
    QVERIFY(mine != theirs);
}

namespace {

// The seed a saved set-up carries; none for a new unknown at every start.
std::optional<std::uint32_t> SavedSeed(const QByteArray &text)
{
    // Reads the text with the program's own parser, given just the substances that these tests
    // use. A text that cannot be read gives no seed either, the same result as a per-start file.
    const simulation::TSetupRead read =
        simulation::ParseSetup(text, u"saved.acidora"_s, {u"HNO3"_s}, {u"KOH"_s, u"NaOH"_s});
    return read.Setup ? read.Setup->Seed : std::nullopt;
}

} // namespace

void TestSetupWindow::eachSaveDrawsItsOwnSeed()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.dir.write(u"lesson.acidora"_s, GoodFile("simulation", "12345"));
    t.openSetup(w, t.dir.file(u"lesson.acidora"_s));
    QVERIFY(t.platform.boxes.isEmpty());
    // Opened and saved unchanged, even twice: the same unknown as the file.
    QCOMPARE(SavedSeed(t.save(u"again.acidora"_s)), std::optional<std::uint32_t>(12345));
    QCOMPARE(SavedSeed(t.save(u"once more.acidora"_s)), std::optional<std::uint32_t>(12345));
    // Changed, each save is a lesson of its own.
    w.edVol1->setText(u"30"_s);
    const std::optional<std::uint32_t> first = SavedSeed(t.save(u"first.acidora"_s));
    const std::optional<std::uint32_t> second = SavedSeed(t.save(u"second.acidora"_s));
    QVERIFY(first && second);
    QVERIFY(*first != 12345 && *second != *first);
    // A file saved for a new unknown at every start has none.
    QCOMPARE(SavedSeed(t.save(u"each.acidora"_s, 1)), std::nullopt);
    // Changed back to the file's own, it is saved as it was opened.
    t.openSetup(w, t.dir.file(u"lesson.acidora"_s));
    // There and back again: what counts is whether the contents equal those of the opened file,
    // not whether a field was touched in between.
    w.edVol1->setText(u"30"_s);
    w.edVol1->setText(u"25"_s);
    QCOMPARE(SavedSeed(t.save(u"back.acidora"_s)), std::optional<std::uint32_t>(12345));
    // A file with a new unknown at every start, saved with a fixed one, draws it.
    t.dir.write(u"per-start.acidora"_s, GoodFile("simulation", "per-start"));
    t.openSetup(w, t.dir.file(u"per-start.acidora"_s));
    // The per-start file has no seed to keep, so saving it with the first file type has to draw
    // one.
    const std::optional<std::uint32_t> drawn = SavedSeed(t.save(u"fixed.acidora"_s));
    QVERIFY(drawn && *drawn != *second);
}

// The keys the window has no item for pass through it: a file of a class
// set opened and saved again is the same file, and the window's title and
// Copy results say whose it is while it is open.
void TestSetupWindow::classSetFileKeepsItsKeysAndNamesItsStudent()
{
    TSetupWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Parsed with the window's own lists of acids and bases, so the result can be compared with
    // the window's set-up as a whole.
    simulation::TSetupRead read =
        simulation::ParseSetup(GoodFile("simulation", "777"), u"lesson.acidora"_s, w.aAcids, w.aBases);
    QVERIFY(read.Setup);
    TSetup student = *read.Setup;
    // The five fields set here have no item in the window, and each gets a value other than the
    // one that a plain file leads to. A field lost on the way would show in the comparison below.
    student.ShowAnswer = false;
    student.Reveal = simulation::TReveal::Never;
    student.Locked = true;
    student.ClassCode = u"K7RD"_s;
    student.Student = u"Anna"_s;
    const QByteArray file = simulation::WriteSetup(student);
    t.dir.write(u"lesson-Anna.acidora"_s, file);
    t.openSetup(w, t.dir.file(u"lesson-Anna.acidora"_s));
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(w.CurrentSetup(), student);
    QCOMPARE(w.windowTitle(), u"Acid-base titrations \u2014 K7RD, Anna"_s);
    // Byte for byte the same file, which includes the seed 777: nothing was changed, so no new one
    // is drawn.
    QCOMPARE(t.save(u"saved.acidora"_s), file);
    const QString copied = curve::ResultsText(w.ShownReport());
    QVERIFY2(copied.contains(u"\nClass code\tK7RD\nStudent\tAnna\n"_s), qPrintable(copied));
    // Another set-up replaces them.
    t.openSetup(w, t.dir.file(u"saved.acidora"_s));
    QCOMPARE(w.windowTitle(), u"Acid-base titrations \u2014 K7RD, Anna"_s);
    t.dir.write(u"plain.acidora"_s, GoodFile());
    t.openSetup(w, t.dir.file(u"plain.acidora"_s));
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(w.windowTitle(), u"Acid-base titrations"_s);
    QVERIFY(!curve::ResultsText(w.ShownReport()).contains(u"K7RD"_s));
    const TSetup plain = w.CurrentSetup();
    // A file without these keys brings the defaults back: the answer shown, revealed after the
    // last try, and not locked. Nothing of the student's file may linger.
    QVERIFY(plain.ShowAnswer && plain.Reveal == simulation::TReveal::AfterLastTry && !plain.Locked);
    QVERIFY(plain.ClassCode.isEmpty() && plain.Student.isEmpty());
}

void TestSetupWindow::atStartUp_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("box");  // the box's text after the file's name; empty: none
    QTest::addColumn<QString>("mode"); // the mode of the window that opens
    // The bad file asks for curve mode too, but its window has to open in pH, the mode without a
    // set-up. So none of a refused file is used.
    QTest::newRow("a good set-up") << GoodFile("curve") << QString() << texts::kCurve;
    QTest::newRow("a bad one") << GoodFile("curve").replace("acid = HNO3", "acid = HNO2") << u", line 4, key \"acid\""_s
                               << texts::kPH;
}

void TestSetupWindow::atStartUp()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, box);
    QFETCH(QString, mode);
    // Built without the window fixture, because RunAcidora makes the window itself. The platform
    // object has to exist before that call in order to record the box.
    TRecordingPlatform platform;
    const TDataDir dir;
    dir.write(u"start.acidora"_s, content);
    bool windowShownAtTheBox = false;
    // Runs while a box is open and notes whether a main window was visible at that moment. The
    // value is only ever raised, so a later box cannot clear it.
    platform.whileOpen = [&windowShownAtTheBox] {
        for (QWidget *top : QApplication::topLevelWidgets())
            windowShownAtTheBox = windowShownAtTheBox || (qobject_cast<TfTitration *>(top) && top->isVisible());
    };
    QStringList shown;
    QTimer closer;
    closer.setSingleShot(true);
    // The state has to be taken inside the event loop, because the window no longer exists once
    // RunAcidora has returned. Closing the windows then ends the loop and lets the test go on.
    connect(&closer, &QTimer::timeout, qApp, [&shown] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<TfTitration *>(top); window && window->isVisible())
                shown = State(*window);
        QApplication::closeAllWindows();
    });
    // With a delay of 0 the timer fires as soon as an event loop runs, so it can be started before
    // the call that blocks.
    closer.start(0);
    // The exit code is 0 for the bad file too: the program reports it and carries on with a usable
    // window.
    QCOMPARE(RunAcidora(std::nullopt, dir.file(u"start.acidora"_s)), 0);
    // Stays empty if no visible window was found when the timer fired, so this proves that the
    // window really opened.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.value(0), u"mode="_s + mode);
    if (box.isEmpty()) {
        QVERIFY(platform.boxes.isEmpty());
        QVERIFY(shown.contains(u"acid=HNO\u2083"_s));
        QVERIFY(shown.contains(u"edConc2=0.1"_s));
    } else {
        QCOMPARE(platform.boxes.size(), 1);
        QVERIFY2(platform.boxes[0].text.startsWith(dir.file(u"start.acidora"_s) + box),
                 qPrintable(platform.boxes[0].text));
        // The message has to come before the window is shown, not on top of it.
        QVERIFY(!windowShownAtTheBox);
    }
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc file has
// to be included after it.
QTEST_MAIN(TestSetupWindow)
#include "tst_setupwindow.moc"

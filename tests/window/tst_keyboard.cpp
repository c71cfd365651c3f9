// The window by keyboard alone: Enter on the action button, Alt keys for the
// menus and the acid and base lists, and the help page's list of keys.
#include "app/editfield.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Shared by the tests below: each makes its own local object, calls open() before anything else
// and then works on the window through w. The helpers add the typing of titration inputs and the
// sending of keys to pop-ups and with Alt.
struct TKeyWindow : TWindowTest
{
    // The curve and simulation inputs of 25 ml of 0.1 M HCl by 0.1 M NaOH.
    void typeTitration()
    {
        // Unlike typeAll in the pH tests, this leaves edVol2 alone. edConc1 is typed into only if
        // the current mode leaves it writable, so the mode must be chosen before this is called.
        type(w->edVol1, u"25"_s);
        if (!w->edConc1->isReadOnly())
            type(w->edConc1, u"0.1"_s);
        type(w->edConc2, u"0.1"_s);
    }
    // Keys go where the window system sends them: to the open pop-up's focus.
    static void keyToPopup(Qt::Key key)
    {
        // Looked up anew for each key, since the key before may have closed one pop-up and opened
        // another. A failed check here marks the test as failed but returns from this helper only.
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        // A list's pop-up is a container whose view has the focus, so the key must go to that
        // view. A menu without a focused child takes the key itself.
        QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, key);
    }
    static void keysToPopup(const QList<int> &keys)
    {
        // The keys are sent one after another without waiting. One that closes the pop-up must
        // therefore come last, or the next key finds no pop-up and the check in keyToPopup fails.
        for (int key : keys)
            keyToPopup(Qt::Key(key));
    }
    // keyClick sends the press and release of Alt around the letter, as a user's hand would, so
    // the menu bar sees Alt too and not just a letter with a modifier.
    static void altKey(QWidget *focused, Qt::Key key) { QTest::keyClick(focused, key, Qt::AltModifier); }
    QMenu *menuOf(const QString &name) const { return w->findChild<QMenu *>(name); }
};

} // namespace

// Qt Test runs a slot once for each row that its _data twin adds, and once if it has no twin. The
// tests open separate windows, so they do not depend on their order; what they share is the
// separators set at the start and the state of the application object.
class TestKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. The separators are fixed here because the tests type numbers
    // such as 0.1 and compare texts such as 1.95.
    void initTestCase() { chemistry::SetRegional({u'.', u','}); }
    void enterPressesButton_data();
    void enterPressesButton();
    void enterInAFieldEndsEditingOnly();
    void altKeysOpenMenus_data();
    void altKeysOpenMenus();
    void menuChosenByKeys_data();
    void menuChosenByKeys();
    void altAloneOpensNothing();
    void altAloneEndsNoEditing();
    void altAloneLeavesTheFieldAsItWas_data();
    void altAloneLeavesTheFieldAsItWas();
    void altKeysAfterARealErrorBox_data();
    void altKeysAfterARealErrorBox();
    void listChosenByKeys_data();
    void listChosenByKeys();
    void altAEndsEditingAsAClickDoes();
    void tabOrderUnchanged_data();
    void tabOrderUnchanged();
    void helpListsEveryKey();
};

// The column "mode" picks the calculation, "before" is the button caption to reach by clicks
// before the key is sent, and "after" is the caption expected then. An empty "after" means that
// the key must not press the button.
void TestKeyboard::enterPressesButton_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<QString>("after");
    // Qt Test wants the streamed type to be the type of the column. The columns are int, so the
    // enum values are turned into int here and by int() in the rows.
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("pH, Return") << u"pH"_s << u"pH"_s << int(Qt::Key_Return) << none << false << u"pH"_s;
    QTest::newRow("pH, keypad Enter") << u"pH"_s << u"pH"_s << int(Qt::Key_Enter) << keypad << false << u"pH"_s;
    QTest::newRow("pH, Space as before") << u"pH"_s << u"pH"_s << int(Qt::Key_Space) << none << false << u"pH"_s;
    QTest::newRow("curve, Return") << u"Curve"_s << u"Curve"_s << int(Qt::Key_Return) << none << false << u"Curve"_s;
    QTest::newRow("curve, Enter") << u"Curve"_s << u"Curve"_s << int(Qt::Key_Enter) << keypad << false << u"Curve"_s;
    // The caption names what the next press does, so Start turns into Pause when the simulation
    // begins, Pause into Resume when it halts, and Resume into Pause again.
    QTest::newRow("start, Return") << u"Start"_s << u"Start"_s << int(Qt::Key_Return) << none << false << u"Pause"_s;
    QTest::newRow("pause, Enter") << u"Start"_s << u"Pause"_s << int(Qt::Key_Enter) << keypad << false << u"Resume"_s;
    QTest::newRow("resume, Return") << u"Start"_s << u"Resume"_s << int(Qt::Key_Return) << none << false << u"Pause"_s;
    // Not a plain Enter: nothing is pressed.
    QTest::newRow("pH, Ctrl+Return") << u"pH"_s << u"pH"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << false
                                     << QString();
    // The keypad modifier alone does not stop a press, as the "curve, Enter" row shows; here it is
    // Shift that makes the difference.
    QTest::newRow("start, Shift+Enter") << u"Start"_s << u"Start"_s << int(Qt::Key_Enter)
                                        << int(Qt::ShiftModifier | Qt::KeypadModifier) << false << QString();
    // A held key presses once: its repeats would pause and resume in turn.
    QTest::newRow("pause, held Return repeating")
        << u"Start"_s << u"Pause"_s << int(Qt::Key_Return) << none << true << QString();
}

// Brings the window to the wanted mode and caption, sends one key to the button, and then checks
// either that nothing moved or that the press had the effect of a click.
void TestKeyboard::enterPressesButton()
{
    QFETCH(QString, mode);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeat);
    QFETCH(QString, after);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (mode == u"Curve"_s)
        w.mCalculationCurve->trigger();
    else if (mode == u"Start"_s)
        w.mCalculationSimul->trigger();
    // The pH needs all four inputs. They are typed after the mode is chosen, so that typeTitration
    // finds the fields as that mode has them.
    if (mode == u"pH"_s) {
        t.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    } else {
        t.typeTitration();
    }
    // Reach the state by clicks, then use the key.
    while (w.btAction->text() != before)
        t.press();
    w.btAction->setFocus(Qt::TabFocusReason);
    QVERIFY(w.btAction->hasFocus());
    // Kept because the rows that expect no press start from different states: with "Start" the
    // timer stands still, with "Pause" it is running, and either must remain so.
    const bool wasRunning = w.tiTitration->isActive();

    if (repeat) {
        // keyClick has no way to mark a key as a repeat, so the event is built by hand with its
        // auto-repeat flag set and sent straight to the button.
        QKeyEvent held(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), u"\r"_s, true);
        QApplication::sendEvent(w.btAction, &held);
    } else {
        QTest::keyClick(w.btAction, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }

    QVERIFY(t.platform.boxes.isEmpty());
    if (after.isEmpty()) {
        // Not pressed: the caption, the timer and the results stay as they were.
        QCOMPARE(w.btAction->text(), before);
        QCOMPARE(w.tiTitration->isActive(), wasRunning);
        if (mode != u"Start"_s)
            QVERIFY(w.edPH->text().isEmpty());
        return;
    }
    QCOMPARE(w.btAction->text(), after);
    // In the pH and curve modes the caption is the same before and after, so it cannot show that
    // the button was pressed. The results do.
    if (mode == u"pH"_s) {
        // 25 ml of 0.1 M acid hold 2.5 mmol and 20 ml of 0.1 M base take up 2.0 of them. The 0.5
        // mmol left in 45 ml make 0.0111 M, and the negative logarithm of that is 1.95.
        QCOMPARE(w.edPH->text(), u"1.95"_s);
    } else if (mode == u"Curve"_s) {
        QCOMPARE(int(w.Plot().Curve().size()), 40);
        QVERIFY(!w.laEndPoint->isHidden());
    } else {
        // The timer runs exactly when the caption offers Pause: after Start and Resume it must be
        // active, after Pause it must not.
        QCOMPARE(w.tiTitration->isActive(), after == u"Pause"_s);
    }
}

// Return in a field must end the editing there without reaching the button, so the test looks for
// the effect of the first and for the absence of the second.
void TestKeyboard::enterInAFieldEndsEditingOnly()
{
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.type(w.edVol1, u"25"_s);
    t.type(w.edConc1, u"0.1"_s);
    t.type(w.edConc2, u"0.1"_s);
    w.edVol2->setFocus(Qt::TabFocusReason);
    // keyClicks sends the digits and no more, so the editing of this last field is still open and
    // it is the Return after it that ends it.
    QTest::keyClicks(w.edVol2, u"20"_s);
    QTest::keyClick(w.edVol2, Qt::Key_Return);
    // Editing done filled the flask; the button was not pressed.
    QVERIFY(t.flaskShows(45, colour::kGreen));
    QVERIFY(w.edPH->text().isEmpty());
    QVERIFY(w.edVol2->hasFocus());
}

// The column "focus" holds the object name of the widget that has the focus when the key comes: a
// field, the button or a list. With "baseByAcid" the titration is first switched over in the
// Options menu.
void TestKeyboard::altKeysOpenMenus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+C in a field") << int(Qt::Key_C) << u"edVol1"_s << false << u"mCalculation"_s;
    QTest::newRow("Alt+O in a field") << int(Qt::Key_O) << u"edConc2"_s << false << u"mOptions"_s;
    QTest::newRow("Alt+H in a field") << int(Qt::Key_H) << u"edVol2"_s << false << u"mHelp"_s;
    QTest::newRow("Alt+C on the button") << int(Qt::Key_C) << u"btAction"_s << false << u"mCalculation"_s;
    QTest::newRow("Alt+O, base by acid") << int(Qt::Key_O) << u"edVol1"_s << true << u"mOptions"_s;
    QTest::newRow("Alt+H on a list") << int(Qt::Key_H) << u"cobBases"_s << true << u"mHelp"_s;
}

void TestKeyboard::altKeysOpenMenus()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(bool, baseByAcid);
    QFETCH(QString, menu);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    // Fetched as a plain widget because the rows name different kinds. The cast further down then
    // lets text be typed only if it is a field.
    auto *focused = w.findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus(Qt::MouseFocusReason);
    // A bad text still being typed: opening a menu is no editing done.
    if (auto *field = qobject_cast<TEdit *>(focused))
        QTest::keyClicks(field, u"abc"_s);

    t.altKey(focused, Qt::Key(key));

    QMenu *expected = t.menuOf(menu);
    QVERIFY(expected);
    // The QTRY_ macros let the event loop run and check again until the condition holds or time is
    // up, so the pop-up need not be there at once.
    QTRY_COMPARE(QApplication::activePopupWidget(), expected);
    QVERIFY(expected->isVisible());
    // The menu must be open as the bar's own current entry, not just as a pop-up at some place, or
    // Left and Right would have no neighbour to move to.
    QCOMPARE(w.mMenu->activeAction(), expected->menuAction());
    // Had opening the menu ended the editing, the text "abc" would have brought up an error box by
    // now.
    QVERIFY(t.platform.boxes.isEmpty());
    // Left and Right move along the menu bar, as in a menu opened by a click.
    t.keyToPopup(Qt::Key_Right);
    QTRY_VERIFY(!expected->isVisible());
    // Some menu has to be open after Right; which one is not checked. The Left that follows must
    // lead back to the one the row expects.
    QVERIFY(QApplication::activePopupWidget());
    t.keyToPopup(Qt::Key_Left);
    QTRY_COMPARE(QApplication::activePopupWidget(), expected);
    QVERIFY(t.platform.boxes.isEmpty());
}

// As the rows count, the first Down lands on the first item, so two reach the second and three the
// third. "caption" is the button's text afterwards, which shows the mode, and "boxes" is the
// number of message boxes expected, 1 for About.
void TestKeyboard::menuChosenByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("boxes");
    QTest::newRow("Calculation, second item: Titration curve")
        << int(Qt::Key_C) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << u"Curve"_s << 0;
    QTest::newRow("Calculation, third item: Titration simulation")
        << int(Qt::Key_C) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << u"Start"_s << 0;
    QTest::newRow("Help, second item: About")
        << int(Qt::Key_H) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << u"pH"_s << 1;
    QTest::newRow("Calculation, Escape: nothing chosen")
        << int(Qt::Key_C) << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape} << u"pH"_s << 0;
}

void TestKeyboard::menuChosenByKeys()
{
    QFETCH(int, key);
    QFETCH(QList<int>, keys);
    QFETCH(QString, caption);
    QFETCH(int, boxes);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.btAction->setFocus(Qt::TabFocusReason);
    t.altKey(w.btAction, Qt::Key(key));
    QTRY_VERIFY(QApplication::activePopupWidget());
    t.keysToPopup(keys);
    // A choice and Escape both close the menu, so its closing alone proves nothing. The caption
    // and the number of boxes tell the two apart.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(w.btAction->text(), caption);
    QCOMPARE(t.platform.boxes.size(), boxes);
}

void TestKeyboard::altAloneOpensNothing()
{
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w.edVol1, u"30"_s);
    // Alt alone opens no menu and no list: the menu bar waits for arrows or
    // a second Alt, as it does in any Qt window of this style.
    QTest::keyClick(w.edVol1, Qt::Key_Alt, Qt::AltModifier);
    // A fixed wait, since there is no condition to wait for when nothing should happen: a menu
    // that opened late would be missed without it.
    QTest::qWait(50);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!w.cobAcids->view()->isVisible());
    QVERIFY(!w.cobBases->view()->isVisible());
    QVERIFY(t.platform.boxes.isEmpty());
    // Both outcomes are accepted here: the field keeps the focus, or the menu bar has taken it. In
    // the second case another Alt must give it back to the field before the typing goes on.
    if (!w.edVol1->hasFocus()) {
        QVERIFY(w.mMenu->hasFocus());
        QTest::keyClick(w.mMenu, Qt::Key_Alt, Qt::AltModifier);
        QTRY_VERIFY(w.edVol1->hasFocus());
    }
    QCOMPARE(w.edVol1->text(), u"30"_s);
    // A letter without Alt is typed; with Alt it opens its menu.
    QTest::keyClick(w.edVol1, Qt::Key_C);
    QCOMPARE(w.edVol1->text(), u"30c"_s);
    QVERIFY(!QApplication::activePopupWidget());
    // The same letter as before, now with Alt: the menu opens and the text stays "30c", so the
    // letter was not typed as well.
    t.altKey(w.edVol1, Qt::Key_C);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(w.mCalculation));
    QCOMPARE(w.edVol1->text(), u"30c"_s);
}

// "abc" is used because it cannot be read as a number: as soon as the editing counts as done, an
// error box gives it away.
void TestKeyboard::altAloneEndsNoEditing()
{
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w.edVol1, u"abc"_s);
    // The menu bar takes the keys and gives them back: the field was not left.
    QTest::keyClick(w.edVol1, Qt::Key_Alt, Qt::AltModifier);
    // Here the menu bar must really get the focus, unlike in altAloneOpensNothing, because the
    // test is about the field losing the focus and getting it back.
    QTRY_VERIFY(w.mMenu->hasFocus());
    QTest::keyClick(w.mMenu, Qt::Key_Escape);
    QTRY_VERIFY(w.edVol1->hasFocus());
    QVERIFY(t.platform.boxes.isEmpty());
    // Leaving it for another field ends the editing once.
    QTest::keyClick(w.edVol1, Qt::Key_Tab);
    // Exactly one box: none was added by the detour through the menu bar, and leaving the field
    // reports the bad text once.
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, u"\"abc\" is an invalid float"_s);
}

// The rows place the cursor in "2530" and check where a "7" lands after the detour through the
// menu bar. They are repeated at three scales.
void TestKeyboard::altAloneLeavesTheFieldAsItWas_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("cursor");    // where the cursor is put after typing "2530"
    QTest::addColumn<int>("selected");  // how many characters before it are selected; after it, below 0
    QTest::addColumn<QString>("typed"); // after Escape, "7" gives this
    // The scale is written into the row names so that the rows of the different rounds can be told
    // apart in the results.
    for (const double scale : {1.0, 0.8, 1.5}) {
        QTest::addRow("cursor at the end, scale %g", scale) << scale << 4 << 0 << u"25307"_s;
        QTest::addRow("cursor inside, scale %g", scale) << scale << 2 << 0 << u"25730"_s;
        QTest::addRow("\"30\" selected, scale %g", scale) << scale << 4 << 2 << u"257"_s;
        // From position 1, two characters forward select "53" and leave the cursor at 3. Typing
        // "7" replaces them and gives "270". Selecting backward, as in the row above, leaves the
        // cursor at the front of the selection instead.
        QTest::addRow("\"53\" selected forward, scale %g", scale) << scale << 1 << -2 << u"270"_s;
    }
}

// The menu bar takes the keys after Alt and gives them back on Escape: the
// field shows the same text with the same cursor and selection, and typing
// goes on where it was.
void TestKeyboard::altAloneLeavesTheFieldAsItWas()
{
    QFETCH(double, scale);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    // A blinking cursor could make the two pictures of the window differ by chance. The flash time
    // holds for the whole application, so the old value is kept and set again at the end.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.Scaler().SetScale(scale);
    QApplication::processEvents();
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w.edVol1->hasFocus());
    QTest::keyClicks(w.edVol1, u"2530"_s);
    w.edVol1->setCursorPosition(cursor);
    // The sign gives the direction: above 0 selects backward from the cursor, below 0 forward, and
    // 0 leaves no selection.
    if (selected > 0)
        w.edVol1->cursorBackward(true, selected);
    else if (selected < 0)
        w.edVol1->cursorForward(true, -selected);
    // Pending events are handled before the picture is taken, so that it shows the cursor and the
    // selection as just set. The same is done before the second picture.
    QApplication::processEvents();
    const QImage before = w.grab().toImage();
    const QString selection = w.edVol1->selectedText();
    const int position = w.edVol1->cursorPosition();

    // The keys go where the window system sends them: to the window's focus,
    // which is the view when the window is scaled.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(w.mMenu->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(w.edVol1->hasFocus());
    QApplication::processEvents();
    QCOMPARE(w.edVol1->text(), u"2530"_s);
    QCOMPARE(w.edVol1->cursorPosition(), position);
    QCOMPARE(w.edVol1->selectedText(), selection);
    // The whole window is compared pixel by pixel, so a highlight left on the menu bar or a cursor
    // not drawn again would show up too, which the checks on the text cannot notice.
    QVERIFY2(w.grab().toImage() == before, "the window looks as it did before Alt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QCOMPARE(w.edVol1->text(), typed);
    QVERIFY(t.platform.boxes.isEmpty());
    QApplication::setCursorFlashTime(flash);
}

// Each of the three menu keys is tried at full size and at a smaller scale, since at the latter
// the window's focus lies with the view and not with the field.
void TestKeyboard::altKeysAfterARealErrorBox_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    for (const double scale : {1.0, 0.8}) {
        QTest::addRow("Alt+H, scale %g", scale) << scale << int(Qt::Key_H) << u"mHelp"_s;
        QTest::addRow("Alt+C, scale %g", scale) << scale << int(Qt::Key_C) << u"mCalculation"_s;
        QTest::addRow("Alt+O, scale %g", scale) << scale << int(Qt::Key_O) << u"mOptions"_s;
    }
}

// Once the real, modal error box is closed, the Alt keys open their menus
// again and type no letter into a field.
void TestKeyboard::altKeysAfterARealErrorBox()
{
    QFETCH(double, scale);
    QFETCH(int, key);
    QFETCH(QString, menu);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.Scaler().SetScale(scale);
    QApplication::processEvents();
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w.edVol1->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u"abc"_s);
    TShownBox box;
    // Without the test's platform the error comes up as a real box instead of being recorded. The
    // catcher must be set before Tab is sent, because a modal box holds up that call until it is
    // closed.
    InstallPlatform(nullptr);
    CatchNextBox(box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Put back at once, so that boxes from here on are recorded again and do not stop the test.
    InstallPlatform(&t.platform);
    QVERIFY(box.seen);
    QCOMPARE(box.text, u"\"abc\" is an invalid float"_s);
    // Closing the box gives the window its activation and focus back through events, so the test
    // waits for both before it sends the next key.
    QTRY_VERIFY(w.isActiveWindow());
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    // After the error the focus may be in the faulty field or in edConc1, the next one by Tab. The
    // test accepts either and watches that field for a stray letter.
    QWidget *field = w.edVol1->hasFocus() ? static_cast<QWidget *>(w.edVol1) : w.edConc1;
    const QString before = static_cast<TEdit *>(field)->text();
    t.altKey(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(t.menuOf(menu)));
    QCOMPARE(static_cast<TEdit *>(field)->text(), before);
    // The faulty text is still there, neither cleared nor added to.
    QCOMPARE(w.edVol1->text(), u"abc"_s);
    t.keyToPopup(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// "index" is the entry chosen at the end and "changes" the number of index signals on the way.
// Moving through the open list sends none, so two Downs and Enter still count as one change, and
// Escape or Enter on the current entry as none.
void TestKeyboard::listChosenByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("changes");
    const int a = Qt::Key_A;
    const int b = Qt::Key_B;
    const int down = Qt::Key_Down;
    QTest::newRow("Alt+A, Down, Enter: the second acid")
        << a << false << QList<int>{down, Qt::Key_Enter} << u"cobAcids"_s << 1 << 1;
    QTest::newRow("Alt+A, Down, Return") << a << false << QList<int>{down, Qt::Key_Return} << u"cobAcids"_s << 1 << 1;
    QTest::newRow("Alt+A, Down twice, Enter")
        << a << false << QList<int>{down, down, Qt::Key_Enter} << u"cobAcids"_s << 2 << 1;
    // The weak acids follow the designed seven behind a separator (index 7).
    QTest::newRow("Alt+A, End: the last acid, the last weak one")
        << a << false << QList<int>{Qt::Key_End, Qt::Key_Enter} << u"cobAcids"_s << 12 << 1;
    // The strong acids take the indexes 0 to 6. Six Downs lead from 0 to 6, and the seventh passes
    // over the separator at 7 and lands on 8.
    QTest::newRow("Alt+A, Down seven times: over the separator to the first weak acid")
        << a << false << QList<int>{down, down, down, down, down, down, down, Qt::Key_Enter} << u"cobAcids"_s << 8 << 1;
    QTest::newRow("Alt+A, Down, Escape: no change")
        << a << false << QList<int>{down, Qt::Key_Escape} << u"cobAcids"_s << 0 << 0;
    QTest::newRow("Alt+A, Enter on the chosen acid: no change")
        << a << false << QList<int>{Qt::Key_Enter} << u"cobAcids"_s << 0 << 0;
    QTest::newRow("Alt+A, Up from the first: no change")
        << a << false << QList<int>{Qt::Key_Up, Qt::Key_Enter} << u"cobAcids"_s << 0 << 0;
    QTest::newRow("Alt+B, Down, Enter: the second base")
        << b << false << QList<int>{down, Qt::Key_Enter} << u"cobBases"_s << 1 << 1;
    QTest::newRow("Alt+B, End: the last base, the last weak one")
        << b << false << QList<int>{Qt::Key_End, Qt::Key_Return} << u"cobBases"_s << 12 << 1;
    // The keys follow the labels "Acid:" and "Base:", not the columns.
    QTest::newRow("base by acid, Alt+A still the acids")
        << a << true << QList<int>{down, Qt::Key_Enter} << u"cobAcids"_s << 1 << 1;
    QTest::newRow("base by acid, Alt+B still the bases")
        << b << true << QList<int>{down, down, Qt::Key_Enter} << u"cobBases"_s << 2 << 1;
}

// Opens a list from the button with its Alt key, plays the row's keys into it and compares the
// outcome with what a click on the same entry would leave behind.
void TestKeyboard::listChosenByKeys()
{
    QFETCH(int, key);
    QFETCH(bool, baseByAcid);
    QFETCH(QList<int>, keys);
    QFETCH(QString, list);
    QFETCH(int, index);
    QFETCH(int, changes);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (baseByAcid)
        w.mOptionsTitrationBA->trigger();
    w.btAction->setFocus(Qt::TabFocusReason);
    auto *chosen = w.findChild<QComboBox *>(list);
    QVERIFY(chosen);
    // The handler is connected to this signal alone.
    QSignalSpy changed(chosen, &QComboBox::currentIndexChanged);

    t.altKey(w.btAction, Qt::Key(key));
    QTRY_VERIFY(chosen->view()->isVisible());
    // The active pop-up is the window around the view, not the view itself, hence window().
    QCOMPARE(QApplication::activePopupWidget(), chosen->view()->window());
    t.keysToPopup(keys);
    QTRY_VERIFY(!chosen->view()->isVisible());

    QCOMPARE(chosen->currentIndex(), index);
    QCOMPARE(changed.size(), changes);
    QVERIFY(t.platform.boxes.isEmpty());
    // Chosen as by a click: the list has the focus and is still no tab stop.
    QVERIFY(chosen->hasFocus());
    QCOMPARE(chosen->focusPolicy(), Qt::ClickFocus);
}

// The counterpart of altKeysOpenMenus: there an open editing goes on when a menu comes up, here
// the move to a list ends it.
void TestKeyboard::altAEndsEditingAsAClickDoes()
{
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    t.press();
    QVERIFY(!w.edPH->text().isEmpty());
    // The keys that follow are meant for this field, so the test first makes sure that the press
    // on the button has left the focus there.
    QVERIFY(w.edVol1->hasFocus());
    // Home puts the cursor before "25", so the "1" makes it 125. With the 20 ml of the other
    // volume the flask must then show 145.
    QTest::keyClick(w.edVol1, Qt::Key_Home);
    QTest::keyClicks(w.edVol1, u"1"_s);
    QSignalSpy changed(w.cobAcids, &QComboBox::currentIndexChanged);
    t.altKey(w.edVol1, Qt::Key_A);
    QTRY_VERIFY(w.cobAcids->view()->isVisible());
    // The field was left for the list: its editing is done, the results are
    // reset and the flask shows the new volume.
    QVERIFY(w.edPH->text().isEmpty());
    QCOMPARE(w.edVol1->text(), u"125"_s);
    QVERIFY(t.flaskShows(145, colour::kGreen));
    QVERIFY(t.platform.boxes.isEmpty());
    t.keysToPopup({Qt::Key_Down, Qt::Key_Enter});
    QTRY_VERIFY(!w.cobAcids->view()->isVisible());
    QCOMPARE(w.cobAcids->currentIndex(), 1);
    QCOMPARE(changed.size(), 1);
    QVERIFY(w.cobAcids->hasFocus());
}

// Starting from edVol1, the names are the widgets reached one after another, and the last leads
// back to the start. The lists are missing because they take the focus by click, not by Tab.
void TestKeyboard::tabOrderUnchanged_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Tab") << int(Qt::Key_Tab)
                         << QStringList{u"edConc1"_s, u"edVol2"_s, u"edConc2"_s, u"btAction"_s, u"edVol1"_s};
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab)
                               << QStringList{u"btAction"_s, u"edConc2"_s, u"edVol2"_s, u"edConc1"_s, u"edVol1"_s};
}

void TestKeyboard::tabOrderUnchanged()
{
    QFETCH(int, key);
    QFETCH(QStringList, order);
    TKeyWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // After the lists and menus have been used by keys.
    w.btAction->setFocus(Qt::TabFocusReason);
    t.altKey(w.btAction, Qt::Key_A);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Closes the list before the next Alt key. The focus may now be on the list, which does not
    // matter, as the key is sent to the button by name.
    t.keyToPopup(Qt::Key_Escape);
    t.altKey(w.btAction, Qt::Key_O);
    QTRY_VERIFY(QApplication::activePopupWidget());
    t.keyToPopup(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QWidget *focused = w.edVol1;
    focused->setFocus(Qt::OtherFocusReason);
    for (const QString &next : order) {
        // Shift+Tab reaches a widget as the key Backtab with the Shift modifier, so both are given
        // here.
        QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        focused = w.findChild<QWidget *>(next);
        QVERIFY(focused);
        QVERIFY2(focused->hasFocus(), qPrintable(next));
    }
    // Opening a list by its key gives it the focus, but must not turn it into a tab stop for good.
    for (QComboBox *list : {w.cobAcids, w.cobBases})
        QCOMPARE(list->focusPolicy(), Qt::ClickFocus);
}

// Gathers the shortcuts from the window itself instead of from a fixed list, so a key added later
// without an entry on the help page makes this test fail.
void TestKeyboard::helpListsEveryKey()
{
    TKeyWindow t;
    QVERIFY(t.open());
    QFile file(t.dir.file(u"help.html"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    QList<QKeySequence> keys;
    for (const QShortcut *each : t.w->findChildren<QShortcut *>())
        keys << each->keys();
    // Actions without a shortcut add nothing, as their list is empty.
    for (const QAction *each : t.w->findChildren<QAction *>())
        keys << each->shortcuts();
    // With no keys found the loop below would check nothing and the test would still pass.
    QVERIFY(!keys.isEmpty());
    for (const QKeySequence &key : keys) {
        // The portable form is the same on every platform and in every language, for example
        // Alt+A. It is escaped because a key such as the less-than sign is written differently in
        // the page's source.
        const QString shown = u"<kbd>"_s + key.toString(QKeySequence::PortableText).toHtmlEscaped() + u"</kbd>"_s;
        QVERIFY2(help.contains(shown), qPrintable(shown));
    }
    // The keys that no shortcut carries.
    for (const QString &key : {u"Enter"_s, u"Return"_s, u"Space"_s, u"Tab"_s, u"Shift+Tab"_s, u"Esc"_s})
        QVERIFY2(help.contains(u"<kbd>"_s + key + u"</kbd>"_s), qPrintable(key));
}

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

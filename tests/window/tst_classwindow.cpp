// A class's lesson in the window: the teacher's locks of the set-up open, and
// the student's hand-in after the exercise's verdict, read back by the core.
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "simulation/exercise.h"
#include "simulation/handin.h"
#include "simulation/setupfile.h"
#include "testsupport.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using simulation::TSetup;

namespace {

// 25 ml of HCl in the flask, the equivalence typed as 25 ml of 0.1 M NaOH:
// 0.1 M hidden, two tries within 2 %.
TSetup Lesson()
{
    // 25 ml of 0.1 M titrant neutralize what is in the 25 ml flask, so the hidden value is 25 ×
    // 0.1 / 25 = 0.1 M. The 2 % is not set here; the answers on the bounds in the rows below rest
    // on what TSetup starts with, as do Reveal and ShowAnswer.
    TSetup s;
    s.Calculation = texts::kStart;
    s.Titration = texts::kAB;
    s.Acid = u"HCl"_s;
    s.Base = u"NaOH"_s;
    s.Source = simulation::TSetupSource::Volume;
    s.Inputs[simulation::kFlaskVolume] = u"25"_s;
    s.Inputs[simulation::kTitrantVolume] = u"25"_s;
    s.Inputs[simulation::kTitrantConcentration] = u"0.1"_s;
    s.Exercise = true;
    s.Tries = 2;
    return s;
}

// Drives the real window through its own actions and keys. The helpers use w, so open() has to
// succeed before any of them is called.
struct TClassTest : TWindowTest
{
    // Writes the set-up and opens it as Open set-up... does.
    void openLesson(const TSetup &setup, const QString &name = u"lesson.acidora"_s)
    {
        // The file must exist and openName must point at it before the action is triggered,
        // because openName stands for the user's choice in the file dialog. The name matters too:
        // the hand-in carries it on as its set-up file.
        dir.write(name, simulation::WriteSetup(setup));
        platform.openName = dir.file(name);
        w->mCalculationOpen->trigger();
    }
    void runToStop()
    {
        // The button starts the run, then the timer's slot is called directly, so the test does
        // not wait for real ticks. The limit of 20000 steps keeps a run that never stops from
        // hanging the test; the caller's next check then fails instead.
        w->btAction->click();
        for (int i = 0; i < 20000 && w->tiTitration->isActive(); ++i)
            w->tiTitrationTimer();
    }
    void answer(const QString &text)
    {
        // The old text is selected first so that the keys replace it; otherwise a second answer
        // would be added to the first. Return is what submits the answer.
        w->edConc1->selectAll();
        QTest::keyClicks(w->edConc1, text);
        QTest::keyClick(w->edConc1, Qt::Key_Return);
    }
    // The answer field's context menu as it opens; it is closed again.
    QList<QAction *> fieldMenu()
    {
        const QPoint at = w->edConc1->rect().center();
        // The event carries the point twice, in the field's coordinates and in the screen's, as a
        // real right click does.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->edConc1->mapToGlobal(at));
        QApplication::sendEvent(w->edConc1, &event);
        QWidget *popup = nullptr;
        // The popup may appear only once events are processed, so each round lets the event loop
        // run for 5 ms, up to about 5 s in all. Without a menu the list comes back empty.
        for (int i = 0; i < 1000 && !(popup = QApplication::activePopupWidget()); ++i)
            QTest::qWait(5);
        auto *menu = qobject_cast<QMenu *>(popup);
        if (!menu)
            return {};
        // The actions are taken before the menu closes. Callers just compare these pointers with
        // the window's own actions; they do not read through them, since a closed menu may delete
        // the actions it owns.
        const QList<QAction *> items = menu->actions();
        menu->close();
        return items;
    }
    // What the window shows of the results and the answer field.
    QString shown() const
    {
        // The newline between the texts lets a test look for a value at the end of a text, as
        // "0.1\n" does, without matching a longer number such as 0.102.
        QStringList all{w->edConc1->text(), w->edDetails->toPlainText()};
        for (const TfTitration::TLabelledField &each : w->ResultFields())
            all << each.Field->text();
        return all.join(u'\n');
    }
};

} // namespace

class TestClassWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test function and each data row, so that typed and formatted numbers do not
    // depend on the machine's regional settings.
    void init() { chemistry::SetRegional({u'.', u','}); }
    void lockedItemsUntilAnotherSetup();
    void noShowTheAnswer();
    void revealNever_data();
    void revealNever();
    void handInAfterEachVerdict_data();
    void handInAfterEachVerdict();
    void handInRefusedOrCancelled();
};

void TestClassWindow::lockedItemsUntilAnotherSetup()
{
    TClassTest t;
    QVERIFY(t.open());
    TSetup locked = Lesson();
    locked.Locked = true;
    // A speed other than the 10 triggered below, so that a change through the lock would show.
    locked.Speed = 2;
    t.openLesson(locked);
    QVERIFY(t.platform.boxes.isEmpty());
    const QList<QAction *> items = t.w->LessonItems();
    // The last term follows the indicator table, so a new indicator needs no change here, while a
    // new lockable item of another kind does.
    QCOMPARE(items.size(), 2 + 3 + 4 + qsizetype(std::size(chemistry::kIndicators)));
    // A locked item is greyed and not hidden, and its tooltip has to mention the lesson, so that
    // the student can see why it cannot be chosen.
    for (const QAction *each : items) {
        QVERIFY2(!each->isEnabled() && each->isVisible(), qPrintable(each->objectName()));
        QVERIFY2(each->toolTip().contains(u"lesson"_s), qPrintable(each->objectName()));
    }
    // Qt menus do not show their actions' tooltips unless this property is set, so without it the
    // reason for the lock would never appear.
    for (const QMenu *menu :
         {t.w->mOptions, t.w->mOptionsSimulation, t.w->mOptionsSimulationSpeed, t.w->mOptionsIndicator})
        QVERIFY2(menu->toolTipsVisible(), qPrintable(menu->title()));
    // Chosen anyway, by its key or by a script, a locked item changes nothing.
    t.w->mOptionsSimulationSpeed10->trigger();
    t.w->mOptionsSimulationExercise->trigger();
    QCOMPARE(t.w->SimulationSpeed(), 2);
    QVERIFY(t.w->mOptionsSimulationExercise->isChecked());
    // The designed modes, directions and flasks stay usable.
    for (QAction *each : {t.w->mCalculationPH, t.w->mCalculationCurve, t.w->mCalculationSimul, t.w->mOptionsTitrationAB,
                          t.w->mOptionsTitrationBA, t.w->mOptionsFlask500, t.w->mOptionsMMol})
        QVERIFY2(each->isEnabled(), qPrintable(each->objectName()));
    // Changing the mode can set the items' states anew; going to the pH mode and back to the
    // simulation must not open any of them.
    t.w->mCalculationPH->trigger();
    t.w->mCalculationSimul->trigger();
    for (const QAction *each : items)
        QVERIFY2(!each->isEnabled(), qPrintable(each->objectName() + u" after a mode"_s));
    // The lock is carried on by Save set-up.
    QVERIFY(t.w->CurrentSetup().Locked);

    // A set-up without the lock ends it; the pH meter and the speeds follow the exercise again.
    TSetup free = Lesson();
    free.Exercise = false;
    t.openLesson(free, u"other.acidora"_s);
    // The pH meter is the one item expected to stay disabled: it follows the exercise, which is
    // off in this set-up.
    for (const QAction *each : items) {
        const bool enabled = each != t.w->mOptionsSimulationPHMeter;
        QVERIFY2(each->isEnabled() == enabled, qPrintable(each->objectName()));
        // An action without a tooltip of its own reports its text without the mnemonic's
        // ampersand. Equality therefore shows that the lesson's tooltip is gone.
        QVERIFY2(each->toolTip() == each->text().remove(u'&'), qPrintable(each->objectName()));
    }
    QVERIFY(!t.w->mOptionsSimulation->toolTipsVisible());
    t.w->mOptionsSimulationSpeed10->trigger();
    QCOMPARE(t.w->SimulationSpeed(), 10);

    // A refused file leaves the lock as it was.
    t.openLesson(locked);
    t.dir.write(u"bad.acidora"_s, "acidora-setup = 9\n");
    t.platform.openName = t.dir.file(u"bad.acidora"_s);
    t.w->mCalculationOpen->trigger();
    // No box came up before this one, so the count also proves that the three earlier set-ups were
    // opened without complaint.
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY(!t.w->mOptionsSimulationExercise->isEnabled());
}

void TestClassWindow::noShowTheAnswer()
{
    TClassTest t;
    QVERIFY(t.open());
    TSetup lesson = Lesson();
    lesson.ShowAnswer = false;
    t.openLesson(lesson);
    t.runToStop();
    // The exercise is waiting for an answer, so the disabled action below comes from the set-up
    // and not from the state of the exercise.
    QVERIFY(t.w->Exercise().AnswerOpen());
    QVERIFY(!t.w->acShowAnswer->isEnabled());
    const QList<QAction *> items = t.fieldMenu();
    // An empty list would satisfy the next check as well, so it has to be ruled out first.
    QVERIFY(!items.isEmpty());
    QVERIFY(!items.contains(t.w->acShowAnswer));
    // Asked for anyway, nothing is revealed.
    t.w->Exercise().ShowAnswer();
    QVERIFY(t.w->Exercise().AnswerOpen());
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(t.w->CurrentSetup().ShowAnswer, false);

    // Another set-up gives it back.
    t.openLesson(Lesson(), u"other.acidora"_s);
    t.runToStop();
    QVERIFY(t.w->acShowAnswer->isEnabled());
    QVERIFY(t.fieldMenu().contains(t.w->acShowAnswer));
}

void TestClassWindow::revealNever_data()
{
    QTest::addColumn<bool>("never");
    QTest::newRow("reveal after the last try") << false;
    QTest::newRow("reveal never") << true;
}

void TestClassWindow::revealNever()
{
    QFETCH(bool, never);
    TClassTest t;
    QVERIFY(t.open());
    TSetup lesson = Lesson();
    lesson.Reveal = never ? simulation::TReveal::Never : simulation::TReveal::AfterLastTry;
    t.openLesson(lesson);
    t.runToStop();
    // Formatted by the core, so that the comparison uses the same spelling of 0.1 as the window.
    const QString hidden = chemistry::FormatReal(0.1, -1);
    // 0.2 is 100 % off. The first wrong answer leaves the exercise open and brings no box; the
    // second uses up the two tries and closes it with one.
    t.answer(u"0.2"_s);
    QVERIFY(t.w->Exercise().AnswerOpen());
    QVERIFY(t.platform.boxes.isEmpty());
    t.answer(u"0.3"_s);
    QVERIFY(!t.w->Exercise().AnswerOpen());
    QCOMPARE(t.w->ButtonAction(), texts::kStart);
    QCOMPARE(t.platform.boxes.size(), 1);
    if (never) {
        // The box and the details must carry the same fixed text, since a value in either would
        // give the answer away.
        QCOMPARE(t.platform.boxes[0].text, simulation::UnrevealedText());
        QVERIFY2(!t.platform.boxes[0].text.contains(hidden), qPrintable(t.platform.boxes[0].text));
        QCOMPARE(t.w->edConc1->text(), texts::kUnknown);
        QCOMPARE(t.w->edDetails->toPlainText(), simulation::UnrevealedText());
        // Nothing from which the value follows: no amount, no concentration of the ions.
        for (const TEdit *field :
             {t.w->edTitQtyAcid, t.w->edTitQtyBase, t.w->edTitQtyH, t.w->edTitQtyOH, t.w->edTitConcH, t.w->edTitConcOH})
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName() + u": "_s + field->text()));
        QVERIFY2(!t.shown().contains(u"0.1\n"_s), qPrintable(t.shown()));
    } else {
        QVERIFY(t.platform.boxes[0].text.contains(hidden));
        QCOMPARE(t.w->edConc1->text(), hidden);
    }
    // Out of tries is a verdict too, so the hand-in opens whether or not the value was revealed.
    QVERIFY(t.w->mCalculationHandIn->isEnabled());
}

void TestClassWindow::handInAfterEachVerdict_data()
{
    QTest::addColumn<QStringList>("answers"); // "show" asks for the answer
    QTest::addColumn<bool>("never");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("shown");
    using V = simulation::TVerdict;
    // 2 % of 0.1 is 0.002, so right answers run from 0.098 to 0.102, both bounds included. This
    // row takes the upper bound and the next one the lower.
    QTest::newRow("right at the second try") << QStringList{u"0.2"_s, u"0.102"_s} << false << int(V::Right) << false;
    QTest::newRow("right on the bound") << QStringList{u"0.098"_s} << false << int(V::Right) << false;
    // 0.1021 is 2.1 % off and just misses. The value revealed after the last try does not count as
    // shown; that is kept for a student who asks for it.
    QTest::newRow("no tries left, revealed")
        << QStringList{u"0.2"_s, u"0.1021"_s} << false << int(V::OutOfTries) << false;
    QTest::newRow("no tries left, kept hidden")
        << QStringList{u"0.2"_s, u"0.3"_s} << true << int(V::OutOfTries) << false;
    // Asking for the answer ends the exercise with tries left, so the verdict stays NotYet and the
    // hand-in is told apart by its shown mark.
    QTest::newRow("shown after a try") << QStringList{u"0.2"_s, u"show"_s} << false << int(V::NotYet) << true;
    QTest::newRow("shown before a try") << QStringList{u"show"_s} << false << int(V::NotYet) << true;
}

void TestClassWindow::handInAfterEachVerdict()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, never);
    QFETCH(int, verdict);
    QFETCH(bool, shown);
    TClassTest t;
    QVERIFY(t.open());
    QVERIFY(!t.w->mCalculationHandIn->isEnabled());
    TSetup lesson = Lesson();
    lesson.ClassCode = u"K7RD"_s;
    lesson.Student = u"Ann Lee"_s;
    lesson.Reveal = never ? simulation::TReveal::Never : simulation::TReveal::AfterLastTry;
    t.openLesson(lesson, u"lesson-Ann-Lee.acidora"_s);
    t.runToStop();
    QVERIFY(t.w->Exercise().AnswerOpen());
    QList<double> given;
    // One second of slack, so that a time stored without its fraction of a second still falls
    // within the range checked below.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    for (const QString &each : answers) {
        QVERIFY2(!t.w->mCalculationHandIn->isEnabled(), "Hand in before the verdict");
        if (each == u"show"_s) {
            t.w->acShowAnswer->trigger();
        } else {
            t.answer(each);
            // "show" is not a number and adds nothing here, so the list holds exactly the tries
            // the file should report: none in the last row.
            given << each.toDouble();
        }
    }
    QVERIFY(!t.w->Exercise().AnswerOpen());
    QVERIFY(t.w->mCalculationHandIn->isEnabled());
    // The field's menu offers it too.
    QVERIFY(t.fieldMenu().contains(t.w->mCalculationHandIn));

    // The answers to the two dialogs are laid out before the action runs. The path has no
    // extension, and the file is then read under one, so the window has to add it.
    t.platform.textAnswer = u"Ann Lee"_s;
    t.platform.saveAs = t.dir.file(u"handed"_s);
    t.w->mCalculationHandIn->trigger();
    QCOMPARE(t.platform.textInputs.size(), 1);
    // The prompt already offers the student's name from the set-up.
    QCOMPARE(t.platform.textInputs[0].text, u"Ann Lee"_s);
    QCOMPARE(t.platform.saveDialogs.size(), 1);
    // The class code comes first, and the blank in the name becomes a hyphen.
    QCOMPARE(QFileInfo(t.platform.saveDialogs[0].suggested).fileName(), u"K7RD-Ann-Lee.acidora-answer"_s);
    const QString file = t.dir.file(u"handed.acidora-answer"_s);
    const simulation::THandInRead read = simulation::ReadHandInFile(file);
    QVERIFY2(read.HandIn, qPrintable(read.Fault.Message));
    // A reference into read, which must therefore stay alive for the checks that follow.
    const simulation::THandIn &h = *read.HandIn;
    QCOMPARE(h.ClassCode, u"K7RD"_s);
    QCOMPARE(h.Student, u"Ann Lee"_s);
    QCOMPARE(h.SetupFile, u"lesson-Ann-Lee.acidora"_s);
    QCOMPARE(h.Answers.size(), given.size());
    for (qsizetype i = 0; i < given.size(); ++i) {
        QCOMPARE(h.Answers[i].Value, given[i]);
        // Each answer was given after the test began and no later than the file was saved.
        QVERIFY(h.Answers[i].Time >= before && h.Answers[i].Time <= h.Saved);
    }
    QCOMPARE(h.Tries, given.size());
    QCOMPARE(h.TriesAllowed, 2);
    QCOMPARE(int(h.Verdict), verdict);
    QCOMPARE(h.Shown, shown);
    QCOMPARE(h.Version, QLatin1String(ACIDORA_VERSION));
    // The verdict's box alone: the file was written.
    QCOMPARE(t.platform.boxes.size(), 1);

    // Leaving the exercise leaves nothing to hand in.
    t.w->mCalculationPH->trigger();
    QVERIFY(!t.w->mCalculationHandIn->isEnabled());
}

void TestClassWindow::handInRefusedOrCancelled()
{
    TClassTest t;
    QVERIFY(t.open());
    t.openLesson(Lesson());
    t.runToStop();
    // Right at the first try, which gives the verdict that opens the hand-in.
    t.answer(u"0.1"_s);
    // Later boxes are counted from here, so the verdict's own box does not matter.
    const qsizetype boxes = t.platform.boxes.size();
    // Cancelled: nothing asked further.
    t.w->mCalculationHandIn->trigger();
    QCOMPARE(t.platform.textInputs.size(), 1);
    // Lesson() names no student, so the prompt starts empty.
    QVERIFY(t.platform.textInputs[0].text.isEmpty());
    QVERIFY(t.platform.saveDialogs.isEmpty());
    // A name no file system takes is said, and nothing is saved.
    t.platform.textAnswer = u"a/b"_s;
    t.w->mCalculationHandIn->trigger();
    QCOMPARE(t.platform.boxes.size(), boxes + 1);
    QVERIFY(t.platform.saveDialogs.isEmpty());
    // Without a class code the name alone; the name given is offered again.
    t.platform.textAnswer = u"Bo"_s;
    t.w->mCalculationHandIn->trigger();
    QCOMPARE(t.platform.saveDialogs.size(), 1);
    QCOMPARE(QFileInfo(t.platform.saveDialogs[0].suggested).fileName(), u"Bo.acidora-answer"_s);
    t.w->mCalculationHandIn->trigger();
    // The set-up still names no student, so this text can come only from the window remembering
    // the last name given.
    QCOMPARE(t.platform.textInputs.last().text, u"Bo"_s);
}

QTEST_MAIN(TestClassWindow)
#include "tst_classwindow.moc"

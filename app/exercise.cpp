#include "app/exercise.h"

#include "app/editfield.h"
#include "app/optionitems.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/errors.h"
#include "common/texts.h"

#include <QAction>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

TExercise::TExercise(TfTitration &window) : QObject(&window), m_window(window)
{
    TfTitration &w = window;
    ShowAnswerAction = new QAction(TfTitration::tr("Show the answer"), this);
    ShowAnswerAction->setObjectName(u"acShowAnswer"_s);
    w.ConnectGuarded(ShowAnswerAction, &QAction::triggered, [this] { ShowAnswer(); });
    // Enter checks, taken before the field raises its editing done.
    w.edConc1->installEventFilter(this);
    connect(w.edConc1, &QWidget::customContextMenuRequested, this, &TExercise::ShowAnswerMenu);
}

bool TExercise::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !AnswerOpen())
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    m_window.Guarded([this] { Check(); });
    return true;
}

double TExercise::Hidden() const
{
    return m_window.sTitration == texts::kAB ? m_window.rConc1 : m_window.rConc2;
}

QString TExercise::HiddenShown() const
{
    return chemistry::FormatReal(Hidden(), -1);
}

void TExercise::Begin(bool toFullFlask)
{
    TfTitration &w = m_window;
    Reset();
    m_phase = TPhase::Hiding;
    m_byColour = !w.mOptionsSimulationPHMeter->isChecked();
    m_toFullFlask = toFullFlask;
    if (m_byColour) {
        // No pH meter: its field is not there, and the run gives nothing from which the pH could be read.
        for (QWidget *each : {static_cast<QWidget *>(w.laPH), static_cast<QWidget *>(w.edPH)})
            each->hide();
        w.edPH->clear();
        w.UpdateAccessibleNames();
    }
    ShowTask();
}

void TExercise::ShowTask()
{
    const QString task = TfTitration::tr("Exercise: find the concentration of the solution in the flask.");
    if (m_byColour)
        m_window.edDetails->setPlainText(
            task + u'\n' + TfTitration::tr("Watch the indicator's colour and press Pause when it changes."));
    else if (m_toFullFlask)
        m_window.edDetails->setPlainText(
            task + u'\n' + TfTitration::tr("The amounts stay hidden; you answer when the flask is full."));
    else
        m_window.edDetails->setPlainText(
            task + u'\n' + TfTitration::tr("The amounts stay hidden; you answer at the equivalence point."));
}

void TExercise::Cleared()
{
    CloseAnswerField();
    ShowPHMeter();
    m_byColour = false;
    m_toFullFlask = false;
    Reset();
}

void TExercise::Reset()
{
    m_phase = TPhase::None;
    m_tries = 0;
    m_answer.clear();
    m_answers.clear();
    m_verdict = simulation::TVerdict::NotYet;
    m_shown = false;
    m_window.edConc1->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_window.UpdateHandIn();
}

void TExercise::Leave()
{
    if (m_phase == TPhase::Answering) {
        // As after the designed stop, so that the displays reset as they would then.
        CloseAnswerField();
        m_window.SetButtonAction(texts::kStart);
    }
    // Whatever a paused run leaves on show, the hidden values stay hidden.
    if (Hides())
        m_window.edDetails->clear();
    Cleared();
}

void TExercise::MaskTypedVolume(const QString &calculation)
{
    const TfTitration &w = m_window;
    const bool masked = calculation == texts::kStart && w.mOptionsSimulationExercise->isChecked() &&
                        w.mOptionsSimulationUVol->isChecked() && m_phase != TPhase::Revealed;
    w.edVol2->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void TExercise::HideResults()
{
    if (!Hides())
        return;
    TfTitration &w = m_window;
    for (TEdit *field : {w.edTitQtyAcid, w.edTitQtyBase, w.edTitQtyH, w.edTitQtyOH, w.edTitConcH, w.edTitConcOH})
        field->clear();
    if (m_byColour) {
        for (TEdit *field : {w.edPH, w.edPOH})
            field->clear();
        w.laPOH->hide();
        w.edPOH->hide();
    }
    // The explanation states the amount left over: it gives way to the task.
    if (m_phase == TPhase::Hiding)
        ShowTask();
}

void TExercise::OpenAnswer(TOpening opening)
{
    TfTitration &w = m_window;
    m_phase = TPhase::Answering;
    w.edConc1->clear();
    SetConcentrationLook(w.edConc1, false);
    w.edConc1->setContextMenuPolicy(Qt::CustomContextMenu);
    const bool paused = opening == TOpening::Paused;
    // Paused, the button goes on offering Resume; Enter in the field checks.
    if (!paused)
        w.SetButtonAction(texts::kCheck);
    const QString type = TfTitration::tr("Type the concentration of the solution in the flask (M)");
    w.edDetails->setPlainText(type + u'\n' +
                              (paused ? TfTitration::tr("and press Enter, or Resume to go on titrating.")
                                      : TfTitration::tr("and press Check or Enter.")));
    w.edConc1->setFocus();
    w.UpdateAccessibleNames();
    // Stopped, the flask is told exactly again.
    w.DescribeFlask(w.rFlaskVol, w.rFlaskContent, w.iLiquidColour);
    const QString titrant = chemistry::FormatReal(w.sTitration == texts::kAB ? w.rVol2 : w.rVol1, 2);
    if (opening == TOpening::Equivalence)
        //: Spoken by a screen reader when an exercise's run stops: %1 the titrant's volume in ml.
        w.Announce(TfTitration::tr("Equivalence point reached at %1 ml of titrant. Type the concentration of the "
                                   "solution in the flask and press Check.")
                       .arg(titrant));
    else if (paused)
        //: Spoken by a screen reader when the student pauses an exercise by colour: %1 the titrant's volume in ml.
        w.Announce(TfTitration::tr("Paused at %1 ml of titrant. Type the concentration of the solution in the flask "
                                   "and press Enter, or Resume to go on titrating.")
                       .arg(titrant));
    else
        //: Spoken by a screen reader when an exercise by colour ends at a full flask: %1 the titrant's volume in ml.
        w.Announce(TfTitration::tr("The flask is full at %1 ml of titrant. Type the concentration of the solution "
                                   "in the flask and press Check.")
                       .arg(titrant));
}

void TExercise::Resumed()
{
    if (!AnswerOpen())
        return;
    TfTitration &w = m_window;
    // Before the look: a read-only field that loses the focus raises no editing done.
    w.btAction->setFocus();
    CloseAnswerField();
    m_phase = TPhase::Hiding;
    w.edConc1->setText(texts::kUnknown);
    w.edConc1->setAlignment(Qt::AlignCenter);
    ShowTask();
    w.UpdateAccessibleNames();
}

void TExercise::ShowPHMeter()
{
    if (!m_byColour)
        return;
    m_window.laPH->show();
    m_window.edPH->show();
}

void TExercise::CloseAnswerField()
{
    if (m_phase != TPhase::Answering)
        return;
    TfTitration &w = m_window;
    w.edConc1->setContextMenuPolicy(Qt::DefaultContextMenu);
    SetConcentrationLook(w.edConc1, true);
}

void TExercise::RejectAnswer(const QString &message)
{
    TfTitration &w = m_window;
    w.edConc1->setFocus();
    Platform().MessageBox(&w, TfTitration::tr("Data error"), message + u'!', TMsgIcon::Error);
    w.edConc1->selectAll();
}

void TExercise::Check()
{
    if (!AnswerOpen())
        return;
    TfTitration &w = m_window;
    const QString typed = w.edConc1->text().trimmed();
    if (typed.isEmpty()) {
        RejectAnswer(TfTitration::tr("Type the concentration first"));
        return;
    }
    double answer = 0;
    try {
        answer = chemistry::StrToFloat(typed);
    } catch (const EConvertError &) {
        RejectAnswer(simulation::AnswerNumberMessage(typed, chemistry::Regional()));
        return;
    }
    if (!(answer > 0)) {
        RejectAnswer(TfTitration::tr("The concentration must be greater than 0"));
        return;
    }
    m_answer = typed;
    ++m_tries;
    m_answers.append({answer, simulation::HandInTime(QDateTime::currentDateTimeUtc())});
    // Paused in an exercise by colour: the first answer ends the run.
    if (w.ButtonAction() == texts::kResume) {
        w.shDrop->Hide();
        w.SetButtonAction(texts::kCheck);
        w.UpdateAccessibleNames();
    }
    const simulation::TAnswerCheck check =
        simulation::CheckAnswer(Hidden(), answer, w.rExerciseTolerance, m_tries, w.iExerciseTries);
    m_verdict = check.Verdict;
    const QString verdict =
        simulation::VerdictText(check, w.rExerciseTolerance, HiddenShown(), m_answer, chemistry::Regional().decimal);
    if (check.Verdict == simulation::TVerdict::OutOfTries && !w.Lesson().RevealAfterLastTry) {
        EndUnrevealed(simulation::UnrevealedText());
        return;
    }
    if (check.Verdict != simulation::TVerdict::NotYet) {
        Reveal(verdict);
        return;
    }
    w.edDetails->setPlainText(verdict);
    w.edConc1->setFocus();
    w.edConc1->selectAll();
    w.Announce(verdict);
}

void TExercise::ShowAnswer()
{
    if (!AnswerOpen() || !m_window.Lesson().ShowAnswer)
        return;
    m_shown = true;
    Reveal(simulation::ShownAnswerText(HiddenShown(), m_answer));
}

void TExercise::CloseForVerdict(TPhase phase)
{
    // While the field is open, leaving it does not reset the display it is about to show.
    m_window.edVol1->setFocus();
    CloseAnswerField();
    // "Show the answer" while paused by colour ends the run as well.
    m_window.shDrop->Hide();
    m_phase = phase;
}

void TExercise::ShowVerdict(const QString &verdict)
{
    TfTitration &w = m_window;
    w.SetButtonAction(texts::kStart);
    w.UpdateAccessibleNames();
    // The field's menu offers the hand-in.
    w.edConc1->setContextMenuPolicy(Qt::CustomContextMenu);
    w.UpdateHandIn();
    // The box shows the stop's two lines of explanation: the verdict has a message of its own, which a screen
    // reader speaks.
    Platform().MessageBox(&w, texts::kAppName, verdict, TMsgIcon::Information);
}

void TExercise::Reveal(const QString &verdict)
{
    TfTitration &w = m_window;
    CloseForVerdict(TPhase::Revealed);
    MaskTypedVolume(w.sCalculation);
    ShowPHMeter();
    // The curve the pH meter would have drawn.
    w.PlotHiddenPoints();
    // The results of the stop, as the designed run shows them.
    w.Neutralise(texts::kPH, w.sAcid, w.sBase, w.rVol1, w.rVol2, w.rConc1, w.rConc2, w.rQtyH, w.rQtyOH, w.rPH);
    w.edConc1->setText(HiddenShown());
    w.edConc1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ShowVerdict(verdict);
}

void TExercise::EndUnrevealed(const QString &verdict)
{
    TfTitration &w = m_window;
    // The results stay as hidden as while answering; the explanation box says why.
    CloseForVerdict(TPhase::Ended);
    w.edConc1->setText(texts::kUnknown);
    w.edConc1->setAlignment(Qt::AlignCenter);
    w.edDetails->setPlainText(verdict);
    ShowVerdict(verdict);
}

simulation::THandIn TExercise::HandIn() const
{
    simulation::THandIn handIn;
    handIn.Answers = m_answers;
    handIn.Tries = m_tries;
    handIn.TriesAllowed = m_window.iExerciseTries;
    handIn.Verdict = m_verdict;
    handIn.Shown = m_shown;
    return handIn;
}

void TExercise::ShowAnswerMenu(const QPoint &pos)
{
    if (!AnswerOpen() && !HasVerdict())
        return;
    TEdit *field = m_window.edConc1;
    QMenu *menu = field->createStandardContextMenu();
    menu->setObjectName(u"mAnswerMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    if (AnswerOpen() && m_window.Lesson().ShowAnswer)
        menu->addAction(ShowAnswerAction);
    menu->addAction(m_window.mCalculationHandIn);
    menu->popup(field->mapToGlobal(pos));
}

QList<curve::TResultLine> TExercise::ReportLines() const
{
    if (m_tries == 0 && !m_shown)
        return {};
    const TfTitration &w = m_window;
    QList<curve::TResultLine> lines;
    lines.append({TfTitration::tr("Your answer"), m_answer, w.Caption(w.laUConc1)});
    lines.append({TfTitration::tr("Tries"), simulation::TriesText(m_tries, w.iExerciseTries), {}});
    lines.append({TfTitration::tr("Verdict"), simulation::VerdictWord(m_verdict, m_shown), {}});
    return lines;
}

void TfTitration::mOptionsSimulationExerciseClick()
{
    mOptionsSimulationExercise->setChecked(!mOptionsSimulationExercise->isChecked());
    UpdateExerciseItems();
    // As a change of the source, it ends a run.
    if (sCalculation == texts::kStart)
        RestartKeepingInputs();
}

void TfTitration::mOptionsSimulationPHMeterClick()
{
    SetPHMeter(!mOptionsSimulationPHMeter->isChecked());
    if (sCalculation == texts::kStart)
        RestartKeepingInputs();
}

void TfTitration::SetPHMeter(bool on)
{
    mOptionsSimulationPHMeter->setChecked(on);
    UpdateExerciseItems();
}

bool TfTitration::ExerciseByColourChosen() const
{
    return mOptionsSimulationExercise->isChecked() && !mOptionsSimulationPHMeter->isChecked();
}

void TfTitration::UpdateExerciseItems()
{
    // The pH meter belongs to the exercise; by colour, the teacher's set-up decides the speed.
    mOptionsSimulationPHMeter->setEnabled(mOptionsSimulationExercise->isChecked());
    for (const simulation::TOptionItem<int> &each : simulation::kSpeedItems)
        OptionItem(*this, each.Item)->setEnabled(!ExerciseByColourChosen());
    LockLessonItems();
}

bool TfTitration::ExerciseByColour() const
{
    return m_exercise->ByColour();
}

void TfTitration::PlotHiddenPoints()
{
    // A copy: the points drawn are the plot's own from now on.
    const curve::TTitrationValues hidden = m_plot->HiddenPoints();
    for (const curve::TTitrationValue &point : hidden)
        PlotPoint(point.Volume, point.PH);
}

bool TfTitration::ExerciseHides() const
{
    return m_exercise->Hides();
}

bool TfTitration::AnswerOpen() const
{
    return m_exercise->AnswerOpen();
}

int TfTitration::ExerciseTries() const
{
    return m_exercise->Tries();
}

void TfTitration::OpenAnswer()
{
    m_exercise->OpenAnswer();
}

void TfTitration::CheckAnswer()
{
    m_exercise->Check();
}

void TfTitration::ShowAnswer()
{
    m_exercise->ShowAnswer();
}

void TfTitration::ShowAnswerMenu()
{
    m_exercise->ShowAnswerMenu(edConc1->rect().center());
}

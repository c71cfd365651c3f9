#include "app/exercise.h"

#include "app/editfield.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/shapes.h"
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

TExercise::TExercise(QObject *parent, const simulation::TOptions &options, const TFields &fields, TCalls calls)
    : QObject(parent), m_options(options), m_fields(fields), m_calls(std::move(calls))
{
    ShowAnswerAction = new QAction(tr("Show the answer"), this);
    ShowAnswerAction->setObjectName(u"acShowAnswer"_s);
    connect(ShowAnswerAction, &QAction::triggered, this, [this] { m_calls.Guarded([this] { ShowAnswer(); }); });
    // Enter checks, taken before the field raises its editing done.
    m_fields.Answer->installEventFilter(this);
    connect(m_fields.Answer, &QWidget::customContextMenuRequested, this, &TExercise::ShowAnswerMenu);
}

bool TExercise::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !AnswerOpen())
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    m_calls.Guarded([this] { Check(); });
    return true;
}

QString TExercise::HiddenShown() const
{
    return chemistry::FormatReal(m_hidden, -1);
}

void TExercise::Begin(double hidden, bool toFullFlask)
{
    Reset();
    m_phase = TPhase::Hiding;
    m_hidden = hidden;
    m_byColour = !m_options.PHMeter;
    m_toFullFlask = toFullFlask;
    if (m_byColour) {
        // No pH meter: its field is not there, and the run gives nothing from which the pH could be read.
        for (QWidget *each : {static_cast<QWidget *>(m_fields.PHLabel), static_cast<QWidget *>(m_fields.PH)})
            each->hide();
        m_fields.PH->clear();
        m_calls.UpdateNames();
    }
    ShowTask();
}

QString TExercise::TaskText() const
{
    const QString task = tr("Exercise: find the concentration of the solution in the flask.");
    if (m_byColour)
        return task + u'\n' + tr("Watch the indicator's colour and press Pause when it changes.");
    if (m_toFullFlask)
        return task + u'\n' + tr("The amounts stay hidden; you answer when the flask is full.");
    return task + u'\n' + tr("The amounts stay hidden; you answer at the equivalence point.");
}

void TExercise::ShowTask()
{
    m_fields.Details->setPlainText(TaskText());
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
    m_paused = false;
    m_fields.Answer->setContextMenuPolicy(Qt::DefaultContextMenu);
    UpdateHandIn();
}

void TExercise::UpdateHandIn()
{
    m_fields.HandIn->setEnabled(HasVerdict());
}

void TExercise::Leave()
{
    if (m_phase == TPhase::Answering) {
        // As after the designed stop, so that the displays reset as they would then.
        CloseAnswerField();
        m_calls.SetButtonAction(texts::kStart);
    }
    // Whatever a paused run leaves on show, the hidden values stay hidden.
    if (Hides())
        m_fields.Details->clear();
    Cleared();
}

void TExercise::MaskTypedVolume(const QString &calculation)
{
    const bool masked = calculation == texts::kStart && m_options.Exercise &&
                        m_options.Source == simulation::TSetupSource::Volume && m_phase != TPhase::Revealed;
    m_fields.TitrantVolume->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

TExercise::THiddenResults TExercise::HiddenResults() const
{
    if (!Hides())
        return {};
    // The explanation states the amount left over: it gives way to the task.
    return {true, m_byColour, m_phase == TPhase::Hiding ? std::optional<QString>(TaskText()) : std::nullopt};
}

void TExercise::OpenAnswer(TOpening opening, double titrantVolume)
{
    TEdit *field = m_fields.Answer;
    m_phase = TPhase::Answering;
    field->clear();
    SetConcentrationLook(field, false);
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    m_paused = opening == TOpening::Paused;
    // Paused, the button goes on offering Resume; Enter in the field checks.
    if (!m_paused)
        m_calls.SetButtonAction(texts::kCheck);
    const QString type = tr("Type the concentration of the solution in the flask (M)");
    m_fields.Details->setPlainText(
        type + u'\n' +
        (m_paused ? tr("and press Enter, or Resume to go on titrating.") : tr("and press Check or Enter.")));
    field->setFocus();
    m_calls.UpdateNames();
    // Stopped, the flask is told exactly again.
    m_calls.DescribeFlask();
    const QString titrant = chemistry::FormatReal(titrantVolume, 2);
    if (opening == TOpening::Equivalence)
        //: Spoken by a screen reader when an exercise's run stops: %1 the titrant's volume in ml.
        m_calls.Announce(tr("Equivalence point reached at %1 ml of titrant. Type the concentration of the "
                            "solution in the flask and press Check.")
                             .arg(titrant));
    else if (m_paused)
        //: Spoken by a screen reader when the student pauses an exercise by colour: %1 the titrant's volume in ml.
        m_calls.Announce(tr("Paused at %1 ml of titrant. Type the concentration of the solution in the flask "
                            "and press Enter, or Resume to go on titrating.")
                             .arg(titrant));
    else
        //: Spoken by a screen reader when an exercise by colour ends at a full flask: %1 the titrant's volume in ml.
        m_calls.Announce(tr("The flask is full at %1 ml of titrant. Type the concentration of the solution "
                            "in the flask and press Check.")
                             .arg(titrant));
}

void TExercise::Resumed()
{
    if (!AnswerOpen())
        return;
    // Before the look: a read-only field that loses the focus raises no editing done.
    m_fields.Button->setFocus();
    CloseAnswerField();
    m_phase = TPhase::Hiding;
    m_paused = false;
    m_fields.Answer->setText(texts::kUnknown);
    m_fields.Answer->setAlignment(Qt::AlignCenter);
    ShowTask();
    m_calls.UpdateNames();
}

void TExercise::ShowPHMeter()
{
    if (!m_byColour)
        return;
    m_fields.PHLabel->show();
    m_fields.PH->show();
}

void TExercise::CloseAnswerField()
{
    if (m_phase != TPhase::Answering)
        return;
    m_fields.Answer->setContextMenuPolicy(Qt::DefaultContextMenu);
    SetConcentrationLook(m_fields.Answer, true);
}

void TExercise::RejectAnswer(const QString &message)
{
    m_fields.Answer->setFocus();
    Platform().MessageBox(m_fields.Window, tr("Data error"), message + u'!', TMsgIcon::Error);
    m_fields.Answer->selectAll();
}

void TExercise::Check()
{
    if (!AnswerOpen())
        return;
    TEdit *field = m_fields.Answer;
    const QString typed = field->text().trimmed();
    if (typed.isEmpty()) {
        RejectAnswer(tr("Type the concentration first"));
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
        RejectAnswer(tr("The concentration must be greater than 0"));
        return;
    }
    m_answer = typed;
    ++m_tries;
    m_answers.append({answer, simulation::HandInTime(QDateTime::currentDateTimeUtc())});
    // Paused in an exercise by colour: the first answer ends the run.
    if (m_paused) {
        m_paused = false;
        m_fields.Drop->Hide();
        m_calls.SetButtonAction(texts::kCheck);
        m_calls.UpdateNames();
    }
    const simulation::TAnswerCheck check =
        simulation::CheckAnswer(m_hidden, answer, m_options.Tolerance, m_tries, m_options.Tries);
    m_verdict = check.Verdict;
    const QString verdict =
        simulation::VerdictText(check, m_options.Tolerance, HiddenShown(), m_answer, chemistry::Regional().decimal);
    if (check.Verdict == simulation::TVerdict::OutOfTries && m_options.Reveal == simulation::TReveal::Never) {
        EndUnrevealed(simulation::UnrevealedText());
        return;
    }
    if (check.Verdict != simulation::TVerdict::NotYet) {
        Reveal(verdict);
        return;
    }
    m_fields.Details->setPlainText(verdict);
    field->setFocus();
    field->selectAll();
    m_calls.Announce(verdict);
}

void TExercise::ShowAnswer()
{
    if (!AnswerOpen() || !m_options.ShowAnswer)
        return;
    m_shown = true;
    Reveal(simulation::ShownAnswerText(HiddenShown(), m_answer));
}

void TExercise::CloseForVerdict(TPhase phase)
{
    // While the field is open, leaving it does not reset the display it is about to show.
    m_fields.FlaskVolume->setFocus();
    CloseAnswerField();
    // "Show the answer" while paused by colour ends the run as well.
    m_fields.Drop->Hide();
    m_phase = phase;
    m_paused = false;
}

void TExercise::ShowVerdict(const QString &verdict)
{
    m_calls.SetButtonAction(texts::kStart);
    m_calls.UpdateNames();
    // The field's menu offers the hand-in.
    m_fields.Answer->setContextMenuPolicy(Qt::CustomContextMenu);
    UpdateHandIn();
    // The box shows the stop's two lines of explanation: the verdict has a message of its own, which a screen
    // reader speaks.
    Platform().MessageBox(m_fields.Window, texts::kAppName, verdict, TMsgIcon::Information);
}

void TExercise::Reveal(const QString &verdict)
{
    CloseForVerdict(TPhase::Revealed);
    MaskTypedVolume(m_options.Calculation);
    ShowPHMeter();
    // The curve the pH meter would have drawn.
    m_calls.PlotHiddenPoints();
    m_calls.ShowStopResults();
    m_fields.Answer->setText(HiddenShown());
    m_fields.Answer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ShowVerdict(verdict);
}

void TExercise::EndUnrevealed(const QString &verdict)
{
    // The results stay as hidden as while answering; the explanation box says why.
    CloseForVerdict(TPhase::Ended);
    m_fields.Answer->setText(texts::kUnknown);
    m_fields.Answer->setAlignment(Qt::AlignCenter);
    m_fields.Details->setPlainText(verdict);
    ShowVerdict(verdict);
}

simulation::THandIn TExercise::HandIn() const
{
    simulation::THandIn handIn;
    handIn.Answers = m_answers;
    handIn.Tries = m_tries;
    handIn.TriesAllowed = m_options.Tries;
    handIn.Verdict = m_verdict;
    handIn.Shown = m_shown;
    return handIn;
}

void TExercise::ShowAnswerMenu(const QPoint &pos)
{
    if (!AnswerOpen() && !HasVerdict())
        return;
    TEdit *field = m_fields.Answer;
    QMenu *menu = field->createStandardContextMenu();
    menu->setObjectName(u"mAnswerMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    if (AnswerOpen() && m_options.ShowAnswer)
        menu->addAction(ShowAnswerAction);
    menu->addAction(m_fields.HandIn);
    menu->popup(field->mapToGlobal(pos));
}

QList<curve::TResultLine> TExercise::ReportLines() const
{
    if (m_tries == 0 && !m_shown)
        return {};
    QList<curve::TResultLine> lines;
    // In the unit of the concentrations' captions.
    lines.append({tr("Your answer"), m_answer, tr("M")});
    lines.append({tr("Tries"), simulation::TriesText(m_tries, m_options.Tries), {}});
    lines.append({tr("Verdict"), simulation::VerdictWord(m_verdict, m_shown), {}});
    return lines;
}

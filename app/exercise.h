#pragma once

// The exercise: the student finds the hidden concentration.
//
// With the exercise chosen and a hidden concentration (the equivalence-volume
// or the random source), Start begins it: from then on every result field
// from which the hidden concentration follows at once stays empty whenever
// the run writes the results (HiddenResults, asked by Neutralise), and the
// explanation box says what to do instead. At the stop at the equivalence
// point OpenAnswer turns the "?" field into the answer field and the button
// into "Check"; each check asks simulation::CheckAnswer. A right answer, the
// last try or "Show the answer" reveals: the results are written again as
// the designed stop writes them, the verdict in a message box (the
// explanation box has room for the stop's explanation alone), and the button
// reads "Start"; a set-up that keeps the value hidden ends the last try with
// the verdict alone (Ended). Every answer checked is kept with its time for
// the hand-in. Cleared (the displays reset) and Leave (a mode,
// direction or option chosen) end it. The tolerance, the number of tries and
// the teacher's locks are read from the options value when a check is made.
//
// It knows the window by the fields it writes and the calls it makes
// (TFields, TCalls); the window writes the result fields and leaves empty
// what HiddenResults names.
//
// By colour (the pH meter off): the pH, the pOH and the live curve are not
// shown either, the run goes on past the equivalence point, and Pause opens
// the answer field while the button offers Resume; Resume closes it again,
// the first answer checked ends the run. A full flask opens it too.

#include "app/windowcalls.h"
#include "curve/report.h"
#include "simulation/exercise.h"
#include "simulation/handin.h"
#include "simulation/options.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPoint;
class QPushButton;
class QWidget;
class TEdit;
class TShape;

class TExercise : public QObject
{
    // The window's texts.
    Q_DECLARE_TR_FUNCTIONS(TfTitration)

public:
    // The window's controls that the exercise writes.
    struct TFields
    {
        QWidget *Window;      // the message boxes' parent
        TEdit *Answer;        // edConc1: "?", the answer field, then the hidden value
        TEdit *FlaskVolume;   // edVol1, which takes the focus at a verdict
        TEdit *TitrantVolume; // edVol2, masked where it tells the answer
        QLabel *PHLabel;      // laPH and edPH: away in an exercise by colour
        TEdit *PH;
        QPlainTextEdit *Details;
        QPushButton *Button;
        TShape *Drop;
        QAction *HandIn; // enabled with a verdict, and in the answer field's menu
    };
    // What it asks of the window.
    struct TCalls
    {
        TGuardCall Guarded;
        std::function<void(const QString &)> SetButtonAction;
        // The names and descriptions for screen readers follow the fields.
        std::function<void()> UpdateNames;
        // The flask told exactly, as stopped.
        std::function<void()> DescribeFlask;
        std::function<void(const QString &)> Announce;
        // The live curve's points kept from sight, drawn.
        std::function<void()> PlotHiddenPoints;
        // The results of the stop, written as the designed run writes them.
        std::function<void()> ShowStopResults;
    };
    TExercise(QObject *parent, const simulation::TOptions &options, const TFields &fields, TCalls calls);

    enum class TPhase {
        None,
        Hiding,    // running, paused, or stopped at a full flask
        Answering, // stopped at the equivalence point, the answer field open
        Revealed,
        Ended, // the last try made, the value kept hidden
    };
    bool Hides() const { return m_phase == TPhase::Hiding || m_phase == TPhase::Answering; }
    bool AnswerOpen() const { return m_phase == TPhase::Answering; }
    int Tries() const { return m_tries; }
    // A verdict is there: right, no tries left, or the answer shown.
    bool HasVerdict() const { return m_phase == TPhase::Revealed || m_phase == TPhase::Ended; }
    // The answers, the tries and the verdict; the rest is the window's.
    simulation::THandIn HandIn() const;
    // An exercise by colour whose pH is not to be seen yet.
    bool ByColour() const { return m_byColour && Hides(); }
    // By colour, the pH stays out of sight until the answer is revealed, also after the last try.
    bool KeepsPHHidden() const { return m_byColour && m_phase != TPhase::None && m_phase != TPhase::Revealed; }
    // Where the answer field opens: at the equivalence point, paused by the
    // student (the run may resume), or at a full flask.
    enum class TOpening { Equivalence, Paused, FlaskFull };

    // Start has settled a hidden concentration that the exercise hides; a run
    // that cannot stop at the equivalence point asks for the answer at a full flask.
    void Begin(double hidden, bool toFullFlask);
    // The displays were reset: nothing of an exercise is shown any more.
    void Cleared();
    // A mode, direction or option was chosen: the answer field closes.
    void Leave();
    // With the equivalence volume typed as the source, the volume tells the
    // answer: in the simulation, until the answer is revealed, its field
    // shows it masked (and so do the copied results).
    void MaskTypedVolume(const QString &calculation);
    // What the window leaves empty when it writes the results: the amounts
    // and concentrations while the exercise hides them, by colour the pH and
    // pOH too; while running, the explanation gives way to the task.
    struct THiddenResults
    {
        bool Amounts = false;
        bool PH = false;
        std::optional<QString> Explanation;
    };
    THiddenResults HiddenResults() const;
    // At this much titrant.
    void OpenAnswer(TOpening opening, double titrantVolume);
    // Resume after Pause in an exercise by colour: the answer field closes, nothing counted.
    void Resumed();
    void Check();
    void ShowAnswer();
    // The answer field's menu at a point of it: its own items and "Show the answer".
    void ShowAnswerMenu(const QPoint &pos);
    // The answer, the tries and the verdict, once there is one of them.
    QList<curve::TResultLine> ReportLines() const;

    QAction *ShowAnswerAction = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The explanation box's text while the values are hidden.
    QString TaskText() const;
    void ShowTask();
    QString HiddenShown() const;
    void CloseAnswerField();
    // The pH field back where the exercise by colour took it away.
    void ShowPHMeter();
    // Writes the results as the designed stop does, then shows the verdict in a message box.
    void Reveal(const QString &verdict);
    // The answer field closed for a verdict, the run's drop gone.
    void CloseForVerdict(TPhase phase);
    // The button back at Start, Hand in... offered, the verdict in its box.
    void ShowVerdict(const QString &verdict);
    // The last try made where the set-up keeps the value hidden: the verdict alone.
    void EndUnrevealed(const QString &verdict);
    // Back to no exercise; Hand in... follows.
    void Reset();
    void UpdateHandIn();
    // A bad answer: its box, and the text kept for correcting.
    void RejectAnswer(const QString &message);

    const simulation::TOptions &m_options;
    TFields m_fields;
    TCalls m_calls;
    TPhase m_phase = TPhase::None;
    double m_hidden = 0;
    // The answer field opened at Pause: the button goes on offering Resume.
    bool m_paused = false;
    int m_tries = 0;
    QString m_answer;
    QList<simulation::THandInAnswer> m_answers;
    simulation::TVerdict m_verdict = simulation::TVerdict::NotYet;
    bool m_shown = false;
    bool m_byColour = false;
    bool m_toFullFlask = false;
};

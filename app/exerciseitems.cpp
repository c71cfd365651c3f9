// The window's side of the exercise: it makes TExercise with the fields the
// exercise writes and the calls it makes, and handles the exercise's items
// in the Simulation menu (the exercise and the pH meter).
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/optionitems.h"
#include "app/shapes.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "common/texts.h"

#include <QAction>
#include <QLabel>

void TfTitration::CreateExercise()
{
    const TExercise::TFields fields{this, edConc1,   edVol1,   edVol2, laPH,
                                    edPH, edDetails, btAction, shDrop, mCalculationHandIn};
    TExercise::TCalls calls;
    calls.Guarded = GuardCall();
    calls.SetButtonAction = [this](const QString &action) { SetButtonAction(action); };
    calls.UpdateNames = [this] { m_accessibility->UpdateNames(); };
    calls.DescribeFlask = [this] { m_accessibility->DescribeFlask(rFlaskVol, rFlaskContent, iLiquidColour); };
    calls.Announce = [this](const QString &text) { m_accessibility->Announce(text); };
    calls.PlotHiddenPoints = [this] { PlotHiddenPoints(); };
    calls.ShowStopResults = [this] { ShowStopResults(); };
    m_exercise = new TExercise(this, aOptions, fields, std::move(calls));
    acShowAnswer = m_exercise->ShowAnswerAction;
}

void TfTitration::PlotHiddenPoints()
{
    // A copy: the points drawn are the plot's own from now on.
    const curve::TTitrationValues hidden = m_plot->HiddenPoints();
    for (const curve::TTitrationValue &point : hidden)
        PlotPoint(point.Volume, point.PH);
    // The species diagram may show the pH from now on.
    m_species->Update();
}

void TfTitration::ShowStopResults()
{
    Neutralise(texts::kPH, sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
}

void TfTitration::mOptionsSimulationExerciseClick()
{
    aOptions.Exercise = !aOptions.Exercise;
    MarkOptions();
    UpdateExerciseItems();
    // As a change of the source, it ends a run.
    if (sCalculation == texts::kStart)
        RestartKeepingInputs();
}

void TfTitration::mOptionsSimulationPHMeterClick()
{
    SetPHMeter(!aOptions.PHMeter);
    if (sCalculation == texts::kStart)
        RestartKeepingInputs();
}

void TfTitration::SetPHMeter(bool on)
{
    aOptions.PHMeter = on;
    MarkOptions();
    UpdateExerciseItems();
}

bool TfTitration::ExerciseByColourChosen() const
{
    return aOptions.Exercise && !aOptions.PHMeter;
}

void TfTitration::UpdateExerciseItems()
{
    // The pH meter belongs to the exercise; by colour, the teacher's set-up decides the speed.
    mOptionsSimulationPHMeter->setEnabled(aOptions.Exercise);
    for (const simulation::TOptionItem<int> &each : simulation::kSpeedItems)
        OptionItem(*this, each.Item)->setEnabled(!ExerciseByColourChosen());
    LockLessonItems();
}

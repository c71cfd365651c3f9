/*
 * Runs a titration as a timed animation: each timer tick moves the falling drop, adds a portion of
 * titrant, works out the mixture's pH, colours and fills the flask and extends the plot.
 * SimulationStart settles the inputs and starts the timer, SimulationPause and SimulationResume
 * stop and restart it, and a full flask or the equivalence point ends the run. The steps share the
 * drop's step, the last plotted point and the two volumes. sTitration decides which volume is the
 * flask's and which the burette's, so it is consulted wherever the two differ.
 */
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/ph.h"
#include "chemistry/polyneutralise.h"
#include "chemistry/readdata.h"
#include "chemistry/weakneutralise.h"
#include "common/colour.h"
#include "common/geometry.h"
#include "common/language.h"
#include "common/texts.h"
#include "curve/plot.h"
#include "simulation/randomdraw.h"
#include "simulation/setupfile.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRect>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// "No point drawn yet".
constexpr double kNoPoint = -1.0;
} // namespace

// Either check can return before this method changes the drop, the titrant's volume or the timer,
// so refused input starts no run.
void TfTitration::SimulationStart()
{
    if (!ResetAndReadData())
        return;

    const bool acidInFlask = sTitration == texts::kAB;
    const simulation::TRunSetUp run = simulation::SettleRun(sTitration, sAcid, sBase, {rVol1, rConc1, rVol2, rConc2},
                                                            aOptions.Source, aOptions.Exercise, rFlaskVol, rng);
    if (!ReportInputCheck(run.Check))
        return;
    const bool toFullFlask = aOptions.Exercise && WarnOfAFullFlaskEnd(CurrentSetup());
    (acidInFlask ? rConc1 : rConc2) = run.Settled.Concentration;
    rVolAxis = run.VolAxis;

    // Nothing has been added from the burette yet; the drop has the titrant's colour.
    (acidInFlask ? rVol2 : rVol1) = 0;
    const std::int32_t dropColour = acidInFlask ? colour::kBlue : colour::kRed;
    shDrop->SetBrushColour(dropColour);
    shDrop->SetPenColour(dropColour);
    shDrop->SetTop(geometry::kDropFirstTop);
    shDrop->Show();

    // These three values mark a fresh run. Titrant volumes count up from 0, so -1 cannot be a real
    // one, and PlotPoint takes it as the sign to begin a new curve instead of joining on to the
    // previous run's end.
    iDropStep = 1;
    rLastVol = kNoPoint;
    rLastPH = kNoPoint;
    if (run.Hides)
        m_exercise->Begin(run.Settled.Concentration, toFullFlask);
    m_species->Update();
    SetButtonAction(texts::kPause);
    btAction->setFocus();
    tiTitration->start();
}

// The volumes, the drop's step and the last plotted point stay as they are, which is what lets
// SimulationResume go on from the same place.
void TfTitration::SimulationPause()
{
    tiTitration->stop();
    SetButtonAction(texts::kResume);
    btAction->setFocus();
    // By colour, the student pauses where the colour changes, to answer.
    if (m_exercise->ByColour())
        m_exercise->OpenAnswer(TExercise::TOpening::Paused, TitrantVolume());
}

void TfTitration::SimulationResume()
{
    m_exercise->Resumed();
    // The drop starts again from the top; the next tick moves it on to its step.
    shDrop->SetTop(geometry::kDropFirstTop);
    tiTitration->start();
    SetButtonAction(texts::kPause);
    btAction->setFocus();
}

// The order matters: titrant is added before the mixture is neutralised, and the resulting pH and
// content feed the colour, the level and the plot. lastStep is taken before NextDrop moves the
// step on, so the refresh of the fields and the equivalence test belong to the same tick. A full
// flask skips the rest of the tick.
void TfTitration::tiTitrationTimer()
{
    MoveDrop();
    const double volume = AddTitrant();
    // The result fields are refreshed once per drop, on whole millilitres.
    const bool lastStep = iDropStep == geometry::kDropSteps;
    NeutraliseMixture(lastStep);
    if (StopWhenFlaskFull())
        return;
    ColourLiquid();
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
    PlotPoint(volume, rPH);
    StopAtEquivalence(lastStep);
    NextDrop();
}

// The drop was hidden at the end of its last fall, so step 1 shows it again, after the move so
// that it does not appear at the old place.
void TfTitration::MoveDrop()
{
    shDrop->SetTop(geometry::DropTop(iDropStep));
    if (iDropStep == 1)
        shDrop->Show();
}

// The reference makes the member itself grow; the returned sum is the volume that the tick plots.
double TfTitration::AddTitrant()
{
    double &titrant = sTitration == texts::kAB ? rVol2 : rVol1;
    titrant += simulation::kTitrantPerTick;
    return titrant;
}

double TfTitration::TitrantVolume() const
{
    return sTitration == texts::kAB ? rVol2 : rVol1;
}

// The first argument alone tells a drop's last step from its other ticks: the pH command's text on
// the last, the button's current action otherwise. The content is computed from the flask's own
// volume first and the titrant's second, hence the swap by sTitration.
void TfTitration::NeutraliseMixture(bool lastStep)
{
    Neutralise(lastStep ? texts::kPH : ButtonAction(), sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
    const bool acidInFlask = sTitration == texts::kAB;
    rFlaskContent =
        simulation::ContentAfterAdditions(acidInFlask ? rVol1 : rVol2, acidInFlask ? rVol2 : rVol1, rFlaskVol);
}

// Content equal to the flask's volume still runs on; it must exceed it. The result true tells the
// tick to stop there, with nothing coloured or plotted for this volume.
bool TfTitration::StopWhenFlaskFull()
{
    if (!(rFlaskContent > rFlaskVol))
        return false;
    // Off before the box: its modal loop would deliver further ticks.
    tiTitration->stop();
    Platform().MessageBox(this, texts::kAppName, tr("Flask full - Simulation terminated!"), TMsgIcon::Error);
    shDrop->Hide();
    SetButtonAction(texts::kStart);
    edVol1->setFocus();
    // The student never paused, or the run could not stop at the equivalence
    // point: the answer is still asked for.
    if (m_exercise->Hides())
        m_exercise->OpenAnswer(TExercise::TOpening::FlaskFull, TitrantVolume());
    return true;
}

void TfTitration::ColourLiquid()
{
    iLiquidColour = LiquidColourAt(rPH, chemistry::SimulationLiquidColour(rPH));
}

// By colour, the point is only kept and the last point is left alone. Otherwise the first point
// opens the live curve and each later one is joined to the point before it.
void TfTitration::PlotPoint(double volume, double pH)
{
    if (m_exercise->ByColour()) {
        m_plot->KeepHiddenPoint(volume, pH);
        return;
    }
    // An exact comparison works here because kNoPoint is assigned, not computed.
    if (rLastVol == kNoPoint) {
        const bool acidInFlask = sTitration == texts::kAB;
        const TPlotNames names = ShownNames(acidInFlask);
        TPlotView::TLiveStart start;
        start.Title =
            curve::SimulationCurveTitle(edVol1->text(), names.AnalyteText, names.TitrantText, names.TitrantConc);
        start.XLabel = (acidInFlask ? sBase : sAcid) + u" [ml]"_s;
        start.Names = names;
        start.Analyte = acidInFlask ? sAcid : sBase;
        start.Titrant = acidInFlask ? sBase : sAcid;
        // rVolAxis serves twice: as the run's own axis and, less the flask's volume, to place the
        // jump. An axis of 50 ml with 25 ml in the flask puts the jump at 25 ml.
        start.OwnAxis = rVolAxis;
        // The run's jump lies at the equivalence volume: the axis spans the
        // flask's solution and that volume.
        start.JumpVolume = rVolAxis - (acidInFlask ? rVol1 : rVol2);
        m_plot->StartLive(start, {volume, pH});
    } else {
        m_plot->ContinueLive({rLastVol, rLastPH}, {volume, pH}, rVolAxis);
    }
    rLastVol = volume;
    rLastPH = pH;
}

// Tested on a drop's last step alone, the tick that refreshes the result fields, so the fields,
// the plot and the mark agree on the volume where the run stops.
void TfTitration::StopAtEquivalence(bool lastStep)
{
    // By colour, the student stops the run.
    if (!lastStep || m_exercise->ByColour() ||
        !chemistry::RunAtEquivalence(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rPH, rQtyH, rQtyOH))
        return;
    tiTitration->stop();
    shDrop->Hide();
    // While the exercise hides its value, this returns before the concentration is written to its
    // field and before the point is marked and announced.
    if (m_exercise->Hides()) {
        m_exercise->OpenAnswer(TExercise::TOpening::Equivalence, TitrantVolume());
        return;
    }
    // For these sources the field gets the concentration that SimulationStart settled. edConc1
    // belongs to the flask's substance, so it takes the acid's or the base's value by sTitration.
    if (aOptions.Source == simulation::TSetupSource::Volume || aOptions.Source == simulation::TSetupSource::Random) {
        edConc1->setText(chemistry::FormatReal(sTitration == texts::kAB ? rConc1 : rConc2, -1));
        edConc1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    SetButtonAction(texts::kStart);
    edVol1->setFocus();
    m_plot->MarkEquivalence(sTitration == texts::kAB ? rVol2 : rVol1, rPH);
    AnnounceEquivalence();
}

// Steps run from 1 to kDropSteps. Were that 10, step 10 would become 11, which hides the drop and
// returns to 1 for MoveDrop to show it again.
void TfTitration::NextDrop()
{
    if (++iDropStep > geometry::kDropSteps) {
        iDropStep = 1;
        shDrop->Hide();
    }
}

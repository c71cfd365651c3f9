#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/platform.h"
#include "app/shapes.h"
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

void TfTitration::SimulationStart()
{
    if (!ResetAndReadData())
        return;

    const bool acidInFlask = sTitration == texts::kAB;
    const simulation::TRunSetUp run =
        simulation::SettleRun(sTitration, sAcid, sBase, {rVol1, rConc1, rVol2, rConc2}, SimulationSource(),
                              mOptionsSimulationExercise->isChecked(), rFlaskVol, rng);
    if (!ReportInputCheck(run.Check))
        return;
    const bool toFullFlask = mOptionsSimulationExercise->isChecked() && WarnOfAFullFlaskEnd(CurrentSetup());
    (acidInFlask ? rConc1 : rConc2) = run.Settled.Concentration;
    rVolAxis = run.VolAxis;

    // Nothing has been added from the burette yet; the drop has the titrant's colour.
    (acidInFlask ? rVol2 : rVol1) = 0;
    const std::int32_t dropColour = acidInFlask ? colour::kBlue : colour::kRed;
    shDrop->SetBrushColour(dropColour);
    shDrop->SetPenColour(dropColour);
    shDrop->SetTop(geometry::kDropFirstTop);
    shDrop->Show();

    iDropStep = 1;
    rLastVol = kNoPoint;
    rLastPH = kNoPoint;
    if (run.Hides)
        m_exercise->Begin(toFullFlask);
    SetButtonAction(texts::kPause);
    btAction->setFocus();
    tiTitration->start();
}

void TfTitration::SimulationPause()
{
    tiTitration->stop();
    SetButtonAction(texts::kResume);
    btAction->setFocus();
    // By colour, the student pauses where the colour changes, to answer.
    if (ExerciseByColour())
        m_exercise->OpenAnswer(TExercise::TOpening::Paused);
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
    PlotPoint(volume);
    StopAtEquivalence(lastStep);
    NextDrop();
}

void TfTitration::MoveDrop()
{
    shDrop->SetTop(geometry::DropTop(iDropStep));
    if (iDropStep == 1)
        shDrop->Show();
}

double TfTitration::AddTitrant()
{
    double &titrant = sTitration == texts::kAB ? rVol2 : rVol1;
    titrant += simulation::kTitrantPerTick;
    return titrant;
}

void TfTitration::NeutraliseMixture(bool lastStep)
{
    Neutralise(lastStep ? texts::kPH : ButtonAction(), sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
    const bool acidInFlask = sTitration == texts::kAB;
    rFlaskContent =
        simulation::ContentAfterAdditions(acidInFlask ? rVol1 : rVol2, acidInFlask ? rVol2 : rVol1, rFlaskVol);
}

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
    if (ExerciseHides())
        m_exercise->OpenAnswer(TExercise::TOpening::FlaskFull);
    return true;
}

void TfTitration::ColourLiquid()
{
    iLiquidColour = LiquidColourAt(rPH, chemistry::SimulationLiquidColour(rPH));
}

void TfTitration::PlotPoint(double volume)
{
    if (ExerciseByColour()) {
        m_exercise->KeepHiddenPoint(volume, rPH);
        return;
    }
    const bool acidInFlask = sTitration == texts::kAB;
    curve::TCanvas &canvas = imCurve->Canvas();
    const double volumeAxis = LiveVolumeAxis();
    const curve::TGraphArea area{iGraphLeft, iGraphRight, iGraphTop, iGraphBottom};
    if (rLastVol == kNoPoint) {
        canvas.SetPenColour(colour::kGreen);
        canvas.SetPenWidth(1);
        const QString title =
            curve::SimulationCurveTitle(edVol1->text(), (acidInFlask ? cobAcids : cobBases)->currentText(),
                                        (acidInFlask ? cobBases : cobAcids)->currentText(), edConc2->text());
        const QString xLabel = (acidInFlask ? sBase : sAcid) + u" [ml]"_s;
        DrawAxes(imCurve, iGraphLeft, iGraphRight, iGraphTop, iGraphBottom, title, xLabel, texts::kPH);
        ShowLiveBand(xLabel);
        aPlotted = {{}, acidInFlask ? sAcid : sBase, acidInFlask ? sBase : sAcid, curve::kSimulationVolumeDecimals};
        LiveCurveStarted(xLabel, volumeAxis);
        const int y1 = curve::PlotY(iGraphTop, iGraphBottom, rPH);
        if (y1 >= iGraphTop && y1 <= iGraphBottom)
            canvas.MoveTo(curve::PlotX(iGraphLeft, iGraphRight, volume, volumeAxis), y1);
        imCurve->Changed();
    } else {
        const QRect drawn = curve::PlotLiveSegment(canvas, area, volumeAxis, {rLastVol, rLastPH}, {volume, rPH});
        // Only the new segment needs repainting.
        if (!drawn.isEmpty())
            imCurve->Changed(drawn.adjusted(-1, -1, 1, 1));
    }
    // Every point measured is kept for the data file, also one off the pH axis.
    aPlotted.Points.push_back({volume, rPH});
    rLastVol = volume;
    rLastPH = rPH;
}

void TfTitration::StopAtEquivalence(bool lastStep)
{
    // By colour, the student stops the run.
    if (!lastStep || ExerciseByColour() ||
        !chemistry::RunAtEquivalence(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rPH, rQtyH, rQtyOH))
        return;
    tiTitration->stop();
    shDrop->Hide();
    if (ExerciseHides()) {
        OpenAnswer();
        return;
    }
    if (mOptionsSimulationUVol->isChecked() || mOptionsSimulationRandom->isChecked()) {
        edConc1->setText(chemistry::FormatReal(sTitration == texts::kAB ? rConc1 : rConc2, -1));
        edConc1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    SetButtonAction(texts::kStart);
    edVol1->setFocus();
    MarkEquivalence(sTitration == texts::kAB ? rVol2 : rVol1, rPH);
    AnnounceEquivalence();
}

void TfTitration::NextDrop()
{
    if (++iDropStep > geometry::kDropSteps) {
        iDropStep = 1;
        shDrop->Hide();
    }
}

#include "app/editfield.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/platform.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/ph.h"
#include "common/colour.h"
#include "common/texts.h"
#include "curve/curvecalc.h"
#include "curve/plot.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

QString NoCrossingMessage()
{
    return TfTitration::tr("The titrant is too dilute: the pH does not pass 7 within %1 ml of titrant. No titration "
                           "curve can be drawn.")
        .arg(chemistry::FormatInText(curve::kMaxPassesToCrossing));
}

QString EquivalenceTooFarMessage()
{
    return TfTitration::tr("The titrant is too dilute: the curve would have to run beyond %1 ml of titrant. No "
                           "titration curve can be drawn.")
        .arg(chemistry::FormatInText(curve::kMaxPassesToCrossing));
}

} // namespace

void TfTitration::CurveCommand()
{
    if (!ResetAndReadData())
        return;

    aCurve.clear();
    curve::TCurveResult result = curve::ComputeTitrationCurve(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2);
    rQtyH = result.QtyH;
    rQtyOH = result.QtyOH;
    rPH = result.PH;
    if (result.Outcome != curve::TCurveOutcome::Complete) {
        // No curve and no equivalence values: the displays stay reset, the
        // graph loses an earlier curve's title, the flask keeps what the
        // inputs showed.
        SetCaption(laTitration, tr("Titration"));
        Platform().MessageBox(this, texts::kAppName,
                              result.Outcome == curve::TCurveOutcome::NoCrossing ? NoCrossingMessage()
                                                                                 : EquivalenceTooFarMessage(),
                              TMsgIcon::Warning);
        edConc2->setFocus();
        return;
    }
    aCurve = std::move(result.Points);
    aCurveMarks = result.Marks;
    PlotTitrationCurve(sTitration, imCurve, aCurve, iGraphLeft, iGraphRight, iGraphTop, iGraphBottom);
    const bool ab = sTitration == texts::kAB;
    aPlotted = {curve::HasVolumeScale(aCurve) ? aCurve : curve::TTitrationValues{}, ab ? sAcid : sBase,
                ab ? sBase : sAcid, curve::kCurveVolumeDecimals};

    double &titrantVolume = sTitration == texts::kAB ? rVol2 : rVol1;
    titrantVolume = curve::EquivalenceVolume(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2);
    Neutralise(texts::kPH, sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
    laEndPoint->show();
    MarkEquivalence(titrantVolume, rPH);
    DescribeCurve(titrantVolume);

    rFlaskContent = rVol1 + rVol2;
    // With a weak partner the equivalence point is not neutral: its pH's colour.
    iLiquidColour = LiquidColourAt(rPH, aCurveMarks.Valid ? chemistry::ResultLiquidColour(rPH) : colour::kMagenta);
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
    edVol1->setFocus();
}

void TfTitration::DrawAxes(TImage *image, int left, int right, int top, int bottom, const QString &title,
                           const QString &xLabel, const QString &yLabel)
{
    SetCaption(laTitration, title);
    curve::DrawAxes(image->Canvas(), left, right, top, bottom, xLabel, yLabel);
    image->Changed();
}

void TfTitration::PlotTitrationCurve(const QString &titration, TImage *image, const curve::TTitrationValues &points,
                                     int left, int right, int top, int bottom)
{
    // The lists' displayed texts, subscript digits included.
    const bool ab = titration == texts::kAB;
    const QString analyte = (ab ? cobAcids : cobBases)->currentText();
    const QString titrant = (ab ? cobBases : cobAcids)->currentText();
    SetCaption(laTitration, curve::CurveTitle(edVol1->text(), analyte, edConc1->text(), titrant, edConc2->text()));
    const QString xLabel = titrant + u" [ml]"_s;
    if (image != imCurve) {
        curve::PlotTitrationCurve(image->Canvas(), points, left, right, top, bottom, xLabel);
    } else {
        ShowComputedPlot(xLabel);
        KeptCurves().ComputedCurvePlotted(xLabel);
        AnalyseMeasured();
        DrawComputedPlot(points, {left, right, top, bottom}, xLabel);
    }
    image->Changed();
}

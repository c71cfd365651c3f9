/*
 * Carries out the form's curve command: it computes the curve from the inputs, plots it and then
 * sets the flask to the equivalence point. The form's members carry the data between the steps,
 * rVol1 and rConc1 for the acid, rVol2 and rConc2 for the base. The two drawing methods wrap free
 * functions of the same names, reached past the members by the leading ::, and add the caption
 * before the drawing and the call to Changed after it.
 */
#include "app/editfield.h"
#include "app/imagebox.h"
#include "app/platform.h"
#include "app/tftitration.h"
#include "common/colour.h"
#include "common/texts.h"
#include "curve/curvecalc.h"
#include "curve/plot.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The caption of the graph label while no curve is shown.
const QString kBlankGraphTitle = u"Titration"_s;

QString NoCrossingMessage()
{
    return u"The titrant is too dilute: the pH does not pass 7 within %1 ml of titrant. No titration curve can be drawn."_s
        .arg(kMaxPassesToCrossing);
}

} // namespace

void TfTitration::CurveCommand()
{
    if (!ResetAndReadData())
        return;

    aCurve.clear();
    TCurveResult curve = ComputeTitrationCurve(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2);
    rQtyH = curve.QtyH;
    rQtyOH = curve.QtyOH;
    rPH = curve.PH;
    if (curve.Outcome == TCurveOutcome::NoCrossing) {
        // No curve and no equivalence values: the displays stay reset, the
        // graph loses an earlier curve's title, the flask keeps what the
        // inputs showed.
        SetCaption(laTitration, kBlankGraphTitle);
        Platform().MessageBox(this, texts::kAppName, NoCrossingMessage(), TMsgIcon::Warning);
        edConc2->setFocus();
        return;
    }
    aCurve = std::move(curve.Points);
    PlotTitrationCurve(sTitration, imCurve, aCurve, iGraphLeft, iGraphRight, iGraphTop, iGraphBottom);

    // The reference makes the assignment replace the titrant volume in the member, so the curve,
    // which starts from that volume, has to be computed first. With 25 ml of acid neutralised by
    // 25 ml of base, rVol2 becomes 25 and the flask content below 50.
    double &titrantVolume = sTitration == texts::kAB ? rVol2 : rVol1;
    titrantVolume = EquivalenceVolume(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2);
    Neutralise(texts::kPH, sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
    laEndPoint->show();

    rFlaskContent = rVol1 + rVol2;
    iLiquidColour = colour::kMagenta;
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
    edVol1->setFocus();
}

void TfTitration::DrawAxes(TImage *image, int left, int right, int top, int bottom, const QString &title,
                           const QString &xLabel, const QString &yLabel)
{
    SetCaption(laTitration, title);
    ::DrawAxes(image->Canvas(), left, right, top, bottom, xLabel, yLabel);
    image->Changed();
}

void TfTitration::PlotTitrationCurve(const QString &titration, TImage *image, const TTitrationValues &curve, int left,
                                     int right, int top, int bottom)
{
    // The lists' displayed texts, subscript digits included.
    const bool ab = titration == texts::kAB;
    const QString analyte = (ab ? cobAcids : cobBases)->currentText();
    const QString titrant = (ab ? cobBases : cobAcids)->currentText();
    // The first pair of fields goes with the flask's substance in both directions, while rVol1 and
    // rConc1 are the acid's.
    SetCaption(laTitration, CurveTitle(edVol1->text(), analyte, edConc1->text(), titrant, edConc2->text()));
    ::PlotTitrationCurve(image->Canvas(), curve, left, right, top, bottom, titrant + u" [ml]"_s);
    image->Changed();
}

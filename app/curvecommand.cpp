/*
 * Computes a titration curve from the window's inputs, shows it and moves the displays to the
 * equivalence point. CurveCommand passes the points to the plot view and then updates volume, pH,
 * flask and colour in turn, each step using window fields that the one before has set.
 * PlotTitrationCurve serves both the window's plot, whose state the plot view keeps, and other
 * images, which are simply drawn on.
 */
#include "app/editfield.h"
#include "app/image.h"
#include "app/measureddata.h"
#include "app/platform.h"
#include "app/plotview.h"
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

// Calls TfTitration::tr because a free function has no translation context of its own. The limit
// in the text comes from the curve's own constant, so the message follows a change to it.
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
    // On false nothing has been computed and an earlier curve stays as it was.
    if (!ResetAndReadData())
        return;

    // Forgotten before the computation, so that a failed one leaves no old curve behind.
    m_plot->ForgetCurve();
    curve::TCurveResult result = curve::ComputeTitrationCurve(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2);
    // The amounts and the pH are taken over even when no curve results.
    rQtyH = result.QtyH;
    rQtyOH = result.QtyOH;
    rPH = result.PH;
    if (result.Outcome != curve::TCurveOutcome::Complete) {
        // No curve and no equivalence values: the displays stay reset, the
        // graph loses an earlier curve's title, the flask keeps what the
        // inputs showed.
        m_plot->SetTitle(tr("Titration"));
        Platform().MessageBox(this, texts::kAppName,
                              result.Outcome == curve::TCurveOutcome::NoCrossing ? NoCrossingMessage()
                                                                                 : EquivalenceTooFarMessage(),
                              TMsgIcon::Warning);
        // This field holds the titrant's concentration, which both messages blame.
        edConc2->setFocus();
        return;
    }
    // The points are moved out of the result; from here on they must be read through
    // m_plot->Curve().
    m_plot->SetCurve(std::move(result.Points), result.Marks);
    // Passes the plot view's own curve by reference. PlotTitrationCurve recognises it by its
    // address and does not set it again, which would replace the marks just stored with empty
    // ones.
    PlotTitrationCurve(sTitration, imCurve, m_plot->Curve(), iGraphLeft, iGraphRight, iGraphTop, iGraphBottom);

    // Refers to the window's own field, rVol2 with the acid in the flask and rVol1 otherwise, so
    // the next line changes the volume that all later steps use.
    double &titrantVolume = sTitration == texts::kAB ? rVol2 : rVol1;
    titrantVolume = curve::EquivalenceVolume(sTitration, sAcid, sBase, rVol1, rVol2, rConc1, rConc2);
    // Must follow the new titrant volume: the marker, the description and the liquid's colour
    // below belong to the equivalence point, not to the volume that was typed.
    Neutralise(texts::kPH, sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
    m_plot->ShowEquivalenceValues();
    m_plot->MarkEquivalence(titrantVolume, rPH);
    DescribeCurve(titrantVolume);

    // The flask holds both solutions at equivalence: 20 ml and 25 ml make 45 ml.
    rFlaskContent = rVol1 + rVol2;
    // With a weak partner the equivalence point is not neutral: its pH's colour.
    iLiquidColour =
        LiquidColourAt(rPH, m_plot->CurveMarks().Valid ? chemistry::ResultLiquidColour(rPH) : colour::kMagenta);
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
    edVol1->setFocus();
}

void TfTitration::DrawAxes(TImage *image, int left, int right, int top, int bottom, const QString &title,
                           const QString &xLabel, const QString &yLabel)
{
    // The title belongs to the plot view, not to the image, so it changes whichever image gets the
    // axes.
    m_plot->SetTitle(title);
    curve::DrawAxes(image->Canvas(), left, right, top, bottom, xLabel, yLabel);
    image->Changed();
}

// Returns the analyte first, then the titrant, each with its concentration. The first
// concentration field always belongs to the flask; only the lists swap with the direction.
TPlotNames TfTitration::ShownNames(bool acidInFlask) const
{
    // The lists' displayed texts, subscript digits included.
    return {(acidInFlask ? cobAcids : cobBases)->currentText(), edConc1->text(),
            (acidInFlask ? cobBases : cobAcids)->currentText(), edConc2->text()};
}

void TfTitration::PlotTitrationCurve(const QString &titration, TImage *image, const curve::TTitrationValues &points,
                                     int left, int right, int top, int bottom)
{
    const bool ab = titration == texts::kAB;
    const TPlotNames names = ShownNames(ab);
    const QString title =
        curve::CurveTitle(edVol1->text(), names.AnalyteText, names.AnalyteConc, names.TitrantText, names.TitrantConc);
    const QString xLabel = names.TitrantText + u" [ml]"_s;
    // Any other image gets just the drawing and the title; the plot view's curve and the measured
    // data are left alone.
    if (image != imCurve) {
        m_plot->SetTitle(title);
        curve::PlotTitrationCurve(image->Canvas(), points, left, right, top, bottom, xLabel);
        image->Changed();
        return;
    }
    // The window's plot: the plot view draws it and keeps what it shows.
    if (&points != &m_plot->Curve())
        m_plot->SetCurve(points, {});
    // The measured data is handled on both sides of the drawing: analysed before it, and told once
    // the curve is shown.
    m_measured->Analyse();
    // The formulas are in the same order as the names: the solution in the flask, then the
    // titrant.
    m_plot->ShowComputed(title, xLabel, names, ab ? sAcid : sBase, ab ? sBase : sAcid);
    m_measured->CurveDrawn();
}

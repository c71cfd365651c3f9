// Indicators and the equivalence mark: the window's part. The chosen
// indicator is one member; every liquid colour is asked of LiquidColourAt,
// and the plot is drawn with PlotExtras, so choosing another indicator or the
// mark colours the flask and draws the plot shown anew at once.

#include "app/image.h"
#include "app/keptcurves.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

using namespace Qt::StringLiterals;

void TfTitration::CreateIndicatorItems()
{
    mOptions->addSeparator();
    mOptionsIndicator = mOptions->addMenu(tr("Indicator"));
    mOptionsIndicator->setObjectName(u"mOptionsIndicator"_s);
    for (std::size_t i = 0; i < std::size(chemistry::kIndicators); ++i) {
        const chemistry::TIndicator indicator = chemistry::kIndicators[i];
        QAction *item = mOptionsIndicator->addAction(chemistry::IndicatorName(indicator));
        QString key = chemistry::IndicatorKey(indicator);
        key.remove(u'-');
        key[0] = key[0].toUpper();
        item->setObjectName(u"mOptionsIndicator"_s + key);
        item->setCheckable(true);
        item->setChecked(indicator == m_indicator);
        mOptionsIndicatorItems[i] = item;
        ConnectGuarded(item, &QAction::triggered, [this, item, indicator] {
            // The mark is the handler's business, as for the designed items.
            item->setChecked(!item->isChecked());
            SetIndicator(indicator);
        });
    }

    acMarkEquivalence = AddNamedAction("acMarkEquivalence", tr("Mark the equivalence point"), {},
                                       [this] { SetMarkEquivalence(acMarkEquivalence->isChecked()); });
    acMarkEquivalence->setCheckable(true);
}

void TfTitration::SetIndicator(chemistry::TIndicator indicator)
{
    for (std::size_t i = 0; i < std::size(chemistry::kIndicators); ++i)
        mOptionsIndicatorItems[i]->setChecked(chemistry::kIndicators[i] == indicator);
    if (indicator == m_indicator)
        return;
    m_indicator = indicator;
    iLiquidColour = chemistry::LiquidColour(m_indicator, m_liquidPH, m_liquidDesigned);
    // The rows shown take the new colour; which rows show stays as it is.
    for (TShape *level : shLevels) {
        if (level->Visible()) {
            level->SetPenColour(iLiquidColour);
            level->SetBrushColour(iLiquidColour);
        }
    }
    if (rFlaskContent > 0 && !(rFlaskContent > rFlaskVol))
        DescribeFlask(rFlaskVol, rFlaskContent, iLiquidColour);
    RedrawPlot();
}

void TfTitration::SetMarkEquivalence(bool on)
{
    acMarkEquivalence->setChecked(on);
    if (on == m_markEquivalence)
        return;
    m_markEquivalence = on;
    RedrawPlot();
}

std::int32_t TfTitration::LiquidColourAt(std::optional<double> pH, std::int32_t designed)
{
    m_liquidPH = pH;
    m_liquidDesigned = designed;
    return chemistry::LiquidColour(m_indicator, pH, designed);
}

curve::TPlotExtras TfTitration::PlotExtras() const
{
    curve::TPlotExtras extras;
    extras.Indicator = m_indicator;
    if (m_markEquivalence && m_shownPlot.Equivalence)
        extras.Marks.push_back(*m_shownPlot.Equivalence);
    // A weak partner's computed curve has its half-equivalence point marked, near pH = pKa.
    if (m_shownPlot.Kind == TShownPlot::TKind::Computed && aCurveMarks.HasHalfEquivalence) {
        const curve::TTitrationValue &half = aCurveMarks.HalfEquivalence;
        extras.Marks.push_back(
            {half.Volume, half.PH, curve::HalfEquivalenceLabel(aCurveMarks, chemistry::Regional().decimal)});
    }
    extras.Kept = m_keptCurves->Kept();
    extras.ShownLegend = m_keptCurves->ShownLegend();
    return extras;
}

void TfTitration::ShowComputedPlot(const QString &xLabel)
{
    m_shownPlot = {TShownPlot::TKind::Computed, xLabel, 0, {}, std::nullopt};
}

void TfTitration::ShowLiveBand(const QString &xLabel)
{
    const curve::TGraphArea area{iGraphLeft, iGraphRight, iGraphTop, iGraphBottom};
    // The run's jump lies at the equivalence volume: the axis spans the
    // flask's solution and that volume.
    const double solution = sTitration == texts::kAB ? rVol1 : rVol2;
    const int jump = curve::PlotX(iGraphLeft, iGraphRight, rVolAxis - solution, LiveVolumeAxis());
    m_shownPlot = {
        TShownPlot::TKind::Live, xLabel, rVolAxis, {QPoint(jump, iGraphTop), QPoint(jump, iGraphBottom)}, std::nullopt};
    curve::DrawIndicatorBand(imCurve->Canvas(), m_indicator, area, m_shownPlot.Avoid);
}

void TfTitration::MarkEquivalence(double volume, double pH)
{
    m_shownPlot.Equivalence =
        curve::TPlotMark{volume, pH, curve::EquivalenceLabel(volume, pH, chemistry::Regional().decimal)};
    if (m_markEquivalence)
        RedrawPlot();
}

void TfTitration::ForgetPlot()
{
    m_shownPlot = {};
}

void TfTitration::RedrawPlot()
{
    curve::TCanvas &canvas = imCurve->Canvas();
    const curve::TGraphArea area{iGraphLeft, iGraphRight, iGraphTop, iGraphBottom};
    switch (m_shownPlot.Kind) {
    case TShownPlot::TKind::Blank:
        return;
    case TShownPlot::TKind::Computed:
        DrawComputedPlot(aCurve, area, m_shownPlot.XLabel);
        imCurve->Changed();
        // The equivalence volume stands in the titrant's volume since the curve was drawn.
        DescribeCurve(m_shownPlot.Equivalence ? m_shownPlot.Equivalence->Volume
                                              : (sTitration == texts::kAB ? rVol2 : rVol1));
        return;
    case TShownPlot::TKind::Live: {
        // As the ticks drew it, at the axis that shows the curves kept now.
        const curve::TPlotExtras extras = PlotExtras();
        const double volumeAxis = m_keptCurves->LiveVolumeAxis(m_shownPlot.VolAxis);
        curve::DrawAxes(canvas, iGraphLeft, iGraphRight, iGraphTop, iGraphBottom, m_shownPlot.XLabel, texts::kPH);
        std::vector<QRect> taken;
        if (const QRect name = curve::DrawIndicatorBand(canvas, m_indicator, area, m_shownPlot.Avoid); !name.isEmpty())
            taken.push_back(name);
        curve::DrawKeptCurves(canvas, extras.Kept, aPlotted.Points, extras.ShownLegend, iGraphLeft, iGraphRight,
                              iGraphTop, iGraphBottom, volumeAxis);
        curve::ReplayLiveCurve(canvas, area, volumeAxis, aPlotted.Points);
        curve::DrawPlotMarks(canvas, extras.Marks, volumeAxis, area,
                             curve::LivePixels(aPlotted.Points, volumeAxis, area), taken);
        imCurve->Changed();
        return;
    }
    }
}

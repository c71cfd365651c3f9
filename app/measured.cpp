// Measured data: the window's part. The points applied in the measured-data
// window are the window's until others are applied; each computed curve
// analyses them for its inputs (the views' equivalence points and the fit)
// and draws them over it, or the view chosen in the plot's menu instead.

#include "app/editfield.h"
#include "app/image.h"
#include "app/measuredwindow.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "curve/canvas.h"
#include "curve/measuredplot.h"
#include "curve/plot.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

curve::TTitrationValues Values(const QList<measured::TViewPoint> &points)
{
    curve::TTitrationValues values;
    for (const measured::TViewPoint &p : points)
        values.push_back({p.X, p.Y});
    return values;
}

std::vector<QPointF> ViewPoints(const QList<measured::TViewPoint> &points)
{
    std::vector<QPointF> values;
    for (const measured::TViewPoint &p : points)
        values.emplace_back(p.X, p.Y);
    return values;
}

QString VolumeLabel(const measured::TEquivalence &e, QChar decimal)
{
    return measured::WithUncertainty(e.Volume, e.Uncertainty, decimal) + u" ml"_s;
}

// Volumes and labels are added in pairs, so the label at an index belongs to the volume at the
// same index. A view may call this with an empty list and then has no marks.
void AddFound(curve::TViewPlot &view, const QList<measured::TEquivalence> &found, QChar decimal)
{
    for (const measured::TEquivalence &e : found) {
        view.Found.push_back(e.Volume);
        view.FoundLabels.push_back(VolumeLabel(e, decimal));
    }
}

// A view of the plot: the curve with the measured points over it (and the
// fitted curve), or one of the points' views. Where no points are shown it
// is the curve as the plot draws it.
class TMeasuredDrawing final : public TPlotDrawing
{
public:
    TMeasuredDrawing(const TfTitration &window, TfTitration::TMeasuredView view) : m_window(window), m_view(view) {}

    void Draw(curve::TCanvas &canvas, const TPlotView &plot) const override;
    QString Title(const TPlotView &plot) const override
    {
        if (!m_window.MeasuredShown() || m_view == TfTitration::TMeasuredView::Curve)
            return plot.CurveTitle();
        return Name() + u": "_s + plot.CurveTitle();
    }
    QString CsvText(const TPlotView &plot, const curve::TCsvFormat &format) const override
    {
        // MeasuredCsv() is empty while no points are shown, so the text is then the curve's own
        // and nothing more.
        return plot.CurveCsvText(format) + m_window.MeasuredCsv(format);
    }
    QString Description(const TPlotView &plot) const override
    {
        // Zero is passed where the plot has no equivalence point to describe.
        const double volume = plot.Equivalence() ? plot.Equivalence()->Volume : 0;
        QString description = plot.CurveDescription(volume);
        if (m_window.MeasuredShown()) {
            description += u"; "_s + TfTitration::tr("%n measured points", nullptr,
                                                     static_cast<int>(m_window.MeasuredPoints().size()));
            if (m_view != TfTitration::TMeasuredView::Curve)
                description += u"; "_s + Name();
        }
        return description;
    }

private:
    // Empty for the curve's own view. Title() and Description() both test for that view first, so
    // the empty name does not end up in their texts.
    QString Name() const
    {
        switch (m_view) {
        case TfTitration::TMeasuredView::FirstDerivative:
            return TfTitration::tr("First derivative");
        case TfTitration::TMeasuredView::SecondDerivative:
            return TfTitration::tr("Second derivative");
        case TfTitration::TMeasuredView::Gran:
            return TfTitration::tr("Gran plot");
        case TfTitration::TMeasuredView::Residuals:
            return TfTitration::tr("Residuals of the fit");
        case TfTitration::TMeasuredView::Curve:
            break;
        }
        return {};
    }
    // Kept by reference and asked again at each draw: a drawing made once follows later points,
    // analyses and fit settings. The window must outlive it.
    const TfTitration &m_window;
    TfTitration::TMeasuredView m_view;
};

// The curve's view draws its overlay and returns from inside the switch. The other views only fill
// in the view plot, which the single PlotView() call at the end draws.
void TMeasuredDrawing::Draw(curve::TCanvas &canvas, const TPlotView &plot) const
{
    // MeasuredShown() is true only when an analysis exists, so this test has to come before the
    // analysis is dereferenced below.
    if (!m_window.MeasuredShown()) {
        plot.DrawCurve(canvas);
        return;
    }
    const curve::TGraphArea &area = plot.Area();
    const QChar decimal = chemistry::Regional().decimal;
    const measured::TAnalysis &analysis = *m_window.MeasuredAnalysis();
    curve::TViewPlot view;
    view.XLabel = plot.XLabel();
    switch (m_view) {
    case TfTitration::TMeasuredView::Curve: {
        curve::TMeasuredOverlay overlay;
        for (const measured::TPoint &p : m_window.MeasuredPoints())
            overlay.Points.push_back({p.Volume, p.PH});
        // The tick alone is not enough: it survives when other points are applied, and the fit to
        // those may have failed.
        if (m_window.FitShown() && analysis.Fit.Fault == measured::TFitFault::None)
            overlay.Fitted = Values(analysis.Fit.Curve);
        curve::PlotTitrationCurve(canvas, plot.Curve(), area.Left, area.Right, area.Top, area.Bottom, plot.XLabel(),
                                  plot.Extras(), overlay);
        return;
    }
    case TfTitration::TMeasuredView::FirstDerivative:
        view.YLabel = TfTitration::tr("\u0394pH/\u0394V [1/ml]");
        view.Points = ViewPoints(analysis.First.Points);
        AddFound(view, analysis.First.Equivalences, decimal);
        break;
    case TfTitration::TMeasuredView::SecondDerivative:
        view.YLabel = TfTitration::tr("\u0394\u00B2pH/\u0394V\u00B2 [1/ml\u00B2]");
        view.Points = ViewPoints(analysis.Second.Points);
        AddFound(view, analysis.Second.Equivalences, decimal);
        break;
    case TfTitration::TMeasuredView::Gran: {
        const measured::TGranView &gran = analysis.Gran;
        view.YLabel = analysis.GranKind == measured::TGranKind::WeakBase ? TfTitration::tr("V·10^pH [ml]")
                                                                         : TfTitration::tr("V·10^-pH [ml]");
        view.Points = ViewPoints(gran.Points);
        // FitFirst and FitLast are positions in the view's points. With a fault, or with the first
        // behind the last, there is no fitted stretch, and the points are drawn without a line or
        // a mark.
        if (gran.Fault == measured::TAnalysisFault::None && gran.FitFirst <= gran.FitLast) {
            const double from = gran.Points[gran.FitFirst].X;
            // The line starts above the first fitted point and ends on the volume axis. With
            // intercept 10, slope -0.5, a first point at 12 ml and an equivalence at 20 ml, it
            // runs from (12, 4) to (20, 0).
            view.Line = {{from, gran.Intercept + gran.Slope * from}, {gran.Equivalence.Volume, 0}};
            AddFound(view, {gran.Equivalence}, decimal);
        }
        break;
    }
    case TfTitration::TMeasuredView::Residuals:
        view.YLabel = TfTitration::tr("Residual [pH]");
        view.Points = ViewPoints(analysis.Fit.Residuals);
        break;
    }
    curve::PlotView(canvas, view, area, decimal);
}

} // namespace

void TfTitration::BuildMeasuredItems()
{
    // Behind the designed items and the set-up's, before Exit, behind a separator of its own.
    mCalculationMeasured = new QAction(tr("Measured data\u2026"), this);
    mCalculationMeasured->setObjectName(u"mCalculationMeasured"_s);
    mCalculationMeasured->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // Both insertions go directly before Exit, so the second lands behind the first: the item, the
    // separator, Exit.
    mCalculation->insertAction(mCalculationExit, mCalculationMeasured);
    mCalculation->insertSeparator(mCalculationExit);
    ConnectGuarded(mCalculationMeasured, &QAction::triggered, &TfTitration::mCalculationMeasuredClick);

    auto view = [this](const char *name, const QString &caption, TMeasuredView shown) {
        // Chosen again, the view gives way to the curve.
        QAction *action = AddNamedAction(name, caption, {}, [this, shown] {
            SetMeasuredView(m_measuredView == shown ? TMeasuredView::Curve : shown);
        });
        // Qt flips the tick at each click, but SetMeasuredView() then sets the ticks of all the
        // views from the state, so a refused view does not stay ticked.
        action->setCheckable(true);
        return action;
    };
    acFirstDerivative = view("acFirstDerivative", tr("First derivative"), TMeasuredView::FirstDerivative);
    acSecondDerivative = view("acSecondDerivative", tr("Second derivative"), TMeasuredView::SecondDerivative);
    acGranPlot = view("acGranPlot", tr("Gran plot"), TMeasuredView::Gran);
    // Toggled from m_fitShown and not from the action's tick, which Qt has already flipped when it
    // emits triggered.
    acFitToData = AddNamedAction("acFitToData", tr("Fit to the data"), {}, [this] { SetFitShown(!m_fitShown); });
    acFitToData->setCheckable(true);
    acResiduals = view("acResiduals", tr("Residuals of the fit"), TMeasuredView::Residuals);
    // A run's live curve is drawn as designed, point by point: no view of measured data stands in its place.
    connect(m_plot, &TPlotView::CurveShown, this, [this](bool live) {
        if (live)
            ShowMeasuredView();
    });
    // The index is cast to the view, so the id at position i belongs to the enumerator with value
    // i. A view added to the enum needs the array to grow with it, and the values must count up
    // from zero without gaps.
    for (std::size_t i = 0; i < m_measuredViewIds.size(); ++i)
        m_measuredViewIds[i] =
            m_plot->AddView(std::make_unique<TMeasuredDrawing>(*this, static_cast<TMeasuredView>(i)));
    mCurveMenu->addSeparator();
    mCurveMenu->addActions({acFirstDerivative, acSecondDerivative, acGranPlot, acFitToData, acResiduals});
    // The list is local, so both lambdas below take a copy of it.
    const QList<QAction *> items{acFirstDerivative, acSecondDerivative, acGranPlot, acFitToData, acResiduals};
    // Disabled only while the menu shows them, as the menu's other items.
    connect(mCurveMenu, &QMenu::aboutToShow, this, [this, items] {
        const bool shown = MeasuredShown();
        for (QAction *item : items)
            item->setEnabled(shown);
        // After the loop, which would otherwise overwrite it. The test of shown also keeps an
        // empty analysis from being dereferenced.
        acGranPlot->setEnabled(shown && m_measuredAnalysis->HasGran);
    });
    // A disabled QAction ignores trigger(). Enabled again, a view chosen other than through the
    // menu reaches SetMeasuredView(), which gives a reason or falls back to the curve.
    connect(mCurveMenu, &QMenu::aboutToHide, this, [items] {
        for (QAction *item : items)
            item->setEnabled(true);
    });
}

void TfTitration::mCalculationMeasuredClick()
{
    if (!wMeasured) {
        // Closed, it keeps its table for the next time.
        wMeasured = new TMeasuredWindow(this);
        // The inner lambda holds the points by reference, so Guarded() must have run it by the
        // time it returns.
        wMeasured->Applied = [this](const QList<measured::TPoint> &points) {
            Guarded([this, &points] { MeasuredApplied(points); });
        };
        // Points may have been there before the window. The new window gets them, and then the
        // analysis, which ShowMeasuredResults() drops as long as no window exists.
        if (!m_measuredPoints.isEmpty())
            wMeasured->SetPoints(m_measuredPoints);
        ShowMeasuredResults();
    }
    // show() does nothing for a window that is already open behind others; raise() and
    // activateWindow() bring that one to the front.
    wMeasured->show();
    wMeasured->raise();
    wMeasured->activateWindow();
}

void TfTitration::MeasuredApplied(const QList<measured::TPoint> &points)
{
    m_measuredPoints = points;
    // The old analysis belongs to the old points. Without it MeasuredShown() is false, so the new
    // points cannot appear with old results while no new curve is computed.
    m_measuredAnalysis.reset();
    // Drawn at once over the curve of the inputs; in another mode, or before
    // the inputs are typed, over the next curve: a run or an exercise goes on.
    if (sCalculation == texts::kCurve && !edVol1->text().trimmed().isEmpty() && !edConc1->text().trimmed().isEmpty() &&
        !edConc2->text().trimmed().isEmpty())
        CurveCommand();
    ShowMeasuredResults();
}

void TfTitration::AnalyseMeasured()
{
    // Dropped before the test for points, so an analysis does not outlive the points it was made
    // from.
    m_measuredAnalysis.reset();
    if (m_measuredPoints.isEmpty())
        return;
    // The titration's direction decides which inputs come first: for kAB the set-up gets volume 1,
    // concentration 1 and then concentration 2, otherwise volume 2, concentration 2 and then
    // concentration 1. The volume and the concentration after it thus carry the same number.
    const bool ab = sTitration == texts::kAB;
    const chemistry::TTitrationSetUp setUp = chemistry::TitrationSetUp(sTitration, sAcid, sBase, ab ? rVol1 : rVol2,
                                                                       ab ? rConc1 : rConc2, ab ? rConc2 : rConc1);
    m_measuredAnalysis = measured::Analyse(m_measuredPoints, setUp);
    ShowMeasuredResults();
}

// Three cases: no points clear the results, points without a shown analysis clear them and say
// what to do next, and otherwise the analysis is shown. A missing window is no error, since it is
// filled when it is made.
void TfTitration::ShowMeasuredResults()
{
    if (!wMeasured)
        return;
    if (m_measuredPoints.isEmpty())
        wMeasured->ShowAnalysis(std::nullopt);
    else if (!MeasuredShown())
        wMeasured->ShowAnalysis(std::nullopt, tr("The points are drawn over the next titration curve: type the inputs "
                                                 "in the titration curve's mode and click Curve."));
    else
        wMeasured->ShowAnalysis(m_measuredAnalysis);
}

// The common condition for the drawings, the menu, the report and the CSV. It needs points, an
// analysis of them and a computed curve on the plot; the code here tests it before it looks into
// m_measuredAnalysis.
bool TfTitration::MeasuredShown() const
{
    return !m_measuredPoints.isEmpty() && m_measuredAnalysis && m_plot->Kind() == TPlotView::TKind::Computed;
}

// Settles which view can be had before it changes any state: without shown points the curve is
// taken silently, and a view the analysis cannot fill is refused with a message. Only then are the
// view, the ticks and the plot brought into line.
void TfTitration::SetMeasuredView(TMeasuredView view)
{
    // A view of the measured data is chosen over the species diagram.
    if (view != TMeasuredView::Curve && acShowSpecies->isChecked())
        SetShowSpecies(false);
    if (view != TMeasuredView::Curve && !MeasuredShown())
        view = TMeasuredView::Curve;
    if (view != TMeasuredView::Curve) {
        const measured::TAnalysis &analysis = *m_measuredAnalysis;
        // Stays empty when the view can open. The derivatives and the Gran plot are judged by
        // whether they have points, so one that has both points and a message still opens; the
        // residuals are judged by the fit's fault.
        QString refusal;
        switch (view) {
        case TMeasuredView::FirstDerivative:
            refusal = analysis.First.Points.isEmpty() ? analysis.First.Message : QString();
            break;
        case TMeasuredView::SecondDerivative:
            refusal = analysis.Second.Points.isEmpty() ? analysis.Second.Message : QString();
            break;
        case TMeasuredView::Gran:
            refusal = !analysis.HasGran                ? tr("The Gran plot needs a weak acid or base in the flask.")
                      : analysis.Gran.Points.isEmpty() ? analysis.Gran.Message
                                                       : QString();
            break;
        case TMeasuredView::Residuals:
            refusal = analysis.Fit.Fault != measured::TFitFault::None ? analysis.Fit.Message : QString();
            break;
        case TMeasuredView::Curve:
            break;
        }
        if (!refusal.isEmpty()) {
            Platform().MessageBox(this, texts::kAppName, refusal, TMsgIcon::Warning);
            // The view before the refusal stays. If the Gran plot is on and the residuals are
            // chosen after a failed fit, the message appears and the Gran plot remains, with its
            // tick.
            view = m_measuredView;
        }
    }
    m_measuredView = view;
    // At most one of the four is ticked, and none for the curve's own view.
    acFirstDerivative->setChecked(view == TMeasuredView::FirstDerivative);
    acSecondDerivative->setChecked(view == TMeasuredView::SecondDerivative);
    acGranPlot->setChecked(view == TMeasuredView::Gran);
    acResiduals->setChecked(view == TMeasuredView::Residuals);
    ShowMeasuredView();
}

// A failed fit is refused with a message, while a request without shown points is just turned off.
// Both tests come before the species diagram is touched, so a refused fit leaves it as it was.
void TfTitration::SetFitShown(bool on)
{
    if (on && MeasuredShown() && m_measuredAnalysis->Fit.Fault != measured::TFitFault::None) {
        Platform().MessageBox(this, texts::kAppName, m_measuredAnalysis->Fit.Message, TMsgIcon::Warning);
        on = false;
    }
    if (on && !MeasuredShown())
        on = false;
    if (on && acShowSpecies->isChecked())
        SetShowSpecies(false);
    // Stored before SetMeasuredView() below, so that the plot is redrawn with the new setting.
    m_fitShown = on;
    acFitToData->setChecked(on);
    // The fitted curve lies over the points on the curve's plot.
    if (on && m_measuredView != TMeasuredView::Curve && m_measuredView != TMeasuredView::Residuals)
        m_measuredView = TMeasuredView::Curve;
    // Needed even when the view is the same: it is what redraws the plot when the fit is turned on
    // or off.
    SetMeasuredView(m_measuredView);
}

void TfTitration::ShowMeasuredView()
{
    const int id = ChosenView();
    // With no points nothing changes: the plot as drawn.
    if (m_measuredPoints.isEmpty() && m_plot->ShownView() == id)
        return;
    // The same id does not mean the same picture: the points, the analysis or the fit setting may
    // have changed under it, so the plot is drawn anew.
    if (m_plot->ShownView() == id)
        m_plot->Redraw();
    else
        m_plot->ShowView(id);
}

void TfTitration::AddMeasuredLines(curve::TReport &report) const
{
    // Without shown points the report stays as it came in; otherwise the lines go behind the
    // results already in it.
    if (!MeasuredShown())
        return;
    report.Results.append({tr("Measured points:"), QString::number(m_measuredPoints.size()), {}});
    for (const measured::TResultText &line :
         measured::AnalysisLines(*m_measuredAnalysis, chemistry::Regional().decimal))
        report.Results.append({line.Label, line.Value, line.Unit});
}

QString TfTitration::MeasuredCsv(const curve::TCsvFormat &format) const
{
    if (!MeasuredShown())
        return {};
    // CsvText() puts this directly behind the curve's text, so the block brings its own line break
    // in front.
    return u"\r\n"_s + measured::AnalysisCsv(m_measuredPoints, *m_measuredAnalysis, format.Decimal, format.Field);
}

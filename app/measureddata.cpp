/*
 * Holds the measured points, their analysis, the chosen view and the fit setting, and draws them
 * over the computed titration curve or as a plot in its place. Points from the table window arrive
 * in Applied(), which drops the old analysis and asks for a new curve if the inputs are ready;
 * Analyse() makes the new analysis from the points and the set-up. Results and views appear only
 * once Shown() holds, which also needs a computed curve on the plot. The main window is reached
 * through the fields and callbacks handed to the constructor, and the drawings given to the plot
 * read this object afresh each time.
 */
#include "app/measureddata.h"

#include "app/measuredwindow.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/windowtexts.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "curve/canvas.h"
#include "curve/measuredplot.h"
#include "curve/plot.h"

#include <QAction>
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

// The two lists grow together, one label for each volume, and PlotView() gets them as a matched
// pair.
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
    TMeasuredDrawing(const TMeasuredData &data, TMeasuredView view) : m_data(data), m_view(view) {}

    void Draw(curve::TCanvas &canvas, const TPlotView &plot) const override;
    QString Title(const TPlotView &plot) const override
    {
        if (!m_data.Shown() || m_view == TMeasuredView::Curve)
            return plot.CurveTitle();
        return Name() + u": "_s + plot.CurveTitle();
    }
    QString CsvText(const TPlotView &plot, const curve::TCsvFormat &format) const override
    {
        // The measured part is an empty text while nothing is shown, which leaves the plain CSV of
        // the curve.
        return plot.CurveCsvText(format) + m_data.Csv(format);
    }
    QString Description(const TPlotView &plot) const override
    {
        const double volume = plot.Equivalence() ? plot.Equivalence()->Volume : 0;
        QString description = plot.CurveDescription(volume);
        if (m_data.Shown()) {
            // The count goes through %n, so that a translation can choose its singular or plural
            // form; tr() takes it as an int.
            description +=
                u"; "_s + TWindowTexts::tr("%n measured points", nullptr, static_cast<int>(m_data.Points().size()));
            if (m_view != TMeasuredView::Curve)
                description += u"; "_s + Name();
        }
        return description;
    }

private:
    // Gives no name for the curve's view, which its callers sort out beforehand.
    QString Name() const
    {
        switch (m_view) {
        case TMeasuredView::FirstDerivative:
            return TWindowTexts::tr("First derivative");
        case TMeasuredView::SecondDerivative:
            return TWindowTexts::tr("Second derivative");
        case TMeasuredView::Gran:
            return TWindowTexts::tr("Gran plot");
        case TMeasuredView::Residuals:
            return TWindowTexts::tr("Residuals of the fit");
        case TMeasuredView::Curve:
            break;
        }
        return {};
    }
    // A reference and no copy: the drawing is registered once and must show whatever the object
    // holds at the time of drawing. The object has to live as long as the plot may draw.
    const TMeasuredData &m_data;
    TMeasuredView m_view;
};

void TMeasuredDrawing::Draw(curve::TCanvas &canvas, const TPlotView &plot) const
{
    // Where nothing is shown there may be no analysis at all, so the plain curve is drawn before
    // the analysis is touched.
    if (!m_data.Shown()) {
        plot.DrawCurve(canvas);
        return;
    }
    const curve::TGraphArea &area = plot.Area();
    const QChar decimal = chemistry::Regional().decimal;
    const measured::TAnalysis &analysis = *m_data.Analysis();
    curve::TViewPlot view;
    view.XLabel = plot.XLabel();
    switch (m_view) {
    case TMeasuredView::Curve: {
        curve::TMeasuredOverlay overlay;
        for (const measured::TPoint &p : m_data.Points())
            overlay.Points.push_back({p.Volume, p.PH});
        // The fit setting outlasts a change of points, so the fault of the present fit is tested
        // too.
        if (m_data.FitShown() && analysis.Fit.Fault == measured::TFitFault::None)
            overlay.Fitted = Values(analysis.Fit.Curve);
        curve::PlotTitrationCurve(canvas, plot.Curve(), area.Left, area.Right, area.Top, area.Bottom, plot.XLabel(),
                                  plot.Extras(), overlay);
        return;
    }
    case TMeasuredView::FirstDerivative:
        view.YLabel = TWindowTexts::tr("\u0394pH/\u0394V [1/ml]");
        view.Points = ViewPoints(analysis.First.Points);
        AddFound(view, analysis.First.Equivalences, decimal);
        break;
    case TMeasuredView::SecondDerivative:
        view.YLabel = TWindowTexts::tr("\u0394\u00B2pH/\u0394V\u00B2 [1/ml\u00B2]");
        view.Points = ViewPoints(analysis.Second.Points);
        AddFound(view, analysis.Second.Equivalences, decimal);
        break;
    case TMeasuredView::Gran: {
        const measured::TGranView &gran = analysis.Gran;
        view.YLabel = analysis.GranKind == measured::TGranKind::WeakBase ? TWindowTexts::tr("V·10^pH [ml]")
                                                                         : TWindowTexts::tr("V·10^-pH [ml]");
        view.Points = ViewPoints(gran.Points);
        // The fitted stretch is given by positions in gran.Points. If it is empty or the analysis
        // has a fault, only the points are drawn.
        if (gran.Fault == measured::TAnalysisFault::None && gran.FitFirst <= gran.FitLast) {
            const double from = gran.Points[gran.FitFirst].X;
            // Two ends are enough for the straight line: its height at the first fitted point, and
            // zero at the equivalence volume. Intercept 8, slope -0.4, a first point at 15 ml and
            // an equivalence at 20 ml give (15, 2) and (20, 0).
            view.Line = {{from, gran.Intercept + gran.Slope * from}, {gran.Equivalence.Volume, 0}};
            AddFound(view, {gran.Equivalence}, decimal);
        }
        break;
    }
    case TMeasuredView::Residuals:
        view.YLabel = TWindowTexts::tr("Residual [pH]");
        view.Points = ViewPoints(analysis.Fit.Residuals);
        break;
    }
    curve::PlotView(canvas, view, area, decimal);
}

} // namespace

// The items are built last because they already use the fields and the callbacks. The plot is kept
// by reference and must outlive this object.
TMeasuredData::TMeasuredData(TPlotView &plot, const TFields &fields, TCalls calls, QObject *parent)
    : QObject(parent), m_plot(plot), m_fields(fields), m_calls(std::move(calls))
{
    BuildItems();
}

void TMeasuredData::BuildItems()
{
    // Behind the designed items and the set-up's, before Exit, behind a separator of its own.
    mCalculationMeasured = new QAction(TWindowTexts::tr("Measured data\u2026"), m_fields.Window);
    mCalculationMeasured->setObjectName(u"mCalculationMeasured"_s);
    mCalculationMeasured->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // The separator is also inserted before Exit, and so comes to stand between the new item and
    // Exit.
    m_fields.CalculationMenu->insertAction(m_fields.Exit, mCalculationMeasured);
    m_fields.CalculationMenu->insertSeparator(m_fields.Exit);
    connect(mCalculationMeasured, &QAction::triggered, this,
            [this] { m_calls.Guarded([this] { mCalculationMeasuredClick(); }); });

    auto view = [this](const char *name, const QString &caption, TMeasuredView shown) {
        // Chosen again, the view gives way to the curve.
        QAction *action = m_calls.AddAction(name, caption,
                                            [this, shown] { SetView(m_view == shown ? TMeasuredView::Curve : shown); });
        // The tick Qt sets at a click is provisional; SetView() sets it again from the view that
        // was really taken.
        action->setCheckable(true);
        return action;
    };
    acFirstDerivative = view("acFirstDerivative", TWindowTexts::tr("First derivative"), TMeasuredView::FirstDerivative);
    acSecondDerivative =
        view("acSecondDerivative", TWindowTexts::tr("Second derivative"), TMeasuredView::SecondDerivative);
    acGranPlot = view("acGranPlot", TWindowTexts::tr("Gran plot"), TMeasuredView::Gran);
    // The new value comes from m_fitShown, because the action's own tick has already changed by
    // the time the click is handled.
    acFitToData =
        m_calls.AddAction("acFitToData", TWindowTexts::tr("Fit to the data"), [this] { SetFitShown(!m_fitShown); });
    acFitToData->setCheckable(true);
    acResiduals = view("acResiduals", TWindowTexts::tr("Residuals of the fit"), TMeasuredView::Residuals);
    // A run's live curve is drawn as designed, point by point: no view of measured data stands in its place.
    connect(&m_plot, &TPlotView::CurveShown, this, [this](bool live) {
        if (live)
            ShowView();
    });
    // Position and enumerator are the same number here, so m_viewIds needs one place for each view
    // and the enum's values must run from zero without gaps.
    for (std::size_t i = 0; i < m_viewIds.size(); ++i)
        m_viewIds[i] = m_plot.AddView(std::make_unique<TMeasuredDrawing>(*this, static_cast<TMeasuredView>(i)));
    QMenu *menu = m_fields.CurveMenu;
    menu->addSeparator();
    menu->addActions({acFirstDerivative, acSecondDerivative, acGranPlot, acFitToData, acResiduals});
    const QList<QAction *> items{acFirstDerivative, acSecondDerivative, acGranPlot, acFitToData, acResiduals};
    // Disabled only while the menu shows them, as the menu's other items.
    connect(menu, &QMenu::aboutToShow, this, [this, items] {
        const bool shown = Shown();
        for (QAction *item : items)
            item->setEnabled(shown);
        // Has to follow the loop, which enables the item along with the others. HasGran is read
        // only when shown is true, as the analysis may be missing otherwise.
        acGranPlot->setEnabled(shown && m_analysis->HasGran);
    });
    // Undone when the menu closes, since a disabled action would ignore trigger() from elsewhere;
    // SetView() and SetFitShown() do their own tests.
    connect(menu, &QMenu::aboutToHide, this, [items] {
        for (QAction *item : items)
            item->setEnabled(true);
    });
}

void TMeasuredData::mCalculationMeasuredClick()
{
    if (!wMeasured) {
        // Closed, it keeps its table for the next time.
        wMeasured = new TMeasuredWindow(m_fields.Window);
        // The points are passed on by reference into the inner lambda, which is valid only as long
        // as Guarded() runs it before returning.
        wMeasured->Applied = [this](const QList<measured::TPoint> &points) {
            m_calls.Guarded([this, &points] { Applied(points); });
        };
        // Brings a window made late up to date: first the points already held, then the results,
        // which ShowResults() could not deliver without a window.
        if (!m_points.isEmpty())
            wMeasured->SetPoints(m_points);
        ShowResults();
    }
    wMeasured->show();
    wMeasured->raise();
    wMeasured->activateWindow();
}

void TMeasuredData::Applied(const QList<measured::TPoint> &points)
{
    m_points = points;
    // Must come before the curve is asked for: until Analyse() has run on the new points, Shown()
    // is false and no old result can be drawn with them.
    m_analysis.reset();
    // Drawn at once over the curve of the inputs; in another mode, or before
    // the inputs are typed, over the next curve: a run or an exercise goes on.
    if (m_calls.CurveInputsReady())
        m_calls.CurveCommand();
    // Also when no curve was drawn: the window then replaces its old results with the hint on what
    // to do.
    ShowResults();
}

// With no points it leaves no analysis behind, and so turns Shown() off. The set-up is fetched at
// the time of the call, so the analysis fits the inputs as they are then.
void TMeasuredData::Analyse()
{
    m_analysis.reset();
    if (m_points.isEmpty())
        return;
    m_analysis = measured::Analyse(m_points, m_calls.SetUp());
    ShowResults();
}

void TMeasuredData::ShowResults()
{
    if (!wMeasured)
        return;
    if (m_points.isEmpty())
        wMeasured->ShowAnalysis(std::nullopt);
    else if (!Shown())
        wMeasured->ShowAnalysis(std::nullopt,
                                TWindowTexts::tr("The points are drawn over the next titration curve: type the inputs "
                                                 "in the titration curve's mode and click Curve."));
    else
        wMeasured->ShowAnalysis(m_analysis);
}

// The analysis may be dereferenced only where this is true. The last condition hides the points,
// without losing them, while the plot shows something other than a computed curve.
bool TMeasuredData::Shown() const
{
    return !m_points.isEmpty() && m_analysis && m_plot.Kind() == TPlotView::TKind::Computed;
}

// Works in three steps: fall back to the curve if no points are shown, refuse a view that has
// nothing to draw, then store the result and set the ticks and the plot by it.
void TMeasuredData::SetView(TMeasuredView view)
{
    // A view of the measured data is chosen over the species diagram.
    if (view != TMeasuredView::Curve)
        m_calls.UntickSpecies();
    if (view != TMeasuredView::Curve && !Shown())
        view = TMeasuredView::Curve;
    if (view != TMeasuredView::Curve) {
        const measured::TAnalysis &analysis = *m_analysis;
        // An empty text lets the view open. For a Gran plot HasGran is asked first, because its
        // reason lies in the flask's contents and not in the points.
        QString refusal;
        switch (view) {
        case TMeasuredView::FirstDerivative:
            refusal = analysis.First.Points.isEmpty() ? analysis.First.Message : QString();
            break;
        case TMeasuredView::SecondDerivative:
            refusal = analysis.Second.Points.isEmpty() ? analysis.Second.Message : QString();
            break;
        case TMeasuredView::Gran:
            refusal = !analysis.HasGran ? TWindowTexts::tr("The Gran plot needs a weak acid or base in the flask.")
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
            Platform().MessageBox(m_fields.Window, texts::kAppName, refusal, TMsgIcon::Warning);
            // Back to the view in force before the click: with the first derivative on, a refused
            // second derivative leaves the first on and ticked.
            view = m_view;
        }
    }
    m_view = view;
    acFirstDerivative->setChecked(view == TMeasuredView::FirstDerivative);
    acSecondDerivative->setChecked(view == TMeasuredView::SecondDerivative);
    acGranPlot->setChecked(view == TMeasuredView::Gran);
    acResiduals->setChecked(view == TMeasuredView::Residuals);
    ShowView();
}

// Turning the fit on can fail in two ways: a faulty fit is explained in a message, missing points
// or a missing curve turn it off without one. The species diagram is unticked only after both
// tests.
void TMeasuredData::SetFitShown(bool on)
{
    if (on && Shown() && m_analysis->Fit.Fault != measured::TFitFault::None) {
        Platform().MessageBox(m_fields.Window, texts::kAppName, m_analysis->Fit.Message, TMsgIcon::Warning);
        on = false;
    }
    if (on && !Shown())
        on = false;
    if (on)
        m_calls.UntickSpecies();
    // Set before the call of SetView() at the end, which draws the plot with it.
    m_fitShown = on;
    acFitToData->setChecked(on);
    // The fitted curve lies over the points on the curve's plot.
    if (on && m_view != TMeasuredView::Curve && m_view != TMeasuredView::Residuals)
        m_view = TMeasuredView::Curve;
    // Called with the present view on purpose: this also redraws when only the fit has changed. If
    // the Gran plot was on and the fit is turned on, the view is the curve by now; the residuals
    // stay.
    SetView(m_view);
}

void TMeasuredData::ShowView()
{
    const int id = m_calls.ChosenView();
    // With no points nothing changes: the plot as drawn.
    if (m_points.isEmpty() && m_plot.ShownView() == id)
        return;
    // ShowView() is for a change of view. With the id unchanged the content may still be new, so a
    // redraw is asked for.
    if (m_plot.ShownView() == id)
        m_plot.Redraw();
    else
        m_plot.ShowView(id);
}

void TMeasuredData::AddLines(curve::TReport &report) const
{
    // Leaves the report untouched while no points are shown, so a caller need not test for them.
    if (!Shown())
        return;
    report.Results.append({TWindowTexts::tr("Measured points:"), QString::number(m_points.size()), {}});
    for (const measured::TResultText &line : measured::AnalysisLines(*m_analysis, chemistry::Regional().decimal))
        report.Results.append({line.Label, line.Value, line.Unit});
}

QString TMeasuredData::Csv(const curve::TCsvFormat &format) const
{
    if (!Shown())
        return {};
    // Decimal character and field separator are taken from the caller's format, so this block
    // matches the curve's text before it.
    return u"\r\n"_s + measured::AnalysisCsv(m_points, *m_analysis, format.Decimal, format.Field);
}

// To be called once the new curve is on the plot, since both calls depend on the plot's kind
// through Shown(). If Analyse() ran while the plot still held something else, the table window got
// only the hint; here it gets the analysis.
void TMeasuredData::CurveDrawn()
{
    ShowResults();
    ShowView();
}

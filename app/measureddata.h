#pragma once

// Measured data over the computed curve: Calculation -> Measured data...
// opens their window (TMeasuredWindow) beside the main one. The points
// applied there are kept until others are applied; each computed curve has
// them analysed for its inputs (measured::Analyse: the views' equivalence
// points and the fit) and drawn over it, or the view chosen in the plot's
// menu instead: the derivatives, the Gran plot for a weak partner in the
// flask, the residuals of the fit. With no points applied nothing of this
// shows, and a run's live curve is always drawn as designed.
//
// It knows the window by the menus it fills, the plot view it adds its views
// to and the calls it makes (TFields, TCalls). The window tells it when a
// computed curve is drawn (Analyse before, CurveDrawn after) and asks it for
// the report's lines; the plot view asks its views for the data file.

#include "app/windowcalls.h"
#include "chemistry/equivalences.h"
#include "curve/export.h"
#include "curve/report.h"
#include "measured/report.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class TMeasuredWindow;
class TPlotView;

// What the plot shows of the points: the curve with them over it, or one of their views.
enum class TMeasuredView { Curve, FirstDerivative, SecondDerivative, Gran, Residuals };

class TMeasuredData : public QObject
{
public:
    // The window's parts that it fills.
    struct TFields
    {
        QWidget *Window;        // the measured data's window's parent and the message boxes'
        QMenu *CalculationMenu; // gets the item before Exit
        QAction *Exit;
        QMenu *CurveMenu; // gets the views and the fit
    };
    // What it asks of the window.
    struct TCalls
    {
        TGuardCall Guarded;
        TAddActionCall AddAction;
        // The titration curve's mode with its inputs typed: points applied are drawn at once.
        std::function<bool()> CurveInputsReady;
        std::function<void()> CurveCommand;
        // The titration of the curve being drawn, for the analysis.
        std::function<chemistry::TTitrationSetUp()> SetUp;
        // "Show species" unticked where it is ticked.
        std::function<void()> UntickSpecies;
        // The plot view's id of the view the plot is to show.
        std::function<int()> ChosenView;
    };
    TMeasuredData(TPlotView &plot, const TFields &fields, TCalls calls, QObject *parent);

    QAction *mCalculationMeasured = nullptr;
    QAction *acFirstDerivative = nullptr;
    QAction *acSecondDerivative = nullptr;
    QAction *acGranPlot = nullptr;
    QAction *acResiduals = nullptr;
    QAction *acFitToData = nullptr;
    // Made when first asked for.
    TMeasuredWindow *wMeasured = nullptr;

    void mCalculationMeasuredClick();
    void Applied(const QList<measured::TPoint> &points);
    const QList<measured::TPoint> &Points() const { return m_points; }
    // What the views and the fit found for the points and the curve drawn last.
    const std::optional<measured::TAnalysis> &Analysis() const { return m_analysis; }
    TMeasuredView View() const { return m_view; }
    // A view whose data cannot be shown is said in a box; the plot stays as it is.
    void SetView(TMeasuredView view);
    bool FitShown() const { return m_fitShown; }
    // A fit that failed is said in a box and not drawn.
    void SetFitShown(bool on);
    // The computed curve is shown with measured points.
    bool Shown() const;
    // The plot view's id of the chosen view, which stands for the curve while the points are shown.
    int ViewId() const { return m_viewIds[static_cast<std::size_t>(m_view)]; }

    // A computed curve is about to be shown: the points analysed for its inputs.
    void Analyse();
    // It is shown: the results in the measured data's window, and the view chosen on the plot.
    void CurveDrawn();
    // The results lines of the views and the fit, for the copied results and the page.
    void AddLines(curve::TReport &report) const;
    // The data file's measured tables after the curve's; empty with no points shown.
    QString Csv(const curve::TCsvFormat &format) const;

private:
    void BuildItems();
    void ShowResults();
    // The plot view shows the view for what is chosen: the curve with the
    // points over it, or one of their views; the curve alone with none shown.
    void ShowView();

    TPlotView &m_plot;
    TFields m_fields;
    TCalls m_calls;
    // The plot view's ids of the points over the curve, then of each TMeasuredView past Curve.
    std::array<int, 5> m_viewIds{};
    QList<measured::TPoint> m_points;
    std::optional<measured::TAnalysis> m_analysis;
    TMeasuredView m_view = TMeasuredView::Curve;
    bool m_fitShown = false;
};

#pragma once

// The plot view: what the plot shows, and the drawing of it.
//
// It owns what is plotted: the computed curve (the window's aCurve) and its
// marks, or the live curve of a run as its points come in; the plot's title
// (the caption of the label above it); the indicator's band and the
// equivalence mark; the curves kept for comparison; and the points of an
// exercise by colour kept from sight until the answer is revealed. The window
// hands it every curve it computes and every point a run measures; drawing,
// redrawing for another band, mark or kept curve, the pictures, the data
// file, the printed page and the screen reader's description read it, never
// a label or a caption.
//
// What the image shows is one view of that state: the titration curve, or a
// view added with AddView (a diagram drawn from the same curve, or data drawn
// over it) that the plot shows instead until the curve is chosen again. A
// view draws the whole plot and gives its title, its data file and its
// description; the plot view draws the one that is shown.

#include "chemistry/indicators.h"
#include "curve/comparison.h"
#include "curve/curve.h"
#include "curve/curvecalc.h"
#include "curve/export.h"
#include "curve/plotmarks.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class TImage;
class TPlotView;
namespace curve {
class TCanvas;
}

// The lists' and fields' texts that a curve was drawn with: its title, its
// legend among kept curves and its description name the partners as shown.
struct TPlotNames
{
    QString AnalyteText;
    QString AnalyteConc;
    QString TitrantText;
    QString TitrantConc;
};

// A drawing of the plot's state that the plot can show instead of the curve.
class TPlotDrawing
{
public:
    virtual ~TPlotDrawing() = default;
    // Draws the whole plot on the canvas, from the plot view's state.
    virtual void Draw(curve::TCanvas &canvas, const TPlotView &plot) const = 0;
    // The caption above the plot while it is shown.
    virtual QString Title(const TPlotView &plot) const = 0;
    // The data file of what it draws; empty where it draws no data.
    virtual QString CsvText(const TPlotView &plot, const curve::TCsvFormat &format) const = 0;
    // What a screen reader says of it.
    virtual QString Description(const TPlotView &plot) const = 0;
    // Whether it has something to show on a blank plot too.
    virtual bool DrawsBlank() const { return false; }
    // False where a live curve's new point leaves its drawing as it is.
    virtual bool ChangesWith(const curve::TTitrationValue & /*point*/) const { return true; }
};

class TPlotView : public QObject
{
    Q_OBJECT
public:
    // Draws on the image's canvas inside the graph area and keeps the title's
    // label and the equivalence values' heading showing what it holds.
    TPlotView(TImage &image, QLabel &title, QLabel &equivalenceHeading, QObject *parent);
    ~TPlotView() override;

    enum class TKind { Blank, Computed, Live };
    TKind Kind() const { return m_kind; }
    TImage &Image() const { return m_image; }
    const curve::TCanvas &Canvas() const;
    const curve::TGraphArea &Area() const { return m_area; }
    void SetArea(const curve::TGraphArea &area) { m_area = area; }
    // The caption above the plot: the curve's title, or the shown view's.
    QString Title() const;
    // The curve's title, whatever view is shown.
    const QString &CurveTitle() const { return m_title; }
    void SetTitle(const QString &title);

    // The last computed curve: kept when the plot is cleared, emptied when
    // the next computation begins.
    const curve::TTitrationValues &Curve() const { return m_curve; }
    const curve::TCurveMarks &CurveMarks() const { return m_marks; }
    // The points that the plot shows, for the data file and the kept curves:
    // the computed curve's, or those of the live curve so far.
    const curve::TPlotRecord &Plotted() const { return m_plotted; }
    const TPlotNames &Names() const { return m_names; }
    // The values at the equivalence point stand under their heading.
    bool ShowsEquivalenceValues() const { return m_equivalenceShown; }
    std::optional<curve::TPlotMark> Equivalence() const { return m_equivalence; }

    // The plot blank: nothing shown, no marks, no points, no heading.
    void Clear();
    // A computation begins: its curve replaces the last one.
    void ForgetCurve();
    // The computation's curve and its marks.
    void SetCurve(curve::TTitrationValues points, const curve::TCurveMarks &marks);
    // The computed curve drawn with its title, the x axis's label and the
    // names it was drawn with; `analyte` and `titrant` are plain formulas.
    void ShowComputed(const QString &title, const QString &xLabel, const TPlotNames &names, const QString &analyte,
                      const QString &titrant);
    // The computed curve's values at the equivalence point are shown under their heading.
    void ShowEquivalenceValues();
    // The equivalence point that the mark shows, drawn at once where marks are on.
    void MarkEquivalence(double volume, double pH);
    // The first point of a run's live curve: the axes, the band and the kept
    // curves drawn, the pen put down at the point. `ownAxis` is the run's
    // volume axis, `jumpVolume` where its equivalence will lie.
    struct TLiveStart
    {
        QString Title;
        QString XLabel;
        TPlotNames Names;
        QString Analyte;
        QString Titrant;
        double OwnAxis = 0;
        double JumpVolume = 0;
    };
    void StartLive(const TLiveStart &start, const curve::TTitrationValue &point);
    // The next segment of the live curve, from the point drawn last, on the run's own axis.
    void ContinueLive(const curve::TTitrationValue &from, const curve::TTitrationValue &to, double ownAxis);
    // The live curve's axis: the run's own, or wider for a kept curve.
    double LiveVolumeAxis(double ownAxis) const { return curve::ComparisonVolume(m_kept, ownAxis); }
    double LiveOwnAxis() const { return m_liveAxis; }

    // The indicator whose band the plot shows, and the equivalence mark on or off; each redraws.
    chemistry::TIndicator Band() const { return m_band; }
    void SetBand(chemistry::TIndicator indicator);
    bool MarksEquivalence() const { return m_markEquivalence; }
    void SetMarkEquivalence(bool on);
    // What the curve is drawn with past its designed drawing.
    curve::TPlotExtras Extras() const;

    // The curves kept for comparison, drawn under the next curves.
    const curve::TKeptCurves &Kept() const { return m_kept; }
    // Neither draws: whoever keeps them redraws where the plot shows the change.
    void Keep(curve::TKeptCurve kept);
    void ClearKept();
    // The legend of the curve shown among kept ones (plain: in plain formulas,
    // for the data file), as whoever keeps them writes it; none while no curve is shown.
    using TLegend = std::function<std::optional<QString>(bool plain)>;
    void SetShownLegend(TLegend legend) { m_shownLegend = std::move(legend); }

    // An exercise by colour: the points of the live curve kept from sight,
    // drawn at the reveal as the run would have drawn them.
    void KeepHiddenPoint(double volume, double pH) { m_hidden.push_back({volume, pH}); }
    const curve::TTitrationValues &HiddenPoints() const { return m_hidden; }

    // Draws what is shown anew: another band, mark or kept curve, or another view.
    void Redraw();
    // The curve as the plot shows it, with its band, marks and kept curves,
    // on a canvas: a view that draws over the curve starts with it.
    void DrawCurve(curve::TCanvas &canvas) const;

    // Another view of the same state; the id to show it by. The curve is view 0.
    int AddView(std::unique_ptr<TPlotDrawing> view);
    static constexpr int kCurveView = 0;
    int ShownView() const { return m_shownView; }
    // Shows a view (kCurveView: the curve) and draws it; an unknown id shows the curve.
    void ShowView(int id);

    // The shown view's data file and description; the curve's are the kept
    // curves' and the computed curve's.
    QString CsvText(const curve::TCsvFormat &format) const;
    // There is a data file to save: the curve's points, or the shown view's data.
    bool HasData() const;
    QString Description(double equivalenceVolume) const;
    // The curve's, whatever view is shown: for a view that shows data over it.
    QString CurveCsvText(const curve::TCsvFormat &format) const;
    QString CurveDescription(double equivalenceVolume) const;
    // The computed curve's volume axis label.
    const QString &XLabel() const { return m_xLabel; }

Q_SIGNALS:
    // A computed curve, or a view of it, was drawn again: what it is described as may have changed.
    void ComputedRedrawn(std::optional<double> equivalenceVolume);
    // A curve is shown: computed, or a live one at its first point.
    void CurveShown(bool live);
    // A view other than the curve was drawn: what it is described as may have changed.
    void ViewDrawn();

private:
    void DrawLive(curve::TCanvas &canvas) const;
    void DrawView();
    // A view other than the curve is shown, and it draws on a blank plot.
    bool ViewDrawsBlank() const;
    void SetEquivalenceShown(bool shown);

    TImage &m_image;
    QLabel &m_titleLabel;
    QLabel &m_equivalenceHeading;
    curve::TGraphArea m_area;
    QString m_title;
    TKind m_kind = TKind::Blank;
    curve::TTitrationValues m_curve;
    curve::TCurveMarks m_marks;
    curve::TPlotRecord m_plotted;
    TPlotNames m_names;
    QString m_xLabel;
    double m_liveAxis = 0;
    // What the live band's name keeps clear of: the jump to come.
    std::vector<QPoint> m_avoid;
    std::optional<curve::TPlotMark> m_equivalence;
    bool m_equivalenceShown = false;
    chemistry::TIndicator m_band = chemistry::TIndicator::None;
    bool m_markEquivalence = false;
    curve::TKeptCurves m_kept;
    TLegend m_shownLegend;
    QString ShownLegend(bool plain) const;
    curve::TTitrationValues m_hidden;
    std::vector<std::unique_ptr<TPlotDrawing>> m_views;
    int m_shownView = kCurveView;
};

// The heading above the values at the equivalence point.
QString EquivalenceValuesHeading();

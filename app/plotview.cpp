/*
 * Draws the titration plot, either the curve itself or one of the added views, on an image's
 * canvas, and supplies its title, CSV text and description. m_kind tells whether the plot is
 * blank, computed or live, and m_shownView which drawing is on show. A computed curve is handed
 * over with SetCurve and then drawn by ShowComputed; a live one begins with StartLive and grows
 * with ContinueLive. What a drawing needs is kept in members, so that Redraw can repeat it after a
 * setting or the view has changed.
 */
#include "app/plotview.h"

#include "app/caption.h"
#include "app/image.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "common/texts.h"
#include "curve/canvas.h"
#include "curve/curvedescription.h"
#include "curve/plot.h"
#include "curve/polycurve.h"

#include <QCoreApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

TPlotView::TPlotView(TImage &image, QLabel &title, QLabel &equivalenceHeading, QObject *parent)
    : QObject(parent), m_image(image), m_titleLabel(title), m_equivalenceHeading(equivalenceHeading),
      m_title(title.text())
{
    // Filling the first slot makes the ids from AddView start at 1 and serve directly as indexes
    // into m_views.
    m_views.push_back(nullptr); // the curve, drawn here
}

TPlotView::~TPlotView() = default;

const curve::TCanvas &TPlotView::Canvas() const
{
    return m_image.Canvas();
}

QString TPlotView::Title() const
{
    return m_shownView == kCurveView ? m_title : m_views[m_shownView]->Title(*this);
}

void TPlotView::SetTitle(const QString &title)
{
    // This is the curve's title. The label gets Title() instead, so while a view is shown its own
    // title stays there.
    m_title = title;
    SetCaption(&m_titleLabel, Title());
}

void TPlotView::SetEquivalenceShown(bool shown)
{
    m_equivalenceShown = shown;
    m_equivalenceHeading.setVisible(shown);
}

// Forgets what was plotted but not m_curve or the kept curves, which ForgetCurve and ClearKept
// drop. A view that draws on a blank plot comes last, since it is handed this object and should
// find the state already reset.
void TPlotView::Clear()
{
    SetEquivalenceShown(false);
    curve::ClearCanvas(m_image.Canvas());
    m_image.Changed();
    m_plotted = {};
    m_marks = {};
    m_kind = TKind::Blank;
    m_xLabel.clear();
    m_liveAxis = 0;
    m_avoid.clear();
    m_equivalence.reset();
    m_hidden.clear();
    if (ViewDrawsBlank())
        DrawView();
}

void TPlotView::ForgetCurve()
{
    m_curve.clear();
}

void TPlotView::SetCurve(curve::TTitrationValues points, const curve::TCurveMarks &marks)
{
    m_curve = std::move(points);
    m_marks = marks;
}

// Draws the points and marks that SetCurve stored, so SetCurve has to come first. The equivalence
// mark of the curve before is dropped; MarkEquivalence sets the new one afterwards.
void TPlotView::ShowComputed(const QString &title, const QString &xLabel, const TPlotNames &names,
                             const QString &analyte, const QString &titrant)
{
    SetTitle(title);
    m_kind = TKind::Computed;
    m_xLabel = xLabel;
    m_liveAxis = 0;
    m_avoid.clear();
    m_equivalence.reset();
    m_names = names;
    // A directly connected slot runs at this point, before the curve is drawn and while m_plotted
    // still holds the previous data.
    Q_EMIT CurveShown(false);
    curve::PlotTitrationCurve(m_image.Canvas(), m_curve, m_area.Left, m_area.Right, m_area.Top, m_area.Bottom, xLabel,
                              Extras());
    m_image.Changed();
    // A curve without a volume scale is stored with no points, so HasData() is false for it
    // although it is drawn.
    m_plotted = {curve::HasVolumeScale(m_curve) ? m_curve : curve::TTitrationValues{}, analyte, titrant,
                 curve::kCurveVolumeDecimals};
}

void TPlotView::ShowEquivalenceValues()
{
    SetEquivalenceShown(true);
}

void TPlotView::MarkEquivalence(double volume, double pH)
{
    // The mark is stored even if nothing is redrawn now, so that SetMarkEquivalence can show it
    // later.
    m_equivalence = curve::TPlotMark{volume, pH, curve::EquivalenceLabel(volume, pH, chemistry::Regional().decimal)};
    // A view may show it too.
    if (m_markEquivalence || m_shownView != kCurveView)
        Redraw();
}

// Sets up the axes, band and kept curves of a run and stores its first point; ContinueLive adds
// the rest.
void TPlotView::StartLive(const TLiveStart &start, const curve::TTitrationValue &point)
{
    curve::TCanvas &canvas = m_image.Canvas();
    const double volumeAxis = LiveVolumeAxis(start.OwnAxis);
    canvas.SetPenColour(colour::kGreen);
    canvas.SetPenWidth(1);
    SetTitle(start.Title);
    curve::DrawAxes(canvas, m_area.Left, m_area.Right, m_area.Top, m_area.Bottom, start.XLabel, texts::kPH);
    m_image.Changed();
    const int jump = curve::PlotX(m_area.Left, m_area.Right, start.JumpVolume, volumeAxis);
    m_kind = TKind::Live;
    m_xLabel = start.XLabel;
    // The run's own axis is stored, not volumeAxis, so that DrawLive can work out the axis again
    // for the curves kept by then.
    m_liveAxis = start.OwnAxis;
    // No curve exists yet, so the band is given the vertical through the jump volume, from top to
    // bottom. It is kept so that DrawLive draws the band with the same points.
    m_avoid = {QPoint(jump, m_area.Top), QPoint(jump, m_area.Bottom)};
    m_equivalence.reset();
    curve::DrawIndicatorBand(canvas, m_band, m_area, m_avoid);
    m_plotted = {{}, start.Analyte, start.Titrant, curve::kSimulationVolumeDecimals};
    m_names = start.Names;
    Q_EMIT CurveShown(true);
    curve::DrawKeptCurves(canvas, m_kept, {}, ShownLegend(false), m_area.Left, m_area.Right, m_area.Top, m_area.Bottom,
                          volumeAxis);
    // Pixel rows grow downwards, so a pH on the axis lies from Top to Bottom, both included. The
    // pen is not moved to a point outside.
    const int y1 = curve::PlotY(m_area.Top, m_area.Bottom, point.PH);
    if (y1 >= m_area.Top && y1 <= m_area.Bottom)
        canvas.MoveTo(curve::PlotX(m_area.Left, m_area.Right, point.Volume, volumeAxis), y1);
    m_image.Changed();
    // Every point measured is kept for the data file, also one off the pH axis.
    m_plotted.Points.push_back(point);
    if (m_shownView != kCurveView)
        DrawView();
}

void TPlotView::ContinueLive(const curve::TTitrationValue &from, const curve::TTitrationValue &to, double ownAxis)
{
    // While a view is shown the segment is not drawn, but its point is still stored below, and
    // DrawLive replays it when the curve returns.
    if (m_shownView == kCurveView) {
        const QRect drawn = curve::PlotLiveSegment(m_image.Canvas(), m_area, LiveVolumeAxis(ownAxis), from, to);
        // Only the new segment needs repainting.
        if (!drawn.isEmpty())
            m_image.Changed(drawn.adjusted(-1, -1, 1, 1));
    }
    m_plotted.Points.push_back(to);
    // The view is asked first, which spares a full redraw for a point that does not alter it.
    if (m_shownView != kCurveView && m_views[m_shownView]->ChangesWith(to))
        DrawView();
}

void TPlotView::SetBand(chemistry::TIndicator indicator)
{
    // An unchanged band returns early, which also avoids a needless ComputedRedrawn signal.
    if (indicator == m_band)
        return;
    m_band = indicator;
    Redraw();
}

void TPlotView::SetMarkEquivalence(bool on)
{
    if (on == m_markEquivalence)
        return;
    m_markEquivalence = on;
    Redraw();
}

curve::TPlotExtras TPlotView::Extras() const
{
    // The polyprotic marks and the single equivalence mark exclude each other, and both depend on
    // m_markEquivalence. The half-equivalence mark does not: it is added to a computed curve
    // whenever m_marks has one.
    curve::TPlotExtras extras;
    extras.Indicator = m_band;
    // A polyprotic partner's computed curve has every equivalence point marked.
    if (m_markEquivalence && m_kind == TKind::Computed && m_marks.Polyprotic)
        extras.Marks = curve::PolyproticPlotMarks(*m_marks.Polyprotic, chemistry::Regional().decimal);
    else if (m_markEquivalence && m_equivalence)
        extras.Marks.push_back(*m_equivalence);
    // A weak partner's computed curve has its half-equivalence point marked, near pH = pKa.
    if (m_kind == TKind::Computed && m_marks.HasHalfEquivalence) {
        const curve::TTitrationValue &half = m_marks.HalfEquivalence;
        extras.Marks.push_back(
            {half.Volume, half.PH, curve::HalfEquivalenceLabel(m_marks, chemistry::Regional().decimal)});
    }
    extras.Kept = m_kept;
    extras.ShownLegend = ShownLegend(false);
    return extras;
}

QString TPlotView::ShownLegend(bool plain) const
{
    // A callback that is not set and one that returns nothing both end as an empty string.
    // CurveCsvText has to tell no legend from an empty one, so it asks the callback itself.
    const std::optional<QString> legend = m_shownLegend ? m_shownLegend(plain) : std::nullopt;
    return legend.value_or(QString());
}

void TPlotView::Keep(curve::TKeptCurve kept)
{
    // Only the list changes, here and in ClearKept; the picture follows at the next drawing.
    curve::Keep(m_kept, std::move(kept));
}

void TPlotView::ClearKept()
{
    m_kept.clear();
}

void TPlotView::Redraw()
{
    // A blank plot has no curve to repeat, so only a view that draws without one is painted, and
    // no ComputedRedrawn is sent.
    if (m_kind == TKind::Blank) {
        if (ViewDrawsBlank())
            DrawView();
        return;
    }
    if (m_shownView != kCurveView) {
        DrawView();
    } else {
        DrawCurve(m_image.Canvas());
        m_image.Changed();
    }
    if (m_kind != TKind::Computed)
        return;
    // Sent after the drawing, also when a view was drawn instead of the curve. It carries no
    // volume until MarkEquivalence has been called for this curve.
    Q_EMIT ComputedRedrawn(m_equivalence ? std::optional<double>(m_equivalence->Volume) : std::nullopt);
}

// Takes the canvas as a parameter and changes no member, so the curve can be drawn on a canvas
// other than the image's. A blank plot leaves that canvas untouched.
void TPlotView::DrawCurve(curve::TCanvas &canvas) const
{
    if (m_kind == TKind::Live)
        DrawLive(canvas);
    else if (m_kind == TKind::Computed)
        curve::PlotTitrationCurve(canvas, m_curve, m_area.Left, m_area.Right, m_area.Top, m_area.Bottom, m_xLabel,
                                  Extras());
}

void TPlotView::DrawLive(curve::TCanvas &canvas) const
{
    // As the ticks drew it, at the axis that shows the curves kept now.
    const curve::TPlotExtras extras = Extras();
    const double volumeAxis = LiveVolumeAxis(m_liveAxis);
    curve::DrawAxes(canvas, m_area.Left, m_area.Right, m_area.Top, m_area.Bottom, m_xLabel, texts::kPH);
    // The area of the band's name is passed on with the pixels of the live curve, so that
    // DrawPlotMarks knows what is already occupied. The marks come last, on top of the curves.
    std::vector<QRect> taken;
    if (const QRect name = curve::DrawIndicatorBand(canvas, m_band, m_area, m_avoid); !name.isEmpty())
        taken.push_back(name);
    curve::DrawKeptCurves(canvas, extras.Kept, m_plotted.Points, extras.ShownLegend, m_area.Left, m_area.Right,
                          m_area.Top, m_area.Bottom, volumeAxis);
    curve::ReplayLiveCurve(canvas, m_area, volumeAxis, m_plotted.Points);
    curve::DrawPlotMarks(canvas, extras.Marks, volumeAxis, m_area,
                         curve::LivePixels(m_plotted.Points, volumeAxis, m_area), taken);
}

// Takes ownership of the view. Ids are positions in m_views and views are never removed, so an id
// stays valid.
int TPlotView::AddView(std::unique_ptr<TPlotDrawing> view)
{
    m_views.push_back(std::move(view));
    return static_cast<int>(m_views.size()) - 1;
}

void TPlotView::ShowView(int id)
{
    // An unknown id falls back to the curve: with two added views, 1 and 2 are valid and 3 shows
    // the curve.
    const int shown = id > kCurveView && id < static_cast<int>(m_views.size()) ? id : kCurveView;
    if (shown == m_shownView)
        return;
    // Must be set before the lines below, as Title(), ViewDrawsBlank() and Redraw() all read it.
    m_shownView = shown;
    SetCaption(&m_titleLabel, Title());
    // A view that drew on the blank plot leaves it blank again.
    if (m_kind == TKind::Blank && !ViewDrawsBlank()) {
        curve::ClearCanvas(m_image.Canvas());
        m_image.Changed();
    }
    Redraw();
}

bool TPlotView::ViewDrawsBlank() const
{
    // The curve is ruled out first because its slot in m_views is null.
    return m_shownView != kCurveView && m_views[m_shownView]->DrawsBlank();
}

void TPlotView::DrawView()
{
    // Callers must have made sure that a view is shown: for the curve this would dereference the
    // null slot.
    const TPlotDrawing &view = *m_views[m_shownView];
    SetCaption(&m_titleLabel, Title());
    view.Draw(m_image.Canvas(), *this);
    m_image.Changed();
    Q_EMIT ViewDrawn();
}

QString TPlotView::CsvText(const curve::TCsvFormat &format) const
{
    if (m_shownView != kCurveView)
        return m_views[m_shownView]->CsvText(*this, format);
    return CurveCsvText(format);
}

QString TPlotView::CurveCsvText(const curve::TCsvFormat &format) const
{
    // The comparison table needs both kept curves and a legend for the shown one; if either is
    // missing, the plotted points are written alone.
    const std::optional<QString> legend = m_shownLegend ? m_shownLegend(true) : std::nullopt;
    if (m_kept.empty() || !legend)
        return curve::CsvText(m_plotted, format);
    return curve::ComparisonCsvText(m_kept, m_plotted, *legend, format);
}

bool TPlotView::HasData() const
{
    // Kept curves alone do not count as data. For a view the whole CSV text is built just to see
    // whether it is empty, so the answer agrees with CsvText() but is not free.
    if (m_shownView == kCurveView)
        return !m_plotted.Points.empty();
    return !m_views[m_shownView]->CsvText(*this, curve::CsvFormatFor(chemistry::Regional().decimal)).isEmpty();
}

QString TPlotView::Description(double equivalenceVolume) const
{
    if (m_shownView != kCurveView)
        return m_views[m_shownView]->Description(*this);
    return CurveDescription(equivalenceVolume);
}

QString TPlotView::CurveDescription(double equivalenceVolume) const
{
    const QChar separator = chemistry::Regional().decimal;
    QString description = curve::CurveDescription(m_curve, m_names.TitrantText, equivalenceVolume, separator) +
                          curve::CurveMarksDescription(m_marks, separator) +
                          curve::BandDescription(m_band, m_curve, equivalenceVolume, separator);
    // The separator is added only when there is text to follow, so the description does not end in
    // a stray semicolon.
    const QString kept = curve::KeptDescription(m_kept);
    if (!kept.isEmpty())
        description += u"; "_s + kept;
    return description;
}

QString EquivalenceValuesHeading()
{
    // A free function has no tr() of its own, so the context is named here. Context and text
    // together are the key of the translation: changing either one shows the English text until
    // the catalogues follow.
    return QCoreApplication::translate("TfTitration", "Values at titration equilibrium point.");
}

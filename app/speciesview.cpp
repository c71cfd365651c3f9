/*
 * Holds the species diagram of one partner and supplies the plot view with its drawing, title, CSV
 * text and description. SetPartners computes or drops the diagram; without one, drawing does
 * nothing and the texts are empty. Drawing and describing work on a copy that carries the pH read
 * from the plot at that moment, while the title and the CSV text use the diagram as computed.
 */
#include "app/speciesview.h"

#include "app/windowtexts.h"
#include "chemistry/numconv.h"
#include "common/geometry.h"
#include "simulation/randomdraw.h"

#include <QAction>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The graph's width in pixels: the diagram has a sample for each column.
constexpr int kGraphWidth = geometry::kCurveWidth - geometry::kGraphMarginLeft - geometry::kGraphMarginRight;

// A run's point at a whole millilitre of titrant, where the result fields
// are written; the volume is summed from its ticks.
bool AtWholeMillilitre(double volume)
{
    // The tolerance of half a tick's portion absorbs rounding in the sum without letting a
    // neighbouring tick pass. At 0.1 ml a tick, 2.9999 would count as 3, but 2.9 and 3.1 would
    // not.
    return volume > 0 && std::fabs(volume - std::nearbyint(volume)) < simulation::kTitrantPerTick / 2;
}

} // namespace

// The flask's substance is tried first, the titrant only if that has no species. Both shown names
// are stored before any return, since the tooltip for two strong partners needs them.
void TSpeciesView::SetPartners(const TPartner &flask, const TPartner &titrant)
{
    m_flaskShown = flask.Shown;
    m_titrantShown = titrant.Shown;
    chemistry::TSpeciesSystem system;
    const TPartner *partner = nullptr;
    if (chemistry::SpeciesOf(flask.Formula, flask.Acid, system))
        partner = &flask;
    else if (chemistry::SpeciesOf(titrant.Formula, titrant.Acid, system))
        partner = &titrant;
    if (partner == nullptr) {
        m_formula.clear();
        m_diagram.reset();
        return;
    }
    // The shown text is part of the diagram, so the same formula under a different text is
    // computed again.
    if (m_diagram && partner->Formula == m_formula && partner->Shown == m_diagram->Partner)
        return;
    m_formula = partner->Formula;
    m_diagram = curve::SpeciesDiagram(partner->Shown, system, kGraphWidth);
}

// The tick is kept while the item is disabled or hidden, so Wanted can turn true again without a
// new click.
void TSpeciesView::UpdateItem(QAction *item) const
{
    item->setChecked(m_ticked);
    item->setVisible(!m_hidden);
    // Not there, it acts on nothing, not even when triggered.
    item->setEnabled(Available() && !m_hidden);
    item->setToolTip(
        Available()
            ? TWindowTexts::tr("The share of each species of %1 against the pH, and the mixture's pH")
                  .arg(m_diagram->Partner)
            : TWindowTexts::tr("%1 and %2 are strong and wholly dissociated: there are no species to show. Choose a "
                               "weak or polyprotic acid or base.")
                  .arg(m_flaskShown, m_titrantShown));
}

// An equivalence point goes before everything else. A live run is searched from its newest point
// back: with points at 2.9, 3.0 and 3.1 ml the one at 3.0 gives the pH. A run short of its first
// whole millilitre has no line, nor has a computed curve without an equivalence point.
std::optional<double> TSpeciesView::MarkedPH(const TPlotView &plot) const
{
    if (const std::optional<curve::TPlotMark> equivalence = plot.Equivalence())
        return equivalence->PH;
    switch (plot.Kind()) {
    case TPlotView::TKind::Blank:
        return m_blankPH;
    case TPlotView::TKind::Computed:
        break;
    case TPlotView::TKind::Live: {
        const curve::TTitrationValues &points = plot.Plotted().Points;
        for (auto point = points.rbegin(); point != points.rend(); ++point) {
            if (AtWholeMillilitre(point->Volume))
                return point->PH;
        }
        break;
    }
    }
    return std::nullopt;
}

// Needs a diagram: callers check Available() first, as the optional is dereferenced unchecked.
curve::TSpeciesDiagram TSpeciesView::Marked(const TPlotView &plot) const
{
    curve::TSpeciesDiagram diagram = *m_diagram;
    diagram.MarkedPH = MarkedPH(plot);
    return diagram;
}

void TSpeciesView::Draw(curve::TCanvas &canvas, const TPlotView &plot) const
{
    if (!Available())
        return;
    curve::DrawSpeciesDiagram(canvas, Marked(plot), plot.Area(), chemistry::Regional().decimal);
}

QString TSpeciesView::Title(const TPlotView & /*plot*/) const
{
    if (!Available())
        return {};
    return curve::SpeciesTitle(*m_diagram);
}

QString TSpeciesView::CsvText(const TPlotView & /*plot*/, const curve::TCsvFormat &format) const
{
    if (!Available())
        return {};
    return curve::SpeciesCsvText(*m_diagram, format);
}

QString TSpeciesView::Description(const TPlotView &plot) const
{
    if (!Available())
        return {};
    return curve::SpeciesDescription(Marked(plot), chemistry::Regional().decimal);
}

// The same test as in MarkedPH, so a change is reported at just those points of a run that can
// move the line.
bool TSpeciesView::ChangesWith(const curve::TTitrationValue &point) const
{
    return AtWholeMillilitre(point.Volume);
}

#include "app/speciesview.h"

#include "chemistry/numconv.h"
#include "common/geometry.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace {

// The graph's width in pixels: the diagram has a sample for each column.
constexpr int kGraphWidth = geometry::kCurveWidth - geometry::kGraphMarginLeft - geometry::kGraphMarginRight;

} // namespace

TSpeciesView::TSpeciesView(QObject *parent) : QObject(parent) {}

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
    // The same partner keeps its diagram, and the mixture's pH with it.
    if (m_diagram && partner->Formula == m_formula && partner->Shown == m_diagram->Partner)
        return;
    m_formula = partner->Formula;
    m_diagram = curve::SpeciesDiagram(partner->Shown, system, kGraphWidth);
}

void TSpeciesView::SetMarkedPH(std::optional<double> pH)
{
    if (m_diagram)
        m_diagram->MarkedPH = pH;
}

void TSpeciesView::UpdateItem(QAction *item) const
{
    item->setChecked(m_ticked);
    item->setVisible(!m_hidden);
    item->setEnabled(Available());
    item->setToolTip(
        Available() ? tr("The share of each species of %1 against the pH, and the mixture's pH").arg(m_diagram->Partner)
                    : tr("%1 and %2 are strong and wholly dissociated: there are no species to show. Choose a "
                         "weak or polyprotic acid or base.")
                          .arg(m_flaskShown, m_titrantShown));
}

void TSpeciesView::Draw(curve::TCanvas &canvas, const curve::TGraphArea &area) const
{
    curve::DrawSpeciesDiagram(canvas, *m_diagram, area, chemistry::Regional().decimal);
}

QString TSpeciesView::Title() const
{
    return curve::SpeciesTitle(*m_diagram);
}

QString TSpeciesView::Description() const
{
    return curve::SpeciesDescription(*m_diagram, chemistry::Regional().decimal);
}

QString TSpeciesView::CsvText(const curve::TCsvFormat &format) const
{
    return curve::SpeciesCsvText(*m_diagram, format);
}

QString TSpeciesView::ExportName() const
{
    return u"species-"_s + m_formula;
}

// The species diagram in the window: the item in the plot's menu, the
// partners and the pH it is told, and the diagram drawn in place of the plot.
// TSpeciesView holds it (speciesview.h); RedrawPlot (indicators.cpp) decides.

#include "app/exercise.h"
#include "app/image.h"
#include "app/speciesview.h"
#include "app/tftitration.h"
#include "common/texts.h"
#include "curve/plot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

using namespace Qt::StringLiterals;

void TfTitration::CreateSpeciesItem()
{
    m_species = new TSpeciesView(this);
    acShowSpecies =
        AddNamedAction("acShowSpecies", tr("Show species"), {}, [this] { SetShowSpecies(acShowSpecies->isChecked()); });
    acShowSpecies->setCheckable(true);
    mCurveMenu->addSeparator();
    mCurveMenu->addAction(acShowSpecies);
    // The item's tooltip says why it is disabled.
    mCurveMenu->setToolTipsVisible(true);
    connect(mCurveMenu, &QMenu::aboutToShow, this, [this] { Guarded([this] { UpdateSpeciesItem(); }); });
}

bool TfTitration::ShowsSpecies() const
{
    return m_species->Shown();
}

void TfTitration::SetShowSpecies(bool on)
{
    m_species->SetTicked(on);
    UpdateSpeciesItem();
}

void TfTitration::UpdateSpeciesItem()
{
    m_species->SetHidden(m_exercise->KeepsPHHidden());
    m_species->UpdateItem(acShowSpecies);
    if (m_species->Shown() != m_speciesDrawn)
        RedrawPlot();
}

void TfTitration::FollowSpeciesPartners()
{
    const TSpeciesView::TPartner acid{aAcids.value(cobAcids->currentIndex()), true, cobAcids->currentText()};
    const TSpeciesView::TPartner base{aBases.value(cobBases->currentIndex()), false, cobBases->currentText()};
    const bool acidInFlask = sTitration == texts::kAB;
    m_species->SetPartners(acidInFlask ? acid : base, acidInFlask ? base : acid);
}

void TfTitration::MarkSpeciesPH(std::optional<double> pH)
{
    m_species->SetMarkedPH(pH);
    if (ShowsSpecies())
        RedrawPlot();
}

void TfTitration::SetPlotTitle(const QString &title)
{
    m_plotTitle = title;
    SetCaption(laTitration, ShowsSpecies() ? m_species->Title() : title);
}

void TfTitration::DrawSpeciesPlot()
{
    m_species->Draw(imCurve->Canvas(), {iGraphLeft, iGraphRight, iGraphTop, iGraphBottom});
    imCurve->Changed();
    m_speciesDrawn = true;
    SetCaption(laTitration, m_species->Title());
    DescribeSpecies();
}

void TfTitration::LeaveSpeciesPlot()
{
    m_speciesDrawn = false;
    SetCaption(laTitration, m_plotTitle);
    // A computed or live plot is drawn anew by the caller; a blank one is blank again.
    curve::ClearCanvas(imCurve->Canvas());
    imCurve->Changed();
    DescribeSpecies();
}

// The species diagram in the window: the item in the plot's menu, and what
// the view is told: the lists' partners, the exercise, the pH command's pH.
// TSpeciesView is the view (speciesview.h); the plot view draws it.

#include "app/accessibility.h"
#include "app/exercise.h"
#include "app/measureddata.h"
#include "app/plotview.h"
#include "app/speciesview.h"
#include "app/tftitration.h"
#include "common/texts.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

void TfTitration::CreateSpeciesItem()
{
    auto view = std::make_unique<TSpeciesView>();
    m_species = view.get();
    m_speciesView = m_plot->AddView(std::move(view));
    connect(m_plot, &TPlotView::ViewDrawn, this, [this] { DescribeShownView(); });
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
    return m_plot->ShownView() == m_speciesView;
}

int TfTitration::ChosenView() const
{
    if (m_species->Wanted())
        return m_speciesView;
    if (m_measured->Shown())
        return m_measured->ViewId();
    return TPlotView::kCurveView;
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
    const bool shown = ShowsSpecies();
    m_plot->ShowView(ChosenView());
    // A computed curve is described anew as it is drawn; a blank or live plot here.
    if (shown != ShowsSpecies() && m_plot->Kind() != TPlotView::TKind::Computed)
        DescribeShownView();
}

void TfTitration::FollowSpeciesPartners(bool ofTheRun)
{
    // A run's display that stays is of the run's partners, whatever the lists now hold.
    auto partner = [ofTheRun](const QComboBox *list, const QStringList &names, const QString &run, bool acid) {
        const int at = ofTheRun ? static_cast<int>(names.indexOf(run)) : list->currentIndex();
        return TSpeciesView::TPartner{names.value(at), acid, list->itemText(at)};
    };
    const TSpeciesView::TPartner acid = partner(cobAcids, aAcids, sAcid, true);
    const TSpeciesView::TPartner base = partner(cobBases, aBases, sBase, false);
    const bool acidInFlask = sTitration == texts::kAB;
    m_species->SetPartners(acidInFlask ? acid : base, acidInFlask ? base : acid);
}

void TfTitration::MarkSpeciesPH(double pH)
{
    m_species->SetBlankPH(pH);
    if (ShowsSpecies())
        m_plot->Redraw();
}

void TfTitration::ForgetSpeciesPH()
{
    m_species->SetBlankPH(std::nullopt);
}

void TfTitration::DescribeShownView()
{
    if (m_plot->ShownView() != TPlotView::kCurveView)
        m_accessibility->DescribeCurve(m_plot->Description(0));
    else if (m_plot->Kind() != TPlotView::TKind::Computed)
        m_accessibility->DescribeCurve({});
}

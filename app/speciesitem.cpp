/*
 * Links the menu item, the species diagram and the plot view. The constructor gives the diagram to
 * the plot view and keeps a plain pointer and an id for later calls. Ticking the item or opening
 * the menu leads to Update, which refreshes the item and shows the view that the window chooses.
 * Partners and pH values are passed on separately and do not switch the view.
 */
#include "app/speciesitem.h"

#include "app/plotview.h"
#include "app/speciesview.h"
#include "app/windowtexts.h"
#include "common/texts.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

TSpeciesItem::TSpeciesItem(TPlotView &plot, const simulation::TOptions &options, const TFields &fields, TCalls calls,
                           QObject *parent)
    : QObject(parent), m_plot(plot), m_options(options), m_fields(fields), m_calls(std::move(calls))
{
    // The pointer is taken before the move, which leaves the unique_ptr empty.
    auto view = std::make_unique<TSpeciesView>();
    m_view = view.get();
    m_viewId = m_plot.AddView(std::move(view));
    acShowSpecies = m_calls.AddAction("acShowSpecies", TWindowTexts::tr("Show species"),
                                      [this] { SetShow(acShowSpecies->isChecked()); });
    acShowSpecies->setCheckable(true);
    m_fields.CurveMenu->addSeparator();
    m_fields.CurveMenu->addAction(acShowSpecies);
    // The item's tooltip says why it is disabled.
    m_fields.CurveMenu->setToolTipsVisible(true);
    connect(m_fields.CurveMenu, &QMenu::aboutToShow, this, [this] { m_calls.Guarded([this] { Update(); }); });
}

bool TSpeciesItem::Shows() const
{
    return m_plot.ShownView() == m_viewId;
}

bool TSpeciesItem::Wanted() const
{
    return m_view->Wanted();
}

void TSpeciesItem::SetShow(bool on)
{
    m_view->SetTicked(on);
    Update();
}

// SetHidden comes first because the item's state and, through Wanted, the window's choice of view
// depend on it. Comparing Shows before and after limits the new description to a real change to or
// from the diagram.
void TSpeciesItem::Update()
{
    m_view->SetHidden(m_calls.KeepsPHHidden());
    m_view->UpdateItem(acShowSpecies);
    const bool shown = Shows();
    m_plot.ShowView(m_calls.ChosenView());
    // A computed curve is described anew as it is drawn; a blank or live plot here.
    if (shown != Shows() && m_plot.Kind() != TPlotView::TKind::Computed)
        m_calls.DescribeShownView();
}

void TSpeciesItem::FollowPartners(bool ofTheRun)
{
    // A run's display that stays is of the run's partners, whatever the lists now hold.
    auto partner = [ofTheRun](const QComboBox *list, const QStringList &names, const QString &run, bool acid) {
        // The index is -1 when the run's name is not in the list or nothing is selected; value()
        // and itemText() then give empty strings instead of reading out of range.
        const int at = ofTheRun ? static_cast<int>(names.indexOf(run)) : list->currentIndex();
        return TSpeciesView::TPartner{names.value(at), acid, list->itemText(at)};
    };
    const TSpeciesView::TPartner acid = partner(m_fields.Acids, *m_fields.AcidNames, *m_fields.RunAcid, true);
    const TSpeciesView::TPartner base = partner(m_fields.Bases, *m_fields.BaseNames, *m_fields.RunBase, false);
    const bool acidInFlask = m_options.Titration == texts::kAB;
    m_view->SetPartners(acidInFlask ? acid : base, acidInFlask ? base : acid);
}

// The pH is stored even while another view is shown, so the diagram has it when its turn comes.
void TSpeciesItem::MarkPH(double pH)
{
    m_view->SetBlankPH(pH);
    if (Shows())
        m_plot.Redraw();
}

void TSpeciesItem::ForgetPH()
{
    m_view->SetBlankPH(std::nullopt);
}

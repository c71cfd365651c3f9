/*
 * Builds the Speed submenu and applies the chosen speed. Each item hands its factor to
 * SetSimulationSpeed, which stores it in the options and changes the timer's interval; the work
 * done in a tick stays the same.
 */
#include "app/optionitems.h"
#include "app/tftitration.h"
#include "simulation/speed.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

void TfTitration::CreateSpeedMenu()
{
    mOptionsSimulation->addSeparator();
    mOptionsSimulationSpeed = mOptionsSimulation->addMenu(tr("Speed"));
    mOptionsSimulationSpeed->setObjectName(u"mOptionsSimulationSpeed"_s);
    // Paired by position with simulation::kSpeedItems, which gives entry i its factor and object
    // name, so both must keep the same order. A speed added there needs a row here, or the loop
    // writes through a null pointer.
    const std::array<std::pair<QAction **, QString>, simulation::kSpeedItems.size()> items = {{
        {&mOptionsSimulationSpeed1, tr("Normal")},
        {&mOptionsSimulationSpeed2, tr("×2")},
        {&mOptionsSimulationSpeed5, tr("×5")},
        {&mOptionsSimulationSpeed10, tr("×10")},
    }};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int factor = simulation::kSpeedItems[i].Value;
        QAction *item = mOptionsSimulationSpeed->addAction(items[i].second);
        item->setObjectName(QLatin1String(simulation::kSpeedItems[i].Item));
        item->setCheckable(true);
        item->setChecked(factor == aOptions.Speed);
        *items[i].first = item;
        ConnectGuarded(item, &QAction::triggered, [this, factor] { SetSimulationSpeed(factor); });
    }
}

// A factor that is not one of the speeds returns false and leaves the options and the timer
// unchanged.
bool TfTitration::SetSimulationSpeed(int factor)
{
    if (!simulation::IsSpeed(factor))
        return false;
    aOptions.Speed = factor;
    MarkOptions();
    // A running timer goes on at the new interval; a paused run resumes at it.
    tiTitration->setInterval(simulation::TickInterval(factor));
    return true;
}

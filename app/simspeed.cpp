/*
 * Adds the speed submenu to the simulation options and applies the chosen factor to the timer. An
 * item's object name carries its factor, and SetSimulationSpeed finds the item to mark by that
 * name, so both places must build it alike. The simulation menu must exist before CreateSpeedMenu
 * runs.
 */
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
    // Rows pair with simulation::kSpeeds by index, so the order and length must agree.
    const std::array<std::pair<QAction **, QString>, simulation::kSpeeds.size()> items = {{
        {&mOptionsSimulationSpeed1, tr("Normal")},
        {&mOptionsSimulationSpeed2, tr("×2")},
        {&mOptionsSimulationSpeed5, tr("×5")},
        {&mOptionsSimulationSpeed10, tr("×10")},
    }};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int factor = simulation::kSpeeds[i];
        QAction *item = mOptionsSimulationSpeed->addAction(items[i].second);
        item->setObjectName(u"mOptionsSimulationSpeed%1"_s.arg(factor));
        item->setCheckable(true);
        item->setChecked(factor == m_simulationSpeed);
        *items[i].first = item;
        ConnectGuarded(item, &QAction::triggered, [this, factor] { SetSimulationSpeed(factor); });
    }
}

bool TfTitration::SetSimulationSpeed(int factor)
{
    if (!simulation::IsSpeed(factor))
        return false;
    m_simulationSpeed = factor;
    // Sets all four marks, because Qt has already toggled the clicked item: choosing the current
    // speed again would otherwise uncheck it.
    for (QAction *each :
         {mOptionsSimulationSpeed1, mOptionsSimulationSpeed2, mOptionsSimulationSpeed5, mOptionsSimulationSpeed10})
        each->setChecked(each->objectName() == u"mOptionsSimulationSpeed%1"_s.arg(factor));
    // A running timer goes on at the new interval; a paused run resumes at it.
    tiTitration->setInterval(simulation::TickInterval(factor));
    return true;
}

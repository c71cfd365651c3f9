#pragma once

#include "common/texts.h"
#include "simulation/setupfile.h"
#include "simulation/speed.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>

// Which menu item stands for which value of a lesson's option, by the item's
// object name: the menus' handlers, the set-up's apply and read-back, and the
// tests take the values from here, so an item cannot mean one thing to the
// menu and another to a set-up file.
namespace simulation {

template <class T> struct TOptionItem
{
    const char *Item;
    T Value;
};

inline std::array<TOptionItem<QString>, 2> DirectionItems()
{
    return {{{"mOptionsTitrationAB", texts::kAB}, {"mOptionsTitrationBA", texts::kBA}}};
}

inline constexpr std::array<TOptionItem<TSetupSource>, 3> kSourceItems{{
    {"mOptionsSimulationUConc", TSetupSource::Concentration},
    {"mOptionsSimulationUVol", TSetupSource::Volume},
    {"mOptionsSimulationRandom", TSetupSource::Random},
}};

inline constexpr std::array<TOptionItem<double>, 4> kFlaskItems{{
    {"mOptionsFlask100", 100.0},
    {"mOptionsFlask250", 250.0},
    {"mOptionsFlask500", 500.0},
    {"mOptionsFlask750", 750.0},
}};

// In the order of kSpeeds, which the menu keeps.
inline constexpr std::array<TOptionItem<int>, kSpeeds.size()> kSpeedItems{{
    {"mOptionsSimulationSpeed1", 1},
    {"mOptionsSimulationSpeed2", 2},
    {"mOptionsSimulationSpeed5", 5},
    {"mOptionsSimulationSpeed10", 10},
}};
static_assert([] {
    for (std::size_t i = 0; i < kSpeeds.size(); ++i)
        if (kSpeedItems[i].Value != kSpeeds[i])
            return false;
    return true;
}());

// The value the item of this name stands for; nothing for an item of another option.
template <class T, std::size_t N>
std::optional<T> ItemValue(const std::array<TOptionItem<T>, N> &items, QStringView name)
{
    for (const TOptionItem<T> &each : items)
        if (name == QLatin1String(each.Item))
            return each.Value;
    return std::nullopt;
}

} // namespace simulation

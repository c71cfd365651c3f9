#pragma once

// The option tables of simulation/optionitems.h applied to the window's menu items.

#include "simulation/optionitems.h"

#include <QAction>
#include <QObject>

// The window's menu item of this object name.
inline QAction *OptionItem(const QObject &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// The value an item of the option stands for.
template <class T, std::size_t N>
T OptionValue(const std::array<simulation::TOptionItem<T>, N> &items, const QAction *item)
{
    return *simulation::ItemValue(items, item->objectName());
}

// Marks the item that stands for `value`, and no other item of the option:
// the marks are drawn from the options value, never read back.
template <class T, std::size_t N>
void MarkOption(const QObject &window, const std::array<simulation::TOptionItem<T>, N> &items, const T &value)
{
    for (const simulation::TOptionItem<T> &each : items)
        OptionItem(window, each.Item)->setChecked(each.Value == value);
}

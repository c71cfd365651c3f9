#pragma once

#include <QString>

#include <functional>

class QAction;

// What the window's feature objects ask of it alike.

// Runs a handler inside the window's guard: no exception leaves it.
using TGuardCall = std::function<void(const std::function<void()> &)>;
// A window action whose shortcuts act anywhere and whose handler runs inside the guard.
using TAddActionCall =
    std::function<QAction *(const char *name, const QString &caption, const std::function<void()> &handler)>;

#pragma once

#include <QCoreApplication>

// The window's texts for the objects it composes: they stay in the window's
// translation context, as they were written there first.
struct TWindowTexts
{
    Q_DECLARE_TR_FUNCTIONS(TfTitration)
};

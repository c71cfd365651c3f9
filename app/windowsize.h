#pragma once

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// A window of its own beside the main one: the size it asks for where the
// screen of its parent allows it (a screen of 1366 x 768 where none is known),
// leaving room for the frame and a panel; never beyond the screen.
inline void ResizeWithinScreen(QWidget &window, const QWidget *parent, int width, int height)
{
    const QRect screen = parent && parent->screen() ? parent->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
    window.resize(std::min(width, screen.width() - 40), std::min(height, screen.height() - 60));
}

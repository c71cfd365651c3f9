#pragma once

// The scale at which the window shows its designed client area: fitted to a
// small screen, zoomed, or following a resized window. Only the view scales;
// the program works in design pixels at every scale.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace viewscale {

inline constexpr double kMinScale = 0.5;
inline constexpr double kMaxScale = 3.0;
// One zoom step, as in a browser.
inline constexpr double kZoomStep = 1.1;

// A scale as the region writes it, cut to two decimals: "0,5", "1,12".
QString ScaleText(double scale, QChar decimal);

// The value of "--scale F": a number from kMinScale to kMaxScale, both
// included, written with a "." or with the region's decimal separator (blanks
// and tabs at both ends ignored, an exponent allowed); nothing for any other text.
std::optional<double> ParseScale(const QString &text, QChar decimal = u'.');
// The one line for standard error when the value is refused; the range is
// written with the region's decimal separator.
QString ScaleOptionMessage(const QString &text, QChar decimal = u'.');

// "--scale F" or "--scale=F" among the program's arguments: the scale, or
// nothing and the message when the value is refused (or missing).
struct TScaleOption
{
    std::optional<double> Scale;
    QString Message;
};
TScaleOption ReadScaleOption(const QStringList &arguments, QChar decimal = u'.');

// The scale that the window opens at when "--scale F" asks for more than the
// screen allows: the largest that fits, and the line that says so; F itself
// and no line when it fits.
struct TLimitedScale
{
    double Scale = 1.0;
    QString Message;
};
TLimitedScale LimitToScreen(double requested, double largest, QChar decimal = u'.');

// The largest scale at which the client area fits into `available`, within
// kMinScale ... kMaxScale.
double FitScale(const QSize &available, const QSize &client);

// The client area's size in whole pixels at a scale, rounded up so that the
// area fits into it.
QSize ScaledSize(const QSize &client, double scale);

// The largest scale at which the window fits into a screen's available area;
// the frame is what lies around the client area: title bar, borders, and the
// menu bar, which does not scale.
double ScreenScale(const QRect &available, const QMargins &frame, const QSize &client);

// Where a window of this outer size goes: at topLeft, moved just as far as it
// needs to lie wholly on the screen; its left and top win where it is larger.
QPoint KeepOnScreen(const QRect &available, const QSize &outer, const QPoint &topLeft);

// The window at start-up: scale 1 where the whole window fits the screen's
// available area, else the largest scale that fits (not below kMinScale); the
// frame's designed top left, kept on the screen.
struct TPlacement
{
    double Scale = 1.0;
    QPoint TopLeft;
};
TPlacement PlaceOnScreen(const QRect &available, const QMargins &frame, const QSize &client,
                         const QPoint &designedTopLeft);

// The next zoom step up or down from a scale, within kMinScale ... kMaxScale;
// a step that passes 1 stops there.
double ZoomIn(double scale);
double ZoomOut(double scale);

} // namespace viewscale

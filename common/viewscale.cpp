#include "common/viewscale.h"

#include "common/options.h"
#include "common/tr.h"

#include <algorithm>
#include <cmath>

namespace viewscale {

namespace {

// Scales this close count as one: the window's whole pixels cannot tell them apart.
constexpr double kSameScale = 1e-9;

double Clamped(double scale)
{
    return std::clamp(scale, kMinScale, kMaxScale);
}

} // namespace

std::optional<double> ParseScale(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < kMinScale || value > kMaxScale)
        return std::nullopt;
    return value;
}

QString ScaleOptionMessage(const QString &text)
{
    return Tr::tr("acidora: --scale \"%1\" is not a number from %2 to %3; starting without it")
        .arg(text, QString::number(kMinScale), QString::number(kMaxScale));
}

TScaleOption ReadScaleOption(const QStringList &arguments)
{
    TScaleOption option;
    if (const std::optional<QString> value = options::LastValue(arguments, QStringLiteral("--scale"))) {
        option.Scale = ParseScale(*value);
        option.Message = option.Scale ? QString() : ScaleOptionMessage(*value);
    }
    return option;
}

double FitScale(const QSize &available, const QSize &client)
{
    if (client.isEmpty())
        return 1.0;
    const double byWidth = static_cast<double>(available.width()) / client.width();
    const double byHeight = static_cast<double>(available.height()) / client.height();
    return Clamped(std::min(byWidth, byHeight));
}

QSize ScaledSize(const QSize &client, double scale)
{
    // A hair below the whole pixel is that pixel: 1700 * 1.1 is 1870.0000000000002.
    auto side = [scale](int length) { return static_cast<int>(std::ceil(length * scale - 1e-6)); };
    return {side(client.width()), side(client.height())};
}

double ScreenScale(const QRect &available, const QMargins &frame, const QSize &client)
{
    return FitScale(available.size().shrunkBy(frame), client);
}

QPoint KeepOnScreen(const QRect &available, const QSize &outer, const QPoint &topLeft)
{
    auto place = [](int wanted, int first, int length, int outerLength) {
        return std::max(first, std::min(wanted, first + length - outerLength));
    };
    return {place(topLeft.x(), available.left(), available.width(), outer.width()),
            place(topLeft.y(), available.top(), available.height(), outer.height())};
}

TPlacement PlaceOnScreen(const QRect &available, const QMargins &frame, const QSize &client,
                         const QPoint &designedTopLeft)
{
    TPlacement placement;
    placement.Scale = std::min(1.0, ScreenScale(available, frame, client));
    placement.TopLeft = KeepOnScreen(available, ScaledSize(client, placement.Scale).grownBy(frame), designedTopLeft);
    return placement;
}

double ZoomIn(double scale)
{
    const double next = scale * kZoomStep;
    if (scale < 1.0 - kSameScale && next > 1.0 + kSameScale)
        return 1.0;
    return Clamped(next);
}

double ZoomOut(double scale)
{
    const double next = scale / kZoomStep;
    if (scale > 1.0 + kSameScale && next < 1.0 - kSameScale)
        return 1.0;
    return Clamped(next);
}

} // namespace viewscale

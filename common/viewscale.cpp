/*
 * Computes window scales, sizes and positions in functions that keep no state between calls. An
 * option's text is parsed into either a scale or a message; cutting a scale down to the screen's
 * limit is a separate step. Placement at start-up first finds the scale from the screen less the
 * frame, then the outer size at that scale, and last the position.
 */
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

QString ScaleText(double scale, QChar decimal)
{
    // Cut, not rounded, so that 1.129 gives "1.12" and a largest scale is not overstated. The 1e-9
    // makes up for binary error: 1.15 * 100 is 114.99999999999999 and would otherwise come out as
    // 1.14.
    QString text = QString::number(std::floor(scale * 100 + 1e-9) / 100, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', decimal);
}

std::optional<double> ParseScale(const QString &text, QChar decimal)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    auto blank = [&text](qsizetype at) { return text[at] == u' ' || text[at] == u'\t'; };
    while (first < last && blank(first))
        ++first;
    while (last > first && blank(last - 1))
        --last;
    // Written out again in the C locale's form: sign, digits, ".", digits, exponent.
    QByteArray number;
    qsizetype at = first;
    auto digits = [&] {
        const qsizetype from = at;
        while (at < last && text[at] >= u'0' && text[at] <= u'9')
            number += char(text[at++].unicode());
        return at - from;
    };
    if (at < last && (text[at] == u'+' || text[at] == u'-'))
        number += char(text[at++].unicode());
    qsizetype mantissa = digits();
    if (at < last && (text[at] == u'.' || text[at] == decimal)) {
        number += '.';
        ++at;
        mantissa += digits();
    }
    // One digit on either side of the separator is enough: ".5" goes on, "." or an empty text does
    // not.
    if (mantissa == 0)
        return std::nullopt;
    if (at < last && (text[at] == u'e' || text[at] == u'E')) {
        number += 'e';
        ++at;
        if (at < last && (text[at] == u'+' || text[at] == u'-'))
            number += char(text[at++].unicode());
        if (digits() == 0)
            return std::nullopt;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    // Text left over refuses the whole value: with a decimal comma, "1.000,5" stops at the comma.
    if (at != last || !ok || !std::isfinite(value) || value < kMinScale || value > kMaxScale)
        return std::nullopt;
    return value;
}

QString ScaleOptionMessage(const QString &text, QChar decimal)
{
    return Tr::tr("acidora: --scale \"%1\" is not a number from %2 to %3; starting without it")
        .arg(text, ScaleText(kMinScale, decimal), ScaleText(kMaxScale, decimal));
}

TScaleOption ReadScaleOption(const QStringList &arguments, QChar decimal)
{
    TScaleOption option;
    if (const std::optional<QString> value = options::LastValue(arguments, QStringLiteral("--scale"))) {
        option.Scale = ParseScale(*value, decimal);
        option.Message = option.Scale ? QString() : ScaleOptionMessage(*value, decimal);
    }
    return option;
}

TLimitedScale LimitToScreen(double requested, double largest, QChar decimal)
{
    if (requested <= largest)
        return {requested, {}};
    //: %1 is the scale asked for, %2 the one used; one line on standard error.
    return {largest, Tr::tr("acidora: --scale %1 does not fit the screen; the window opens at scale %2")
                         .arg(QString::number(requested, 'g', 6).replace(u'.', decimal), ScaleText(largest, decimal))};
}

double FitScale(const QSize &available, const QSize &client)
{
    if (client.isEmpty())
        return 1.0;
    const double byWidth = static_cast<double>(available.width()) / client.width();
    const double byHeight = static_cast<double>(available.height()) / client.height();
    // The tighter side decides: 1360 by 700 for a client of 1700 by 735 gives 0.8 and about 0.95,
    // so 0.8. Where even kMinScale is too large, the clamp wins and the area does not fit.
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
        // The outer max comes last so that the near edge wins: on a screen from 0 to 1000, a
        // window of 1200 wanted at 50 goes to -200, then to 0.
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
    // The frame is added unscaled, just as ScreenScale took it off.
    placement.TopLeft = KeepOnScreen(available, ScaledSize(client, placement.Scale).grownBy(frame), designedTopLeft);
    return placement;
}

double ZoomIn(double scale)
{
    const double next = scale * kZoomStep;
    // From 0.95 the step would reach 1.045 and stops at 1. The tolerance lets a scale that is 1
    // but for rounding move on to 1.1 instead of spending a step on 1.
    if (scale < 1.0 - kSameScale && next > 1.0 + kSameScale)
        return 1.0;
    return Clamped(next);
}

double ZoomOut(double scale)
{
    const double next = scale / kZoomStep;
    // The mirror case: 1.05 / 1.1 is about 0.955, so the step ends at 1.
    if (scale > 1.0 + kSameScale && next < 1.0 - kSameScale)
        return 1.0;
    return Clamped(next);
}

} // namespace viewscale

#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

// The program speaks of colours as 24-bit 0xBBGGRR integers; Qt speaks QRgb
// (0xAARRGGBB). These two helpers are the only place where one becomes the other.

namespace colour {

inline constexpr std::int32_t kBlack = 0x000000;
inline constexpr std::int32_t kWhite = 0xFFFFFF;
inline constexpr std::int32_t kGreen = 0x008000;
inline constexpr std::int32_t kRed = 0x0000FF;
inline constexpr std::int32_t kBlue = 0xFF0000;
inline constexpr std::int32_t kMagenta = 0xFF00FF;

inline constexpr QRgb ToRgb(std::int32_t bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline constexpr std::int32_t FromRgb(QRgb rgb)
{
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

inline QColor ToColor(std::int32_t bgr)
{
    return QColor::fromRgb(ToRgb(bgr));
}

} // namespace colour

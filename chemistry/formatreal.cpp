#include "chemistry/formatreal.h"

#include "chemistry/numconv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace chemistry {

namespace {

constexpr int kDefaultDecimals = 5;
// A double has at most 1074 digits after the decimal point and 309 before it.
constexpr int kMaxFractionDigits = 1074;
constexpr int kMaxDecimals = kMaxFractionDigits;
constexpr std::size_t kBufferSize = 1 + 309 + 1 + kMaxFractionDigits + 2;

// How many digits after the decimal point the exact expansion of |value| has:
// a binary fraction with k fractional bits has exactly k decimal digits.
int ExactFractionDigits(double value)
{
    if (value == 0)
        return 0;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int fractionBits = 53 - exponent - std::countr_zero(bits);
    return std::max(fractionBits, 0);
}

} // namespace

QString FormatReal(double value, int decimals, QChar separator)
{
    if (!std::isfinite(value))
        return {};
    if (decimals == -1)
        decimals = kDefaultDecimals;
    decimals = std::clamp(decimals, 0, kMaxDecimals);

    // Enough digits that the expansion is exact: to_chars then has nothing
    // to round, and the rounding below sees the true digits (0.125 stays a
    // half, 2.675 stays just below one).
    const int precision = std::max(decimals + 1, ExactFractionDigits(value));
    std::array<char, kBufferSize> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                       std::chars_format::fixed, std::min(precision, kMaxFractionDigits + 1));
    const char *const begin = buffer.data();
    const char *const point = std::find(begin, static_cast<const char *>(written.ptr), '.');

    // The kept digits, integer part first; one spare place in front for a carry.
    std::array<char, kBufferSize> digits;
    std::size_t length = 1;
    digits[0] = '0';
    for (const char *p = begin; p != point; ++p)
        digits[length++] = *p;
    const std::size_t integerEnd = length;
    const char *fraction = point == written.ptr ? point : point + 1;
    for (int i = 0; i < decimals; ++i)
        digits[length++] = fraction + i < written.ptr ? fraction[i] : '0';
    const char dropped = fraction + decimals < written.ptr ? fraction[decimals] : '0';
    if (dropped >= '5') {
        std::size_t i = length;
        while (i-- > 0) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
    }

    const bool allZero = std::all_of(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(length),
                                     [](char c) { return c == '0'; });
    QString text;
    text.reserve(static_cast<qsizetype>(length) + 2);
    if (value < 0 && !allZero)
        text += u'-';
    // Skip the spare carry place unless the carry used it.
    const std::size_t first = digits[0] == '0' ? 1 : 0;
    for (std::size_t i = first; i < integerEnd; ++i)
        text += QLatin1Char(digits[i]);
    if (decimals > 0) {
        text += separator;
        for (std::size_t i = integerEnd; i < length; ++i)
            text += QLatin1Char(digits[i]);
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.') || text.endsWith(u',') || text.endsWith(separator))
            text.chop(1);
    }
    return text;
}

QString FormatReal(double value, int decimals)
{
    return FormatReal(value, decimals, Regional().decimal);
}

QString FormatInText(double value, int decimals, const RegionalFormat &format)
{
    constexpr qsizetype kGroupSize = 3;
    constexpr qsizetype kFewestGrouped = 5;
    QString text = FormatReal(value, decimals, format.decimal);
    if (!format.grouping)
        return text;
    const qsizetype begin = text.startsWith(u'-') ? 1 : 0;
    qsizetype end = begin;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (end - begin < kFewestGrouped)
        return text;
    for (qsizetype at = end - kGroupSize; at > begin; at -= kGroupSize)
        text.insert(at, format.group);
    return text;
}

QString FormatInText(double value, int decimals)
{
    return FormatInText(value, decimals, Regional());
}

} // namespace chemistry

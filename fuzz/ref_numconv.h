#pragma once

// A second, deliberately plain statement of what a typed number is, written
// apart from chemistry/numconv.cpp so that a fuzzer can hold the two against
// each other: the accepted texts as a small grammar, the value from the C
// library's strtod in the "C" locale, and the exact message of a refusal.

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace ref {

struct TNumber
{
    // The value when the text converts; otherwise the message.
    std::optional<double> value;
    std::u16string message;
};

inline bool IsBlank(char16_t c)
{
    return c <= 0x20;
}

inline bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

//   number   = blank* sign? mantissa exponent? blank*
//   mantissa = digit+ (decimal digit*)? | decimal digit+
//   exponent = ("e" | "E") sign? digit+
inline TNumber StrToFloat(std::u16string_view text, char16_t decimal)
{
    const TNumber refused{std::nullopt, u"\"" + std::u16string(text) + u"\" is an invalid float"};
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    const std::u16string_view core = text.substr(first, last - first);

    std::string c; // the same number as the C library writes it
    std::size_t at = 0;
    auto take = [&](auto accept) {
        if (at < core.size() && accept(core[at])) {
            c += core[at] == decimal ? '.' : static_cast<char>(core[at]);
            ++at;
            return true;
        }
        return false;
    };
    auto digits = [&] {
        std::size_t count = 0;
        while (take(IsDigit))
            ++count;
        return count;
    };
    auto sign = [](char16_t ch) { return ch == u'+' || ch == u'-'; };

    take(sign);
    std::size_t mantissa = digits();
    if (take([decimal](char16_t ch) { return ch == decimal; }))
        mantissa += digits();
    if (mantissa == 0)
        return refused;
    if (take([](char16_t ch) { return ch == u'e' || ch == u'E'; })) {
        take(sign);
        if (digits() == 0)
            return refused;
    }
    if (at != core.size())
        return refused;

    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    const double value = strtod_l(c.c_str(), nullptr, cLocale);
    // Past the largest double is no number; below the smallest it is zero or
    // a denormal, as strtod rounds it.
    if (std::isinf(value))
        return refused;
    return {value, {}};
}

} // namespace ref

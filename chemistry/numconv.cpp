#include "chemistry/numconv.h"

#include "common/errors.h"
#include "common/tr.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace chemistry {

namespace {

// The system is asked once, at the first call; a later change of its settings is not noticed.
RegionalFormat &CurrentFormat()
{
    static RegionalFormat format = SystemRegionalFormat();
    return format;
}

// Covers the control characters too, so tabs and line breaks around a pasted number are dropped. A
// no-break space (U+00A0) is not blank here.
bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// Only ASCII digits count. QChar::isDigit also accepts those of other scripts, which would not
// survive the cast to char in StrToFloat.
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// An exponent far beyond any double either way; larger ones are clamped to
// it, so that no sum with them can overflow.
constexpr long kFar = 1000000;

// Power of ten of the leading significant digit of a plain C number text.
long DecimalMagnitude(const std::string &plain)
{
    long magnitude = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t i = 0;
    for (; i < plain.size() && plain[i] != 'e'; ++i) {
        const char c = plain[i];
        if (c == '.') {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!seenSignificant && c != '0') {
                seenSignificant = true;
                if (seenPoint)
                    --magnitude;
            } else if (seenSignificant && !seenPoint) {
                ++magnitude;
            } else if (!seenSignificant && seenPoint) {
                --magnitude;
            }
        }
    }
    if (i < plain.size()) {
        long exponent = 0;
        const auto result =
            std::from_chars(plain.data() + i + 1 + (plain[i + 1] == '+'), plain.data() + plain.size(), exponent);
        if (result.ec == std::errc::result_out_of_range || exponent > kFar || exponent < -kFar)
            exponent = plain[i + 1] == '-' ? -kFar : kFar;
        magnitude += exponent;
    }
    return magnitude;
}

[[noreturn]] void Invalid(const QString &text)
{
    throw EConvertError(Tr::tr("\"%1\" is an invalid float").arg(text));
}

} // namespace

RegionalFormat SystemRegionalFormat()
{
    const QLocale locale = QLocale::system();
    RegionalFormat format;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator is a single QChar in RegionalFormat; a locale with a longer or empty one keeps
    // the default.
    if (decimal.size() == 1)
        format.decimal = decimal.front();
    if (group.size() == 1)
        format.group = group.front();
    // Numbers in sentences stay whole at a "." region, as the English texts have them.
    format.grouping =
        format.decimal != u'.' && group.size() == 1 && !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    return format;
}

// Refers to the live object, so a reference that is kept sees later calls of SetRegional.
const RegionalFormat &Regional()
{
    return CurrentFormat();
}

void SetRegional(const RegionalFormat &format)
{
    CurrentFormat() = format;
}

std::optional<double> ParseFloat(const QString &text, const RegionalFormat &format, int shift)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;

    // Rebuild the number in the C form that std::from_chars reads, checking
    // the grammar on the way: [sign] digits [sep digits] [e [sign] digits].
    std::string plain;
    plain.reserve(static_cast<std::size_t>(end - begin));
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < end && IsDigit(text[i])) {
        plain += static_cast<char>(text[i].unicode());
        ++mantissaDigits;
        ++i;
    }
    if (i < end && text[i] == format.decimal) {
        plain += '.';
        ++i;
        while (i < end && IsDigit(text[i])) {
            plain += static_cast<char>(text[i].unicode());
            ++mantissaDigits;
            ++i;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            plain += static_cast<char>(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        while (i < end && IsDigit(text[i])) {
            plain += static_cast<char>(text[i].unicode());
            ++exponentDigits;
            ++i;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    if (shift != 0) {
        // In the text, so that the value is rounded once: 0.0201 L is 20.1 ml exactly.
        const std::size_t e = plain.find('e');
        long exponent = 0;
        if (e != std::string::npos) {
            const char *first = plain.data() + e + 1 + (plain[e + 1] == '+');
            const auto result = std::from_chars(first, plain.data() + plain.size(), exponent);
            if (result.ec != std::errc() || exponent > kFar || exponent < -kFar)
                exponent = plain[e + 1] == '-' ? -kFar : kFar;
            plain.resize(e);
        }
        plain += 'e' + std::to_string(exponent + shift);
    }

    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent is zero; too large is no number we can use.
        if (DecimalMagnitude(plain) > 0)
            return std::nullopt;
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double StrToFloat(const QString &text, const RegionalFormat &format)
{
    const std::optional<double> value = ParseFloat(text, format);
    if (!value)
        Invalid(text);
    return *value;
}

} // namespace chemistry

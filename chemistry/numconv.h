#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace chemistry {

// The user's regional number format: the decimal separator, the digit
// grouping character, and whether FormatInText groups the numbers in
// sentences with it. StrToFloat needs no grouping character: it refuses every
// character but the decimal separator, the digits, the signs and the exponent.
// The window reads it from the system once; tests set it.
struct RegionalFormat
{
    QChar decimal = u'.';
    QChar group = u',';
    bool grouping = false;
};

RegionalFormat SystemRegionalFormat();
const RegionalFormat &Regional();
void SetRegional(const RegionalFormat &format);

// Converts a typed number: blanks at both ends ignored, the regional decimal
// separator, an optional exponent, nothing else. Throws EConvertError with the
// message `"text" is an invalid float` for anything that is not such a number
// or that lies beyond the range of a double.
double StrToFloat(const QString &text, const RegionalFormat &format);
// The same without the exception: nothing for a text that is no such number,
// so that a table's text cells cost no throw each. `shift` scales the number
// by that power of ten before it is rounded to a double (a unit's prefix).
std::optional<double> ParseFloat(const QString &text, const RegionalFormat &format, int shift = 0);
inline double StrToFloat(const QString &text)
{
    return StrToFloat(text, Regional());
}

} // namespace chemistry

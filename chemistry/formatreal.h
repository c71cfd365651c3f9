#pragma once

#include <QChar>
#include <QString>

#include "chemistry/numconv.h"

namespace chemistry {

// The one way the program shows a number: fixed-point with `decimals` digits
// after the separator (-1 means 5), exact halves rounded away from zero, no
// "-0", then trailing zeros and a trailing separator dropped.
//
// A value that is not finite has no such text: the result is empty, so that
// "inf" or "nan" can never appear in a field. Callers are expected not to
// pass one; an empty field is the safe outcome when they do.
QString FormatReal(double value, int decimals, QChar separator);

// The same with the user's regional decimal separator.
QString FormatReal(double value, int decimals);

// A number inside a sentence, as the region writes it: FormatReal's digits
// and decimal separator, and where the region groups digits, an integer part
// of five digits or more grouped by threes ("100 000", "12 345,5"). Four
// digits stay whole, as SI and French, German and Spanish usage allow.
QString FormatInText(double value, int decimals, const RegionalFormat &format);

// The same in the user's region; whole numbers by default.
QString FormatInText(double value, int decimals = 0);

} // namespace chemistry

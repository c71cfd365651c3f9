#pragma once

#include <QChar>
#include <QString>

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

} // namespace chemistry

#pragma once

#include <QString>

namespace texts {

// What a screen reader calls a field: the substance of its column (a heading
// such as "Acid:", may be empty), its label and its unit, as in
// "Acid volume, ml". Abbreviations of the label are spelt out, so that
// "Equ. pt. volome" is read as "equivalence point volume".
QString FieldName(const QString &heading, const QString &label, const QString &unit);

// What a screen reader calls a result field: the heading of the results
// ("Solution:"), its label and its unit, as in "Solution: acid volume, ml",
// so that no result shares its name with an input field.
QString ResultName(const QString &heading, const QString &label, const QString &unit);

} // namespace texts

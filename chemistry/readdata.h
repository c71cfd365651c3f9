#pragma once

#include "chemistry/numconv.h"

#include <QString>

namespace chemistry {

// The four input fields: the flask's solution on the left, the titrant on the right.
enum class TInputField { None, Vol1, Conc1, Vol2, Conc2 };

// What the input fields hold.
struct TInputTexts
{
    QString Vol1;
    QString Conc1;
    QString Vol2;
    QString Conc2;
    bool Vol2Enabled = true;
};

// What the checks depend on besides the values.
struct TInputSettings
{
    QString Calculation;
    QString Titration;
    bool UVol = false;  // simulation: equivalence-point volume typed by the user
    bool UConc = false; // simulation: concentration typed by the user
};

// The outcome of the checks: the first message (empty when all passed) and
// the field that gets the keyboard focus (None: the focus stays put). The
// focus can move although nothing failed.
struct TInputCheck
{
    QString Error;
    TInputField Focus = TInputField::None;
};

// Above this a double no longer holds a volume to the hundredth of a ml, and
// beyond it products of volumes and concentrations head for overflow; such a
// value is refused as too large.
inline constexpr double kMaxInputValue = 1e15;

// Reads the fields into acid and base terms: all four set to 0, then each
// field in turn (Vol1, Conc1, Vol2, Conc2) into the left/right value, then the
// exchange for "ba". Writes each value as soon as it is read, so that when a
// text does not convert (StrToFloat throws EConvertError) the values read
// before it keep theirs, the rest are 0 and nothing has been exchanged.
void ReadInputValues(const TInputTexts &texts, const QString &titration, double &volAcid, double &concAcid,
                     double &volBase, double &concBase, const RegionalFormat &format);
inline void ReadInputValues(const TInputTexts &texts, const QString &titration, double &volAcid, double &concAcid,
                            double &volBase, double &concBase)
{
    ReadInputValues(texts, titration, volAcid, concAcid, volBase, concBase, Regional());
}

// The checks on values already in acid and base terms, in their fixed order.
TInputCheck CheckInputValues(const TInputSettings &settings, double volAcid, double concAcid, double volBase,
                             double concBase);

// A concentration that a simulation derives for the flask's solution (from a
// typed equivalence-point volume or a drawn one), held against the limits of a
// typed one with the same messages: "Missing ..." for 0, "... too large"
// above kMaxInputValue. The focus goes to `focus`, the field it derives from.
TInputCheck CheckDerivedConcentration(const QString &titration, double concentration, TInputField focus);

} // namespace chemistry

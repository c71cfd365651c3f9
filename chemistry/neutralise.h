#pragma once

#include "chemistry/ph.h"
#include "chemistry/weakpartners.h"

#include <QChar>
#include <QString>

namespace chemistry {

struct TPolyproticPartner;

// log10(x) is taken as ln(x) times this factor.
inline constexpr double kLog10E = 0.4342944819032518;
// Amounts of H+ and OH- closer than this (mol, strictly) are a neutral mixture.
inline constexpr double kNeutralWindow = 0.000001;

// The H+ and OH- amounts closer than kNeutralWindow.
bool WithinNeutralWindow(double qtyH, double qtyOH);

// H+ per formula unit: two for an acid written "H2...", one otherwise.
int ProtonCount(const QString &acid);
// OH- per formula unit: two for a base written "...(OH)2", one otherwise.
int HydroxideCount(const QString &base);
// H+ per acid unit over OH- per base unit: 2, 0.5 or 1.
double ValenceFactor(const QString &acid, const QString &base);

// The titrant volume, ml, that exactly neutralises the flask's solution, with
// the valence factor of ValenceFactor. Worked left to right (the quotient,
// then the flask's volume, then the factor) so that the curve and the
// simulation settle on the same last bit.
double EquivalenceVolume(bool acidInFlask, double volAcid, double volBase, double concAcid, double concBase,
                         double factor);

// Everything one neutralisation computes. Volumes in ml, amounts in mol,
// concentrations in mol/L; at most one of ConcH and ConcOH is non-zero.
struct TNeutralisation
{
    double VolAcid = 0;
    double VolBase = 0;
    double VolTotal = 0;
    double QtyAcid = 0; // before the ion count
    double QtyBase = 0;
    double QtyH = 0;
    double QtyOH = 0;
    double ConcH = 0; // left over after neutralisation; free ions with a weak partner
    double ConcOH = 0;
    double PH = kNeutralPH;
    double POH = kNeutralPH;
    // For strong partners a neutral mixture: the H+ and OH- amounts within
    // kNeutralWindow. With a weak one the equivalence point (WeakEquivalence).
    bool Neutral = true;
    // False only when the arithmetic left the range of a double (inputs far
    // beyond anything the input checks let through); the values are then
    // not to be shown.
    bool Finite = true;
    // The table's entries where a weak partner takes part (null for a strong
    // one): the pH then comes from the charge balance, both ConcH and ConcOH
    // are the free ions' concentrations.
    const TWeakPartner *WeakAcid = nullptr;
    const TWeakPartner *WeakBase = nullptr;
    bool Weak() const { return WeakAcid != nullptr || WeakBase != nullptr; }
    // A polyprotic partner's entry (chemistry/polyprotic.h), null for any
    // other: the pH then comes from the mixture's charge balance, QtyH and
    // QtyOH count every H+ the acid gives off and the base takes up, and
    // Neutral is the last equivalence point (WeakEquivalence).
    const TPolyproticPartner *PolyAcid = nullptr;
    const TPolyproticPartner *PolyBase = nullptr;
    bool Polyprotic() const { return PolyAcid != nullptr || PolyBase != nullptr; }
};

// The neutralisation of a strong acid by a strong base: all H+ and OH- that
// can meet form water, and the pH follows from what is left. With a weak
// partner (chemistry/weakpartners.h) the exact equilibrium instead. Formulas are the
// plain ones ("H2SO4", "Ca(OH)2"). No allocation and no widget: the curve and
// the simulation call it for every point and tick.
TNeutralisation ComputeNeutralisation(const QString &acid, const QString &base, double volAcid, double volBase,
                                      double concAcid, double concBase);

// The two-line explanation, lines joined by CR LF, the leftover amount always
// in Mol, with raised charge signs and the subscript two of H2O.
QString NeutralisationDetails(const TNeutralisation &result, QChar separator);
// "OH-", "H+" and "H2O" written with raised signs and the subscript two.
QString RaiseIonSigns(QString text);

// The texts of the result display, amounts and concentrations in Mol.
struct TNeutralisationReport
{
    QString VolAcid;
    QString VolBase;
    QString VolTotal;
    QString QtyAcid;
    QString QtyBase;
    QString QtyH;
    QString QtyOH;
    QString ConcH;
    QString ConcOH;
    QString PH;
    bool ShowPOH = false; // strictly above pH 7
    QString POH;          // empty unless ShowPOH
    QString Details;
};

TNeutralisationReport ReportNeutralisation(const TNeutralisation &result, QChar separator);

} // namespace chemistry

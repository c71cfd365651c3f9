/*
 * Works out what is left when an acid and a base are mixed, and writes the result as display
 * texts. ComputeNeutralisation turns volumes in ml and concentrations in mol/L into moles of H+
 * and OH-, then picks one route: polyprotic, weak, or the excess rule for two strong partners.
 * ReportNeutralisation formats that result and takes its sentences from NeutralisationDetails. The
 * Finite flag links the two stages: without it the report stays empty.
 */
#include "chemistry/neutralise.h"

#include "chemistry/formatreal.h"
#include "chemistry/polyneutralise.h"
#include "chemistry/weakneutralise.h"
#include "common/tr.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

constexpr double kMlPerLitre = 1000.0;
constexpr int kVolumeDecimals = 2;
// Selects FormatReal's default of five decimals, so an amount below 0.000005 is shown as 0.
constexpr int kAmountDecimals = -1;
constexpr int kPHDecimals = 2;

double Log10(double x)
{
    return std::log(x) * kLog10E;
}

} // namespace

// The window is an absolute difference in moles, whatever the volume, and its edge is outside. A
// NaN amount is never neutral.
bool WithinNeutralWindow(double qtyH, double qtyOH)
{
    return std::fabs(qtyH - qtyOH) < kNeutralWindow;
}

// Looks at the prefix alone: 2 for H2SO4, 1 for HCl and for any text that does not begin with
// "H2".
int ProtonCount(const QString &acid)
{
    return acid.startsWith(u"H2") ? 2 : 1;
}

int HydroxideCount(const QString &base)
{
    return base.endsWith(u"(OH)2") ? 2 : 1;
}

// H2SO4 with NaOH gives 2, HCl with Ca(OH)2 gives 0.5; the only other result is 1.
double ValenceFactor(const QString &acid, const QString &base)
{
    return static_cast<double>(ProtonCount(acid)) / static_cast<double>(HydroxideCount(base));
}

// Dividing by a factor of 2 or 0.5 is the exact multiplication by its inverse.
double EquivalenceVolume(bool acidInFlask, double volAcid, double volBase, double concAcid, double concBase,
                         double factor)
{
    // Only the flask's volume counts; the titrant's is ignored. 25 ml of 0.1 M H2SO4 needs 50 ml
    // of 0.1 M NaOH (factor 2), while 25 ml of that NaOH in the flask needs 12.5 ml of the acid.
    if (acidInFlask)
        return concAcid / concBase * volAcid * factor;
    return concBase / concAcid * volBase * (1.0 / factor);
}

TNeutralisation ComputeNeutralisation(const QString &acid, const QString &base, double volAcid, double volBase,
                                      double concAcid, double concBase)
{
    // Has to come first: the counts below know only one or two ions per formula unit. The result
    // is returned as it is, so the Finite test at the end does not run for it.
    if (PolyproticTakesPart(acid, base))
        return ComputePolyproticNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
    TNeutralisation r;
    r.VolAcid = volAcid;
    r.VolBase = volBase;
    r.VolTotal = volAcid + volBase;
    // Divided first, then multiplied: the order fixes the last bit.
    r.QtyAcid = volAcid / kMlPerLitre * concAcid;
    r.QtyBase = volBase / kMlPerLitre * concBase;
    r.QtyH = ProtonCount(acid) == 2 ? r.QtyAcid * 2 : r.QtyAcid;
    r.QtyOH = HydroxideCount(base) == 2 ? r.QtyBase * 2 : r.QtyBase;
    // A weak partner counts one H+ or OH- per unit: no formula of the table
    // begins with "H2" or ends with "(OH)2".
    r.WeakAcid = FindWeakAcid(acid);
    r.WeakBase = FindWeakBase(base);
    // For a weak pair the flag compares amounts only, so it marks equivalence and says nothing
    // about the pH.
    r.Neutral = r.Weak() ? WeakEquivalence(r.QtyH, r.QtyOH) : WithinNeutralWindow(r.QtyH, r.QtyOH);
    if (r.Weak()) {
        SolveWeakEquilibrium(r);
    } else if (r.Neutral) {
        // Set directly, since the logarithm of a zero excess would be infinite. Two empty volumes
        // also end here, which avoids dividing by a total of 0.
        r.PH = kNeutralPH;
        r.POH = kMaxPH - r.PH;
    } else if (r.QtyH > r.QtyOH) {
        // 25 ml of 0.1 M HCl with 20 ml of 0.1 M NaOH leaves 0.0005 mol in 45 ml, that is 0.0111
        // mol/L and pH 1.95.
        r.ConcH = (r.QtyH - r.QtyOH) * kMlPerLitre / r.VolTotal;
        r.PH = -Log10(r.ConcH);
        r.POH = kMaxPH - r.PH;
    } else {
        // Mirror of the acid case: the logarithm gives pOH and the pH follows from it. NaN amounts
        // also fall through to here, as every comparison with them fails.
        r.ConcOH = (r.QtyOH - r.QtyH) * kMlPerLitre / r.VolTotal;
        r.POH = -Log10(r.ConcOH);
        r.PH = kMaxPH - r.POH;
    }
    // Tested last, when every figure is in place, so one overflow or NaN anywhere is enough to
    // blank the whole report.
    r.Finite = std::isfinite(r.VolTotal) && std::isfinite(r.QtyH) && std::isfinite(r.QtyOH) && std::isfinite(r.ConcH) &&
               std::isfinite(r.ConcOH) && std::isfinite(r.PH) && std::isfinite(r.POH);
    return r;
}

QString NeutralisationDetails(const TNeutralisation &result, QChar separator)
{
    if (result.Polyprotic())
        return RaiseIonSigns(PolyproticDetails(result, separator));
    if (result.Weak())
        return RaiseIonSigns(WeakNeutralisationDetails(result, separator));
    // Names the ion that is used up, the scarcer one. Equal amounts take the H+ wording.
    QString text = result.QtyH > result.QtyOH ? Tr::tr("All OH- ions combine with H+ ions to give H2O.\r\n")
                                              : Tr::tr("All H+ ions combine with OH- ions to give H2O.\r\n");
    if (result.Neutral)
        text += Tr::tr("There are neither H+, nor OH- ions left. The solution is neutral.");
    else if (result.QtyH > result.QtyOH)
        text += Tr::tr("There are %1 Mol of H+ ions left. The solution is acidic.")
                    .arg(FormatReal(result.QtyH - result.QtyOH, kAmountDecimals, separator));
    else
        text += Tr::tr("There are %1 Mol of OH- ions left. The solution is basic.")
                    .arg(FormatReal(result.QtyOH - result.QtyH, kAmountDecimals, separator));
    // Signs are raised after translation and number formatting, so the source strings keep plain
    // ASCII.
    return RaiseIonSigns(text);
}

QString RaiseIonSigns(QString text)
{
    // Only the ions' signs are raised: a translation may hyphenate ("H+-Ionen").
    text.replace(u"OH-"_s, u"OH\u207B"_s);
    // In "H+-Ionen" just the plus is raised and the hyphen stays. A second pass over the text
    // changes nothing.
    text.replace(u"H+"_s, u"H\u207A"_s);
    text.replace(u"H2O"_s, u"H\u2082O"_s);
    return text;
}

TNeutralisationReport ReportNeutralisation(const TNeutralisation &result, QChar separator)
{
    TNeutralisationReport report;
    if (!result.Finite)
        return report; // nothing to show rather than a wrong number
    report.VolAcid = FormatReal(result.VolAcid, kVolumeDecimals, separator);
    report.VolBase = FormatReal(result.VolBase, kVolumeDecimals, separator);
    report.VolTotal = FormatReal(result.VolTotal, kVolumeDecimals, separator);
    report.QtyAcid = FormatReal(result.QtyAcid, kAmountDecimals, separator);
    report.QtyBase = FormatReal(result.QtyBase, kAmountDecimals, separator);
    report.QtyH = FormatReal(result.QtyH, kAmountDecimals, separator);
    report.QtyOH = FormatReal(result.QtyOH, kAmountDecimals, separator);
    report.ConcH = FormatReal(result.ConcH, kAmountDecimals, separator);
    report.ConcOH = FormatReal(result.ConcOH, kAmountDecimals, separator);
    report.PH = FormatReal(result.PH, kPHDecimals, separator);
    // Decided on the unrounded pH: one slightly above kNeutralPH can print as that value and still
    // show a pOH.
    report.ShowPOH = result.PH > kNeutralPH;
    if (report.ShowPOH)
        report.POH = FormatReal(result.POH, kPHDecimals, separator);
    report.Details = NeutralisationDetails(result, separator);
    return report;
}

} // namespace chemistry

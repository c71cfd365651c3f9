#include "chemistry/polyneutralise.h"

#include "chemistry/equilibrium.h"
#include "chemistry/formatreal.h"
#include "chemistry/weakneutralise.h"
#include "common/texts.h"
#include "common/tr.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

constexpr double kMlPerLitre = 1000.0;
// Two species within this ratio of each other both dominate.
constexpr double kBufferRatio = 10.0;
constexpr int kCountDecimals = 2;
constexpr int kShareDecimals = 1;
constexpr int kPHDecimals = 2;
const QString kLineBreak = u"\r\n"_s;

// A partner with more than one step, counted from its first proton (strong
// or weak), as the equivalence points are.
bool SeveralSteps(const TPartner &partner)
{
    return partner.Weak && partner.System.Steps + std::max(0, -partner.System.TopCharge) > 1;
}

QString Shown(const TPolyproticPartner &partner)
{
    return QString::fromUtf16(partner.Shown);
}

QString Species(const TSpeciesSystem &system, int j)
{
    return QString::fromUtf16(system.Names[j]);
}

// "pKa" with the step's number as a subscript digit follows in the text: "pKa₂".
QString PKaNumber(const TSpeciesSystem &system, int j)
{
    return QString(QChar(char16_t(0x2080 + system.PKaNumber(j))));
}

// H+ per formula unit, so that a small share still shows: "1.5", "0.004".
QString CountText(double count, QChar separator)
{
    int decimals = kCountDecimals;
    if (count > 0 && count < 0.1)
        decimals = std::max(kCountDecimals, 1 - static_cast<int>(std::floor(std::log10(count))));
    return FormatReal(count, decimals, separator);
}

// The formula's first line: what it has given off or taken up so far.
QString ReactedLine(const TPolyproticPartner &partner, double amount, double reacted, bool atEnd, QChar separator)
{
    const QString formula = Shown(partner);
    const int valence = PolyproticValence(partner);
    if (reacted == 0) {
        if (!partner.Acid)
            //: A line of the explanation box, which shows two lines of about 70 characters: keep it short. %1 the
            //: base's formula, %2 how many H+ it takes up per unit.
            return Tr::tr("%1 is a base: it takes up to %2 H+ per unit.").arg(formula).arg(valence);
        if (partner.System.TopCharge < 0)
            return Tr::tr("%1 gives off its first H+ fully, its second only in part.").arg(formula);
        //: %1 the acid's formula, %2 how many H+ it can give off per unit.
        return Tr::tr("%1 gives off its %2 H+ one at a time.").arg(formula).arg(valence);
    }
    if (atEnd)
        return partner.Acid ? Tr::tr("%1 has given all %2 of its H+ to the base.").arg(formula).arg(valence)
                            : Tr::tr("%1 has taken up all %2 H+ it can take.").arg(formula).arg(valence);
    const QString count = CountText(reacted / amount, separator);
    //: %1 the formula, %2 how many H+ per unit (a decimal), %3 all it can give off or take up.
    return (partner.Acid ? Tr::tr("%1 has given %2 of its %3 H+ to the base.")
                         : Tr::tr("%1 has taken up %2 of its %3 H+ from the acid."))
        .arg(formula, count)
        .arg(valence);
}

} // namespace

bool PolyproticTakesPart(const QString &acid, const QString &base)
{
    return FindPolyproticAcid(acid) != nullptr || FindPolyproticBase(base) != nullptr;
}

TNeutralisation ComputePolyproticNeutralisation(const QString &acid, const QString &base, double volAcid,
                                                double volBase, double concAcid, double concBase)
{
    const TPartner acidPartner = AcidPartner(acid);
    const TPartner basePartner = BasePartner(base);
    TNeutralisation r;
    r.VolAcid = volAcid;
    r.VolBase = volBase;
    r.VolTotal = volAcid + volBase;
    // As for the designed pairs: divided first, then multiplied.
    r.QtyAcid = volAcid / kMlPerLitre * concAcid;
    r.QtyBase = volBase / kMlPerLitre * concBase;
    r.QtyH = r.QtyAcid * acidPartner.Valence;
    r.QtyOH = r.QtyBase * basePartner.Valence;
    r.PolyAcid = FindPolyproticAcid(acid);
    r.PolyBase = FindPolyproticBase(base);
    r.WeakAcid = FindWeakAcid(acid);
    r.WeakBase = FindWeakBase(base);
    r.Neutral = WeakEquivalence(r.QtyH, r.QtyOH);
    r.ConcH = SolveMixtureH(MixtureOf(acidPartner, basePartner, volAcid, volBase, concAcid, concBase));
    r.ConcOH = kKw / r.ConcH;
    r.PH = -std::log(r.ConcH) * kLog10E;
    r.POH = kPKw - r.PH;
    r.Finite = std::isfinite(r.VolTotal) && std::isfinite(r.QtyH) && std::isfinite(r.QtyOH) && std::isfinite(r.ConcH) &&
               std::isfinite(r.ConcOH) && std::isfinite(r.PH) && std::isfinite(r.POH);
    return r;
}

QString DominantSpeciesLine(const TSpeciesSystem &system, double concH, double pH, QChar separator)
{
    const TFractions alpha = SpeciesFractions(system, concH);
    const int count = system.SpeciesCount();
    const int top = static_cast<int>(std::max_element(alpha.begin(), alpha.begin() + count) - alpha.begin());
    // The larger neighbour of the species that dominates.
    const bool below = top == count - 1 || (top > 0 && alpha[top - 1] >= alpha[top + 1]);
    const int j = below ? top - 1 : top; // the step between species j and j + 1
    const double pKa = system.PKa[j];
    const QString pK = PKText(pKa, separator);
    if (PHIsPKa(pH, pKa))
        //: A line of the explanation box: %1 and %2 two species, %3 the step's number as a subscript digit
        //: (pKa₂), %4 the pKa.
        return Tr::tr("%1 and %2 in equal amounts: pH = pKa%3 = %4.")
            .arg(Species(system, j), Species(system, j + 1), PKaNumber(system, j), pK);
    const double other = alpha[below ? top - 1 : top + 1];
    if (kBufferRatio * other >= alpha[top]) {
        const QString ratio = Ratio(alpha[j], alpha[j + 1], separator);
        const QString shownPH = FormatReal(pH, kPHDecimals, separator);
        //: %1 : %2 two species, %3 their ratio ("3 : 1"), %4 the pH, %5 the step's number as a subscript digit, %6
        //: the pKa.
        return (pH < pKa ? Tr::tr("%1 : %2 = %3: the pH, %4, lies below pKa%5 = %6.")
                         : Tr::tr("%1 : %2 = %3: the pH, %4, lies above pKa%5 = %6."))
            .arg(Species(system, j), Species(system, j + 1), ratio, shownPH, PKaNumber(system, j), pK);
    }
    // Cut, not rounded: never "100 %" while some of the others is left.
    const QString share = FormatReal(std::floor(alpha[top] * 1000) / 10, kShareDecimals, separator);
    //: %1 a species, %2 its share in per cent, %3 "The solution is acidic." or the like.
    return Tr::tr("Mostly %1 (%2 %). %3").arg(Species(system, top), share, Acidity(pH));
}

QString PolyproticDetails(const TNeutralisation &r, QChar separator)
{
    // The partner that the flask's words are about: the acid's where there is some of it.
    const bool aboutAcid = r.PolyAcid != nullptr && r.QtyAcid > 0;
    const bool aboutBase = !aboutAcid && r.PolyBase != nullptr && r.QtyBase > 0;
    if (!aboutAcid && !aboutBase) {
        // No polyprotic partner's amount: the other alone, in its own words.
        TNeutralisation other = r;
        other.PolyAcid = nullptr;
        other.PolyBase = nullptr;
        other.Neutral = other.Weak() ? WeakEquivalence(r.QtyH, r.QtyOH) : WithinNeutralWindow(r.QtyH, r.QtyOH);
        return NeutralisationDetails(other, separator);
    }
    const TPolyproticPartner &partner = aboutAcid ? *r.PolyAcid : *r.PolyBase;
    const double amount = aboutAcid ? r.QtyAcid : r.QtyBase;
    const double full = aboutAcid ? r.QtyH : r.QtyOH;
    const double reacted = aboutAcid ? r.QtyOH : r.QtyH;
    const bool otherStrong =
        aboutAcid ? r.WeakBase == nullptr && r.PolyBase == nullptr : r.WeakAcid == nullptr && r.PolyAcid == nullptr;
    const QString species = DominantSpeciesLine(partner.System, r.ConcH, r.PH, separator);
    if (!otherStrong && reacted > 0)
        //: A line of the explanation box, which shows two lines of about 70 characters: keep it short.
        return Tr::tr("Both partners are weak: the pH follows from all their species.") + kLineBreak + species;
    if (reacted > full && !r.Neutral)
        return ReactedLine(partner, amount, reacted, true, separator) + kLineBreak + StrongLeftLine(r, separator);
    return ReactedLine(partner, amount, reacted, r.Neutral, separator) + kLineBreak + species;
}

TEquivalenceCounts LastEquivalenceCounts(const TTitrationSetUp &s)
{
    const TPartner &flask = s.AcidInFlask ? s.Acid : s.Base;
    const TPartner &titrant = s.AcidInFlask ? s.Base : s.Acid;
    // A polyprotic titrant meets the flask's partner last with one H+ or OH-.
    const int titrantCount = !SeveralSteps(flask) && SeveralSteps(titrant) ? 1 : titrant.Valence;
    return s.AcidInFlask ? TEquivalenceCounts{flask.Valence, titrantCount}
                         : TEquivalenceCounts{titrantCount, flask.Valence};
}

double TitrationValenceFactor(const QString &titration, const QString &acid, const QString &base)
{
    if (!PolyproticTakesPart(acid, base))
        return ValenceFactor(acid, base);
    const TEquivalenceCounts counts = LastEquivalenceCounts(TitrationSetUp(titration, acid, base, 0, 0, 0));
    return static_cast<double>(counts.Acid) / static_cast<double>(counts.Base);
}

bool RunAtEquivalence(const QString &titration, const QString &acid, const QString &base, double volAcid,
                      double volBase, double concAcid, double concBase, double pH, double qtyH, double qtyOH)
{
    if (!PolyproticTakesPart(acid, base))
        return SimulationAtEquivalence(acid, base, pH, qtyH, qtyOH);
    const TEquivalenceCounts counts = LastEquivalenceCounts(TitrationSetUp(titration, acid, base, 0, 0, 0));
    return WeakEquivalence(volAcid / kMlPerLitre * concAcid * counts.Acid,
                           volBase / kMlPerLitre * concBase * counts.Base);
}

} // namespace chemistry

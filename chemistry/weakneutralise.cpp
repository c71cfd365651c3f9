#include "chemistry/weakneutralise.h"

#include "chemistry/equilibrium.h"
#include "chemistry/formatreal.h"
#include "common/tr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

constexpr double kMlPerLitre = 1000.0;
// A buffer holds within this ratio of the weak partner to its conjugate.
constexpr double kBufferRatio = 10.0;
constexpr int kRatioDecimals = 2;
constexpr int kPercentDecimals = 2;
constexpr int kAmountDecimals = -1;
constexpr int kPHDecimals = 2;
constexpr int kSignificantDigits = 3;
constexpr int kShareDecimals = 1;
// WeakNeutralisationDetails splits on this string, and the StrongOnly texts carry the same two
// characters inside their literals, so all of them have to agree.
const QString kLineBreak = u"\r\n"_s;

QString Capitalised(QString text)
{
    // An empty string has no first character to index.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The pH as its field shows it, in hundredths.
long long ShownHundredths(double pH)
{
    return std::llround(FormatReal(pH, kPHDecimals, u'.').toDouble() * 100);
}

// The strong partner's ions left over: in the designed words where the weak
// partner is absent, else with the amount in a unit that shows it.
QString StrongLeft(const TNeutralisation &r, QChar separator, bool designed)
{
    const double left = std::fabs(r.QtyH - r.QtyOH);
    if (designed)
        return r.QtyH > r.QtyOH ? Tr::tr("There are %1 Mol of H+ ions left. The solution is acidic.")
                                      .arg(FormatReal(left, kAmountDecimals, separator))
                                : Tr::tr("There are %1 Mol of OH- ions left. The solution is basic.")
                                      .arg(FormatReal(left, kAmountDecimals, separator));
    return StrongLeftLine(r, separator);
}

QString WeakAloneLines(const TWeakPartner &weak, const TNeutralisation &r, QChar separator)
{
    const QString name = Capitalised(PartnerName(weak));
    const QString pk = PKText(weak.PK, separator);
    if (weak.Acid) {
        // From Ka = [H+][A-]/[HA], the share that has given off H+ is Ka / (Ka + [H+]). With pKa
        // 4.76 at pH 4.76 both terms are equal and the share is 50 %.
        const double ka = DissociationConstant(weak);
        const double ionised = 100.0 * ka / (ka + r.ConcH);
        return Tr::tr("%1 is a weak acid (pKa %2): only part of it gives off H+.").arg(name, pk) + kLineBreak +
               Tr::tr("%1 % of it has given off H+. %2")
                   .arg(FormatReal(ionised, kPercentDecimals, separator), Acidity(r.PH));
    }
    // A base's share is reckoned through its conjugate acid, whose Ka is Kw / Kb. Ammonia with pKb
    // 4.75 has a conjugate pKa of 9.25; at pH 11.25 [H+] is a hundredth of that Ka, so 1 / 101 or
    // about 0.99 % has taken H+.
    const double conjugateKa = kKw / DissociationConstant(weak);
    const double protonated = 100.0 * r.ConcH / (r.ConcH + conjugateKa);
    return Tr::tr("%1 is a weak base (pKb %2): only part of it takes H+ from water.").arg(name, pk) + kLineBreak +
           Tr::tr("%1 % of it has taken H+. %2")
               .arg(FormatReal(protonated, kPercentDecimals, separator), Acidity(r.PH));
}

} // namespace

// "3 : 1" or "1 : 4", the smaller side 1.
QString Ratio(double weak, double conjugate, QChar separator)
{
    // Divides the larger side by the smaller, so both must be above 0. The Buffer case ensures it:
    // neither side there is more than ten times the other, and the reacted amount is not 0.
    if (weak >= conjugate)
        return Tr::tr("%1 : 1").arg(FormatReal(weak / conjugate, kRatioDecimals, separator));
    return Tr::tr("1 : %1").arg(FormatReal(conjugate / weak, kRatioDecimals, separator));
}

QString Acidity(double pH)
{
    if (ShownHundredths(pH) == ShownHundredths(kNeutralPH) && pH != kNeutralPH)
        return Tr::tr("The pH is close to 7.");
    if (pH < kNeutralPH)
        return Tr::tr("The solution is acidic.");
    if (pH > kNeutralPH)
        return Tr::tr("The solution is basic.");
    return Tr::tr("The solution is neutral.");
}

void SolveWeakEquilibrium(TNeutralisation &r)
{
    TEquilibrium m;
    // Concentrations in the mixture; no volume, no solution: water alone.
    const double h = r.VolTotal > 0 ? r.QtyH * kMlPerLitre / r.VolTotal : 0.0;
    // 0.0025 mol in 50 ml gives 0.05 mol per litre. The test on the volume also avoids a division
    // by zero.
    const double oh = r.VolTotal > 0 ? r.QtyOH * kMlPerLitre / r.VolTotal : 0.0;
    // Each side goes into the equilibrium either as weak, with its constant, or as strong, never
    // as both; otherwise its amount would count twice.
    if (r.WeakAcid != nullptr) {
        m.WeakAcid = h;
        m.Ka = DissociationConstant(*r.WeakAcid);
    } else {
        m.StrongH = h;
    }
    if (r.WeakBase != nullptr) {
        m.WeakBase = oh;
        m.Kb = DissociationConstant(*r.WeakBase);
    } else {
        m.StrongOH = oh;
    }
    // The other three results all derive from ConcH, so it comes first and must be above 0 for the
    // division and the logarithm. The natural logarithm times kLog10E gives the decimal one.
    r.ConcH = SolveConcH(m);
    r.ConcOH = kKw / r.ConcH;
    r.PH = -std::log(r.ConcH) * kLog10E;
    r.POH = kPKw - r.PH;
}

QString StrongLeftLine(const TNeutralisation &r, QChar separator)
{
    const double left = std::fabs(r.QtyH - r.QtyOH);
    //: %1 an amount with its unit, as in "0.5 mmol".
    return r.QtyH > r.QtyOH
               ? Tr::tr("There are %1 of H+ ions left. The solution is acidic.").arg(AmountInText(left, separator))
               : Tr::tr("There are %1 of OH- ions left. The solution is basic.").arg(AmountInText(left, separator));
}

bool WeakEquivalence(double qtyH, double qtyOH)
{
    return WithinNeutralWindow(qtyH, qtyOH) && std::fabs(qtyH - qtyOH) <= kEquivalenceShare * std::min(qtyH, qtyOH);
}

bool SimulationAtEquivalence(const QString &acid, const QString &base, double pH, double qtyH, double qtyOH)
{
    if (FindWeakAcid(acid) == nullptr && FindWeakBase(base) == nullptr)
        return SimulationNeutral(pH);
    return WeakEquivalence(qtyH, qtyOH);
}

TPKRule PKRule(double pH, double pK, bool bothWeak)
{
    if (std::llabs(ShownHundredths(pH) - ShownHundredths(pK)) <= kPKWindowHundredths)
        return TPKRule::Holds;
    return bothWeak ? TPKRule::BothWeak : TPKRule::TooDilute;
}

double BothWeakShare(const TNeutralisation &r)
{
    // HA + B <=> A- + BH+ keeps the number of particles: the amounts stand for
    // the concentrations. K (a - x)(b - x) = x^2, the root below min(a, b),
    // written so that nothing cancels.
    const double k = std::pow(10.0, kPKw - r.WeakAcid->PK - r.WeakBase->PK);
    const double a = r.QtyH;
    const double b = r.QtyOH;
    const double x = 2 * k * a * b / (k * (a + b) + std::sqrt(k * k * (a - b) * (a - b) + 4 * k * a * b));
    return x / std::min(a, b);
}

TReactionExtent ReactionExtent(double share)
{
    if (share >= kAlmostCompleteShare)
        return TReactionExtent::AlmostComplete;
    return share >= kMostPartShare ? TReactionExtent::MostPart : TReactionExtent::InPart;
}

QString AmountInText(double mol, QChar separator)
{
    constexpr double kShown = 0.1;
    constexpr double kStep = 1000.0;
    // From a mole on, whole moles: thousands of mmol would crowd the line.
    double amount = mol;
    QString unit = u"mol"_s;
    if (amount < 1) {
        amount *= kStep;
        unit = u"mmol"_s;
        if (amount < kShown) {
            amount *= kStep;
            unit = u"\u00b5mol"_s;
            if (amount < kShown) {
                amount *= kStep;
                unit = u"nmol"_s;
            }
        }
    }
    const int magnitude = amount > 0 ? static_cast<int>(std::floor(std::log10(amount))) : 0;
    const int decimals = std::max(0, kSignificantDigits - 1 - magnitude);
    //: An amount in a sentence: %1 the number, %2 its unit (mol, mmol, µmol or nmol).
    return Tr::tr("%1 %2").arg(FormatReal(amount, decimals, separator), unit);
}

// The order of the tests matters: zero amounts are sorted out first, then equivalence, and only
// then are amounts compared. Without a weak acid the code takes the base as the weak partner, so
// at least one of the two pointers must be set.
TWeakSituation WeakSituation(const TNeutralisation &r)
{
    const bool weakAcid = r.WeakAcid != nullptr;
    const double weakAmount = weakAcid ? r.QtyH : r.QtyOH;
    const double otherAmount = weakAcid ? r.QtyOH : r.QtyH;
    // Two weak partners have no strong side to compare with, so they leave before the tests below.
    // If both amounts are 0 the result is WeakAlone.
    if (r.WeakAcid != nullptr && r.WeakBase != nullptr) {
        if (r.QtyH == 0 || r.QtyOH == 0)
            return TWeakSituation::WeakAlone;
        return TWeakSituation::BothWeak;
    }
    if (weakAmount == 0)
        return TWeakSituation::StrongOnly;
    if (otherAmount == 0)
        return TWeakSituation::WeakAlone;
    // Goes before the excess test, because amounts that count as neutral may still differ slightly
    // in either direction.
    if (r.Neutral)
        return TWeakSituation::Equivalence;
    if (otherAmount > weakAmount)
        return TWeakSituation::StrongExcess;
    // The weak partner left against its conjugate formed.
    const double left = weakAmount - otherAmount;
    // Each mole of the strong partner turns one mole of the weak one into its conjugate, so
    // otherAmount is also the conjugate formed. With 0.012 mol weak and 0.001 mol strong, 0.011 is
    // left, more than 10 * 0.001: MostlyWeak. With 0.005 and 0.001, 0.004 is left: Buffer. A ratio
    // of exactly 10 : 1 still counts as a buffer.
    if (left > kBufferRatio * otherAmount)
        return TWeakSituation::MostlyWeak;
    if (otherAmount > kBufferRatio * left)
        return TWeakSituation::NearEquivalence;
    return TWeakSituation::Buffer;
}

namespace {

// How far the two weak partners react, and the amounts against the pH shown.
QString BothWeakLines(const TNeutralisation &r, QChar separator)
{
    const double share = BothWeakShare(r);
    // Cut, not rounded: "99.9 %" where 99.96 % have reacted, never "100 %".
    const QString percent = FormatReal(std::floor(share * 1000) / 10, kShareDecimals, separator);
    const QString logK = PKText(kPKw - r.WeakAcid->PK - r.WeakBase->PK, separator).replace(u'-', u'\u2212');
    QString first;
    switch (ReactionExtent(share)) {
    case TReactionExtent::InPart:
        //: Both a weak acid and a weak base: %1 log10 of K = Ka Kb / Kw, %2 the share of the smaller amount that has
        //: reacted.
        first = Tr::tr("Both are weak, K = 10^%1: they react only in part (%2 %).");
        break;
    case TReactionExtent::MostPart:
        first = Tr::tr("Both are weak, K = 10^%1: they react for the most part (%2 %).");
        break;
    case TReactionExtent::AlmostComplete:
        first = Tr::tr("Both are weak, K = 10^%1: they react almost completely (%2 %).");
        break;
    }
    QString second;
    if (!r.Neutral)
        second =
            (r.QtyH > r.QtyOH ? Tr::tr("There is more acid than base.") : Tr::tr("There is more base than acid.")) +
            u' ' + Acidity(r.PH);
    else if (ShownHundredths(r.PH) == ShownHundredths(kNeutralPH))
        second = Tr::tr("Acid and base in equal amounts: the pH is close to 7.");
    else
        second = (r.PH < kNeutralPH ? Tr::tr("Acid and base in equal amounts, yet pH %1: the solution is acidic.")
                                    : Tr::tr("Acid and base in equal amounts, yet pH %1: the solution is basic."))
                     .arg(FormatReal(r.PH, kPHDecimals, separator));
    return first.arg(logK, percent) + kLineBreak + second;
}

QString DetailsLines(const TNeutralisation &r, QChar separator)
{
    const TWeakSituation situation = WeakSituation(r);
    if (situation == TWeakSituation::StrongOnly) {
        // The designed partner alone, in the designed words.
        const QString first = r.QtyH > r.QtyOH ? Tr::tr("All OH- ions combine with H+ ions to give H2O.\r\n")
                                               : Tr::tr("All H+ ions combine with OH- ions to give H2O.\r\n");
        return first + StrongLeft(r, separator, true);
    }
    if (situation == TWeakSituation::WeakAlone)
        return WeakAloneLines(r.QtyOH == 0 && r.WeakAcid != nullptr ? *r.WeakAcid : *r.WeakBase, r, separator);
    if (situation == TWeakSituation::BothWeak)
        return BothWeakLines(r, separator);

    const TWeakPartner &weak = r.WeakAcid != nullptr ? *r.WeakAcid : *r.WeakBase;
    const QString name = PartnerName(weak);
    const QString conjugate = ConjugateName(weak);
    const double weakAmount = weak.Acid ? r.QtyH : r.QtyOH;
    const double reacted = weak.Acid ? r.QtyOH : r.QtyH;
    switch (situation) {
    case TWeakSituation::Equivalence:
        //: A line of the explanation box, which shows two lines of about 70 characters: keep it short.
        return Tr::tr("Equivalence point: all the %1 has turned into %2.").arg(name, conjugate) + kLineBreak +
               (weak.Acid ? Tr::tr("%1, a weak base, takes H+ from water: the solution is basic.")
                          : Tr::tr("%1, a weak acid, gives H+ to water: the solution is acidic."))
                   .arg(Capitalised(conjugate));
    case TWeakSituation::StrongExcess:
        return Tr::tr("All the %1 has turned into %2.").arg(name, conjugate) + kLineBreak +
               StrongLeft(r, separator, false);
    default:
        break;
    }
    //: %1 an amount with its unit, %2 "of" and the weak partner's name as after an amount, %3 its conjugate.
    const QString first =
        (weak.Acid ? Tr::tr("The OH- ions turn %1 %2 into %3.") : Tr::tr("The H+ ions turn %1 %2 into %3."))
            .arg(AmountInText(reacted, separator), PartnerAfterAmount(weak), conjugate);
    QString second;
    if (situation == TWeakSituation::MostlyWeak) {
        second = Tr::tr("Most of the %1 is still there: it sets the pH.").arg(name);
    } else if (situation == TWeakSituation::NearEquivalence) {
        //: A line of the explanation box, which shows two lines of about 70 characters: keep it short.
        second = Tr::tr("Only a little %1 is left: the equivalence point is close.").arg(name);
    } else {
        const QString ratio = Ratio(weakAmount - reacted, reacted, separator);
        // A base's buffer is set by its conjugate acid: pH = 14 - pKb.
        const double pK = weak.Acid ? weak.PK : kPKw - weak.PK;
        const QString pk = PKText(pK, separator);
        const bool even = ratio == Ratio(1, 1, separator);
        // Only where the pH shown bears it out; the titrant here is strong.
        if (even && PKRule(r.PH, pK, false) != TPKRule::Holds) {
            const QString pH = FormatReal(r.PH, kPHDecimals, separator);
            second = weak.Acid
                         ? Tr::tr("Buffer 1 : 1, yet pH %1 \u2260 pKa = %2: the solution is too dilute.").arg(pH, pk)
                         : Tr::tr("Buffer 1 : 1, yet pH %1 \u2260 14 \u2212 pKb = %2: the solution is too dilute.")
                               .arg(pH, pk);
        } else if (weak.Acid) {
            // The names are on the first line: this one must fit beside it.
            second = (even ? Tr::tr("Buffer (acid : base = %1): pH = pKa = %2.")
                           : Tr::tr("Buffer (acid : base = %1): the pH stays near pKa = %2."))
                         .arg(ratio, pk);
        } else {
            second = (even ? Tr::tr("Buffer (base : acid = %1): pH = 14 \u2212 pKb = %2.")
                           : Tr::tr("Buffer (base : acid = %1): the pH stays near 14 \u2212 pKb = %2."))
                         .arg(ratio, pk);
        }
    }
    return first + kLineBreak + second;
}

} // namespace

QString WeakNeutralisationDetails(const TNeutralisation &r, QChar separator)
{
    // A translation may begin a line with a name ("Essigsäure ist ...").
    QStringList lines = DetailsLines(r, separator).split(kLineBreak);
    // Runs on the finished lines, after the names are filled in, because only then is it known
    // which word begins a line.
    for (QString &line : lines)
        line = Capitalised(line);
    return lines.join(kLineBreak);
}

} // namespace chemistry

#include "chemistry/weakneutralise.h"

#include "chemistry/equilibrium.h"
#include "chemistry/formatreal.h"
#include "common/tr.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

constexpr double kMlPerLitre = 1000.0;
// A buffer holds within this ratio of the weak partner to its conjugate.
constexpr double kBufferRatio = 10.0;
constexpr int kRatioDecimals = 2;
constexpr int kPercentDecimals = 2;
constexpr int kAmountDecimals = -1;
const QString kLineBreak = u"\r\n"_s;

QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// "3 : 1" or "1 : 4", the smaller side 1.
QString Ratio(double weak, double conjugate, QChar separator)
{
    if (weak >= conjugate)
        return Tr::tr("%1 : 1").arg(FormatReal(weak / conjugate, kRatioDecimals, separator));
    return Tr::tr("1 : %1").arg(FormatReal(conjugate / weak, kRatioDecimals, separator));
}

QString Acidity(double pH)
{
    if (pH < kNeutralPH)
        return Tr::tr("The solution is acidic.");
    if (pH > kNeutralPH)
        return Tr::tr("The solution is basic.");
    return Tr::tr("The solution is neutral.");
}

// The strong partner's ions left over, in the words of the strong rules.
QString StrongLeft(const TNeutralisation &r, QChar separator)
{
    if (r.QtyH > r.QtyOH)
        return Tr::tr("There are %1 Mol of H+ ions left. The solution is acidic.")
            .arg(FormatReal(r.QtyH - r.QtyOH, kAmountDecimals, separator));
    return Tr::tr("There are %1 Mol of OH- ions left. The solution is basic.")
        .arg(FormatReal(r.QtyOH - r.QtyH, kAmountDecimals, separator));
}

QString WeakAloneLines(const TWeakPartner &weak, const TNeutralisation &r, QChar separator)
{
    const QString name = Capitalised(PartnerName(weak));
    const QString pk = PKText(weak.PK, separator);
    if (weak.Acid) {
        const double ka = DissociationConstant(weak);
        const double ionised = 100.0 * ka / (ka + r.ConcH);
        return Tr::tr("%1 is a weak acid (pKa %2): only part of it gives off H+.").arg(name, pk) + kLineBreak +
               Tr::tr("%1 % of it has given off H+. %2")
                   .arg(FormatReal(ionised, kPercentDecimals, separator), Acidity(r.PH));
    }
    const double conjugateKa = kKw / DissociationConstant(weak);
    const double protonated = 100.0 * r.ConcH / (r.ConcH + conjugateKa);
    return Tr::tr("%1 is a weak base (pKb %2): only part of it takes H+ from water.").arg(name, pk) + kLineBreak +
           Tr::tr("%1 % of it has taken H+. %2")
               .arg(FormatReal(protonated, kPercentDecimals, separator), Acidity(r.PH));
}

} // namespace

void SolveWeakEquilibrium(TNeutralisation &r)
{
    TEquilibrium m;
    // Concentrations in the mixture; no volume, no solution: water alone.
    const double h = r.VolTotal > 0 ? r.QtyH * kMlPerLitre / r.VolTotal : 0.0;
    const double oh = r.VolTotal > 0 ? r.QtyOH * kMlPerLitre / r.VolTotal : 0.0;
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
    r.ConcH = SolveConcH(m);
    r.ConcOH = kKw / r.ConcH;
    r.PH = -std::log(r.ConcH) * kLog10E;
    r.POH = kPKw - r.PH;
}

bool SimulationAtEquivalence(const QString &acid, const QString &base, double pH, double qtyH, double qtyOH)
{
    if (FindWeakAcid(acid) == nullptr && FindWeakBase(base) == nullptr)
        return SimulationNeutral(pH);
    return std::fabs(qtyH - qtyOH) < kNeutralWindow;
}

TWeakSituation WeakSituation(const TNeutralisation &r)
{
    const bool weakAcid = r.WeakAcid != nullptr;
    const double weakAmount = weakAcid ? r.QtyH : r.QtyOH;
    const double otherAmount = weakAcid ? r.QtyOH : r.QtyH;
    if (r.WeakAcid != nullptr && r.WeakBase != nullptr) {
        if (r.QtyH == 0 || r.QtyOH == 0)
            return TWeakSituation::WeakAlone;
        return TWeakSituation::BothWeak;
    }
    if (weakAmount == 0)
        return TWeakSituation::StrongOnly;
    if (otherAmount == 0)
        return TWeakSituation::WeakAlone;
    if (r.Neutral)
        return TWeakSituation::Equivalence;
    if (otherAmount > weakAmount)
        return TWeakSituation::StrongExcess;
    // The weak partner left against its conjugate formed.
    const double left = weakAmount - otherAmount;
    if (left > kBufferRatio * otherAmount)
        return TWeakSituation::MostlyWeak;
    if (otherAmount > kBufferRatio * left)
        return TWeakSituation::NearEquivalence;
    return TWeakSituation::Buffer;
}

namespace {

QString DetailsLines(const TNeutralisation &r, QChar separator)
{
    const TWeakSituation situation = WeakSituation(r);
    if (situation == TWeakSituation::StrongOnly) {
        // The designed partner alone, in the designed words.
        const QString first = r.QtyH > r.QtyOH ? Tr::tr("All OH- ions combine with H+ ions to give H2O.\r\n")
                                               : Tr::tr("All H+ ions combine with OH- ions to give H2O.\r\n");
        return first + StrongLeft(r, separator);
    }
    if (situation == TWeakSituation::WeakAlone)
        return WeakAloneLines(r.QtyOH == 0 && r.WeakAcid != nullptr ? *r.WeakAcid : *r.WeakBase, r, separator);
    if (situation == TWeakSituation::BothWeak) {
        const QString first = Tr::tr("%1 (pKa %2) and %3 (pKb %4) are both weak: they react only in part.")
                                  .arg(Capitalised(PartnerName(*r.WeakAcid)), PKText(r.WeakAcid->PK, separator),
                                       PartnerName(*r.WeakBase), PKText(r.WeakBase->PK, separator));
        QString amounts;
        if (r.Neutral)
            amounts = Tr::tr("Acid and base are in equal amounts, yet the pH is not 7.");
        else if (r.QtyH > r.QtyOH)
            amounts = Tr::tr("There is more acid than base.");
        else
            amounts = Tr::tr("There is more base than acid.");
        return first + kLineBreak + amounts + u' ' + Acidity(r.PH);
    }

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
        return Tr::tr("All the %1 has turned into %2.").arg(name, conjugate) + kLineBreak + StrongLeft(r, separator);
    default:
        break;
    }
    const QString first = (weak.Acid ? Tr::tr("The OH- ions turn %1 Mol of %2 into %3.")
                                     : Tr::tr("The H+ ions turn %1 Mol of %2 into %3."))
                              .arg(FormatReal(reacted, kAmountDecimals, separator), name, conjugate);
    QString second;
    if (situation == TWeakSituation::MostlyWeak) {
        second = Tr::tr("Most of the %1 is still there: it sets the pH.").arg(name);
    } else if (situation == TWeakSituation::NearEquivalence) {
        //: A line of the explanation box, which shows two lines of about 70 characters: keep it short.
        second = Tr::tr("Only a little %1 is left: the equivalence point is close.").arg(name);
    } else {
        const QString ratio = Ratio(weakAmount - reacted, reacted, separator);
        // A base's buffer is set by its conjugate acid: pH = 14 - pKb.
        const QString pk = PKText(weak.Acid ? weak.PK : kPKw - weak.PK, separator);
        const bool even = ratio == Ratio(1, 1, separator);
        if (weak.Acid)
            second = (even ? Tr::tr("Buffer: %1 and %2 in the ratio %3, so pH = pKa = %4.")
                           : Tr::tr("Buffer: %1 and %2 in the ratio %3, so the pH stays near pKa = %4."))
                         .arg(name, conjugate, ratio, pk);
        else
            second = (even ? Tr::tr("Buffer: %1 and %2 in the ratio %3, so pH = 14 \u2212 pKb = %4.")
                           : Tr::tr("Buffer: %1 and %2 in the ratio %3, so the pH stays near 14 \u2212 pKb = %4."))
                         .arg(name, conjugate, ratio, pk);
    }
    return first + kLineBreak + second;
}

} // namespace

QString WeakNeutralisationDetails(const TNeutralisation &r, QChar separator)
{
    // A translation may begin a line with a name ("Essigsäure ist ...").
    QStringList lines = DetailsLines(r, separator).split(kLineBreak);
    for (QString &line : lines)
        line = Capitalised(line);
    return lines.join(kLineBreak);
}

} // namespace chemistry

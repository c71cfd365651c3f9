#include "chemistry/chargebalance.h"

#include "chemistry/equilibrium.h"
#include "chemistry/neutralise.h"

#include <algorithm>
#include <cmath>

namespace chemistry {

namespace {

constexpr double kMlPerLitre = 1000.0;

// The base's salt is neutral: its cations balance its fully deprotonated
// species (none for NH3, 2 Na+ for CO3 2-).
TPartner WeakPartner(bool acid, const TSpeciesSystem &system, int valence)
{
    TPartner partner;
    partner.Acid = acid;
    partner.Weak = true;
    partner.System = system;
    partner.Valence = valence;
    partner.CounterCharge = acid ? 0 : system.Steps - system.TopCharge;
    return partner;
}

TPartner StrongPartner(bool acid, int valence)
{
    TPartner partner;
    partner.Acid = acid;
    partner.Valence = valence;
    partner.CounterCharge = valence;
    return partner;
}

// Concentration in the mixture, from the amount as the neutralisation forms it.
double InMixture(double volume, double conc, double volTotal)
{
    return volTotal > 0 ? volume / kMlPerLitre * conc * kMlPerLitre / volTotal : 0.0;
}

void AddPartner(TChargeMixture &m, const TPartner &partner, double total)
{
    if (total <= 0)
        return;
    (partner.Acid ? m.Anions : m.Cations) += total * partner.CounterCharge;
    if (partner.Weak)
        m.Weak[m.WeakCount++] = {partner.System, total};
}

} // namespace

TPartner AcidPartner(const QString &formula)
{
    if (const TPolyproticPartner *poly = FindPolyproticAcid(formula))
        return WeakPartner(true, poly->System, PolyproticValence(*poly));
    TSpeciesSystem system;
    if (SpeciesOf(formula, true, system))
        return WeakPartner(true, system, 1);
    return StrongPartner(true, ProtonCount(formula));
}

TPartner BasePartner(const QString &formula)
{
    if (const TPolyproticPartner *poly = FindPolyproticBase(formula))
        return WeakPartner(false, poly->System, PolyproticValence(*poly));
    TSpeciesSystem system;
    if (SpeciesOf(formula, false, system))
        return WeakPartner(false, system, 1);
    return StrongPartner(false, HydroxideCount(formula));
}

TChargeMixture MixtureOf(const TPartner &acid, const TPartner &base, double volAcid, double volBase, double concAcid,
                         double concBase)
{
    TChargeMixture m;
    const double volTotal = volAcid + volBase;
    AddPartner(m, acid, InMixture(volAcid, concAcid, volTotal));
    AddPartner(m, base, InMixture(volBase, concBase, volTotal));
    return m;
}

double MixtureChargeBalance(const TChargeMixture &m, double h)
{
    double positive = h + m.Cations;
    for (int i = 0; i < m.WeakCount; ++i)
        positive += m.Weak[i].Total * MeanCharge(m.Weak[i].System, h);
    return positive - (kKw / h + m.Anions);
}

double SolveMixtureH(const TChargeMixture &m)
{
    // [H+] is at most every proton the acids can give off beyond the cations'
    // share plus water's, and [OH-] likewise (the species at their extreme
    // charges); twice each keeps the bounds strict despite rounding.
    const double water = std::sqrt(kKw);
    double protons = m.Anions;
    double bases = m.Cations;
    for (int i = 0; i < m.WeakCount; ++i) {
        const TWeakShare &share = m.Weak[i];
        protons += share.Total * std::max(0, share.System.Steps - share.System.TopCharge);
        bases += share.Total * std::max(0, share.System.TopCharge);
    }
    const double hHigh = 2.0 * (protons + water);
    const double hLow = kKw / (2.0 * (bases + water));
    return SolveBracketedH(hLow, hHigh, [&m](double h) { return MixtureChargeBalance(m, h); });
}

double MixturePH(const TChargeMixture &m)
{
    return -std::log(SolveMixtureH(m)) * kLog10E;
}

} // namespace chemistry

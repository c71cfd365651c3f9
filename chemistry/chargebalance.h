#pragma once

#include "chemistry/polyprotic.h"

#include <QString>

#include <array>

// The exact pH of a mixture of any acid and any base of the lists: strong,
// weak or polyprotic, from one charge balance.

namespace chemistry {

// One partner as the charge balance sees it.
struct TPartner
{
    bool Acid = true;
    // H+ given off or taken up per formula unit in all: the designed count for
    // a strong partner, 1 for a weak one, 3 for H3PO4.
    int Valence = 1;
    bool Weak = false; // weak or polyprotic: its species are in System
    TSpeciesSystem System;
    // Strong ions per formula unit that are no species of System: a strong
    // acid's anion charge, a strong base's or a salt's cations (2 Na+ of Na2CO3).
    int CounterCharge = 0;
};

// From a plain formula of the lists; an unknown one counts as strong, with
// the designed ion count.
TPartner AcidPartner(const QString &formula);
TPartner BasePartner(const QString &formula);

// What is dissolved, in mol/L of the mixture.
struct TWeakShare
{
    TSpeciesSystem System;
    double Total = 0; // all its species together
};
struct TChargeMixture
{
    double Cations = 0; // strong: their charge, mol/L
    double Anions = 0;
    std::array<TWeakShare, 2> Weak{}; // the acid's and the base's
    int WeakCount = 0;
};

// The mixture of volAcid ml of the acid and volBase ml of the base (no
// volume: water alone), amounts worked as for the neutralisation.
TChargeMixture MixtureOf(const TPartner &acid, const TPartner &base, double volAcid, double volBase, double concAcid,
                         double concBase);

// Positive minus negative charges at this [H+]:
//   h + cations + sum of total x mean charge of each weak system - Kw/h - anions.
// Every system holds more protons, so more charge, as h grows: the sum grows
// strictly with h, and has one root.
double MixtureChargeBalance(const TChargeMixture &mixture, double h);

// The root of MixtureChargeBalance, bracketed for any mixture and solved as
// the weak partners' balance is (SolveBracketedH): it cannot fail to converge.
double SolveMixtureH(const TChargeMixture &mixture);
double MixturePH(const TChargeMixture &mixture);

} // namespace chemistry

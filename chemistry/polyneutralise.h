#pragma once

#include "chemistry/equivalences.h"
#include "chemistry/neutralise.h"

#include <QString>

// The neutralisation where a polyprotic acid or base takes part: the exact
// pH from the mixture's charge balance, an explanation that names the
// species that dominate, and where a titration's last equivalence point lies.

namespace chemistry {

// Either formula is one of the polyprotic table's.
bool PolyproticTakesPart(const QString &acid, const QString &base);

// As ComputeNeutralisation, for a pair where PolyproticTakesPart holds.
TNeutralisation ComputePolyproticNeutralisation(const QString &acid, const QString &base, double volAcid,
                                                double volBase, double concAcid, double concBase);

// Two lines joined by CR LF, plain signs ("H+", "OH-"): what the polyprotic
// partner has given off or taken up, then which of its species dominate.
QString PolyproticDetails(const TNeutralisation &r, QChar separator);

// Which species of the system dominate at this [H+]: two in equal amounts
// where pH = pKa holds (PHIsPKa), two within 10 : 1 with the pH against
// their pKa, else the one that is most of it.
QString DominantSpeciesLine(const TSpeciesSystem &system, double concH, double pH, QChar separator);

// H+ counted per unit of the acid and OH- per unit of the base at the last
// equivalence point of the titration: a polyprotic partner in the flask
// counts all its protons, a polyprotic titrant meets the flask's partner
// last with one (EquivalenceVolumes).
struct TEquivalenceCounts
{
    int Acid = 1;
    int Base = 1;
};
TEquivalenceCounts LastEquivalenceCounts(const TTitrationSetUp &setUp);

// H+ per acid unit over OH- per base unit at the titration's last
// equivalence point: ValenceFactor where no polyprotic partner takes part.
double TitrationValenceFactor(const QString &titration, const QString &acid, const QString &base);

// The run's stop on a whole millilitre: with a polyprotic partner at the
// last equivalence point, the amounts as counted there meeting by
// WeakEquivalence; SimulationAtEquivalence for any other pair.
bool RunAtEquivalence(const QString &titration, const QString &acid, const QString &base, double volAcid,
                      double volBase, double concAcid, double concBase, double pH, double qtyH, double qtyOH);

} // namespace chemistry

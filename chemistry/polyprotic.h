#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <span>

// Acids that give off more than one proton, the base that takes two, and the
// species of any weak partner: which forms it takes, and how much of each
// there is at a given pH.

namespace chemistry {

inline constexpr int kMaxProtonSteps = 3;
inline constexpr int kMaxSpecies = kMaxProtonSteps + 1;

// One acid–base system: its species from the most protonated on, each giving
// off one proton to the next, with the pKa of each step (ascending).
struct TSpeciesSystem
{
    int Steps = 0; // 1 to kMaxProtonSteps
    std::array<double, kMaxProtonSteps> PKa{};
    // As solved: 10^-pKa, or Kw / Kb for a weak base's conjugate acid.
    std::array<double, kMaxProtonSteps> Ka{};
    // The charge of the most protonated species: 0 for H3PO4, -1 for HSO4-
    // (whose first proton is strong), +1 for NH4+.
    int TopCharge = 0;
    // Subscript digits and raised charges, most protonated first: "H₂PO₄⁻".
    std::array<const char16_t *, kMaxSpecies> Names{};

    int SpeciesCount() const { return Steps + 1; }
    // The charge of species j (j protons given off).
    int Charge(int j) const { return TopCharge - j; }
    // The number of step j's pKa as chemists write it: pKa₂ for sulfuric
    // acid's only weak step, its first proton being strong.
    int PKaNumber(int j) const { return j + 1 + (TopCharge < 0 ? -TopCharge : 0); }
};

using TFractions = std::array<double, kMaxSpecies>;

// The share of each species of the total (alpha), most protonated first, at
// this [H+]; they sum to 1, the entries past SpeciesCount() are 0.
TFractions SpeciesFractions(const TSpeciesSystem &system, double concH);
TFractions SpeciesFractionsAtPH(const TSpeciesSystem &system, double pH);
// The mean charge of the system's species at this [H+], per formula unit.
double MeanCharge(const TSpeciesSystem &system, double concH);

struct TPolyproticPartner
{
    // Plain formula, as the lists' items hold it and sAcid or sBase once read.
    const char16_t *Formula;
    // The list's text: subscript digits, or a translatable text around them
    // (in the context "chemistry", "%1" the formula).
    const char16_t *Shown;
    const char *ShownText; // null: Shown alone
    const char *Name;      // English, translated in the context "chemistry"
    bool Acid;
    TSpeciesSystem System;
};

// In the lists' order.
std::span<const TPolyproticPartner> PolyproticAcids();
std::span<const TPolyproticPartner> PolyproticBases();

// The table's entry for a plain formula, or null.
const TPolyproticPartner *FindPolyproticAcid(QStringView formula);
const TPolyproticPartner *FindPolyproticBase(QStringView formula);

// H+ that the acid gives off, or that the base takes up, per formula unit in
// all: 3 for H3PO4, 2 for H2SO4 with its weak second proton, 2 for Na2CO3.
int PolyproticValence(const TPolyproticPartner &partner);

// The list item's text: "H₃PO₄", "H₂SO₄ (2nd proton weak)".
QString PolyproticItemText(const TPolyproticPartner &partner);
QString PolyproticName(const TPolyproticPartner &partner);
// What the item's tooltip says: "phosphoric acid, polyprotic acid, pKa 2.15,
// 7.20, 12.35"; "sodium carbonate (CO₃²⁻), pKa of H₂CO₃: 6.35, 10.33".
QString PolyproticSummary(const TPolyproticPartner &partner, QChar separator);
// pK values in a row, "2.15, 7.20" (with a decimal comma: "2,15; 7,20").
QString PKListText(std::span<const double> pks, QChar separator);

// The species of whatever weak partner the plain formula names, polyprotic
// or from the weak table (a weak base as its conjugate acid: NH4+ and NH3);
// false for a strong one, which has no species to show.
bool SpeciesOf(QStringView formula, bool acid, TSpeciesSystem &system);

} // namespace chemistry

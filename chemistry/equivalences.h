#pragma once

#include "chemistry/chargebalance.h"

#include <QString>

#include <vector>

// A titration with a polyprotic partner, or any other pair of the lists:
// the pH at each titrant volume, every equivalence and half-equivalence
// point, and which of them a curve can show.

namespace chemistry {

// The curve runs on to this many times the last equivalence volume.
inline constexpr double kPolyproticCurveSpan = 1.25;
// A half-equivalence point's pH is "pKa" only this close to it (inclusive).
inline constexpr double kPHIsPKaTolerance = 0.05;
// An equivalence point shows as a step where the pH changes by more than
// this between kStepSpan below and above its volume; in a dilute solution
// the steps merge and some, or all, show no change.
inline constexpr double kVisibleStep = 0.5;
inline constexpr double kStepSpan = 0.05;

struct TTitrationSetUp
{
    bool AcidInFlask = true; // "ab": the acid in the flask, the base added
    TPartner Acid;
    TPartner Base;
    double FlaskVolume = 0; // ml
    double FlaskConc = 0;   // mol/L
    double TitrantConc = 0;
};

// From the plain formulas; titration is "ab" or "ba".
TTitrationSetUp TitrationSetUp(const QString &titration, const QString &acid, const QString &base, double flaskVolume,
                               double flaskConc, double titrantConc);

// What the flask holds after titrantVolume ml of the titrant.
TChargeMixture TitrationMixture(const TTitrationSetUp &setUp, double titrantVolume);
double TitrationPH(const TTitrationSetUp &setUp, double titrantVolume);

// The titrant volumes, ml, ascending, where the titrant's H+ or OH- meet the
// flask's step by step: 25, 50 and 75 ml for 25 ml of 0.1 M H3PO4 by 0.1 M
// NaOH. A partner in the flask with one step (strong or weak) gives one, at
// the titrant's whole valence; with a polyprotic titrant instead one per
// step of the titrant. Empty where the flask holds nothing or the titrant
// is of 0 M.
std::vector<double> EquivalenceVolumes(const TTitrationSetUp &setUp);

// "pH = pKa" may be written only where this holds: the pH within 0.05 of the pKa.
bool PHIsPKa(double pH, double pKa);
// The pH changes by more than kVisibleStep across the step.
bool StepShows(double pHBefore, double pHAfter);

struct TEquivalenceMark
{
    double Volume = 0;
    double PH = 0;
    bool Shows = false; // StepShows from kStepSpan below to above the volume
};

// Halfway to an equivalence point of the flask's weak partner, where its
// species before and after the step are in equal amounts.
struct THalfEquivalenceMark
{
    double Volume = 0;
    double PH = 0;
    double PKa = 0;    // of the step (a weak base's: of its conjugate acid, 14 - pKb)
    int PKaNumber = 0; // pKa₂ for the second step; see HasOnePKa
    bool PHIsPKa = false;
    bool Shows = false; // where the equivalence step it leads to shows
};

struct TTitrationMarks
{
    std::vector<TEquivalenceMark> Equivalence; // ascending
    std::vector<THalfEquivalenceMark> Half;    // ascending
    bool HasOnePKa = false;                    // a monoprotic partner: its label says "pKa" with no number
    bool BaseInFlask = false;                  // a base's label speaks of its pKb
};

TTitrationMarks TitrationMarks(const TTitrationSetUp &setUp);

} // namespace chemistry

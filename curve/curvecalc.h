#pragma once

#include "chemistry/equivalences.h"
#include "chemistry/weakneutralise.h"
#include "curve/curve.h"

#include <QString>

#include <optional>

namespace curve {

// A titrant so dilute that its pH never passes 7 would keep the curve loop
// going for ever; the crossing must be seen within this many 1 ml passes. It
// lies far beyond any flask and still takes only milliseconds.
inline constexpr int kMaxPassesToCrossing = 100000;

// With a weak partner the curve runs on to this many times the equivalence volume.
inline constexpr double kWeakCurveSpan = 1.5;

enum class TCurveOutcome {
    Complete,   // the pH passed 7 and the curve runs on beyond it
    NoCrossing, // the pH did not pass 7 within the bound: there is no curve
    // With a weak partner: its end lies beyond the bound of passes
    EquivalenceTooFar,
};

// The marked points of a curve with a weak partner: the equivalence point,
// whose pH is not 7, and with a weak acid or base in the flask the
// half-equivalence point, where pH is near pKa (of the acid, or of the base's
// conjugate acid: 14 - pKb) and, where PKRule says so, equal to it.
struct TCurveMarks
{
    bool Valid = false; // a weak partner's curve
    TTitrationValue Equivalence;
    bool HasHalfEquivalence = false;
    TTitrationValue HalfEquivalence;
    double PKa = 0;
    bool BaseInFlask = false; // PKa is 14 - pKb
    chemistry::TPKRule Rule = chemistry::TPKRule::Holds;
    // A polyprotic partner's curve: every equivalence and half-equivalence
    // point; Equivalence is the last of them.
    std::optional<chemistry::TTitrationMarks> Polyprotic;
};

struct TCurveResult
{
    TCurveOutcome Outcome = TCurveOutcome::Complete;
    TTitrationValues Points; // empty for NoCrossing
    int Passes = 0;
    // The last pass's neutralisation.
    double QtyH = 0;
    double QtyOH = 0;
    double PH = 0;
    TCurveMarks Marks; // filled where a weak partner takes part
};

// Whether a weak or polyprotic partner's curve, at `titrantVolume`, has
// reached the `end` it runs on to: a span times an equivalence volume, whose
// last bits of rounding may lift a whole millilitre (1.5 x 10.000000000000002)
// just above it. Typed inputs never put a true end so close to one.
bool ReachesCurveEnd(double titrantVolume, double end);

// One pass of a curve's loop: the mixture computed, kept as the last pass's,
// and its point recorded where the pH lies within 0 to 14; its pH.
double CurvePass(TCurveResult &result, const QString &acid, const QString &base, double volAcid, double volBase,
                 double concAcid, double concBase, double titrantVolume);

// Titrates the flask's solution with the titrant in steps of 1 ml, starting
// from the titrant volume given ("ab": volBase, "ba": volAcid), and records
// every pH within 0 to 14. Once the pH has passed 7 the loop runs on until the
// passes since then exceed a third of the points recorded. With a weak
// partner the pH 7 crossing is no end point: the loop runs to the first whole
// millilitre at or past kWeakCurveSpan times the equivalence volume. Volumes
// in ml before concentrations in mol/L, as for the neutralisation.
TCurveResult ComputeTitrationCurve(const QString &titration, const QString &acid, const QString &base, double volAcid,
                                   double volBase, double concAcid, double concBase,
                                   int maxPassesToCrossing = kMaxPassesToCrossing);

// The titrant volume, in ml, that exactly neutralises the flask's solution;
// with a polyprotic partner the last equivalence point's.
double EquivalenceVolume(const QString &titration, const QString &acid, const QString &base, double volAcid,
                         double volBase, double concAcid, double concBase);

} // namespace curve

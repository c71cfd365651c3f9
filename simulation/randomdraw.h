#pragma once

#include "chemistry/neutralise.h"
#include "chemistry/readdata.h"
#include "simulation/setupfile.h"

#include <QString>

#include <cstdint>
#include <random>

// Settling the hidden quantity of a simulation run: the concentration of the
// solution in the flask, or the titrant volume at the equivalence point. No
// widgets: the window reads its inputs, calls one of these and stores the result.

namespace simulation {

// Titrant added per timer tick, ml.
inline constexpr double kTitrantPerTick = 0.1;
// A drawn volume is kept only if the concentration it implies lies within these, mol/L.
inline constexpr double kMinHiddenConc = 0.05;
inline constexpr double kMaxHiddenConc = 2.0;
// The last attempt takes the flask solution's own volume and is always kept.
inline constexpr int kDrawAttempts = 200;
// Room left in the flask above the largest drawn equivalence point, ml.
inline constexpr double kFlaskMargin = 11.0;
// The smallest drawn equivalence volume, ml.
inline constexpr double kMinDrawnVolume = 10.0;

// The acid's and the base's volume (ml) and concentration (mol/L), whichever
// of them is in the flask.
struct TMixture
{
    double VolAcid = 0;
    double ConcAcid = 0;
    double VolBase = 0;
    double ConcBase = 0;
};

// How a run is set up: the titrant volume at the equivalence point, the x
// axis span (flask solution plus that volume), the concentration of the flask
// solution, and how many draws it took (0 when nothing was drawn).
struct TSettled
{
    double TitrantVolume = 0;
    double VolAxis = 0;
    double Concentration = 0;
    int Attempts = 0;
};

using chemistry::ValenceFactor;

// The user typed the flask solution's concentration: the equivalence volume follows.
TSettled SettleFromConcentration(const TMixture &mixture, bool acidInFlask, double factor);
// The user typed the equivalence volume as the titrant's volume: the concentration follows.
TSettled SettleFromVolume(const TMixture &mixture, bool acidInFlask, double factor);

// The flask's content once `titrant` ml have been added to `solution` ml,
// 0.1 ml at a time. Each addition rounds, so the sum of 750 of them is
// 75.000000000000014: a sum above the flask's volume by no more than those
// roundings can add up to is the flask filled to its brim, not over it.
double ContentAfterAdditions(double solution, double titrant, double flaskVol);

// The bound of the draw: flask volume - flask solution - margin, halves to even.
std::int32_t DrawBound(double flaskVol, double flaskSolution);
// Draws equivalence volumes until one implies a concentration within the
// limits; the last attempt takes the flask solution's volume.
TSettled DrawHiddenConcentration(const TMixture &mixture, bool acidInFlask, double factor, double flaskVol,
                                 std::mt19937 &rng);

// A run as Start sets it up. A concentration that follows from the inputs
// must be one that could be typed: Check says why not, with the field that
// gets the focus, and the run does not start.
struct TRunSetUp
{
    TSettled Settled;
    chemistry::TInputCheck Check;
    // An exercise hides the amounts: the hidden quantity is not typed.
    bool Hides = false;
    // The designed axis spans the flask's solution and the equivalence
    // volume, which would tell the hidden volume: in an exercise it spans
    // what the flask can take.
    double VolAxis = 0;
};

// The source chooses how the hidden quantity is settled; only the random
// draw takes from `rng`.
TRunSetUp SettleRun(const QString &titration, const QString &acid, const QString &base, const TMixture &mixture,
                    TSetupSource source, bool exercise, double flaskVol, std::mt19937 &rng);

} // namespace simulation

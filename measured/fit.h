#pragma once

#include "chemistry/equivalences.h"
#include "measured/analysis.h"
#include "measured/reader.h"

#include <QList>
#include <QString>

// The analyte fitted to measured points: its concentration, and for a weak
// partner of one step its pK too, chosen so that the computed curve meets the
// points best (least squares in pH).
namespace measured {

// A fitted pK stays on the pH scale: beyond it a partner acts in water as a
// strong one or as none, and no titration tells its pK.
inline constexpr double kMinFitPK = 0;
inline constexpr double kMaxFitPK = 14;
// The fitted concentration stays within this factor of the one the
// equivalence volume gives: a fit that runs further follows no jump of the data.
inline constexpr double kFitConcentrationRange = 10;
// The fit stops when a step changes the concentration, and Ka, by less than
// kFitTolerance relatively, or would lower the squares by less than
// kSquaresTolerance of them (where the model misses the points by far, their
// rounding hides smaller gains); it gives up after so many steps or curves.
inline constexpr double kFitTolerance = 1e-9;
inline constexpr double kSquaresTolerance = 1e-10;
inline constexpr int kMaxFitIterations = 50;
inline constexpr int kMaxFitEvaluations = 100;
// The fitted curve is drawn in this many equal steps over the measured volumes.
inline constexpr int kFitCurveSteps = 500;

enum class TFitFault {
    None,
    TooFewPoints,   // as the first derivative says
    NoEquivalence,  // as the first derivative says
    InvalidInput,   // a point with no volume or pH, or a set-up without a flask or a titrant
    WrongDirection, // the pH falls where the set-up's rises, or the other way round
    NotDetermined,  // the points do not fix the values: the normal equations are singular
    OutOfRange,     // a value ran to the edge of its range (kMinFitPK, kFitConcentrationRange)
    NoConvergence,  // no step lowers the deviation, or the steps ran out
};

struct TFitValue
{
    double Value = 0;
    double StandardError = 0;
};

// All numbers are 0 and the lists empty unless Fault is None.
struct TFit
{
    TFitFault Fault = TFitFault::None;
    QString Message;
    TFitValue Concentration; // the flask's, mol/L
    bool HasPK = false;      // the flask's partner is weak with one step
    bool PKb = false;        // ... a base: PK is its pKb
    TFitValue PK;            // pKa of an acid, pKb of a base, as the weak table gives them
    double Rms = 0;          // root of the mean squared deviation, pH
    int Iterations = 0;
    // The set-up with the fitted values, for the window's marks and texts.
    chemistry::TTitrationSetUp SetUp;
    QList<TViewPoint> Curve;     // the fitted pH from the first measured volume to the last
    QList<TViewPoint> Residuals; // measured minus fitted pH at each point, in the points' order
};

// Fits the flask's concentration of `setUp` (its value there is not used),
// starting from the first derivative's equivalence volume, and the pK of a
// weak flask partner of one step, starting from the table's. The titrant's
// concentration and the flask's volume are as measured. Never throws; a fit
// that fails says why and gives no number.
TFit FitTitration(const QList<TPoint> &points, const chemistry::TTitrationSetUp &setUp);

} // namespace measured

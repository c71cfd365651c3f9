// Levenberg–Marquardt written here rather than Eigen's: with one or two
// parameters the normal equations are a 2 × 2 system solved in closed form,
// and the core keeps to Qt alone.
//
// How the fit works:
//   - The parameters are ln c, so that c stays above 0 and a step in it is a
//     relative change, and the pKa of the flask's system (for a base, of its
//     conjugate acid; reported as the table's pKb).
//   - Each point's pH is solved from the charge balance G(h) = 0 of the
//     mixture at its volume. Its derivatives come from G at that root:
//     d pH/dθ = (∂G/∂θ) / (∂G/∂ln h) / ln 10. G is affine in the flask's
//     concentration, so c ∂G/∂c is G less G without the flask's partner; the
//     others are central differences of the smooth G.
//   - The start: the concentration that puts an equivalence point of the
//     set-up at a jump the first derivative finds (of those pairings, the one
//     whose curve meets the points best), and the table's pKa.
//   - Steps are damped, (JᵀJ + λ diag JᵀJ) δ = Jᵀr, kept within the bounds
//     and taken only where they lower the squares; λ shrinks where the
//     squares fell as the linear model foresaw and grows where they did not.
//     The fit stops at kFitTolerance or kSquaresTolerance (fit.h), and gives
//     up after kMaxFitIterations steps or kMaxFitEvaluations curves: every
//     input ends, after a bounded amount of work.
#include "measured/fit.h"

#include "chemistry/equilibrium.h"
#include "chemistry/neutralise.h"
#include "common/tr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace measured {

namespace {

using chemistry::TTitrationSetUp;

constexpr double kLn10 = 2.302585092994045684;
// The central differences of the charge balance, in ln h and in pK.
constexpr double kDifference = 1e-4;
constexpr double kFirstDamping = 1e-3;
constexpr double kLeastDamping = 1e-12;
constexpr double kMostDamping = 1e12;
// The two columns of the Jacobian are this close to parallel (1 less the
// squared correlation): the points do not tell the values apart.
constexpr double kSingular = 1e-9;
// A record with many jumps (a saw-tooth of noise) has many pairings; the
// first ones hold a titration's jumps.
constexpr int kMaxStartCurves = 12;

struct TParameters
{
    double LnC = 0;
    double PK = 0;
    bool operator==(const TParameters &) const = default;
};

chemistry::TPartner &FlaskPartner(TTitrationSetUp &s)
{
    return s.AcidInFlask ? s.Acid : s.Base;
}

const chemistry::TPartner &FlaskPartner(const TTitrationSetUp &s)
{
    return s.AcidInFlask ? s.Acid : s.Base;
}

// The problem as posed: the points, the set-up and what is fitted.
struct TProblem
{
    QList<double> V;
    QList<double> PH;
    TTitrationSetUp SetUp;
    bool FitPK = false;
    double LowLnC = 0;
    double HighLnC = 0;

    TTitrationSetUp At(const TParameters &p) const
    {
        TTitrationSetUp s = SetUp;
        s.FlaskConc = std::exp(p.LnC);
        if (FitPK) {
            chemistry::TSpeciesSystem &system = FlaskPartner(s).System;
            system.PKa[0] = p.PK;
            system.Ka[0] = std::pow(10.0, -p.PK);
        }
        return s;
    }

    TParameters Clamped(const TParameters &p) const
    {
        return {std::clamp(p.LnC, LowLnC, HighLnC), FitPK ? std::clamp(p.PK, kMinFitPK, kMaxFitPK) : p.PK};
    }

    // A value at its bound that the undamped step would take further out:
    // the data ask for a value past it.
    bool PressesOut(const TParameters &p, const TParameters &step) const
    {
        return (p.LnC == LowLnC && step.LnC < 0) || (p.LnC == HighLnC && step.LnC > 0) ||
               (FitPK && ((p.PK == kMinFitPK && step.PK < 0) || (p.PK == kMaxFitPK && step.PK > 0)));
    }

    bool AtBound(const TParameters &p) const
    {
        return p.LnC == LowLnC || p.LnC == HighLnC || (FitPK && (p.PK == kMinFitPK || p.PK == kMaxFitPK));
    }
};

// The solved [H+] and pH at each point and the sum of the squared deviations.
struct TCurve
{
    QList<double> H;
    QList<double> PH;
    double Squares = 0;
};

// False where a pH is no number.
bool Evaluate(const TProblem &problem, const TParameters &p, TCurve &curve)
{
    const TTitrationSetUp s = problem.At(p);
    const qsizetype n = problem.V.size();
    curve.H.resize(n);
    curve.PH.resize(n);
    curve.Squares = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double h = chemistry::SolveMixtureH(chemistry::TitrationMixture(s, problem.V[i]));
        curve.H[i] = h;
        curve.PH[i] = -std::log(h) * chemistry::kLog10E;
        const double r = problem.PH[i] - curve.PH[i];
        curve.Squares += r * r;
    }
    return std::isfinite(curve.Squares);
}

// JᵀJ = [[A, B], [B, D]] and Jᵀr = (G0, G1).
struct TNormal
{
    double A = 0, B = 0, D = 0;
    double G0 = 0, G1 = 0;
};

TNormal Normal(const TProblem &problem, const TParameters &p, const TCurve &curve)
{
    const TTitrationSetUp s = problem.At(p);
    TTitrationSetUp without = s;
    without.FlaskConc = 0;
    const TTitrationSetUp above = problem.At({p.LnC, p.PK + kDifference});
    const TTitrationSetUp below = problem.At({p.LnC, p.PK - kDifference});
    const double up = std::exp(kDifference);
    TNormal n;
    for (qsizetype i = 0; i < problem.V.size(); ++i) {
        const double v = problem.V[i];
        const double h = curve.H[i];
        const chemistry::TChargeMixture m = chemistry::TitrationMixture(s, v);
        const auto g = [h](const chemistry::TChargeMixture &mixture) {
            return chemistry::MixtureChargeBalance(mixture, h);
        };
        const double byLnH = (chemistry::MixtureChargeBalance(m, h * up) - chemistry::MixtureChargeBalance(m, h / up)) /
                             (2 * kDifference);
        // G grows strictly with h; where rounding hides that, the point tells nothing.
        if (!(byLnH > 0))
            continue;
        const double jc = (g(m) - g(chemistry::TitrationMixture(without, v))) / byLnH * chemistry::kLog10E;
        const double jk = problem.FitPK
                              ? (g(chemistry::TitrationMixture(above, v)) - g(chemistry::TitrationMixture(below, v))) /
                                    (2 * kDifference) / byLnH * chemistry::kLog10E
                              : 0.0;
        const double r = problem.PH[i] - curve.PH[i];
        n.A += jc * jc;
        n.B += jc * jk;
        n.D += jk * jk;
        n.G0 += jc * r;
        n.G1 += jk * r;
    }
    return n;
}

bool Singular(const TNormal &n, bool two)
{
    if (!(n.A > 0 && std::isfinite(n.A) && std::isfinite(n.G0)))
        return true;
    return two && !(n.D > 0 && std::isfinite(n.D) && std::isfinite(n.B) && std::isfinite(n.G1) &&
                    n.A * n.D - n.B * n.B > kSingular * n.A * n.D);
}

// (JᵀJ + λ diag JᵀJ) δ = Jᵀr.
TParameters Step(const TNormal &n, bool two, double damping)
{
    const double a = n.A * (1 + damping);
    if (!two)
        return {n.G0 / a, 0};
    const double d = n.D * (1 + damping);
    const double det = a * d - n.B * n.B;
    return {(d * n.G0 - n.B * n.G1) / det, (a * n.G1 - n.B * n.G0) / det};
}

// How much the linear model says the squares fall from `from` to `to`:
// 2 Jᵀr·δ - δᵀJᵀJδ; where it says they do not, a fall is no gain.
double Predicted(const TNormal &n, const TParameters &from, const TParameters &to)
{
    const double dc = to.LnC - from.LnC;
    const double dk = to.PK - from.PK;
    const double predicted = 2 * (n.G0 * dc + n.G1 * dk) - (n.A * dc * dc + 2 * n.B * dc * dk + n.D * dk * dk);
    return predicted > 0 ? predicted : std::numeric_limits<double>::infinity();
}

// The undamped step would lower the squares by Jᵀr·δ.
bool Converged(const TNormal &n, const TParameters &step, double squares)
{
    const bool small = std::abs(step.LnC) <= kFitTolerance && std::abs(step.PK) * kLn10 <= kFitTolerance;
    return small || n.G0 * step.LnC + n.G1 * step.PK <= kSquaresTolerance * squares;
}

TFit Refused(TFitFault fault, QString message)
{
    TFit fit;
    fit.Fault = fault;
    fit.Message = std::move(message);
    return fit;
}

// The mean pH at the lowest volume less the one at the highest: how the data fall.
double Fall(const QList<TPoint> &points)
{
    const auto [low, high] = std::minmax_element(points.cbegin(), points.cend(),
                                                 [](const TPoint &a, const TPoint &b) { return a.Volume < b.Volume; });
    const auto mean = [&points](double volume) {
        double sum = 0;
        int count = 0;
        for (const TPoint &p : points)
            if (p.Volume == volume) {
                sum += p.PH;
                ++count;
            }
        return sum / count;
    };
    return mean(low->Volume) - mean(high->Volume);
}

TFit NotDetermined()
{
    return Refused(TFitFault::NotDetermined, Tr::tr("The measured points do not determine the fitted values"));
}

TFit Failed(const TProblem &problem, const TParameters &p)
{
    if (!problem.AtBound(p))
        return Refused(TFitFault::NoConvergence, Tr::tr("The fit does not converge: no curve of the set-up meets "
                                                        "the points"));
    if (p.LnC == problem.LowLnC || p.LnC == problem.HighLnC)
        return Refused(TFitFault::OutOfRange,
                       Tr::tr("The fitted concentration ran to ten times the equivalence volume's, or to a tenth "
                              "of it: the data do not match the set-up"));
    return Refused(TFitFault::OutOfRange,
                   FlaskPartner(problem.SetUp).Acid
                       ? Tr::tr("The fitted pKa ran to the end of the pH scale: the data do not fix it")
                       : Tr::tr("The fitted pKb ran to the end of the pH scale: the data do not fix it"));
}

} // namespace

TFit FitTitration(const QList<TPoint> &points, const TTitrationSetUp &setUp)
{
    const auto positive = [](double x) { return std::isfinite(x) && x > 0; };
    if (!positive(setUp.FlaskVolume) || !positive(setUp.TitrantConc))
        return Refused(TFitFault::InvalidInput,
                       Tr::tr("The fit needs a volume in the flask and a titrant's concentration above 0"));
    for (const TPoint &point : points)
        if (!(std::isfinite(point.Volume) && point.Volume >= 0 && std::isfinite(point.PH)))
            return Refused(TFitFault::InvalidInput, Tr::tr("Every point needs a volume of 0 ml or more and a pH"));
    const TDerivativeView first = FirstDerivative(points, TTitration{setUp.FlaskVolume, setUp.TitrantConc, 1});
    if (first.Fault == TAnalysisFault::TooFewPoints)
        return Refused(TFitFault::TooFewPoints, first.Message);
    if (first.Fault != TAnalysisFault::None)
        return Refused(TFitFault::NoEquivalence, first.Message);

    const double fall = Fall(points);
    if (setUp.AcidInFlask && fall > 0)
        return Refused(TFitFault::WrongDirection, Tr::tr("The measured pH falls, but the base added to the acid "
                                                         "raises it: check which is in the flask"));
    if (!setUp.AcidInFlask && fall < 0)
        return Refused(TFitFault::WrongDirection, Tr::tr("The measured pH rises, but the acid added to the base "
                                                         "lowers it: check which is in the flask"));

    TProblem problem;
    problem.SetUp = setUp;
    const chemistry::TPartner &flask = FlaskPartner(setUp);
    problem.FitPK = flask.Weak && flask.Valence == 1;
    for (const TPoint &point : points) {
        problem.V.append(point.Volume);
        problem.PH.append(point.PH);
    }
    const int count = problem.FitPK ? 2 : 1;

    // Each jump found paired with each equivalence point of the set-up: a
    // step the data show may be the second of the set-up's, the first hidden.
    TTitrationSetUp unit = setUp;
    unit.FlaskConc = 1;
    const std::vector<double> perMole = chemistry::EquivalenceVolumes(unit);
    const double tablePK = flask.Weak ? flask.System.PKa[0] : 0.0;
    QList<double> starts;
    for (const TEquivalence &jump : first.Equivalences)
        for (const double volume : perMole)
            if (starts.size() < kMaxStartCurves)
                starts.append(jump.Volume / volume);
    TParameters theta;
    TCurve curve;
    bool started = false;
    for (const double c : starts) {
        TCurve trial;
        if (!positive(c) || !Evaluate(problem, {std::log(c), tablePK}, trial))
            continue;
        if (!started || trial.Squares < curve.Squares) {
            theta = {std::log(c), tablePK};
            curve = std::move(trial);
            started = true;
        }
    }
    if (!started)
        return NotDetermined();
    problem.LowLnC = theta.LnC - std::log(kFitConcentrationRange);
    problem.HighLnC = theta.LnC + std::log(kFitConcentrationRange);

    double damping = kFirstDamping;
    double growth = 2;
    int iterations = 0;
    int evaluations = 0;
    TNormal normal;
    for (;;) {
        normal = Normal(problem, theta, curve);
        if (Singular(normal, problem.FitPK))
            return NotDetermined();
        const TParameters undamped = Step(normal, problem.FitPK, 0);
        if (Converged(normal, undamped, curve.Squares))
            break;
        if (iterations == kMaxFitIterations || problem.PressesOut(theta, undamped))
            return Failed(problem, theta);
        for (bool accepted = false; !accepted;) {
            const TParameters step = Step(normal, problem.FitPK, damping);
            const TParameters trial = problem.Clamped({theta.LnC + step.LnC, theta.PK + step.PK});
            if (trial != theta) {
                if (evaluations == kMaxFitEvaluations)
                    return Failed(problem, theta);
                ++evaluations;
                TCurve next;
                if (Evaluate(problem, trial, next) && next.Squares < curve.Squares) {
                    // Less damping where the squares fell as the linear model
                    // foresaw, more where they fell by far less (a step that
                    // overshoots the minimum).
                    const double gain = (curve.Squares - next.Squares) / Predicted(normal, theta, trial);
                    damping = std::max(damping * std::max(1.0 / 3, 1 - std::pow(2 * gain - 1, 3)), kLeastDamping);
                    growth = 2;
                    theta = trial;
                    curve = std::move(next);
                    accepted = true;
                    continue;
                }
            }
            damping *= growth;
            growth *= 2;
            if (damping > kMostDamping)
                return Failed(problem, theta);
        }
        ++iterations;
    }

    TFit fit;
    fit.Iterations = iterations;
    fit.SetUp = problem.At(theta);
    const double n = double(points.size());
    const double variance = curve.Squares / (n - count);
    const double c = std::exp(theta.LnC);
    if (problem.FitPK) {
        const double det = normal.A * normal.D - normal.B * normal.B;
        fit.Concentration = {c, c * std::sqrt(variance * normal.D / det)};
        fit.HasPK = true;
        fit.PKb = !flask.Acid;
        fit.PK = {flask.Acid ? theta.PK : chemistry::kPKw - theta.PK, std::sqrt(variance * normal.A / det)};
    } else {
        fit.Concentration = {c, c * std::sqrt(variance / normal.A)};
    }
    fit.Rms = std::sqrt(curve.Squares / n);
    for (qsizetype i = 0; i < problem.V.size(); ++i)
        fit.Residuals.append({problem.V[i], problem.PH[i] - curve.PH[i]});
    const auto [low, high] = std::minmax_element(problem.V.cbegin(), problem.V.cend());
    for (int k = 0; k <= kFitCurveSteps; ++k) {
        const double v = *low + (*high - *low) * k / kFitCurveSteps;
        fit.Curve.append({v, chemistry::TitrationPH(fit.SetUp, v)});
    }
    return fit;
}

} // namespace measured

// Times the chemistry that runs on every simulation tick and curve point (the
// computation alone) and on every shown result (the computation and its texts).
#include "chemistry/equivalences.h"
#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"

#include <chrono>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

template <class F> double MicrosecondsPerCall(int calls, F &&call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call(i);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / calls;
}

} // namespace

int main()
{
    constexpr double kBudget = 50.0;          // µs for one pH calculation
    constexpr double kWeakBudget = 20.0;      // µs for one with a weak acid, solved exactly
    constexpr double kPolyBudget = 20.0;      // µs for one with a polyprotic acid
    constexpr double kPolyCurveBudget = 50.0; // ms for a curve of 10 000 points with one
    const QString acid = u"H2SO4"_s;
    const QString base = u"Ca(OH)2"_s;
    volatile double sink = 0;

    const double compute = MicrosecondsPerCall(1000000, [&](int i) {
        const TNeutralisation r = ComputeNeutralisation(acid, base, 25.0, 0.1 * (i % 500), 0.1, 0.1);
        sink = sink + r.PH;
    });
    const double report = MicrosecondsPerCall(100000, [&](int i) {
        const TNeutralisation r = ComputeNeutralisation(acid, base, 25.0, 0.1 * (i % 500), 0.1, 0.1);
        sink = sink + static_cast<double>(ReportNeutralisation(r, u'.').Details.size());
    });
    // Acetic acid by sodium hydroxide from the start to past the equivalence.
    const QString weakAcid = u"CH3COOH"_s;
    const QString strongBase = u"NaOH"_s;
    const double weak = MicrosecondsPerCall(200000, [&](int i) {
        const TNeutralisation r = ComputeNeutralisation(weakAcid, strongBase, 25.0, 0.1 * (i % 500), 0.1, 0.1);
        sink = sink + r.PH;
    });
    // Phosphoric acid by sodium hydroxide past its third equivalence, the
    // partners looked up from their formulas each time.
    const QString polyAcid = u"H3PO4"_s;
    const double poly = MicrosecondsPerCall(200000, [&](int i) {
        sink = sink + TitrationPH(TitrationSetUp(u"ab"_s, polyAcid, strongBase, 25.0, 0.1, 0.1), 0.1 * (i % 900));
    });
    // The same as the pH command, a simulation tick and a curve point compute it.
    const double polyNeutralise = MicrosecondsPerCall(200000, [&](int i) {
        const TNeutralisation r = ComputeNeutralisation(polyAcid, strongBase, 25.0, 0.1 * (i % 900), 0.1, 0.1);
        sink = sink + r.PH;
    });
    // 10 ml of 1 M H3PO4 by 0.00375 M NaOH: the last equivalence at 8000 ml,
    // the curve in 1 ml steps to 1.25 times that, 10 001 points, and its marks.
    const TTitrationSetUp curveSetUp = TitrationSetUp(u"ab"_s, polyAcid, strongBase, 10.0, 1.0, 0.00375);
    std::vector<double> points;
    const auto curve = [&](int) {
        const double end = kPolyproticCurveSpan * EquivalenceVolumes(curveSetUp).back();
        points.clear();
        for (double v = 0; v <= end; v += 1.0)
            points.push_back(TitrationPH(curveSetUp, v));
        sink = sink + static_cast<double>(TitrationMarks(curveSetUp).Equivalence.size());
    };
    const double polyCurve = MicrosecondsPerCall(20, curve) / 1000.0;
    const double format = MicrosecondsPerCall(
        1000000, [&](int i) { sink = sink + static_cast<double>(FormatReal(0.0000123 * i, -1, u'.').size()); });

    std::printf("ComputeNeutralisation:            %8.3f us\n", compute);
    std::printf("ComputeNeutralisation + report:   %8.3f us\n", report);
    std::printf("FormatReal (5 decimals):          %8.3f us\n", format);
    std::printf("weak acid, exact equilibrium:     %8.3f us\n", weak);
    std::printf("polyprotic acid, charge balance:  %8.3f us\n", poly);
    std::printf("polyprotic, ComputeNeutralisation: %7.3f us\n", polyNeutralise);
    std::printf("polyprotic curve, %zu points:  %8.3f ms\n", points.size(), polyCurve);
    const bool ok = compute < kBudget && report < kBudget;
    std::printf("%s: budget %.0f us per pH calculation\n", ok ? "OK" : "OVER", kBudget);
    const bool weakOk = weak < kWeakBudget;
    std::printf("%s: budget %.0f us per pH calculation with a weak acid\n", weakOk ? "OK" : "OVER", kWeakBudget);
    const bool polyOk = poly < kPolyBudget && polyNeutralise < kPolyBudget;
    std::printf("%s: budget %.0f us per pH calculation with a polyprotic acid\n", polyOk ? "OK" : "OVER", kPolyBudget);
    const bool polyCurveOk = polyCurve < kPolyCurveBudget && points.size() == 10001;
    std::printf("%s: budget %.0f ms per polyprotic curve of 10 000 points\n", polyCurveOk ? "OK" : "OVER",
                kPolyCurveBudget);
    return ok && weakOk && polyOk && polyCurveOk ? 0 : 1;
}

// Times the chemistry that runs on every simulation tick and curve point (the
// computation alone) and on every shown result (the computation and its texts).
#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"

#include <chrono>
#include <cstdio>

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
    constexpr double kBudget = 50.0;     // µs for one pH calculation
    constexpr double kWeakBudget = 20.0; // µs for one with a weak acid, solved exactly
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
    const double format = MicrosecondsPerCall(
        1000000, [&](int i) { sink = sink + static_cast<double>(FormatReal(0.0000123 * i, -1, u'.').size()); });

    std::printf("ComputeNeutralisation:            %8.3f us\n", compute);
    std::printf("ComputeNeutralisation + report:   %8.3f us\n", report);
    std::printf("FormatReal (5 decimals):          %8.3f us\n", format);
    std::printf("weak acid, exact equilibrium:     %8.3f us\n", weak);
    const bool ok = compute < kBudget && report < kBudget;
    std::printf("%s: budget %.0f us per pH calculation\n", ok ? "OK" : "OVER", kBudget);
    const bool weakOk = weak < kWeakBudget;
    std::printf("%s: budget %.0f us per pH calculation with a weak acid\n", weakOk ? "OK" : "OVER", kWeakBudget);
    return ok && weakOk ? 0 : 1;
}

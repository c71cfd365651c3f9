// Times what a student waits for with measured data: importing a data
// logger's 10 000 rows, a derivative view of them, and a fit of 200 points.
#include "chemistry/equilibrium.h"
#include "chemistry/equivalences.h"
#include "measured/analysis.h"
#include "measured/fit.h"
#include "measured/reader.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

using namespace measured;

namespace {

template <class F> double MillisecondsPerCall(int calls, F &&call)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        call();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / calls;
}

// 10 000 rows of acetic acid by NaOH, every 5 µl, with a time and a
// temperature column as a logger writes them.
QByteArray LoggerRows()
{
    QByteArray text = "Titration\nTime (s);Volume (mL);pH;Temperature (°C)\n";
    for (int i = 0; i < kMaxRows; ++i) {
        const double v = 0.005 * i;
        chemistry::TEquilibrium m;
        m.WeakAcid = 0.1 * 25 / (25 + v);
        m.Ka = std::pow(10.0, -4.76);
        m.StrongOH = 0.1 * v / (25 + v);
        const double pH = -std::log10(chemistry::SolveConcH(m));
        text += QByteArray::number(i) + ';' + QByteArray::number(v, 'f', 3) + ';' + QByteArray::number(pH, 'f', 2) +
                ";21.4\n";
    }
    return text;
}

// 200 points of 25 ml of acid by 0.1 M NaOH over twice its equivalence
// volume, with a pH meter's noise (0.02) and its two decimals.
QList<TPoint> MeasuredPoints(const chemistry::TTitrationSetUp &truth)
{
    std::mt19937 random(20261237);
    std::uniform_real_distribution<double> noise(-0.02, 0.02);
    const double last = 2 * chemistry::EquivalenceVolumes(truth).front();
    QList<TPoint> points;
    for (int i = 0; i < 200; ++i) {
        const double v = last * i / 199;
        points.append({v, std::round((chemistry::TitrationPH(truth, v) + noise(random)) * 100) / 100, i + 2});
    }
    return points;
}

} // namespace

int main()
{
    constexpr double kImportBudget = 50; // ms for 10 000 rows
    constexpr double kViewBudget = 5;    // ms for one derivative view
    constexpr double kFitBudget = 100;   // ms for a fit of 200 points
    const chemistry::RegionalFormat format{u'.', u',', false};
    const QByteArray text = LoggerRows();
    volatile qsizetype sink = 0;

    TRead read;
    const double import = MillisecondsPerCall(20, [&] {
        read = ParseMeasured(text, QStringLiteral("logger.csv"), format);
        sink = sink + read.Runs.size();
    });
    if (read.Fault != TFault::None || read.Runs.front().Points.size() != kMaxRows) {
        std::fprintf(stderr, "the rows were not read: %s\n", qPrintable(read.Message));
        return 1;
    }
    const QList<TPoint> &points = read.Runs.front().Points;
    const TTitration titration{25, 0.1, 1};
    const double first =
        MillisecondsPerCall(50, [&] { sink = sink + FirstDerivative(points, titration).Points.size(); });
    const double second =
        MillisecondsPerCall(50, [&] { sink = sink + SecondDerivative(points, titration).Points.size(); });
    const double gran =
        MillisecondsPerCall(50, [&] { sink = sink + GranPlot(points, TGranKind::WeakAcid, titration).Points.size(); });

    // A weak acid's concentration and pKa; a polyprotic acid's concentration.
    double fit = 0;
    for (const char16_t *acid : {u"CH3COOH", u"H3PO4"}) {
        const chemistry::TTitrationSetUp truth = chemistry::TitrationSetUp(
            QStringLiteral("ab"), QString::fromUtf16(acid), QStringLiteral("NaOH"), 25, 0.1, 0.1);
        const QList<TPoint> measured = MeasuredPoints(truth);
        TFit result;
        fit = std::max(fit, MillisecondsPerCall(10, [&] { result = FitTitration(measured, truth); }));
        if (result.Fault != TFitFault::None) {
            std::fprintf(stderr, "the fit failed: %s\n", qPrintable(result.Message));
            return 1;
        }
    }

    std::printf("import of 10 000 rows:            %8.3f ms\n", import);
    std::printf("first derivative, 10 000 points:  %8.3f ms\n", first);
    std::printf("second derivative:                %8.3f ms\n", second);
    std::printf("Gran plot:                        %8.3f ms\n", gran);
    std::printf("fit of 200 points:                %8.3f ms\n", fit);
    const bool importOk = import <= kImportBudget;
    const double view = std::max({first, second, gran});
    const bool viewOk = view <= kViewBudget;
    std::printf("%s: budget %.0f ms to import 10 000 rows\n", importOk ? "OK" : "OVER", kImportBudget);
    std::printf("%s: budget %.0f ms for a derivative view\n", viewOk ? "OK" : "OVER", kViewBudget);
    const bool fitOk = fit <= kFitBudget;
    std::printf("%s: budget %.0f ms for a fit of 200 points\n", fitOk ? "OK" : "OVER", kFitBudget);
    return importOk && viewOk && fitOk ? 0 : 1;
}

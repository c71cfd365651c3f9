// Times what a student waits for with measured data: importing a data
// logger's 10 000 rows, and a derivative view of them.
#include "chemistry/equilibrium.h"
#include "measured/analysis.h"
#include "measured/reader.h"

#include <chrono>
#include <cmath>
#include <cstdio>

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

} // namespace

int main()
{
    constexpr double kImportBudget = 50; // ms for 10 000 rows
    constexpr double kViewBudget = 5;    // ms for one derivative view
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

    std::printf("import of 10 000 rows:            %8.3f ms\n", import);
    std::printf("first derivative, 10 000 points:  %8.3f ms\n", first);
    std::printf("second derivative:                %8.3f ms\n", second);
    std::printf("Gran plot:                        %8.3f ms\n", gran);
    const bool importOk = import <= kImportBudget;
    const double view = std::max({first, second, gran});
    const bool viewOk = view <= kViewBudget;
    std::printf("%s: budget %.0f ms to import 10 000 rows\n", importOk ? "OK" : "OVER", kImportBudget);
    std::printf("%s: budget %.0f ms for a derivative view\n", viewOk ? "OK" : "OVER", kViewBudget);
    return importOk && viewOk ? 0 : 1;
}

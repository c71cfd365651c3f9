// Times the curve computation and plot, as one click of the Curve button runs them.
#include "curve/canvas.h"
#include "curve/curvecalc.h"
#include "curve/plot.h"

#include <QGuiApplication>
#include <QImage>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace curve;

namespace {

struct TCase
{
    const char *name;
    const char16_t *acid;
    double volAcid;
    double concAcid;
    double concBase;
    int repetitions;
    double budget; // ms
    double target; // ms
};

// Mean wall time of one compute-and-plot, in ms.
double Measure(const TCase &c, std::size_t &points)
{
    TCanvas canvas;
    QImage blank(620, 397, QImage::Format_RGB32);
    blank.fill(Qt::white);
    canvas.SetImage(blank);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < c.repetitions; ++i) {
        const TCurveResult curve =
            ComputeTitrationCurve(u"ab"_s, QString::fromUtf16(c.acid), u"NaOH"_s, c.volAcid, 0, c.concAcid, c.concBase);
        PlotTitrationCurve(canvas, curve.Points, 40, 560, 40, 357, u"NaOH [ml]"_s);
        points = curve.Points.size();
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / c.repetitions;
}

} // namespace

int main(int argc, char **argv)
{
    // Text output needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // 10 ml of 1 M acid by 0.0015 M base: the equivalence lies at 6667 ml and
    // the curve runs on to about 10 000 points; with acetic acid to 1.5 times
    // that, 10 001 points, each solved exactly.
    const TCase cases[] = {
        {"curve 25 ml 0.1 M HCl by 0.1 M NaOH (40 points)", u"HCl", 25, 0.1, 0.1, 2000, 1.0, 0.5},
        {"curve 10 ml 1 M HCl by 0.0015 M NaOH (10 000 points)", u"HCl", 10, 1, 0.0015, 20, 50.0, 20.0},
        {"curve 25 ml 0.1 M HCl by 0.0000001 M NaOH (no crossing)", u"HCl", 25, 0.1, 0.0000001, 5, 500.0, 100.0},
        {"curve 25 ml 0.1 M CH3COOH by 0.1 M NaOH (39 points)", u"CH3COOH", 25, 0.1, 0.1, 2000, 1.0, 0.5},
        {"curve 10 ml 1 M CH3COOH by 0.0015 M NaOH (10 001 points)", u"CH3COOH", 10, 1, 0.0015, 20, 50.0, 20.0},
    };
    for (const TCase &c : cases) {
        std::size_t points = 0;
        const double ms = Measure(c, points);
        std::printf("%s: %.3f ms (budget %g ms, target %g ms; %zu points)\n", c.name, ms, c.budget, c.target, points);
    }
    return 0;
}

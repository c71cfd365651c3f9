// Times the simulation's timer step, which must stay well inside its 100 ms
// period: one neutralisation, one flask level over 301 rows, one segment;
// at scale 1 and through the scaled view, where the repaint goes through the
// scene.

#include "app/editfield.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "benchsupport.h"
#include "common/texts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTicks = 7000;
constexpr double kTargetMs = 0.2;
constexpr double kRequiredMs = 1.0;
// Through the scaled view, reduced and enlarged.
constexpr double kScaledBudgetMs = 0.5;

struct TTicks
{
    double stepMs = 0;
    double totalMs = 0;
};

// 10 ml in the 750 ml flask with an equivalence point between whole
// millilitres: the run goes on for 7400 ticks, the flask filling all the way.
// Nothing when the run did not go as planned.
std::optional<TTicks> TimeTicks(double scale)
{
    TQuietPlatform platform;
    TfTitration w;
    w.Scaler().SetScale(scale);
    w.show();
    QApplication::processEvents();
    if (w.Scaler().Scale() != scale) {
        std::fprintf(stderr, "the window is at scale %g, not %g\n", w.Scaler().Scale(), scale);
        return std::nullopt;
    }

    w.mOptionsFlask750->trigger();
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUVol->trigger();
    w.edVol1->setText(u"10"_s);
    w.edVol2->setText(u"700.5"_s);
    w.edConc2->setText(u"0.1"_s);
    w.btAction->click();
    // The ticks are driven here; the real timer must not add its own.
    w.tiTitration->stop();
    if (w.btAction->text() != texts::kPause) {
        std::fprintf(stderr, "the simulation did not start\n");
        return std::nullopt;
    }

    QElapsedTimer clock;
    qint64 stepNs = 0;
    qint64 totalNs = 0;
    int ticks = 0;
    for (; ticks < kTicks && w.btAction->text() == texts::kPause; ++ticks) {
        clock.start();
        w.tiTitrationTimer();
        stepNs += clock.nsecsElapsed();
        QApplication::processEvents();
        totalNs += clock.nsecsElapsed();
    }
    if (ticks < kTicks || platform.boxes != 0) {
        std::fprintf(stderr, "the run at scale %g ended after %d ticks\n", scale, ticks);
        return std::nullopt;
    }
    return TTicks{static_cast<double>(stepNs) / ticks / 1e6, static_cast<double>(totalNs) / ticks / 1e6};
}

} // namespace

int main(int argc, char **argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);

    TBenchDataDir dir;
    if (!dir.ready())
        return 2;

    bool met = true;
    std::printf("simulation tick, mean of %d ticks:\n", kTicks);
    for (const double scale : {1.0, 0.8, 2.0}) {
        const std::optional<TTicks> ticks = TimeTicks(scale);
        if (!ticks)
            return 2;
        const double budget = scale == 1.0 ? kRequiredMs : kScaledBudgetMs;
        std::printf("  scale %.1f: step alone %.4f ms, step with repaint %.4f ms", scale, ticks->stepMs,
                    ticks->totalMs);
        if (scale == 1.0)
            std::printf("   (target < %.1f ms, required < %.1f ms)\n", kTargetMs, kRequiredMs);
        else
            std::printf("   (budget < %.1f ms)\n", kScaledBudgetMs);
        met = met && ticks->totalMs < budget;
    }
    return met ? 0 : 1;
}

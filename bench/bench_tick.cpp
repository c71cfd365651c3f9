// Times the simulation's timer step, which must stay well inside its 100 ms
// period: one neutralisation, one flask level over 301 rows, one segment.

#include "app/editfield.h"
#include "app/tftitration.h"
#include "benchsupport.h"
#include "common/texts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTicks = 7000;
constexpr double kTargetMs = 0.2;
constexpr double kRequiredMs = 1.0;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TBenchDataDir dir;
    if (!dir.ok()) {
        std::fprintf(stderr, "cannot prepare the data files from %s\n", ACIDORA_DATA_DIR);
        return 2;
    }
    TQuietPlatform platform;

    TfTitration w;
    w.show();
    QApplication::processEvents();

    // 10 ml in the 750 ml flask with an equivalence point between whole
    // millilitres: the run goes on for 7400 ticks, the flask filling all the way.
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
        return 2;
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
        std::fprintf(stderr, "the run ended after %d ticks\n", ticks);
        return 2;
    }

    const double stepMs = static_cast<double>(stepNs) / ticks / 1e6;
    const double totalMs = static_cast<double>(totalNs) / ticks / 1e6;
    std::printf("simulation tick, mean of %d ticks:\n", ticks);
    std::printf("  step alone        %.4f ms\n", stepMs);
    std::printf("  step with repaint %.4f ms   (target < %.1f ms, required < %.1f ms)\n", totalMs, kTargetMs,
                kRequiredMs);
    return totalMs < kRequiredMs ? 0 : 1;
}

// Times one repaint of the whole window after a resize step, as when a user
// drags the window's corner: the view rescales and everything is drawn anew,
// with a curve and a running simulation on it.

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

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBudgetMs = 16.0;
constexpr int kSteps = 60;
constexpr int kStep = 7;

} // namespace

int main(int argc, char **argv)
{
    DefaultToOffscreen();
    QApplication app(argc, argv);
    TBenchDataDir dir;
    if (!dir.ready())
        return 2;
    TQuietPlatform platform;
    TfTitration w;
    w.Scaler().SetScale(0.8);
    w.show();
    QApplication::processEvents();

    // A live curve half drawn, so that the curve is drawn anew at each scale.
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUVol->trigger();
    w.edVol1->setText(u"20"_s);
    w.edVol2->setText(u"15.5"_s);
    w.edConc2->setText(u"0.1"_s);
    w.btAction->click();
    w.tiTitration->stop();
    for (int tick = 0; tick < 1500 && w.btAction->text() == texts::kPause; ++tick)
        w.tiTitrationTimer();
    QApplication::processEvents();

    // Wider and taller by a step each time, from 0.8 to about 1.4, what a
    // 1920 x 1080 screen holds.
    std::vector<double> times;
    QSize size = w.size();
    for (int step = 0; step < kSteps; ++step) {
        size += QSize(kStep * 1700 / 735, kStep);
        QElapsedTimer clock;
        clock.start();
        w.resize(size);
        w.repaint();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        QApplication::processEvents();
    }
    if (platform.boxes != 0) {
        std::fprintf(stderr, "a message box came up\n");
        return 2;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double worst = times.back();
    std::printf("repaint after a resize step, %d steps up to scale %.2f:\n", kSteps, w.Scaler().Scale());
    std::printf("  median %.2f ms, slowest %.2f ms   (budget < %.0f ms)\n", median, worst, kBudgetMs);
    // A drag is as smooth as its slowest step.
    return worst < kBudgetMs ? 0 : 1;
}

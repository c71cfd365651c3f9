// Start-up to the first painted window, and the peak memory of a session
// (start-up, a curve and a whole simulation). Each figure is taken in a fresh
// child process, so it includes starting the process and loading Qt.

#include "app/editfield.h"
#include "app/tftitration.h"
#include "benchsupport.h"
#include "common/texts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRuns = 11;
constexpr double kStartUpBudgetMs = 100.0;
constexpr double kMemoryBudgetMiB = 45.0;

// Quits once the window has been painted for the first time.
class TFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Let the rest of this paint cycle finish first, then tell the
            // parent at once: closing down is not part of starting up.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int ChildStartUp(int argc, char **argv)
{
    QApplication app(argc, argv);
    TBenchDataDir dir;
    TQuietPlatform platform;
    TfTitration w;
    TFirstPaint watcher;
    w.installEventFilter(&watcher);
    w.show();
    return app.exec();
}

void RunSimulation(TfTitration &w)
{
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUVol->trigger();
    w.mOptionsFlask750->trigger();
    w.edVol1->setText(u"10"_s);
    w.edVol2->setText(u"700.5"_s);
    w.edConc2->setText(u"0.1"_s);
    w.btAction->click();
    w.tiTitration->stop();
    while (w.btAction->text() == texts::kPause) {
        w.tiTitrationTimer();
        QApplication::processEvents();
    }
}

int ChildMemory(int argc, char **argv)
{
    QApplication app(argc, argv);
    TBenchDataDir dir;
    TQuietPlatform platform;
    TfTitration w;
    w.show();
    QApplication::processEvents();
    w.mCalculationCurve->trigger();
    w.edVol1->setText(u"25"_s);
    w.edConc1->setText(u"0.1"_s);
    w.edConc2->setText(u"0.1"_s);
    w.btAction->click();
    QApplication::processEvents();
    RunSimulation(w);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--start-up") == 0)
        return ChildStartUp(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--memory") == 0)
        return ChildMemory(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(self, {u"--start-up"_s});
        while (!child.canReadLine() && child.waitForReadyRead(30000)) {
        }
        const double painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (!child.canReadLine() || !child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "start-up run failed: %s\n", child.readAllStandardError().constData());
            return 2;
        }
        times.push_back(painted);
    }
    std::sort(times.begin(), times.end());
    const double startUp = times[times.size() / 2];

    QProcess child;
    child.start(self, {u"--memory"_s});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "memory run failed: %s\n", child.readAllStandardError().constData());
        return 2;
    }
    const double peakMiB = child.readAllStandardOutput().trimmed().toDouble() / 1024.0;

    std::printf("start-up to first paint, median of %d: %.1f ms (budget %.0f ms; the platform: %s)\n", kRuns, startUp,
                kStartUpBudgetMs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("peak memory, start-up + curve + full simulation: %.1f MiB (budget %.0f MiB)\n", peakMiB,
                kMemoryBudgetMiB);
    return startUp < kStartUpBudgetMs && peakMiB < kMemoryBudgetMiB ? 0 : 1;
}

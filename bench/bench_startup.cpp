// Start-up to the first painted window, and the peak memory of a session
// (start-up, a curve and a whole simulation). Each figure is taken in a fresh
// child process, so it includes starting the process and loading Qt. The
// start-up is also given as a ratio to a bare Qt window started in the same
// run, at scale 1 and at a scale that fits a small screen: the machine's
// speed and load then cancel out.

#include "app/editfield.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "benchsupport.h"
#include "common/texts.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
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
constexpr double kRatioBudget = 1.25;
// A scale that fits the window into 1366 x 768.
const QString kFittedScale = u"0.8"_s;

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

// "--start-up [F]": the program's window, at scale F if given, as main() does.
int ChildStartUp(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Starting up only reads the data files: no copy of them, which the
    // program itself would not make.
    if (!QDir::setCurrent(QStringLiteral(ACIDORA_DATA_DIR)))
        return 2;
    TQuietPlatform platform;
    TfTitration w;
    if (argc > 2)
        w.Scaler().SetScale(QString::fromLatin1(argv[2]).toDouble());
    TFirstPaint watcher;
    w.installEventFilter(&watcher);
    w.show();
    return app.exec();
}

// What any Qt program of this kind costs: a main window with a menu bar, 20
// line edits and one picture.
int ChildBare(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    for (const char *title : {"File", "Calculation", "Options", "Help"})
        w.menuBar()->addMenu(QString::fromLatin1(title))->addAction(u"Item"_s);
    auto *client = new QWidget(&w);
    for (int field = 0; field < 20; ++field)
        (new QLineEdit(client))->setGeometry(10 + 100 * (field % 10), 10 + 40 * (field / 10), 86, 31);
    auto *picture = new QLabel(client);
    picture->setPixmap(QPixmap(QStringLiteral(ACIDORA_DATA_DIR "/titration.jpg")));
    picture->move(10, 100);
    w.setCentralWidget(client);
    w.resize(1700, 760);
    TFirstPaint watcher;
    w.installEventFilter(&watcher);
    w.show();
    return app.exec();
}

// Milliseconds from starting a child until it says it has painted.
double TimeToPaint(const QString &self, const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, arguments);
    while (!child.canReadLine() && child.waitForReadyRead(30000)) {
    }
    const double painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!child.canReadLine() || !child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "start-up run %s failed: %s\n", qPrintable(arguments.join(u' ')),
                     child.readAllStandardError().constData());
        return -1.0;
    }
    return painted;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    if (argc > 1 && qstrcmp(argv[1], "--bare") == 0)
        return ChildBare(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--memory") == 0)
        return ChildMemory(argc, argv);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    // Taken in turns, so that a slower moment of the machine hits all three alike.
    const std::vector<QStringList> kinds = {{u"--bare"_s}, {u"--start-up"_s}, {u"--start-up"_s, kFittedScale}};
    std::vector<std::vector<double>> times(kinds.size());
    for (int run = 0; run < kRuns; ++run)
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            const double painted = TimeToPaint(self, kinds[kind]);
            if (painted < 0.0)
                return 2;
            times[kind].push_back(painted);
        }
    const double bare = Median(times[0]);
    const double startUp = Median(times[1]);
    const double fitted = Median(times[2]);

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
    std::printf("  a bare Qt window (menu bar, 20 line edits, a picture): %.1f ms\n", bare);
    std::printf("  ratio to the bare window at scale 1:   %.2f (budget %.2f)\n", startUp / bare, kRatioBudget);
    std::printf("  ratio to the bare window at scale %s: %.2f (budget %.2f)\n", qPrintable(kFittedScale), fitted / bare,
                kRatioBudget);
    std::printf("peak memory, start-up + curve + full simulation: %.1f MiB (budget %.0f MiB)\n", peakMiB,
                kMemoryBudgetMiB);
    return startUp < kStartUpBudgetMs && startUp / bare <= kRatioBudget && fitted / bare <= kRatioBudget &&
                   peakMiB < kMemoryBudgetMiB
               ? 0
               : 1;
}

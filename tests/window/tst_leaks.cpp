/*
 * Drives the main window through a computed curve and then a simulation ticked by hand until the
 * flask is full, twice over, building and destroying the window inside each round. The recording
 * platform and the data directory are made once and outlive both windows.
 */
#include "app/editfield.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "testsupport.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace chemistry;

// Run under LeakSanitizer (the sanitizer build turns leak detection on for
// this test): a start-up, a curve and a full simulation must free what they take.
class TestLeaks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startUpCurveAndSimulation();
};

void TestLeaks::startUpCurveAndSimulation()
{
    SetRegional({u'.', u','});
    TRecordingPlatform platform;
    TDataDir dir;
    // The second round starts a fresh window in a process that has already run and destroyed one.
    for (int round = 0; round < 2; ++round) {
        TfTitration w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatienceMs));
        w.mCalculationCurve->trigger();
        w.edVol1->setText(u"25"_s);
        w.edConc1->setText(u"0.1"_s);
        w.edConc2->setText(u"0.1"_s);
        w.btAction->click();
        QCOMPARE(w.Plot().Curve().size(), std::size_t(40));

        w.mCalculationSimul->trigger();
        w.mOptionsSimulationUConc->trigger();
        w.mOptionsFlask750->trigger();
        w.edVol1->setText(u"25"_s);
        w.edConc1->setText(u"0.1"_s);
        w.edConc2->setText(u"0.001"_s);
        w.btAction->click();
        QVERIFY(w.tiTitration->isActive());
        int ticks = 0;
        // The ticks are called directly instead of waited for. The bound of 10000 ends a run that
        // never stops, and the check below then fails.
        while (w.tiTitration->isActive() && ticks < 10000) {
            w.tiTitrationTimer();
            ++ticks;
        }
        QVERIFY(!w.tiTitration->isActive());
        QCOMPARE(platform.boxes.last().text, u"Flask full - Simulation terminated!"_s);
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(TestLeaks)
#include "tst_leaks.moc"

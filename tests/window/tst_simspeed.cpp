// The speed of the simulation: only the time between ticks changes; every
// tick does what it does at the designed speed, so a run gives the same
// points, fields and stop at every speed.

#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "simulation/speed.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What a run showed, tick by tick, and how it ended.
struct TRunRecord
{
    int ticks = 0;
    QList<QStringList> fields;
    curve::TTitrationValues points;
    QImage plot;
    QStringList boxes;
    QString button;
    QString conc1;
};

struct TSpeed : TWindowTest
{
    QStringList shownFields() const
    {
        QStringList shown;
        for (const TfTitration::TLabelledField &each : w->ResultFields())
            shown << each.Field->text();
        shown << w->edConc1->text() << QString::number(w->rFlaskContent, 'g', 17);
        return shown;
    }
    // A run of 25 ml of HCl by 0.1 M NaOH, the hidden concentration drawn from a fixed seed, to its end.
    TRunRecord run(const QString &flaskItem)
    {
        w->mCalculationSimul->trigger();
        w->findChild<QAction *>(flaskItem)->trigger();
        type(w->edVol1, u"25"_s);
        type(w->edConc2, u"0.1"_s);
        w->rng.seed(7);
        press();
        TRunRecord record;
        while (w->tiTitration->isActive() && record.ticks < 5000) {
            w->tiTitrationTimer();
            ++record.ticks;
            record.fields << shownFields();
        }
        record.points = w->Plot().Plotted().Points;
        record.plot = w->imCurve->Canvas().Image().copy();
        for (const TRecordingPlatform::TBox &box : platform.boxes)
            record.boxes << box.text;
        record.button = w->btAction->text();
        record.conc1 = w->edConc1->text();
        return record;
    }
};

} // namespace

class TestSimSpeed : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sameRunAtEverySpeed_data();
    void sameRunAtEverySpeed();
    void intervalFollowsTheSpeed_data();
    void intervalFollowsTheSpeed();
};

void TestSimSpeed::sameRunAtEverySpeed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("flask");
    for (const char *item : {"mOptionsSimulationSpeed1", "mOptionsSimulationSpeed2", "mOptionsSimulationSpeed5",
                             "mOptionsSimulationSpeed10"}) {
        QTest::addRow("%s, to the equivalence point", item) << QString::fromLatin1(item) << u"mOptionsFlask750"_s;
        QTest::addRow("%s, to a full flask", item) << QString::fromLatin1(item) << u"mOptionsFlask100"_s;
    }
}

void TestSimSpeed::sameRunAtEverySpeed()
{
    QFETCH(QString, item);
    QFETCH(QString, flask);
    TSpeed designed;
    QVERIFY(designed.open());
    QCOMPARE(designed.w->SimulationSpeed(), 1);
    const TRunRecord normal = designed.run(flask);
    QVERIFY(normal.ticks > 10 && normal.ticks < 5000);

    TSpeed fast;
    QVERIFY(fast.open());
    fast.w->findChild<QAction *>(item)->trigger();
    const TRunRecord record = fast.run(flask);
    QCOMPARE(record.ticks, normal.ticks);
    QVERIFY(SamePoints(record.points, normal.points));
    QCOMPARE(record.fields, normal.fields);
    QCOMPARE(record.boxes, normal.boxes);
    QCOMPARE(record.button, normal.button);
    QCOMPARE(record.conc1, normal.conc1);
    QCOMPARE(record.plot, normal.plot);
}

void TestSimSpeed::intervalFollowsTheSpeed_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("interval");
    QTest::newRow("Normal") << 1 << 100;
    QTest::newRow("×2") << 2 << 50;
    QTest::newRow("×5") << 5 << 20;
    QTest::newRow("×10") << 10 << 10;
}

void TestSimSpeed::intervalFollowsTheSpeed()
{
    QFETCH(int, factor);
    QFETCH(int, interval);
    TSpeed f;
    QVERIFY(f.open());
    TfTitration &w = *f.w;
    const QList<QAction *> items{w.mOptionsSimulationSpeed1, w.mOptionsSimulationSpeed2, w.mOptionsSimulationSpeed5,
                                 w.mOptionsSimulationSpeed10};
    // Normal is marked at start, at the designed interval.
    QVERIFY(w.mOptionsSimulationSpeed1->isChecked());
    QCOMPARE(w.tiTitration->interval(), 100);
    QAction *chosen = w.findChild<QAction *>(u"mOptionsSimulationSpeed%1"_s.arg(factor));
    QVERIFY(chosen);
    chosen->trigger();
    // Chosen again, it keeps its mark.
    chosen->trigger();
    for (QAction *each : items)
        QCOMPARE(each->isChecked(), each == chosen);
    QCOMPARE(w.SimulationSpeed(), factor);
    QCOMPARE(w.tiTitration->interval(), interval);

    // A run starts, pauses and resumes at it.
    w.mCalculationSimul->trigger();
    f.type(w.edVol1, u"25"_s);
    f.type(w.edConc2, u"0.1"_s);
    f.press();
    QVERIFY(w.tiTitration->isActive());
    QCOMPARE(w.tiTitration->interval(), interval);
    f.press();
    QVERIFY(!w.tiTitration->isActive());
    f.press();
    QVERIFY(w.tiTitration->isActive());
    QCOMPARE(w.tiTitration->interval(), interval);
    // Changed while it runs, the next tick comes at the new speed.
    w.mOptionsSimulationSpeed1->trigger();
    QVERIFY(w.tiTitration->isActive());
    QCOMPARE(w.tiTitration->interval(), 100);
    QVERIFY(w.mOptionsSimulationSpeed1->isChecked() && !(factor != 1 && chosen->isChecked()));
    // A factor that is no speed changes nothing.
    QVERIFY(!w.SetSimulationSpeed(3));
    QCOMPARE(w.SimulationSpeed(), 1);
    QCOMPARE(w.tiTitration->interval(), 100);
    w.tiTitration->stop();
}

QTEST_MAIN(TestSimSpeed)
#include "tst_simspeed.moc"

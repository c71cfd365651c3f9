#include "app/editfield.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

constexpr int kSequences = 100;
constexpr int kActionsPerSequence = 200;
// A run is driven by direct ticks; this many at most per "let it run" action.
constexpr int kTicksPerAction = 400;

const QStringList kTexts = {u""_s,    u"25"_s,  u"0.1"_s,  u"10"_s,    u"100"_s,   u"0"_s,      u"-0"_s,
                            u"-5"_s,  u"2"_s,   u"0.05"_s, u"1e-3"_s,  u"1e308"_s, u"1e-300"_s, u"abc"_s,
                            u"?"_s,   u"   "_s, u"12,5"_s, u" 25 "_s,  u"1e15"_s,  u"1e16"_s,   u"750"_s,
                            u"0.5"_s, u"20"_s,  u"1e-7"_s, u"99999"_s, u"nan"_s,   u"inf"_s,    u"3.3"_s};
const QStringList kCaptions = {u"pH"_s, u"Curve"_s, u"Start"_s, u"Pause"_s, u"Resume"_s};

int Marked(const QList<QAction *> &group)
{
    int marked = 0;
    for (const QAction *item : group)
        marked += item->isChecked() ? 1 : 0;
    return marked;
}

} // namespace

// Random sequences of user actions on one window: whatever the order, nothing
// crashes, no field shows a non-number, the option marks stay one per group
// and the button shows one of its captions.
class TestRandomized : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SetRegional({u'.', u','}); }
    void randomActions();
};

void TestRandomized::randomActions()
{
    TRecordingPlatform platform;
    TDataDir dir;
    TfTitration w;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QList<QAction *> menuItems = {w.mCalculationPH,
                                        w.mCalculationCurve,
                                        w.mCalculationSimul,
                                        w.mOptionsTitrationAB,
                                        w.mOptionsTitrationBA,
                                        w.mOptionsSimulationUConc,
                                        w.mOptionsSimulationUVol,
                                        w.mOptionsSimulationRandom,
                                        w.mOptionsFlask100,
                                        w.mOptionsFlask250,
                                        w.mOptionsFlask500,
                                        w.mOptionsFlask750,
                                        w.mOptionsMMol,
                                        w.mHelpAbout,
                                        w.mHelpHelp};
    const QList<TEdit *> inputs = {w.edVol1, w.edConc1, w.edVol2, w.edConc2};
    const QList<TEdit *> allFields = w.findChildren<TEdit *>();

    for (int sequence = 0; sequence < kSequences; ++sequence) {
        const unsigned seed = 1000u + static_cast<unsigned>(sequence);
        std::mt19937 random(seed);
        w.rng.seed(seed);
        auto pick = [&random](qsizetype count) {
            return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
        };
        for (int step = 0; step < kActionsPerSequence; ++step) {
            const int action = static_cast<int>(pick(6));
            switch (action) {
            case 0:
                menuItems[pick(menuItems.size())]->trigger();
                break;
            case 1: {
                TEdit *field = inputs[pick(inputs.size())];
                field->setFocus(Qt::MouseFocusReason);
                field->selectAll();
                QTest::keyClicks(field, kTexts[pick(kTexts.size())]);
                QTest::keyClick(field, pick(2) ? Qt::Key_Tab : Qt::Key_Return);
                break;
            }
            case 2:
                w.btAction->click();
                break;
            case 3:
                for (int tick = 0; tick < kTicksPerAction && w.tiTitration->isActive(); ++tick)
                    w.tiTitrationTimer();
                break;
            case 4:
                (pick(2) ? w.cobAcids : w.cobBases)->setCurrentIndex(static_cast<int>(pick(w.cobBases->count())));
                break;
            default:
                if (w.tiTitration->isActive())
                    w.tiTitrationTimer();
                break;
            }

            const QString where = u"seed %1, step %2, action %3"_s.arg(seed).arg(step).arg(action);
            for (const TEdit *field : allFields) {
                // What the user typed is the user's; the program writes the read-only fields.
                if (!field->isReadOnly())
                    continue;
                const QString text = field->text().toLower();
                QVERIFY2(!text.contains(u"nan"_s) && !text.contains(u"inf"_s),
                         qPrintable(where + u": "_s + field->objectName() + u" shows "_s + text));
            }
            QVERIFY2(!w.edDetails->toPlainText().toLower().contains(u"nan"_s), qPrintable(where));
            QVERIFY2(Marked({w.mOptionsTitrationAB, w.mOptionsTitrationBA}) == 1, qPrintable(where));
            QVERIFY2(Marked({w.mOptionsSimulationUConc, w.mOptionsSimulationUVol, w.mOptionsSimulationRandom}) == 1,
                     qPrintable(where));
            QVERIFY2(Marked({w.mOptionsFlask100, w.mOptionsFlask250, w.mOptionsFlask500, w.mOptionsFlask750}) == 1,
                     qPrintable(where));
            QVERIFY2(kCaptions.contains(w.btAction->text()), qPrintable(where + u": "_s + w.btAction->text()));
            QVERIFY2(w.isVisible(), qPrintable(where));
        }
    }
    QVERIFY(!platform.boxes.isEmpty());
}

QTEST_MAIN(TestRandomized)
#include "tst_randomized.moc"

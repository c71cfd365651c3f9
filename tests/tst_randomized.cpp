// Random sequences of user actions, each on a fresh window and from its own
// seed, so that a failing seed replays alone:
//
//   ACIDORA_RANDOM_FIRST_SEED=<seed> ACIDORA_RANDOM_SEQUENCES=1 tst_randomized
//
// (defaults 1000 and 100). Whatever the order, nothing crashes, no field
// shows a non-number, the option marks stay one per group and the button
// shows one of its captions; and after every pH command, curve and completed
// simulation the window shows what the core computes for the same inputs.

#include "app/editfield.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"
#include "chemistry/numconv.h"
#include "chemistry/ph.h"
#include "chemistry/readdata.h"
#include "common/errors.h"
#include "common/texts.h"
#include "curve/curvecalc.h"
#include "simulation/randomdraw.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <random>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

int FromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

constexpr int kActionsPerSequence = 200;
// A run is driven by direct ticks; this many at most per "let it run" action.
constexpr int kTicksPerAction = 400;

const QStringList kTexts = {u""_s,    u"25"_s,  u"0.1"_s,  u"10"_s,    u"100"_s,   u"0"_s,      u"-0"_s,
                            u"-5"_s,  u"2"_s,   u"0.05"_s, u"1e-3"_s,  u"1e308"_s, u"1e-300"_s, u"abc"_s,
                            u"?"_s,   u"   "_s, u"12,5"_s, u" 25 "_s,  u"1e15"_s,  u"1e16"_s,   u"750"_s,
                            u"0.5"_s, u"20"_s,  u"1e-7"_s, u"99999"_s, u"nan"_s,   u"inf"_s,    u"3.3"_s};
// A titration a student would set up: each field from its own short list.
const QList<QStringList> kPlausible = {{u"25"_s, u"10"_s, u"50"_s, u"12.5"_s},
                                       {u"0.1"_s, u"0.2"_s, u"0.0875"_s, u"0.05"_s},
                                       {u"20"_s, u"30"_s, u"15"_s, u"40"_s},
                                       {u"0.1"_s, u"0.125"_s, u"0.5"_s, u"0.15"_s}};
const QStringList kCaptions = {u"pH"_s, u"Curve"_s, u"Start"_s, u"Pause"_s, u"Resume"_s};
// The lists' formulas in their order, as the user picks them.
const QStringList kAcids = {u"HCl"_s, u"HBr"_s, u"HI"_s, u"H2SO4"_s, u"HNO3"_s, u"HClO4"_s, u"H2SeO4"_s};
const QStringList kBases = {u"NaOH"_s,    u"KOH"_s,     u"LiOH"_s,    u"CsOH"_s,   u"RbOH"_s,
                            u"Ca(OH)2"_s, u"Mg(OH)2"_s, u"Ba(OH)2"_s, u"Sr(OH)2"_s};
const QString kFlaskFull = u"Flask full - Simulation terminated!"_s;
const QString kFlaskTooSmall = u"Flask to small for actual solution volume"_s;

// How often the window was held against the core, over all sequences.
struct TCompared
{
    int pH = 0;
    int curves = 0;
    int runs = 0;
};
TCompared compared;

int Marked(const QList<QAction *> &group)
{
    int marked = 0;
    for (const QAction *item : group)
        marked += item->isChecked() ? 1 : 0;
    return marked;
}

// What the front half of every command reads, as the core reads it: the
// values in acid and base terms, or the box that stops the command.
struct TRead
{
    QString box;
    QString acid;
    QString base;
    double volAcid = 0;
    double concAcid = 0;
    double volBase = 0;
    double concBase = 0;
};

// A simulation run as the core settles it, and the titrant the ticks added.
struct TRun
{
    TRead read;
    simulation::TSettled settled;
    double titrant = 0;
};

class TRandomWindow : public TWindowTest
{
public:
    QString where;

    // The inputs as the window shows them, read by the core's rules.
    TRead ReadInputs() const
    {
        TRead read;
        read.acid = kAcids.value(w->cobAcids->currentIndex());
        read.base = kBases.value(w->cobBases->currentIndex());
        const TInputTexts fields{w->edVol1->text(), w->edConc1->text(), w->edVol2->text(), w->edConc2->text(),
                                 w->edVol2->isEnabled()};
        try {
            ReadInputValues(fields, w->sTitration, read.volAcid, read.concAcid, read.volBase, read.concBase);
        } catch (const EConvertError &error) {
            read.box = error.Message();
            return read;
        }
        const TInputCheck check =
            CheckInputValues({w->sCalculation, w->sTitration, w->mOptionsSimulationUVol->isChecked(),
                              w->mOptionsSimulationUConc->isChecked()},
                             read.volAcid, read.concAcid, read.volBase, read.concBase);
        if (!check.Error.isEmpty())
            read.box = check.Error + u'!';
        return read;
    }

    void Same(const QString &what, const QString &shown, const QString &expected) const
    {
        QVERIFY2(shown == expected, qPrintable(where + u": "_s + what + u" shows \""_s + shown +
                                               u"\", the core gives \""_s + expected + u'"'));
    }
    void SameNumber(const QString &what, double shown, double expected) const
    {
        QVERIFY2(shown == expected, qPrintable(where + u": "_s + what + u" is "_s + QString::number(shown, 'g', 17) +
                                               u", the core gives "_s + QString::number(expected, 'g', 17)));
    }

    // The boxes the command opened: exactly the one expected, or none; a
    // command that showed the flask overfull warns once until the next reset.
    void SameBoxes(qsizetype before, const QString &expected, bool warnedBefore = true) const
    {
        QStringList opened;
        for (qsizetype i = before; i < platform.boxes.size(); ++i)
            opened.append(platform.boxes[i].text);
        QStringList wanted = expected.isEmpty() ? QStringList() : QStringList(expected);
        if (!warnedBefore && w->rFlaskContent > w->rFlaskVol)
            wanted.append(kFlaskTooSmall);
        QVERIFY2(opened == wanted, qPrintable(where + u": the boxes "_s + opened.join(u" | "_s) + u", expected "_s +
                                              wanted.join(u" | "_s)));
    }

    // The result display shows this neutralisation, amounts in the unit chosen.
    void ShowsNeutralisation(const TNeutralisation &result) const
    {
        const TNeutralisationReport report = ReportNeutralisation(result, Regional().decimal);
        const bool mMol = w->mOptionsMMol->isChecked();
        // Only what is shown is converted to mMol.
        auto amount = [mMol](const QString &mol) {
            return mMol && !mol.isEmpty() ? FormatReal(StrToFloat(mol) * 1000.0, -1) : mol;
        };
        Same(u"edTitVolAcid"_s, w->edTitVolAcid->text(), report.VolAcid);
        Same(u"edTitVolBase"_s, w->edTitVolBase->text(), report.VolBase);
        Same(u"edTitVolTotal"_s, w->edTitVolTotal->text(), report.VolTotal);
        Same(u"edTitQtyAcid"_s, w->edTitQtyAcid->text(), amount(report.QtyAcid));
        Same(u"edTitQtyBase"_s, w->edTitQtyBase->text(), amount(report.QtyBase));
        Same(u"edTitQtyH"_s, w->edTitQtyH->text(), amount(report.QtyH));
        Same(u"edTitQtyOH"_s, w->edTitQtyOH->text(), amount(report.QtyOH));
        Same(u"edTitConcH"_s, w->edTitConcH->text(), amount(report.ConcH));
        Same(u"edTitConcOH"_s, w->edTitConcOH->text(), amount(report.ConcOH));
        Same(u"edPH"_s, w->edPH->text(), report.PH);
        Same(u"edPOH"_s, w->edPOH->isVisible() ? w->edPOH->text() : QString(), report.POH);
        QString details = report.Details;
        Same(u"edDetails"_s, w->edDetails->toPlainText(), details.replace(u"\r\n"_s, u"\n"_s));
        SameNumber(u"rPH"_s, w->rPH, result.PH);
        SameNumber(u"rQtyH"_s, w->rQtyH, result.QtyH);
        SameNumber(u"rQtyOH"_s, w->rQtyOH, result.QtyOH);
    }

    void ShowsNothing() const { Same(u"edPH"_s, w->edPH->text(), QString()); }

    void CheckPH(const TRead &read, qsizetype boxesBefore, bool warnedBefore) const
    {
        SameBoxes(boxesBefore, read.box, read.box.isEmpty() ? warnedBefore : true);
        if (!read.box.isEmpty())
            return ShowsNothing();
        const TNeutralisation result =
            ComputeNeutralisation(read.acid, read.base, read.volAcid, read.volBase, read.concAcid, read.concBase);
        ShowsNeutralisation(result);
        SameNumber(u"iLiquidColour"_s, w->iLiquidColour, ResultLiquidColour(result.PH));
    }

    void CheckCurve(const TRead &read, qsizetype boxesBefore, bool warnedBefore) const
    {
        const bool ab = w->sTitration == texts::kAB;
        if (!read.box.isEmpty()) {
            SameBoxes(boxesBefore, read.box);
            return ShowsNothing();
        }
        const curve::TCurveResult curve = curve::ComputeTitrationCurve(
            w->sTitration, read.acid, read.base, read.volAcid, read.volBase, read.concAcid, read.concBase);
        if (curve.Outcome == curve::TCurveOutcome::NoCrossing) {
            QVERIFY2(platform.boxes.size() == boxesBefore + 1, qPrintable(where + u": no warning for no crossing"_s));
            QVERIFY2(w->aCurve.empty(), qPrintable(where));
            return ShowsNothing();
        }
        SameBoxes(boxesBefore, QString(), warnedBefore);
        QVERIFY2(w->aCurve.size() == curve.Points.size(),
                 qPrintable(where +
                            u": %1 curve points, the core gives %2"_s.arg(w->aCurve.size()).arg(curve.Points.size())));
        for (std::size_t i = 0; i < curve.Points.size(); ++i) {
            SameNumber(u"aCurve[%1].Volume"_s.arg(i), w->aCurve[i].Volume, curve.Points[i].Volume);
            SameNumber(u"aCurve[%1].PH"_s.arg(i), w->aCurve[i].PH, curve.Points[i].PH);
        }
        const double equivalence = curve::EquivalenceVolume(w->sTitration, read.acid, read.base, read.volAcid,
                                                            read.volBase, read.concAcid, read.concBase);
        const double volAcid = ab ? read.volAcid : equivalence;
        const double volBase = ab ? equivalence : read.volBase;
        ShowsNeutralisation(
            ComputeNeutralisation(read.acid, read.base, volAcid, volBase, read.concAcid, read.concBase));
        SameNumber(u"rFlaskContent"_s, w->rFlaskContent, volAcid + volBase);
        QVERIFY2(w->laEndPoint->isVisible(), qPrintable(where));
    }

    // A successful start: the hidden quantity as the core settles it from
    // the same inputs and, for a random one, the same generator state.
    std::optional<TRun> CheckStart(const TRead &read, qsizetype boxesBefore, std::mt19937 rng) const
    {
        if (!read.box.isEmpty()) {
            SameBoxes(boxesBefore, read.box);
            return std::nullopt;
        }
        const bool ab = w->sTitration == texts::kAB;
        const simulation::TMixture mixture{read.volAcid, read.concAcid, read.volBase, read.concBase};
        const double factor = simulation::ValenceFactor(read.acid, read.base);
        TRun run{read, {}, 0.0};
        if (w->mOptionsSimulationUConc->isChecked())
            run.settled = simulation::SettleFromConcentration(mixture, ab, factor);
        else if (w->mOptionsSimulationUVol->isChecked())
            run.settled = simulation::SettleFromVolume(mixture, ab, factor);
        else
            run.settled = simulation::DrawHiddenConcentration(mixture, ab, factor, w->rFlaskVol, rng);
        // A concentration that follows from the inputs is held against the limits of a typed one.
        if (!w->mOptionsSimulationUConc->isChecked()) {
            const TInputCheck derived =
                CheckDerivedConcentration(w->sTitration, run.settled.Concentration, TInputField::None);
            if (!derived.Error.isEmpty()) {
                SameBoxes(boxesBefore, derived.Error + u'!');
                return std::nullopt;
            }
        }
        SameBoxes(boxesBefore, QString());
        if (QTest::currentTestFailed())
            return std::nullopt;
        SameNumber(u"the hidden concentration"_s, ab ? w->rConc1 : w->rConc2, run.settled.Concentration);
        SameNumber(u"rVolAxis"_s, w->rVolAxis, run.settled.VolAxis);
        (ab ? run.read.concAcid : run.read.concBase) = run.settled.Concentration;
        return run;
    }

    // The run has ended by itself: at the equivalence point, or with a full
    // flask. The end gives edVol1 the focus; when another input field had it,
    // that field's editing done resets the display at once, as designed.
    void CheckRunEnd(const TRun &run, qsizetype boxesBefore, bool fieldLosesFocus) const
    {
        const bool ab = w->sTitration == texts::kAB;
        const double volAcid = ab ? run.read.volAcid : run.titrant;
        const double volBase = ab ? run.titrant : run.read.volBase;
        const double content = simulation::ContentAfterAdditions(ab ? volAcid : volBase, run.titrant, w->rFlaskVol);
        const bool full = content > w->rFlaskVol;
        QStringList expected;
        if (full)
            expected.append(kFlaskFull);
        if (fieldLosesFocus) {
            try {
                if (!w->edVol1->text().isEmpty())
                    StrToFloat(w->edVol1->text());
            } catch (const EConvertError &error) {
                expected.append(error.Message());
            }
        }
        QStringList opened;
        for (qsizetype i = boxesBefore; i < platform.boxes.size(); ++i)
            opened.append(platform.boxes[i].text);
        QVERIFY2(opened == expected, qPrintable(where + u": the boxes "_s + opened.join(u" | "_s) + u", expected "_s +
                                                expected.join(u" | "_s)));
        if (fieldLosesFocus)
            return ShowsNothing();
        SameNumber(u"rFlaskContent"_s, w->rFlaskContent, content);
        if (full)
            return;
        const TNeutralisation result =
            ComputeNeutralisation(run.read.acid, run.read.base, volAcid, volBase, run.read.concAcid, run.read.concBase);
        QVERIFY2(SimulationNeutral(result.PH), qPrintable(where + u": the run stopped short of neutrality"_s));
        ShowsNeutralisation(result);
        if (!w->mOptionsSimulationUConc->isChecked())
            Same(u"edConc1"_s, w->edConc1->text(), FormatReal(run.settled.Concentration, -1));
    }
};

} // namespace

class TestRandomized : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SetRegional({u'.', u','}); }
    void cleanupTestCase()
    {
        qInfo("held against the core: %d pH results, %d curves, %d completed runs", compared.pH, compared.curves,
              compared.runs);
    }
    // One row per sequence: Qt Test's time limit applies to each row alone.
    void randomActions_data();
    void randomActions();
};

void TestRandomized::randomActions_data()
{
    QTest::addColumn<unsigned>("seed");
    const int sequences = FromEnvironment("ACIDORA_RANDOM_SEQUENCES", 100);
    const unsigned first = static_cast<unsigned>(FromEnvironment("ACIDORA_RANDOM_FIRST_SEED", 1000));
    for (int i = 0; i < sequences; ++i) {
        const unsigned seed = first + static_cast<unsigned>(i);
        QTest::addRow("seed %u", seed) << seed;
    }
}

void TestRandomized::randomActions()
{
    QFETCH(unsigned, seed);
    TRandomWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.rng.seed(seed);
    std::mt19937 random(seed);
    auto pick = [&random](qsizetype count) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qsizetype>(0, count - 1)(random));
    };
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

    // The run in progress, with the titrant every tick adds, whoever delivers it.
    std::optional<TRun> run;
    QObject::connect(w.tiTitration, &QTimer::timeout, &w, [&run] {
        if (run)
            run->titrant += simulation::kTitrantPerTick;
    });
    auto tick = [&] {
        if (run)
            run->titrant += simulation::kTitrantPerTick;
        w.tiTitrationTimer();
    };

    for (int step = 0; step < kActionsPerSequence; ++step) {
        const int action = static_cast<int>(pick(7));
        t.where = u"seed %1, step %2, action %3"_s.arg(seed).arg(step).arg(action);
        qsizetype boxesBefore = t.platform.boxes.size();
        const bool running = w.btAction->text() == texts::kPause || w.btAction->text() == texts::kResume;
        const bool fieldLosesFocus = w.edConc1->hasFocus() || w.edVol2->hasFocus() || w.edConc2->hasFocus();
        switch (action) {
        case 0: {
            menuItems[pick(menuItems.size())]->trigger();
            // A mode or direction change abandons the run.
            if (w.btAction->text() != texts::kPause && w.btAction->text() != texts::kResume)
                run.reset();
            break;
        }
        case 1: {
            TEdit *field = inputs[pick(inputs.size())];
            field->setFocus(Qt::MouseFocusReason);
            field->selectAll();
            QTest::keyClicks(field, kTexts[pick(kTexts.size())]);
            QTest::keyClick(field, pick(2) ? Qt::Key_Tab : Qt::Key_Return);
            break;
        }
        case 2: {
            // The mouse takes the focus to the button first: the field left
            // behind has its editing done before the command runs.
            w.btAction->setFocus(Qt::MouseFocusReason);
            boxesBefore = t.platform.boxes.size();
            const QString caption = w.btAction->text();
            const TRead read = t.ReadInputs();
            const std::mt19937 before = w.rng;
            const bool warnedBefore = w.bFlaskWarned;
            w.btAction->click();
            if (caption == texts::kPH) {
                t.CheckPH(read, boxesBefore, warnedBefore);
                compared.pH += read.box.isEmpty() ? 1 : 0;
            } else if (caption == texts::kCurve) {
                t.CheckCurve(read, boxesBefore, warnedBefore);
                compared.curves += w.aCurve.empty() ? 0 : 1;
            } else if (caption == texts::kStart)
                run = t.CheckStart(read, boxesBefore, before);
            break;
        }
        case 3:
            for (int i = 0; i < kTicksPerAction && w.tiTitration->isActive(); ++i)
                tick();
            break;
        case 4:
            (pick(2) ? w.cobAcids : w.cobBases)->setCurrentIndex(static_cast<int>(pick(w.cobBases->count())));
            break;
        case 5:
            for (int i = 0; i < inputs.size(); ++i)
                t.type(inputs[i], kPlausible[i][pick(kPlausible[i].size())]);
            break;
        default:
            if (w.tiTitration->isActive())
                tick();
            break;
        }
        if (QTest::currentTestFailed())
            return;
        // Back at "Start" without a menu: the run has ended by itself.
        if (run && running && action != 0 && w.btAction->text() == texts::kStart) {
            t.CheckRunEnd(*run, boxesBefore, fieldLosesFocus);
            run.reset();
            ++compared.runs;
            if (QTest::currentTestFailed())
                return;
        }

        const QString &where = t.where;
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

QTEST_MAIN(TestRandomized)
#include "tst_randomized.moc"

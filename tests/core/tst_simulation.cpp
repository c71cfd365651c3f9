/*
 * Checks how a simulated titration is settled before it runs: the titrant volume that belongs to a
 * flask concentration, the concentration that belongs to a volume, or both from a random draw. Qt
 * Test runs a test once for each row of the `_data` function that shares its name. Flask holds the
 * known inputs, and the settling functions return volume, concentration and axis together. The
 * later tests build on the earlier functions: drawnVolumes checks its draws against
 * SettleFromVolume, and settleRun checks the whole set-up against DrawHiddenConcentration.
 * Generators get fixed seeds, so a failing draw can be repeated.
 */
#include "common/texts.h"
#include "simulation/randomdraw.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace simulation;
using namespace Qt::StringLiterals;

namespace {

// Must be large enough for the widest row of drawnVolumes, the 214 volumes from 10 to 223 ml, to
// meet each of them; with too few seeds the count at the end of that test falls short.
constexpr int kSeeds = 4000;

// The flask solution of volume `flaskSolution` and the titrant of `titrantConc`.
TMixture Flask(bool acidInFlask, double flaskSolution, double titrantConc)
{
    // The flask's concentration and the titrant's volume are not set here, as they are the
    // unknowns. A test fills in one of them at most, and the function under test works out the
    // rest.
    TMixture m;
    if (acidInFlask) {
        m.VolAcid = flaskSolution;
        m.ConcBase = titrantConc;
    } else {
        m.VolBase = flaskSolution;
        m.ConcAcid = titrantConc;
    }
    return m;
}

} // namespace

// Qt Test finds the tests through the meta-object, so they have to be private slots, and a data
// function has to keep its test's name plus `_data`. If only one of a pair is renamed, the rows no
// longer reach the test.
class TestSimulation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void valenceFactor_data();
    void valenceFactor();
    void fromConcentration_data();
    void fromConcentration();
    void fromVolume_data();
    void fromVolume();
    void drawBound_data();
    void drawBound();
    void drawnVolumes_data();
    void drawnVolumes();
    void lastAttemptTakesFlaskVolume_data();
    void lastAttemptTakesFlaskVolume();
    void contentAtTheBrim_data();
    void contentAtTheBrim();
    void settleRun_data();
    void settleRun();
};

// The factor is the acid's protons over the base's hydroxides: 2 / 1 = 2 for H2SO4 with KOH, 1 / 2
// = 0.5 for HNO3 with Ca(OH)2, while 2 / 2 cancels to 1.
void TestSimulation::valenceFactor_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("factor");
    QTest::newRow("monoprotic, monobasic") << u"HCl"_s << u"NaOH"_s << 1.0;
    QTest::newRow("diprotic acid") << u"H2SO4"_s << u"KOH"_s << 2.0;
    QTest::newRow("dibasic base") << u"HNO3"_s << u"Ca(OH)2"_s << 0.5;
    QTest::newRow("both twofold") << u"H2SeO4"_s << u"Ba(OH)2"_s << 1.0;
}

void TestSimulation::valenceFactor()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, factor);
    QCOMPARE(ValenceFactor(acid, base), factor);
}

void TestSimulation::fromConcentration_data()
{
    QTest::addColumn<bool>("acidInFlask");
    QTest::addColumn<double>("flaskVol");
    QTest::addColumn<double>("flaskConc");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("titrantVolume");
    QTest::newRow("HCl by NaOH") << true << 25.0 << 0.1 << 0.1 << 1.0 << 25.0;
    QTest::newRow("H2SO4 needs twice the base") << true << 25.0 << 0.1 << 0.1 << 2.0 << 50.0;
    QTest::newRow("HCl by Ca(OH)2 needs half") << true << 25.0 << 0.1 << 0.1 << 0.5 << 12.5;
    QTest::newRow("Ca(OH)2 by HCl needs twice the acid") << false << 25.0 << 0.1 << 0.1 << 0.5 << 50.0;
    QTest::newRow("NaOH by H2SO4 needs half") << false << 25.0 << 0.1 << 0.1 << 2.0 << 12.5;
    // 0.3 / 0.1 first gives 2.9999999999999996; 0.3 * 10 / 0.1 would give 30.
    QTest::newRow("quotient first") << true << 10.0 << 0.3 << 0.1 << 1.0 << 29.999999999999996;
    QTest::newRow("quotient first, base in flask") << false << 10.0 << 0.3 << 0.1 << 1.0 << 29.999999999999996;
}

void TestSimulation::fromConcentration()
{
    QFETCH(bool, acidInFlask);
    QFETCH(double, flaskVol);
    QFETCH(double, flaskConc);
    QFETCH(double, titrantConc);
    QFETCH(double, factor);
    QFETCH(double, titrantVolume);
    TMixture m = Flask(acidInFlask, flaskVol, titrantConc);
    (acidInFlask ? m.ConcAcid : m.ConcBase) = flaskConc;
    const TSettled s = SettleFromConcentration(m, acidInFlask, factor);
    // Compared with == because QCOMPARE on doubles allows a small relative difference and would
    // take 30 for 29.999999999999996, which hides a changed order of operations. The message
    // prints 17 digits, enough to tell neighbouring doubles apart.
    QVERIFY2(s.TitrantVolume == titrantVolume, qPrintable(QString::number(s.TitrantVolume, 'g', 17)));
    QVERIFY(s.VolAxis == flaskVol + titrantVolume);
    QCOMPARE(s.Concentration, flaskConc);
}

// The inverse of the rows above: equivalence / flaskVol * titrantConc, now divided by the factor
// for an acid in the flask and multiplied by it for a base. With equal volumes, 0.1 mol/L and a
// factor of 2 this gives 0.05 for the acid and 0.2 for the base.
void TestSimulation::fromVolume_data()
{
    QTest::addColumn<bool>("acidInFlask");
    QTest::addColumn<double>("flaskVol");
    QTest::addColumn<double>("equivalence");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("concentration");
    QTest::newRow("HCl by NaOH") << true << 25.0 << 25.0 << 0.1 << 1.0 << 0.1;
    QTest::newRow("H2SO4 by NaOH: halved") << true << 25.0 << 25.0 << 0.1 << 2.0 << 0.05;
    QTest::newRow("NaOH by H2SO4: doubled") << false << 25.0 << 25.0 << 0.1 << 2.0 << 0.2;
    QTest::newRow("Ca(OH)2 by HCl: halved") << false << 25.0 << 25.0 << 0.1 << 0.5 << 0.05;
    // 30 / 10 * 0.1 is 0.30000000000000004; 30 * 0.1 / 10 would be 0.3.
    QTest::newRow("quotient first") << true << 10.0 << 30.0 << 0.1 << 1.0 << 0.30000000000000004;
    QTest::newRow("quotient first, base in flask") << false << 10.0 << 30.0 << 0.1 << 1.0 << 0.30000000000000004;
}

void TestSimulation::fromVolume()
{
    QFETCH(bool, acidInFlask);
    QFETCH(double, flaskVol);
    QFETCH(double, equivalence);
    QFETCH(double, titrantConc);
    QFETCH(double, factor);
    QFETCH(double, concentration);
    TMixture m = Flask(acidInFlask, flaskVol, titrantConc);
    (acidInFlask ? m.VolBase : m.VolAcid) = equivalence;
    const TSettled s = SettleFromVolume(m, acidInFlask, factor);
    // Exact again, since 0.3 and 0.30000000000000004 count as equal in QCOMPARE.
    QVERIFY2(s.Concentration == concentration, qPrintable(QString::number(s.Concentration, 'g', 17)));
    QCOMPARE(s.TitrantVolume, equivalence);
    QCOMPARE(s.VolAxis, flaskVol + equivalence);
}

// The bound is the room in the flask less 11 ml, rounded to a whole number with halves going to
// the even neighbour: 250 - 25 - 11 = 214, and 250 - 26.5 - 11 = 212.5 becomes 212. Ordinary
// rounding would give 213 there.
void TestSimulation::drawBound_data()
{
    QTest::addColumn<double>("flask");
    QTest::addColumn<double>("solution");
    QTest::addColumn<int>("bound");
    QTest::newRow("25 ml in 250 ml") << 250.0 << 25.0 << 214;
    QTest::newRow("213.5 goes up to even") << 250.0 << 25.5 << 214;
    QTest::newRow("212.5 goes down to even") << 250.0 << 26.5 << 212;
    QTest::newRow("barely room: zero") << 100.0 << 89.0 << 0;
    // With less than 11 ml of room the bound goes negative and is not cut to zero; drawnVolumes
    // shows what the draw makes of it.
    QTest::newRow("90 ml in 100 ml") << 100.0 << 90.0 << -1;
    QTest::newRow("95 ml in 100 ml") << 100.0 << 95.0 << -6;
}

void TestSimulation::drawBound()
{
    QFETCH(double, flask);
    QFETCH(double, solution);
    QFETCH(int, bound);
    QCOMPARE(DrawBound(flask, solution), bound);
}

// A draw is 10 ml plus a whole number from 0 up to, but not including, the size of the bound. A
// bound of 214 therefore ends at 10 + 213 = 223 ml, and one of -6 gives 10 to 15. The lower end
// rises where small volumes imply a concentration under the limit and are drawn again.
void TestSimulation::drawnVolumes_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("acidInFlask");
    QTest::addColumn<double>("solution");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<double>("flask");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // 10, 11 and 12 ml imply 0.04 to 0.048 mol/L and are rejected.
    QTest::newRow("HCl by NaOH") << u"HCl"_s << u"NaOH"_s << true << 25.0 << 0.1 << 250.0 << 13 << 223;
    QTest::newRow("NaOH by HCl") << u"HCl"_s << u"NaOH"_s << false << 25.0 << 0.1 << 250.0 << 13 << 223;
    // Halved concentration: 25 ml gives exactly 0.05, which is kept.
    QTest::newRow("H2SO4 by NaOH") << u"H2SO4"_s << u"NaOH"_s << true << 25.0 << 0.1 << 250.0 << 25 << 223;
    QTest::newRow("Ca(OH)2 by HCl") << u"HCl"_s << u"Ca(OH)2"_s << false << 25.0 << 0.1 << 250.0 << 25 << 223;
    // Doubled concentration: even 10 ml is kept.
    QTest::newRow("HCl by Ca(OH)2") << u"HCl"_s << u"Ca(OH)2"_s << true << 25.0 << 0.1 << 250.0 << 10 << 223;
    QTest::newRow("213.5 ml bound rounds up") << u"HCl"_s << u"NaOH"_s << true << 25.5 << 0.1 << 250.0 << 13 << 223;
    // The bound of 212 ends the range at 10 + 211 = 221. At the other end 13 ml would give 13 /
    // 26.5 * 0.1 = 0.049 mol/L, which is rejected, and 14 ml gives 0.053.
    QTest::newRow("212.5 ml bound rounds down") << u"HCl"_s << u"NaOH"_s << true << 26.5 << 0.1 << 250.0 << 14 << 221;
    QTest::newRow("bound zero: always 10") << u"HCl"_s << u"NaOH"_s << true << 89.0 << 1.0 << 100.0 << 10 << 10;
    QTest::newRow("bound -1: always 10") << u"HCl"_s << u"NaOH"_s << true << 90.0 << 1.0 << 100.0 << 10 << 10;
    // The flask overflows before these equivalence points.
    QTest::newRow("bound -6: 10 to 15") << u"HCl"_s << u"NaOH"_s << true << 95.0 << 1.0 << 100.0 << 10 << 15;
}

void TestSimulation::drawnVolumes()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(bool, acidInFlask);
    QFETCH(double, solution);
    QFETCH(double, titrantConc);
    QFETCH(double, flask);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const TMixture m = Flask(acidInFlask, solution, titrantConc);
    const double factor = ValenceFactor(acid, base);
    std::set<int> seen;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // A new generator for each seed makes a draw depend on that seed alone, so the seed in the
        // failure message is enough to repeat it.
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        const TSettled s = DrawHiddenConcentration(m, acidInFlask, factor, flask, rng);
        const int volume = static_cast<int>(s.TitrantVolume);
        // The cast to int cuts off any fraction, so comparing it with the original value also
        // proves that the draw is a whole number of millilitres.
        QVERIFY2(s.TitrantVolume == volume && volume >= lowest && volume <= highest,
                 qPrintable(u"seed %1 drew %2 ml"_s.arg(seed).arg(s.TitrantVolume)));
        // Attempts has to stay below kDrawAttempts, because reaching that number means the
        // fallback of lastAttemptTakesFlaskVolume and not an accepted draw.
        QVERIFY(s.Attempts >= 1 && s.Attempts < kDrawAttempts);
        QVERIFY(s.Concentration >= kMinHiddenConc && s.Concentration <= kMaxHiddenConc);
        // The drawn volume goes back through SettleFromVolume as if it had been typed, so that a
        // draw and a typed volume cannot lead to different concentrations.
        TMixture drawn = m;
        (acidInFlask ? drawn.VolBase : drawn.VolAcid) = s.TitrantVolume;
        QCOMPARE(s.Concentration, SettleFromVolume(drawn, acidInFlask, factor).Concentration);
        QCOMPARE(s.VolAxis, solution + s.TitrantVolume);
        // As each volume has already been held between lowest and highest, a full count proves
        // that none is missing: 13 to 223 ml must give 211 different volumes.
        seen.insert(volume);
    }
    // Every acceptable volume turns up, the extremes included.
    QCOMPARE(static_cast<int>(seen.size()), highest - lowest + 1);
}

// Here no draw fits the concentration limits, so the attempts run out. Against 25 ml and 10 mol/L
// even the smallest draw gives 10 / 25 * 10 = 4 mol/L, and larger volumes only move further up.
void TestSimulation::lastAttemptTakesFlaskVolume_data()
{
    QTest::addColumn<bool>("acidInFlask");
    QTest::addColumn<double>("solution");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<double>("flask");
    // Every draw implies at least 4 mol/L.
    QTest::newRow("HCl against 10 M NaOH") << true << 25.0 << 10.0 << 250.0;
    QTest::newRow("NaOH against 10 M HCl") << false << 25.0 << 10.0 << 250.0;
    // Only 10 ml can be drawn, implying 0.011 mol/L.
    QTest::newRow("90 ml in the 100 ml flask") << true << 90.0 << 0.1 << 100.0;
    // A fractional flask volume makes the equivalence volume fractional too.
    QTest::newRow("fractional volume") << true << 25.5 << 10.0 << 250.0;
}

void TestSimulation::lastAttemptTakesFlaskVolume()
{
    QFETCH(bool, acidInFlask);
    QFETCH(double, solution);
    QFETCH(double, titrantConc);
    QFETCH(double, flask);
    const TMixture m = Flask(acidInFlask, solution, titrantConc);
    // The fallback has to be the same whatever the generator yields, hence several seeds with one
    // expected result.
    for (int seed = 1; seed <= 50; ++seed) {
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        // With a factor of 1 and equal volumes on both sides, the concentration comes out as the
        // titrant's own, which the last comparison relies on.
        const TSettled s = DrawHiddenConcentration(m, acidInFlask, 1.0, flask, rng);
        QCOMPARE(s.Attempts, kDrawAttempts);
        QCOMPARE(s.TitrantVolume, solution);
        // The axis is not held to the flask's size: 90 ml in the 100 ml flask still gives 180.
        QCOMPARE(s.VolAxis, 2 * solution);
        // Kept even outside the limits.
        QCOMPARE(s.Concentration, titrantConc);
    }
}

// Many small additions gather a rounding error, so a sum meant to equal the flask can land just
// above or below it. ContentAfterAdditions has to return exactly the flask's volume then, and
// leave other sums alone.
void TestSimulation::contentAtTheBrim_data()
{
    QTest::addColumn<double>("solution");
    QTest::addColumn<int>("additions");
    QTest::addColumn<double>("flask");
    QTest::addColumn<double>("content");
    // The sums as the run adds them: 750 x 0.1 is 75.000000000000014.
    QTest::newRow("25 + 75 reach the brim of 100") << 25.0 << 750 << 100.0 << 100.0;
    QTest::newRow("25 + 475 reach the brim of 500") << 25.0 << 4750 << 500.0 << 500.0;
    QTest::newRow("25 + 725 reach the brim of 750") << 25.0 << 7250 << 750.0 << 750.0;
    QTest::newRow("one addition to a solution at the brim") << 99.9 << 1 << 100.0 << 100.0;
    // Below the brim and over it by a real volume, the sum stays as it is.
    QTest::newRow("below the brim") << 25.0 << 740 << 100.0 << 25.0 + 74.0;
    QTest::newRow("0.1 ml over") << 25.1 << 750 << 100.0 << 100.1;
    QTest::newRow("a full flask and one drop") << 100.0 << 1 << 100.0 << 100.1;
    // This row limits the tolerance: 0.000001 ml over the brim is a real excess and has to remain
    // one, so sums may be pulled to the brim only from closer than that.
    QTest::newRow("a solution over the brim by a millionth") << 100.000001 << 0 << 100.0 << 100.000001;
}

void TestSimulation::contentAtTheBrim()
{
    QFETCH(double, solution);
    QFETCH(int, additions);
    QFETCH(double, flask);
    QFETCH(double, content);
    // The loop matters: additions * kTitrantPerTick would round once, while the repeated sum
    // carries the error that the function has to absorb.
    double titrant = 0;
    for (int i = 0; i < additions; ++i)
        titrant += kTitrantPerTick;
    const double result = ContentAfterAdditions(solution, titrant, flask);
    // A coarse check only. A result a hair over the brim would pass it, and QCOMPARE on doubles
    // too, so the plain comparisons with the flask below decide on which side the result lies.
    QVERIFY2(std::abs(result - content) < 1e-6, qPrintable(QString::number(result, 'g', 17)));
    // Never over the flask where it should fill it, never cut where it overflows.
    QCOMPARE(result > flask, content > flask);
    if (content <= flask)
        QVERIFY(result <= flask);
    // Comparing doubles with == works here because both numbers come straight from the same row
    // and have not been calculated with.
    if (content == flask)
        QCOMPARE(result, flask);
    else
        QCOMPARE(result, solution + titrant);
}

// The rows combine the source of the concentration with the exercise flag, then add the error
// cases. For the typed volume, 20 / 25 * 0.1 gives 0.08 mol/L, and the axis is 25 + 20 = 45, or
// 250 - 25 = 225 when the exercise hides the result.
void TestSimulation::settleRun_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("base");
    QTest::addColumn<TSetupSource>("source");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<double>("flask");
    QTest::addColumn<double>("solution");    // ml in the flask
    QTest::addColumn<double>("titrantVol");  // typed, or 0
    QTest::addColumn<double>("titrantConc"); // mol/L
    QTest::addColumn<double>("typedConc");   // the flask's, or 0
    // The hidden concentration; NaN: the draw's from the same generator.
    QTest::addColumn<double>("concentration");
    QTest::addColumn<double>("axis");
    QTest::addColumn<bool>("hides");
    QTest::addColumn<QString>("error");
    QTest::addColumn<chemistry::TInputField>("focus");

    const QString ab = texts::kAB;
    const QString ba = texts::kBA;
    // Only the random rows carry this NaN. Their branch in settleRun compares with a second draw
    // and does not read the column.
    const double drawn = std::nan("");
    using S = TSetupSource;
    using F = chemistry::TInputField;
    // The designed axis: the solution and the equivalence volume.
    QTest::newRow("typed concentration") << ab << u"NaOH"_s << S::Concentration << false << 250.0 << 25.0 << 0.0 << 0.1
                                         << 0.08 << 0.08 << 45.0 << false << QString() << F::None;
    // A typed concentration is already known, so Hides stays false and the axis keeps to 45
    // instead of growing to the 225 that would fit the flask.
    QTest::newRow("typed concentration, exercise chosen: nothing to hide")
        << ab << u"NaOH"_s << S::Concentration << true << 250.0 << 25.0 << 0.0 << 0.1 << 0.08 << 0.08 << 45.0 << false
        << QString() << F::None;
    QTest::newRow("typed volume") << ab << u"NaOH"_s << S::Volume << false << 250.0 << 25.0 << 20.0 << 0.1 << 0.0
                                  << 0.08 << 45.0 << false << QString() << F::None;
    QTest::newRow("random") << ab << u"NaOH"_s << S::Random << false << 250.0 << 25.0 << 0.0 << 0.1 << 0.0 << drawn
                            << -1.0 << false << QString() << F::None;
    // In an exercise the axis spans what the flask can take.
    QTest::newRow("exercise, typed volume") << ab << u"NaOH"_s << S::Volume << true << 250.0 << 25.0 << 20.0 << 0.1
                                            << 0.0 << 0.08 << 225.0 << true << QString() << F::None;
    QTest::newRow("exercise, random") << ab << u"NaOH"_s << S::Random << true << 250.0 << 25.0 << 0.0 << 0.1 << 0.0
                                      << drawn << 225.0 << true << QString() << F::None;
    // With the base in the flask the factor of 0.5 multiplies: 10 / 20 * 0.1 * 0.5 = 0.025. The
    // axis is the room left, 100 - 20 = 80.
    QTest::newRow("exercise, base in a 100 ml flask")
        << ba << u"Ca(OH)2"_s << S::Volume << true << 100.0 << 20.0 << 10.0 << 0.1 << 0.0 << 0.025 << 80.0 << true
        << QString() << F::None;
    QTest::newRow("exercise, 1 ml of room: the axis on its least")
        << ab << u"NaOH"_s << S::Volume << true << 100.0 << 99.0 << 20.0 << 0.1 << 0.0 << 20.0 / 99.0 * 0.1 << 1.0
        << true << QString() << F::None;
    // The room is only 0.5 ml here and the axis is lifted to 1, so it cannot shrink to nothing in
    // a full flask.
    QTest::newRow("exercise, no room: still 1 ml")
        << ab << u"NaOH"_s << S::Volume << true << 100.0 << 99.5 << 20.0 << 0.1 << 0.0 << 20.0 / 99.5 * 0.1 << 1.0
        << true << QString() << F::None;
    // A concentration that follows from the inputs must be one that could be typed.
    QTest::newRow("typed volume 0: no concentration")
        << ab << u"NaOH"_s << S::Volume << false << 250.0 << 25.0 << 0.0 << 0.1 << 0.0 << 0.0 << 25.0 << false
        << u"Missing acid concentration"_s << F::Vol2;
    // 1e15 / 1 * 10 gives 1e16 mol/L. The error does not stop the rest of the set-up: Hides and
    // the exercise axis of 250 - 1 = 249 are still filled in.
    QTest::newRow("typed volume: too large")
        << ba << u"NaOH"_s << S::Volume << true << 250.0 << 1.0 << 1e15 << 10.0 << 0.0 << 1e16 << 249.0 << true
        << u"Base concentration too large"_s << F::Vol2;
    // Each draw is far over the limit, so the fallback of 25 ml applies and gives 1e15 / 0.5 =
    // 2e15 mol/L. The focus goes to Conc2 and not to Vol2, as no volume was typed in this case.
    QTest::newRow("random: too large") << ab << u"Ca(OH)2"_s << S::Random << false << 250.0 << 25.0 << 0.0 << 1e15
                                       << 0.0 << drawn << -1.0 << false << u"Acid concentration too large"_s
                                       << F::Conc2;
}

void TestSimulation::settleRun()
{
    QFETCH(QString, titration);
    QFETCH(QString, base);
    QFETCH(TSetupSource, source);
    QFETCH(bool, exercise);
    QFETCH(double, flask);
    QFETCH(double, solution);
    QFETCH(double, titrantVol);
    QFETCH(double, titrantConc);
    QFETCH(double, typedConc);
    QFETCH(double, concentration);
    QFETCH(double, axis);
    QFETCH(bool, hides);
    QFETCH(QString, error);
    QFETCH(chemistry::TInputField, focus);
    const bool acidInFlask = titration == texts::kAB;
    // The braces fill TMixture by position, acid volume and concentration first and then the
    // base's, so the flask's pair comes first or last depending on the titration.
    const TMixture m = acidInFlask ? TMixture{solution, typedConc, titrantVol, titrantConc}
                                   : TMixture{titrantVol, titrantConc, solution, typedConc};
    const double factor = ValenceFactor(u"HCl"_s, base);
    // Two generators with the same seed: SettleRun uses one and the direct call of
    // DrawHiddenConcentration the other, so equal use leaves them in equal states.
    std::mt19937 rng(7);
    std::mt19937 draws(7);
    const TRunSetUp run = SettleRun(titration, u"HCl"_s, base, m, source, exercise, flask, rng);
    // Only the random source takes from the generator, as the draw does.
    if (source == TSetupSource::Random)
        QCOMPARE(run.Settled.Concentration,
                 DrawHiddenConcentration(m, acidInFlask, factor, flask, draws).Concentration);
    else
        QCOMPARE(run.Settled.Concentration, concentration);
    // Comparing the engines compares their whole state. For a typed source `draws` is untouched,
    // so this fails if SettleRun takes even one number; for the random source it has to take
    // exactly as many as the draw.
    QVERIFY(rng == draws);
    QCOMPARE(run.Check.Error, error);
    QCOMPARE(run.Check.Focus, focus);
    QCOMPARE(run.Hides, hides);
    // -1: the designed axis of the drawn volume.
    QCOMPARE(run.VolAxis, axis < 0 ? solution + run.Settled.TitrantVolume : axis);
    // With nothing hidden, the run shows the settled axis unchanged; only an exercise that hides
    // its result may replace it.
    if (!hides)
        QCOMPARE(run.VolAxis, run.Settled.VolAxis);
}

// The tests work on plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestSimulation)
#include "tst_simulation.moc"

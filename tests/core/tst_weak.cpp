// Weak acids and bases without a window: the table, the exact solver of the
// charge balance against the closed forms, the explanations, and the curve.
#include "chemistry/equilibrium.h"
#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"
#include "chemistry/weakneutralise.h"
#include "chemistry/weakpartners.h"
#include "curve/curvecalc.h"
#include "curve/curvedescription.h"
#include "curve/plotmarks.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace chemistry;

// addColumn and QFETCH carry a column's value by its Qt metatype, so the enums used as columns
// below are declared here, at global scope and before their first use in a data table.
Q_DECLARE_METATYPE(TWeakSituation)
Q_DECLARE_METATYPE(TPKRule)
Q_DECLARE_METATYPE(TReactionExtent)

namespace {

// Two decimals at most, with trailing zeros dropped: the tables expect "12.3" for 12.30, "1.7" for
// 1.70 and "7" for 7.005. Expected strings must be written in that short form.
QString PH2(double pH)
{
    return FormatReal(pH, 2, u'.');
}

// Takes [H+] in mol/L and needs it above zero: the logarithm gives infinity at 0 and NaN below it.
// The result is not clamped, so [H+] above 1 mol/L gives a negative pH.
double PHOf(double h)
{
    return -std::log10(h);
}

// The titrant volume goes to the base for "ab", to the acid for "ba".
TNeutralisation Titrated(const QString &titration, const QString &acid, const QString &base, double analyteVol,
                         double analyteConc, double titrantConc, double titrantVol)
{
    // ComputeNeutralisation takes acid volume, base volume, acid concentration, base
    // concentration. The analyte is the acid here, so its figures fill the first place of each
    // pair.
    if (titration == u"ab"_s)
        return ComputeNeutralisation(acid, base, analyteVol, titrantVol, analyteConc, titrantConc);
    // Anything but "ab" ends up here, with the analyte as the base. Volumes and concentrations
    // must be swapped together, or a volume would meet the other partner's concentration.
    return ComputeNeutralisation(acid, base, titrantVol, analyteVol, titrantConc, analyteConc);
}

// A mixture of one weak acid (mol/L, Ka) alone.
TEquilibrium WeakAcidAlone(double conc, double ka)
{
    // WeakAcid is the total concentration, dissociated or not. Callers add StrongOH on top without
    // taking it off the acid: the charge balance works out how much of the acid is turned into its
    // conjugate base.
    TEquilibrium m;
    m.WeakAcid = conc;
    m.Ka = ka;
    return m;
}

} // namespace

// Qt Test runs the slots in the order declared. Where a slot has a partner ending in _data, that
// one fills the table first and the test then runs once per row; curveTooLong has none and runs a
// single time. The names must match exactly, or the rows are not found.
class TestWeak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void figures_data();
    void figures();
    void textbookKa_data();
    void textbookKa();
    void closedForms_data();
    void closedForms();
    void strongPartnersAgree_data();
    void strongPartnersAgree();
    void solverBounds_data();
    void solverBounds();
    void explanation_data();
    void explanation();
    void curve_data();
    void curve();
    void curveTooLong();
    void equivalenceRule_data();
    void equivalenceRule();
    void diluteExplanation_data();
    void diluteExplanation();
    void pKRule_data();
    void pKRule();
    void reactionExtent_data();
    void reactionExtent();
    void amountInText_data();
    void amountInText();
    void halfMark_data();
    void halfMark();
};

// The pk column is a pKa for acids and a pKb for bases, and the acid flag says which. The summary
// fixes the wording as well as the two decimals, so 4.20 must keep its zero here, unlike a pH
// formatted by PH2.
void TestWeak::table_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("acid");
    QTest::addColumn<double>("pk");
    QTest::addColumn<QString>("summary");
    QTest::newRow("acetic acid") << u"CH3COOH"_s << true << 4.76 << u"acetic acid, weak acid, pKa 4.76"_s;
    QTest::newRow("formic acid") << u"HCOOH"_s << true << 3.75 << u"formic acid, weak acid, pKa 3.75"_s;
    QTest::newRow("benzoic acid, two decimals shown")
        << u"C6H5COOH"_s << true << 4.20 << u"benzoic acid, weak acid, pKa 4.20"_s;
    QTest::newRow("hydrofluoric acid") << u"HF"_s << true << 3.17 << u"hydrofluoric acid, weak acid, pKa 3.17"_s;
    QTest::newRow("hypochlorous acid") << u"HClO"_s << true << 7.53 << u"hypochlorous acid, weak acid, pKa 7.53"_s;
    QTest::newRow("ammonia") << u"NH3"_s << false << 4.75 << u"ammonia, weak base, pKb 4.75"_s;
    QTest::newRow("methylamine") << u"CH3NH2"_s << false << 3.36 << u"methylamine, weak base, pKb 3.36"_s;
    QTest::newRow("pyridine") << u"C5H5N"_s << false << 8.77 << u"pyridine, weak base, pKb 8.77"_s;
}

void TestWeak::table()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    QFETCH(double, pk);
    QFETCH(QString, summary);
    const TWeakPartner *partner = acid ? FindWeakAcid(formula) : FindWeakBase(formula);
    // QVERIFY leaves the test function on failure, so the dereferences below are not reached with
    // a null pointer.
    QVERIFY(partner);
    QCOMPARE(partner->Acid, acid);
    QCOMPARE(partner->PK, pk);
    // K is 10^-pK, for instance 10^-4.76 = 1.74e-5 for acetic acid. QCOMPARE on doubles allows a
    // relative difference of about 1e-12, so the last bits of pow do not matter.
    QCOMPARE(DissociationConstant(*partner), std::pow(10.0, -pk));
    QCOMPARE(PartnerSummary(*partner, u'.'), summary);
    // Not on the other side, and one H+ or OH- per unit by the designed count.
    QVERIFY(!(acid ? FindWeakBase(formula) : FindWeakAcid(formula)));
    // The count is not the number of H or OH in the formula: CH3COOH has four hydrogens and gives
    // one H+, and NH3 has no OH yet counts as one OH-.
    QCOMPARE(acid ? ProtonCount(formula) : HydroxideCount(formula), 1);
    // The designed (strong) formulas are none of them, however close.
    for (const QString &strong : {u"HCl"_s, u"HClO4"_s, u"H2SO4"_s, u"NaOH"_s, u"Ca(OH)2"_s})
        QVERIFY(!FindWeakAcid(strong) && !FindWeakBase(strong));
}

// The four rows of each titration visit the four regions of the curve: the weak partner alone, the
// buffer, the salt alone and the strong excess. A fault in one region then shows up by its row
// name.
void TestWeak::figures_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("titrantVol");
    QTest::addColumn<QString>("pH");
    // 25.00 ml of 0.100 M in the flask, 0.100 M titrant, exact with the table's pK.
    // Textbooks with Ka = 1.8e-5 and the usual approximations print 2.87, 4.74, 8.72, 12.30.
    QTest::newRow("CH3COOH by NaOH, 0 ml (textbook 2.87)") << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 0.0 << u"2.88"_s;
    // 2.5 mmol of acid meet 1.25 mmol of OH-, so acid and acetate are equal, the log of their
    // ratio is 0 and the pH is pKa itself.
    QTest::newRow("CH3COOH by NaOH, 12.5 ml, half equivalence (textbook 4.74)")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 12.5 << u"4.76"_s;
    // 2.5 mmol of acetate in 50 ml is 0.05 M. With Kb' = 10^-14 / 10^-4.76 = 5.75e-10, [OH-] is
    // the root of 0.05 x 5.75e-10, or 5.4e-6, which gives pOH 5.27 and pH 8.73.
    QTest::newRow("CH3COOH by NaOH, 25 ml, equivalence (textbook 8.72)")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 25.0 << u"8.73"_s;
    // 1.25 mmol of OH- are left over in 62.5 ml, which is 0.02 M: pOH 1.70, pH 12.30. The
    // acetate's own OH- is too small to show beside that.
    QTest::newRow("CH3COOH by NaOH, 37.5 ml (textbook 12.30)")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 37.5 << u"12.3"_s;
    // [OH-] is about 1.32e-3 mol/L from 0.1 M ammonia with pKb 4.75, so pOH is 2.88 and pH 11.12.
    QTest::newRow("NH3 by HCl, 0 ml") << u"ba"_s << u"HCl"_s << u"NH3"_s << 0.0 << u"11.12"_s;
    // Ammonia and ammonium are equal, so pOH is pKb and pH is 14 - 4.75.
    QTest::newRow("NH3 by HCl, 12.5 ml, half equivalence") << u"ba"_s << u"HCl"_s << u"NH3"_s << 12.5 << u"9.25"_s;
    // 0.05 M ammonium with Ka = 10^-(14 - 4.75) = 5.6e-10 gives [H+] = 5.3e-6, hence a pH below 7
    // at the equivalence point.
    QTest::newRow("NH3 by HCl, 25 ml, equivalence") << u"ba"_s << u"HCl"_s << u"NH3"_s << 25.0 << u"5.28"_s;
    QTest::newRow("NH3 by HCl, 37.5 ml") << u"ba"_s << u"HCl"_s << u"NH3"_s << 37.5 << u"1.7"_s;
}

void TestWeak::figures()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, titrantVol);
    QFETCH(QString, pH);
    const TNeutralisation r = Titrated(titration, acid, base, 25.0, 0.1, 0.1, titrantVol);
    // One weak partner is enough for Weak() to hold; the other one is strong in every row here.
    QVERIFY(r.Weak());
    QCOMPARE(PH2(r.PH), pH);
    QCOMPARE(r.POH, kPKw - r.PH);
    // Free ions, both of them, consistent with water's product.
    QVERIFY(r.ConcH > 0 && r.ConcOH > 0);
    // The ratio is compared with 1 because the product is near 1e-14: an absolute tolerance of
    // 1e-12 would accept almost anything.
    QVERIFY(std::fabs(r.ConcH * r.ConcOH / kKw - 1) < 1e-12);
}

// 1.8e-5 is not the table's constant for acetic acid (10^-4.76 = 1.74e-5), so this test feeds the
// solver directly instead of going through the formulas. That keeps the solver's figures
// comparable with a textbook whatever the table holds.
void TestWeak::textbookKa_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("pH");
    // Exact with Ka = 1.8e-5; the textbook's approximations print the second figure.
    QTest::newRow("0 ml: exact 2.88, textbook 2.87") << 0.0 << u"2.88"_s;
    // -log10(1.8e-5) is 4.7447, which prints as 4.74. The H+ that the acid gives off changes the
    // acid : acetate ratio by about 0.1 %, which lifts the exact pH to 4.7452 and the second
    // decimal to 5.
    QTest::newRow("12.5 ml: exact 4.75, textbook 4.74") << 12.5 << u"4.75"_s;
    QTest::newRow("25 ml: exact 8.72, textbook 8.72") << 25.0 << u"8.72"_s;
    QTest::newRow("37.5 ml: exact 12.30, textbook 12.30") << 37.5 << u"12.3"_s;
}

void TestWeak::textbookKa()
{
    QFETCH(double, base);
    QFETCH(QString, pH);
    // Litres, from 25 ml in the flask plus the base in ml. The 0.0025 below is the acid in mol, 25
    // ml of 0.1 M.
    const double total = (25.0 + base) / 1000;
    TEquilibrium m = WeakAcidAlone(0.0025 / total, 1.8e-5);
    // The base enters as its concentration in the whole mixture. At 12.5 ml that is 0.00125 mol in
    // 0.0375 l, or 0.0333 M, beside 0.0667 M of acid in total.
    m.StrongOH = base / 1000 * 0.1 / total;
    QCOMPARE(PH2(PHOf(SolveConcH(m))), pH);
}

// Each closed form neglects something the solver includes, so the tolerance differs by form: it
// has to cover the neglected term but stay small enough to catch a wrong solver.
void TestWeak::closedForms_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("conc");
    QTest::addColumn<double>("pk");
    QTest::addColumn<double>("tolerance");
    // 0: a weak acid alone, h = (-Ka + sqrt(Ka^2 + 4 Ka C)) / 2, which leaves out
    // water's own ions: Kw / h^2 of [H+], below 1e-7 here.
    QTest::newRow("acid alone, 0.1 M acetic") << 0 << 0.1 << 4.76 << 1e-7;
    QTest::newRow("acid alone, 2 M formic") << 0 << 2.0 << 3.75 << 1e-7;
    // The hardest row for the tolerance: [H+] is about 5.5e-4, so Kw / h^2 is 3.3e-8. More than
    // half of the acid is dissociated, so the shortcut sqrt(Ka C) = 8.2e-4 would be far off and
    // the full quadratic is needed.
    QTest::newRow("acid alone, 0.001 M hydrofluoric") << 0 << 0.001 << 3.17 << 1e-7;
    // 1: the equivalence point, the salt's hydrolysis: [OH-] = (-Kb' + sqrt(Kb'^2 + 4 Kb' C)) / 2,
    // Kb' = Kw / Ka; it leaves out the H+ of water, a relative 1e-3 of [OH-] at most here.
    QTest::newRow("equivalence, 0.05 M acetate") << 1 << 0.05 << 4.76 << 1e-3;
    // Kb' is 10^-9.80, so [OH-] is about 8.9e-6 and [H+] about 1.1e-9: the neglected share is near
    // 1.3e-4.
    QTest::newRow("equivalence, 0.5 M benzoate") << 1 << 0.5 << 4.20 << 1e-3;
    // 2: a buffer far from the ends, Henderson-Hasselbalch: pH = pKa + log(base / acid), within 0.01.
    QTest::newRow("buffer 1 : 1, 0.05 M acetic") << 2 << 0.05 << 4.76 << 0.01;
    // The stronger of the two acids, so its own H+ disturbs the 1 : 1 ratio more: 1.8e-4 mol/L
    // against 0.1 M of each form moves the pH by about 0.0015.
    QTest::newRow("buffer 1 : 1, 0.2 M formic") << 2 << 0.2 << 3.75 << 0.01;
}

void TestWeak::closedForms()
{
    QFETCH(int, form);
    QFETCH(double, conc);
    QFETCH(double, pk);
    QFETCH(double, tolerance);
    const double ka = std::pow(10.0, -pk);
    if (form == 0) {
        // The positive root of h^2 + Ka h - Ka C = 0, which is Ka = h^2 / (C - h) rearranged.
        const double closed = (-ka + std::sqrt(ka * ka + 4 * ka * conc)) / 2;
        const double h = SolveConcH(WeakAcidAlone(conc, ka));
        // The message prints the relative difference itself, so a failure shows by how much the
        // tolerance was missed.
        QVERIFY2(std::fabs(h / closed - 1) < tolerance, qPrintable(QString::number(h / closed - 1)));
    } else if (form == 1) {
        TEquilibrium m = WeakAcidAlone(conc, ka);
        // As much strong base as acid: the conjugate base is what remains, as at the equivalence
        // point.
        m.StrongOH = conc;
        const double kb = kKw / ka;
        const double closedOH = (-kb + std::sqrt(kb * kb + 4 * kb * conc)) / 2;
        // The solver returns [H+], so [OH-] follows from Kw before it can be compared with the
        // hydrolysis formula.
        const double oh = kKw / SolveConcH(m);
        QVERIFY2(std::fabs(oh / closedOH - 1) < tolerance, qPrintable(QString::number(oh / closedOH - 1)));
    } else {
        // Half the acid neutralised: acid and conjugate equal.
        TEquilibrium m = WeakAcidAlone(conc, ka);
        // StrongOH is overwritten between the two checks, not added to: first half of the acid is
        // neutralised, then a quarter.
        m.StrongOH = conc / 2;
        QVERIFY(std::fabs(PHOf(SolveConcH(m)) - pk) < tolerance);
        // A 3 : 1 buffer is pKa - log 3.
        m.StrongOH = conc / 4;
        // A quarter neutralised leaves 3/4 acid to 1/4 conjugate base. The 0.2 M formic row comes
        // closest to the limit here: 5.3e-4 mol/L of H+ against 0.05 M of conjugate base shifts
        // the pH by about 0.006 of the 0.01 allowed.
        QVERIFY(std::fabs(PHOf(SolveConcH(m)) - (pk - std::log10(3.0))) < tolerance);
    }
}

// The rows leave an excess on the acid side, on the base side, with a diprotic acid and with a
// base of two OH-, so the valence has to be counted in the amounts and not in the volumes.
void TestWeak::strongPartnersAgree_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("concBase");
    // Outside the neutral window, where an excess of 0.002 M or more makes
    // water's own ions count for less than 1e-9 in pH.
    QTest::newRow("HCl 25 ml 0.1 M, NaOH 20 ml 0.1 M") << u"HCl"_s << u"NaOH"_s << 25.0 << 20.0 << 0.1 << 0.1;
    // 2.5 mmol of H2SO4 give 5 mmol of H+ against 6 mmol of OH-. The 1 mmol left in 85 ml is
    // 0.0118 M, so the result is basic.
    QTest::newRow("H2SO4 25 ml 0.1 M, NaOH 60 ml 0.1 M") << u"H2SO4"_s << u"NaOH"_s << 25.0 << 60.0 << 0.1 << 0.1;
    QTest::newRow("HCl 20 ml 0.1 M, Ca(OH)2 20 ml 0.1 M") << u"HCl"_s << u"Ca(OH)2"_s << 20.0 << 20.0 << 0.1 << 0.1;
    QTest::newRow("HCl 25 ml 2 M alone") << u"HCl"_s << u"NaOH"_s << 25.0 << 0.0 << 2.0 << 0.1;
}

void TestWeak::strongPartnersAgree()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, volBase);
    QFETCH(double, concAcid);
    QFETCH(double, concBase);
    // The designed rule, which the program keeps for two strong partners.
    const TNeutralisation designed = ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
    QVERIFY(!designed.Weak());
    // Guards the data: within the neutral window the designed rule and the solver need not agree
    // to 1e-9, so a row that slipped in there would test nothing useful.
    QVERIFY(!designed.Neutral);
    TEquilibrium m;
    // Amounts are in mol and volumes in ml, hence the factor 1000. Both ions go in unreduced; in
    // the charge balance their difference is what counts.
    m.StrongH = designed.QtyH * 1000 / designed.VolTotal;
    m.StrongOH = designed.QtyOH * 1000 / designed.VolTotal;
    const double solved = PHOf(SolveConcH(m));
    QVERIFY2(std::fabs(solved - designed.PH) < 1e-9, qPrintable(QString::number(solved - designed.PH)));
}

// The rows push the solver's search to both ends and to the middle of the pH scale. The limits are
// exclusive, so a bound of 7.0 also rejects a result of exactly 7, the value of pure water.
void TestWeak::solverBounds_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("concBase");
    QTest::addColumn<double>("minPH");
    QTest::addColumn<double>("maxPH");
    // [H+] is near the root of 2 x 1.74e-5, or 5.9e-3, which is pH 2.23.
    QTest::newRow("2 M acetic acid alone") << u"CH3COOH"_s << u"NaOH"_s << 10.0 << 0.0 << 2.0 << 0.1 << 2.0 << 2.5;
    QTest::newRow("2 M ammonia alone") << u"HCl"_s << u"NH3"_s << 0.0 << 10.0 << 0.1 << 2.0 << 11.5 << 12.0;
    // 80 mmol of OH- less 20 mmol of acid leave 60 mmol in 50 ml, or 1.2 M: pH 14.08. A search
    // that stopped at pH 14 would miss the root.
    QTest::newRow("2 M NaOH beyond 2 M acetic acid: past pH 14")
        << u"CH3COOH"_s << u"NaOH"_s << 10.0 << 40.0 << 2.0 << 2.0 << 14.0 << 14.1;
    // The mirror case, 1.2 M of H+ and pH -0.08, so the search has to reach [H+] above 1 mol/L.
    QTest::newRow("2 M HCl beyond 2 M ammonia: below pH 0")
        << u"HCl"_s << u"NH3"_s << 40.0 << 10.0 << 2.0 << 2.0 << -0.1 << 0.0;
    // Water's ions dominate: still on the acid's or the base's side of 7.
    QTest::newRow("1e-6 M hypochlorous acid, below 7")
        << u"HClO"_s << u"NaOH"_s << 100.0 << 0.0 << 1e-6 << 0.1 << 6.6 << 7.0;
    // At this dilution acetic acid is almost wholly dissociated, so the pH nears 6, that of 1e-6 M
    // H+, and the lower limit lies just under it.
    QTest::newRow("1e-6 M acetic acid, below 7")
        << u"CH3COOH"_s << u"NaOH"_s << 100.0 << 0.0 << 1e-6 << 0.1 << 5.9 << 7.0;
    // Pyridine adds so little OH- that the pH is about 7.03: the row checks that a weak effect is
    // not lost beside water's own ions.
    QTest::newRow("1e-6 M pyridine, above 7") << u"HCl"_s << u"C5H5N"_s << 0.0 << 100.0 << 0.1 << 1e-6 << 7.0 << 7.1;
    QTest::newRow("1e-6 M ammonia, above 7") << u"HCl"_s << u"NH3"_s << 0.0 << 100.0 << 0.1 << 1e-6 << 7.0 << 8.1;
    // The amounts exactly equal: the salt of the weak partner alone.
    QTest::newRow("acetic acid exactly at the equivalence")
        << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 25.0 << 0.1 << 0.1 << 8.72 << 8.74;
    // With both partners weak and equal, the pH is about (pKa + 14 - pKb) / 2 = (4.76 + 9.25) / 2
    // = 7.005, and the concentration hardly matters.
    QTest::newRow("weak acid with weak base at the equivalence")
        << u"CH3COOH"_s << u"NH3"_s << 25.0 << 25.0 << 0.1 << 0.1 << 6.99 << 7.02;
}

void TestWeak::solverBounds()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, volBase);
    QFETCH(double, concAcid);
    QFETCH(double, concBase);
    QFETCH(double, minPH);
    QFETCH(double, maxPH);
    const TNeutralisation r = ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
    QVERIFY(r.Weak());
    QVERIFY(r.Finite);
    // Printed with 17 digits, enough to tell a double that sits on a limit from one just beside
    // it.
    QVERIFY2(r.PH > minPH && r.PH < maxPH, qPrintable(QString::number(r.PH, 'g', 17)));
    // Solved to 1e-12 relative: the balance changes sign within that of [H+].
    TEquilibrium m;
    // The solver's input is rebuilt from the result, with the amounts before any reaction. The two
    // conditional assignments below choose the target field: a partner with a non-null pointer
    // goes into the weak field, another one into the strong field.
    const double h = r.QtyH * 1000 / r.VolTotal;
    const double oh = r.QtyOH * 1000 / r.VolTotal;
    (r.WeakAcid ? m.WeakAcid : m.StrongH) = h;
    (r.WeakBase ? m.WeakBase : m.StrongOH) = oh;
    // A strong partner has no table entry and so no constant; its pointer is null and must not be
    // dereferenced, and 0 stands in for K.
    m.Ka = r.WeakAcid ? DissociationConstant(*r.WeakAcid) : 0;
    m.Kb = r.WeakBase ? DissociationConstant(*r.WeakBase) : 0;
    // The balance rises with [H+]: not positive just below the root and not negative just above
    // it. Both signs together pin the result to within the tolerance without knowing the true
    // value.
    QVERIFY(ChargeBalance(m, r.ConcH * (1 - kEquilibriumTolerance)) <= 0);
    QVERIFY(ChargeBalance(m, r.ConcH * (1 + kEquilibriumTolerance)) >= 0);
}

// The rows with NaOH walk along one titration so that each situation and its text appears, with
// two rows right at the limit of the buffer range. The texts hold typographic characters
// (superscript signs, a true minus), so they must match character for character.
void TestWeak::explanation_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<TWeakSituation>("situation");
    QTest::addColumn<QString>("details");
    using S = TWeakSituation;
    // 0.1 M each.
    QTest::newRow("acetic acid alone") << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 0.0 << S::WeakAlone
                                       << u"Acetic acid is a weak acid (pKa 4.76): only part of it gives off H⁺.\r\n"
                                          u"1.31 % of it has given off H⁺. The solution is acidic."_s;
    // 2.4 mmol of acid less 0.2 mmol of OH- leave 2.2 mmol beside 0.2 mmol of acetate.
    QTest::newRow("a little base: mostly acid, 11 : 1 is past the buffer")
        << u"CH3COOH"_s << u"NaOH"_s << 24.0 << 2.0 << S::MostlyWeak
        << u"The OH⁻ ions turn 0.2 mmol of acetic acid into acetate.\r\n"
           u"Most of the acetic acid is still there: it sets the pH."_s;
    // 2.2 - 0.2 = 2.0 mmol of acid beside 0.2 mmol of acetate: the limit of 10 : 1 belongs to the
    // buffer, even though these amounts are not exact in binary.
    QTest::newRow("buffer at exactly 10 : 1 still")
        << u"CH3COOH"_s << u"NaOH"_s << 22.0 << 2.0 << S::Buffer
        << u"The OH⁻ ions turn 0.2 mmol of acetic acid into acetate.\r\n"
           u"Buffer (acid : base = 10 : 1): the pH stays near pKa = 4.76."_s;
    QTest::newRow("buffer 1 : 1, half equivalence") << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 12.5 << S::Buffer
                                                    << u"The OH⁻ ions turn 1.25 mmol of acetic acid into acetate.\r\n"
                                                       u"Buffer (acid : base = 1 : 1): pH = pKa = 4.76."_s;
    // 0.1 mmol of acid is left beside 2.4 mmol of acetate, 1 : 24, which is past the buffer range
    // on the other side.
    QTest::newRow("near the equivalence") << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 24.0 << S::NearEquivalence
                                          << u"The OH⁻ ions turn 2.4 mmol of acetic acid into acetate.\r\n"
                                             u"Only a little acetic acid is left: the equivalence point is close."_s;
    QTest::newRow("equivalence") << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 25.0 << S::Equivalence
                                 << u"Equivalence point: all the acetic acid has turned into acetate.\r\n"
                                    u"Acetate, a weak base, takes H⁺ from water: the solution is basic."_s;
    QTest::newRow("excess strong base") << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 30.0 << S::StrongExcess
                                        << u"All the acetic acid has turned into acetate.\r\n"
                                           u"There are 0.5 mmol of OH⁻ ions left. The solution is basic."_s;
    QTest::newRow("ammonia buffer 1 : 1") << u"HCl"_s << u"NH3"_s << 12.5 << 25.0 << S::Buffer
                                          << u"The H⁺ ions turn 1.25 mmol of ammonia into ammonium.\r\n"
                                             u"Buffer (base : acid = 1 : 1): pH = 14 − pKb = 9.25."_s;
    QTest::newRow("ammonia at the equivalence")
        << u"HCl"_s << u"NH3"_s << 25.0 << 25.0 << S::Equivalence
        << u"Equivalence point: all the ammonia has turned into ammonium.\r\n"
           u"Ammonium, a weak acid, gives H⁺ to water: the solution is acidic."_s;
    // The table knows ammonia as weak, but its volume is 0, so no weak partner is in the mixture.
    // The text is then the one for strong partners, with its amount in "Mol" and not in mmol.
    QTest::newRow("strong acid alone, no ammonia")
        << u"HCl"_s << u"NH3"_s << 25.0 << 0.0 << S::StrongOnly
        << u"All OH⁻ ions combine with H⁺ ions to give H₂O.\r\n"
           u"There are 0.0025 Mol of H⁺ ions left. The solution is acidic."_s;
    // 1.32e-3 mol/L of OH- out of 0.1 M of ammonia is the 1.32 %.
    QTest::newRow("ammonia alone") << u"HCl"_s << u"NH3"_s << 0.0 << 25.0 << S::WeakAlone
                                   << u"Ammonia is a weak base (pKb 4.75): only part of it takes H⁺ from water.\r\n"
                                      u"1.32 % of it has taken H⁺. The solution is basic."_s;
    // Weak with weak: how far they react from K = Ka Kb / Kw, the pH as its field shows it (7.005: "7").
    QTest::newRow("acetic acid with ammonia: 99.4 %, pH shown as 7")
        << u"CH3COOH"_s << u"NH3"_s << 25.0 << 25.0 << S::BothWeak
        << u"Both are weak, K = 10^4.49: they react almost completely (99.4 %).\r\n"
           u"Acid and base in equal amounts: the pH is close to 7."_s;
    // K is 10^(14 - 7.53 - 8.77) = 10^-2.30. For equal amounts the share x satisfies x / (1 - x) =
    // sqrt(K) = 0.071, so x is 6.6 %. The pH is (7.53 + 14 - 8.77) / 2 = 6.38.
    QTest::newRow("hypochlorous acid with pyridine: only in part")
        << u"HClO"_s << u"C5H5N"_s << 25.0 << 25.0 << S::BothWeak
        << u"Both are weak, K = 10^−2.30: they react only in part (6.6 %).\r\n"
           u"Acid and base in equal amounts, yet pH 6.38: the solution is acidic."_s;
    // sqrt(K) is 10^0.86 = 7.24, so the share is 7.24 / 8.24 = 87.87 %. The text has 87.8: the
    // figure is cut after one decimal, not rounded.
    QTest::newRow("hypochlorous acid with ammonia: for the most part")
        << u"HClO"_s << u"NH3"_s << 25.0 << 25.0 << S::BothWeak
        << u"Both are weak, K = 10^1.72: they react for the most part (87.8 %).\r\n"
           u"Acid and base in equal amounts, yet pH 8.39: the solution is basic."_s;
    // K is a property of the pair and stays the same, but the excess of ammonia pushes the share
    // to about 99.98 %. Cut after one decimal it reads 99.9, where rounding would print 100.0.
    QTest::newRow("acetic acid with more ammonia")
        << u"CH3COOH"_s << u"NH3"_s << 25.0 << 30.0 << S::BothWeak
        << u"Both are weak, K = 10^4.49: they react almost completely (99.9 %).\r\n"
           u"There is more base than acid. The solution is basic."_s;
}

void TestWeak::explanation()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, volBase);
    QFETCH(TWeakSituation, situation);
    QFETCH(QString, details);
    const TNeutralisation r = ComputeNeutralisation(acid, base, volAcid, volBase, 0.1, 0.1);
    QCOMPARE(WeakSituation(r), situation);
    const TNeutralisationReport report = ReportNeutralisation(r, u'.');
    QCOMPARE(report.Details, details);
    // Exactly one line break: the details come as two lines in every situation of the table.
    QCOMPARE(report.Details.count(u"\r\n"_s), 1);
}

// titrantConc is that of whichever partner is added, so one column serves both directions. A
// halfVolume of -1 says that no half mark is expected.
void TestWeak::curve_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("analyteVol");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<double>("lastVolume");
    QTest::addColumn<QString>("equivalencePH");
    QTest::addColumn<double>("halfVolume");
    QTest::addColumn<QString>("halfPH");
    // 0.1 M in the flask. The end: the first whole millilitre at or past 1.5 x equivalence.
    QTest::newRow("25 ml acetic acid by 0.1 M NaOH")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 0.1 << 38.0 << u"8.73"_s << 12.5 << u"4.76"_s;
    QTest::newRow("20 ml acetic acid by 0.1 M NaOH: 1.5 x 20 is whole")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 20.0 << 0.1 << 30.0 << u"8.73"_s << 10.0 << u"4.76"_s;
    // Equivalence is at 15 x 0.1 / 0.15 = 10 ml. There 1.5 mmol of acetate in 25 ml is 0.06 M,
    // more than in the rows above, hence 8.77 instead of 8.73.
    QTest::newRow("15 ml acetic acid by 0.15 M NaOH: 1.5 x 10 is whole though the product ends in ...004")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 15.0 << 0.15 << 15.0 << u"8.77"_s << 5.0 << u"4.76"_s;
    QTest::newRow("25 ml ammonia by 0.1 M HCl")
        << u"ba"_s << u"HCl"_s << u"NH3"_s << 25.0 << 0.1 << 38.0 << u"5.28"_s << 12.5 << u"9.25"_s;
    // Each Ca(OH)2 gives two OH-, so 0.05 M acts as 0.1 M and the equivalence lies at 10 ml, not
    // 20. The last digit depends on water's own ions: without them the pH is 8.2245 and prints as
    // 8.22, with them it is 8.2253.
    QTest::newRow("10 ml formic acid by 0.05 M Ca(OH)2: valence 2")
        << u"ab"_s << u"HCOOH"_s << u"Ca(OH)2"_s << 10.0 << 0.05 << 15.0 << u"8.23"_s << 5.0 << u"3.75"_s;
    QTest::newRow("25 ml acetic acid by 0.1 M ammonia: a weak acid in the flask has its half mark")
        << u"ab"_s << u"CH3COOH"_s << u"NH3"_s << 25.0 << 0.1 << 38.0 << u"7"_s << 12.5 << u"4.76"_s;
    QTest::newRow("25 ml HCl by 0.1 M ammonia: a strong acid in the flask has no half mark")
        << u"ab"_s << u"HCl"_s << u"NH3"_s << 25.0 << 0.1 << 38.0 << u"5.28"_s << -1.0 << QString();
}

void TestWeak::curve()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, analyteVol);
    QFETCH(double, titrantConc);
    QFETCH(double, lastVolume);
    QFETCH(QString, equivalencePH);
    QFETCH(double, halfVolume);
    QFETCH(QString, halfPH);
    // The titrant starts at volume 0 and the analyte at its full volume; which argument is which
    // depends on the direction, just as in Titrated.
    const bool ab = titration == u"ab"_s;
    const curve::TCurveResult c =
        ab ? curve::ComputeTitrationCurve(titration, acid, base, analyteVol, 0, 0.1, titrantConc)
           : curve::ComputeTitrationCurve(titration, acid, base, 0, analyteVol, titrantConc, 0.1);
    QCOMPARE(c.Outcome, curve::TCurveOutcome::Complete);
    // Every whole millilitre from 0 to the end, each the pH of that mixture.
    QCOMPARE(c.Points.size(), std::size_t(lastVolume) + 1);
    // The points are compared with a fresh calculation at the same volume, so the curve cannot
    // drift from what a single mixture gives, for instance by adding up volumes with rounding
    // errors.
    for (std::size_t i = 0; i < c.Points.size(); ++i) {
        QCOMPARE(c.Points[i].Volume, double(i));
        const TNeutralisation r = Titrated(titration, acid, base, analyteVol, 0.1, titrantConc, double(i));
        QCOMPARE(c.Points[i].PH, r.PH);
    }
    const curve::TCurveMarks &marks = c.Marks;
    QVERIFY(marks.Valid);
    const double equivalence = ab ? curve::EquivalenceVolume(titration, acid, base, analyteVol, 0, 0.1, titrantConc)
                                  : curve::EquivalenceVolume(titration, acid, base, 0, analyteVol, titrantConc, 0.1);
    QCOMPARE(marks.Equivalence.Volume, equivalence);
    // The first whole millilitre at or past the end, the product's last bits aside.
    const double end = curve::kWeakCurveSpan * equivalence * (1 - 1e-12);
    // Together these two checks mean "the first": the last point reaches the end and the one
    // before it falls short. In the 0.15 M row the raw product lies a few bits above 15; the
    // factor brings it below, so that 15 is accepted and 16 is not demanded.
    QVERIFY(c.Points.back().Volume >= end);
    QVERIFY(c.Points.back().Volume - 1 < end);
    QCOMPARE(PH2(marks.Equivalence.PH), equivalencePH);
    // The mark's fields are read only when it exists; the row with HCl in the flask stops here.
    QCOMPARE(marks.HasHalfEquivalence, halfVolume >= 0);
    if (marks.HasHalfEquivalence) {
        QCOMPARE(marks.HalfEquivalence.Volume, halfVolume);
        QCOMPARE(PH2(marks.HalfEquivalence.PH), halfPH);
        // These rows are concentrated enough for the pH at the half mark and the pKa (14 - pKb for
        // a base) to agree in the decimals shown. The dilute cases where they differ are in
        // halfMark.
        QCOMPARE(PH2(marks.PKa), halfPH);
    }
}

void TestWeak::curveTooLong()
{
    // 10 ml of 1 M acetic acid by 1e-5 M NaOH: the end would lie at 1 500 000 ml.
    const curve::TCurveResult c = curve::ComputeTitrationCurve(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s, 10, 0, 1, 0.00001);
    QCOMPARE(c.Outcome, curve::TCurveOutcome::EquivalenceTooFar);
    // A curve that would be too long is refused as a whole: neither a partial run of points nor
    // valid marks come back.
    QVERIFY(c.Points.empty());
    QVERIFY(!c.Marks.Valid);
    // A bound that the end just fits: 15 passes (0 to 15 ml) need a bound above 15.
    const curve::TCurveResult fits =
        curve::ComputeTitrationCurve(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s, 10, 0, 0.1, 0.1, 16);
    QCOMPARE(fits.Outcome, curve::TCurveOutcome::Complete);
    // The end is 1.5 x 10 = 15 ml, and the mixture at 0 ml counts too, so there are 16 passes.
    QCOMPARE(fits.Passes, 16);
    const curve::TCurveResult over =
        curve::ComputeTitrationCurve(u"ab"_s, u"CH3COOH"_s, u"NaOH"_s, 10, 0, 0.1, 0.1, 15);
    // A bound of 15 is one short of those 16 passes, which fixes the limit from both sides.
    QCOMPARE(over.Outcome, curve::TCurveOutcome::EquivalenceTooFar);
}

void TestWeak::equivalenceRule_data()
{
    QTest::addColumn<double>("qtyH");
    QTest::addColumn<double>("qtyOH");
    QTest::addColumn<bool>("equivalence");
    // Below 1 mmol the share decides: 1000 and 1001 steps of 2^-20 mol are exactly 0.1 % apart.
    const double step = std::ldexp(1.0, -20);
    // A step is about 0.954 umol, so 1000 of them stay below 1 mmol and one step of difference is
    // inside the 1 umol window. The multiples of a power of two are exact, so the quotient is
    // precisely 1/1000 and shows that the share's limit is included.
    QTest::newRow("0.1 % exactly, the base the smaller") << 1001 * step << 1000 * step << true;
    QTest::newRow("0.1 % exactly, the acid the smaller") << 1000 * step << 1001 * step << true;
    // The larger amount grows by its last bit, the smallest change a double allows, and the answer
    // must flip.
    QTest::newRow("one double past 0.1 %") << std::nextafter(1001 * step, 1.0) << 1000 * step << false;
    // Above 1 mmol the fixed window decides: at 2 mmol, 1 umol is 0.05 %.
    const double flask = 0.002;
    // flask + kNeutralWindow is rounded, so the difference taken back may come out at or above the
    // window. The loop steps down one double at a time until the difference, as the code computes
    // it, is truly below.
    double within = flask + kNeutralWindow;
    while (within - flask >= kNeutralWindow)
        within = std::nextafter(within, 0.0);
    // The next double up is the first one whose difference is no longer below the window, which
    // shows that this limit, unlike the share's, is excluded.
    const double outside = std::nextafter(within, 1.0);
    QTest::newRow("the last difference below 1 umol") << within << flask << true;
    QTest::newRow("the first difference not below 1 umol") << outside << flask << false;
    // Tiny amounts lie close together in mol while being far apart in proportion; the share is
    // what keeps them from passing as equivalent.
    QTest::newRow("1 umol apart, but 200 % of 0.5 umol") << 1.5e-6 << 0.5e-6 << false;
    QTest::newRow("equal amounts") << 2.5e-7 << 2.5e-7 << true;
}

void TestWeak::equivalenceRule()
{
    QFETCH(double, qtyH);
    QFETCH(double, qtyOH);
    QFETCH(bool, equivalence);
    QCOMPARE(WeakEquivalence(qtyH, qtyOH), equivalence);
    // The run's stop holds the same rule; the pH is not looked at with a weak partner.
    QCOMPARE(SimulationAtEquivalence(u"CH3COOH"_s, u"NaOH"_s, 7.0, qtyH, qtyOH), equivalence);
    // A pH of 1.0 is nowhere near neutral, yet equal amounts must still stop the run; 7.0 in the
    // check above must not stop it when the amounts differ.
    QCOMPARE(SimulationAtEquivalence(u"HCl"_s, u"NH3"_s, 1.0, qtyH, qtyOH), equivalence);
}

// In dilute mixtures a fixed window in mol would swallow the whole titration: at 1e-5 M the flask
// holds just 0.25 umol, less than the 1 umol window. These rows rest on the relative part of
// WeakEquivalence.
void TestWeak::diluteExplanation_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("conc");
    QTest::addColumn<TWeakSituation>("situation");
    QTest::addColumn<QString>("details");
    using S = TWeakSituation;
    // Both partners of the same concentration: no longer called the equivalence point.
    QTest::newRow("1e-5 M acetic acid, a fifth titrated")
        << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 5.0 << 1e-5 << S::Buffer
        << u"The OH⁻ ions turn 50 nmol of acetic acid into acetate.\r\n"
           u"Buffer (acid : base = 4 : 1): the pH stays near pKa = 4.76."_s;
    // Each form is 3.3e-6 M, less than Kb = 1.8e-5, so much of the remaining ammonia takes H+ from
    // water and the 1 : 1 ratio by amounts no longer describes the solution.
    QTest::newRow("1e-5 M ammonia, half titrated: not 14 - pKb")
        << u"HCl"_s << u"NH3"_s << 12.5 << 25.0 << 1e-5 << S::Buffer
        << u"The H⁺ ions turn 0.125 µmol of ammonia into ammonium.\r\n"
           u"Buffer 1 : 1, yet pH 8.4 ≠ 14 − pKb = 9.25: the solution is too dilute."_s;
    // 26 umol of OH- against 25 umol of acid: the surplus of 1 umol is 4 % of the acid and so
    // counts as an excess.
    QTest::newRow("1e-3 M acetic acid, 26 ml of base")
        << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 26.0 << 1e-3 << S::StrongExcess
        << u"All the acetic acid has turned into acetate.\r\n"
           u"There are 1 µmol of OH⁻ ions left. The solution is basic."_s;
    // 2.5 - 0.2 = 2.3 umol of acid beside 0.2 umol of fluffless acetate is 11.5 : 1, past the
    // buffer limit of 10 : 1.
    QTest::newRow("1e-4 M acetic acid, 2 ml of base: the amount shows")
        << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 2.0 << 1e-4 << S::MostlyWeak
        << u"The OH⁻ ions turn 0.2 µmol of acetic acid into acetate.\r\n"
           u"Most of the acetic acid is still there: it sets the pH."_s;
    // Acid and fluoride are 3.3e-4 M each, below Ka = 6.8e-4. The acid gives off a further 1.9e-4
    // mol/L of H+, which leaves pH 3.73. How dilute is too dilute therefore depends on K, not on
    // the concentration alone.
    QTest::newRow("1e-3 M hydrofluoric acid, half titrated: not pKa")
        << u"HF"_s << u"NaOH"_s << 25.0 << 12.5 << 1e-3 << S::Buffer
        << u"The OH⁻ ions turn 12.5 µmol of hydrofluoric acid into fluoride.\r\n"
           u"Buffer 1 : 1, yet pH 3.73 ≠ pKa = 3.17: the solution is too dilute."_s;
    // Kb is 4.4e-4, so even 3.3e-3 M of each form is not enough: [OH-] comes to 3.5e-4, pOH 3.45
    // and pH 10.55.
    QTest::newRow("0.01 M methylamine, half titrated: not 14 - pKb")
        << u"HCl"_s << u"CH3NH2"_s << 12.5 << 25.0 << 0.01 << S::Buffer
        << u"The H⁺ ions turn 0.125 mmol of methylamine into methylammonium.\r\n"
           u"Buffer 1 : 1, yet pH 10.55 ≠ 14 − pKb = 10.64: the solution is too dilute."_s;
    QTest::newRow("1e-5 M acetic acid at the equivalence")
        << u"CH3COOH"_s << u"NaOH"_s << 25.0 << 25.0 << 1e-5 << S::Equivalence
        << u"Equivalence point: all the acetic acid has turned into acetate.\r\n"
           u"Acetate, a weak base, takes H⁺ from water: the solution is basic."_s;
}

void TestWeak::diluteExplanation()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, volBase);
    QFETCH(double, conc);
    QFETCH(TWeakSituation, situation);
    QFETCH(QString, details);
    const TNeutralisation r = ComputeNeutralisation(acid, base, volAcid, volBase, conc, conc);
    QCOMPARE(WeakSituation(r), situation);
    QCOMPARE(ReportNeutralisation(r, u'.').Details, details);
}

void TestWeak::pKRule_data()
{
    QTest::addColumn<double>("pH");
    QTest::addColumn<bool>("bothWeak");
    QTest::addColumn<TPKRule>("rule");
    // Against pKa 4.76, as the fields show the values: two decimals.
    QTest::newRow("equal") << 4.76 << false << TPKRule::Holds;
    // Neither value is exact in binary, and 4.81 - 4.76 does not come out as the double 0.05. The
    // edge must count as inside all the same.
    QTest::newRow("0.05 above, on the edge") << 4.81 << false << TPKRule::Holds;
    QTest::newRow("shown as 4.81") << 4.8149 << false << TPKRule::Holds;
    // 4.8149 and 4.8151 differ by 0.0002 but round to 4.81 and 4.82. The rule goes by the rounded
    // values, so the text cannot contradict the figures the reader sees.
    QTest::newRow("shown as 4.82: past the edge") << 4.8151 << false << TPKRule::TooDilute;
    QTest::newRow("0.05 below, on the edge") << 4.71 << false << TPKRule::Holds;
    QTest::newRow("shown as 4.71") << 4.7051 << false << TPKRule::Holds;
    QTest::newRow("shown as 4.70: past the edge") << 4.7049 << false << TPKRule::TooDilute;
    QTest::newRow("a weak titrant: the reason is another") << 5.3 << true << TPKRule::BothWeak;
    // Closeness is judged first: a weak titrant is named as the reason only when the pH is off by
    // more than the edge.
    QTest::newRow("a weak titrant, yet within") << 4.8 << true << TPKRule::Holds;
}

void TestWeak::pKRule()
{
    QFETCH(double, pH);
    QFETCH(bool, bothWeak);
    QFETCH(TPKRule, rule);
    QCOMPARE(PKRule(pH, 4.76, bothWeak), rule);
}

// The limits belong to the upper class: exactly kMostPartShare is already the most part. The rows
// use the constants and their neighbouring doubles, so they hold if the limits are moved.
void TestWeak::reactionExtent_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<TReactionExtent>("extent");
    using E = TReactionExtent;
    QTest::newRow("just below half") << std::nextafter(kMostPartShare, 0.0) << E::InPart;
    QTest::newRow("half: the most part") << kMostPartShare << E::MostPart;
    QTest::newRow("just below 99 %") << std::nextafter(kAlmostCompleteShare, 0.0) << E::MostPart;
    QTest::newRow("99 %: almost completely") << kAlmostCompleteShare << E::AlmostComplete;
}

void TestWeak::reactionExtent()
{
    QFETCH(double, share);
    QFETCH(TReactionExtent, extent);
    QCOMPARE(ReactionExtent(share), extent);
}

// The unit changes at 1 mol, 0.1 mmol and 0.1 umol, so mmol and umol run down to 0.1 before the
// next unit takes over. The number keeps three significant digits at most, without trailing zeros.
void TestWeak::amountInText_data()
{
    QTest::addColumn<double>("mol");
    QTest::addColumn<QString>("text");
    QTest::newRow("mmol, three digits") << 0.00125 << u"1.25 mmol"_s;
    QTest::newRow("hundreds of mmol") << 0.12345 << u"123 mmol"_s;
    QTest::newRow("0.1 mmol, the edge") << 0.0001 << u"0.1 mmol"_s;
    // Just under the edge the amount is 0.0999 mmol, which reads as 99.9 umol.
    QTest::newRow("below 0.1 mmol: umol") << 0.0000999 << u"99.9 µmol"_s;
    QTest::newRow("below 0.1 umol: nmol") << 5e-8 << u"50 nmol"_s;
    QTest::newRow("1 ml of 1e-6 M") << 1e-9 << u"1 nmol"_s;
    QTest::newRow("1 mol, the edge: mol") << 1.0 << u"1 mol"_s;
    // The unit is chosen from the amount in mol: 0.9994 is below 1, so it becomes 999.4 mmol and
    // loses its decimal at three digits.
    QTest::newRow("just below 1 mol: mmol") << 0.9994 << u"999 mmol"_s;
    QTest::newRow("hundreds of mol") << 321.987 << u"322 mol"_s;
}

void TestWeak::amountInText()
{
    QFETCH(double, mol);
    QFETCH(QString, text);
    QCOMPARE(AmountInText(mol, u'.'), text);
}

// The label beside the mark and the sentence in the description are built separately but must tell
// the same story: both state the equality when the rule holds, and both give the two values and
// the reason when it does not.
void TestWeak::halfMark_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("conc");
    QTest::addColumn<TPKRule>("rule");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");
    // 25 ml in the flask, the titrant of the same concentration.
    QTest::newRow("0.1 M acetic acid") << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 0.1 << TPKRule::Holds
                                       << u"12.5 ml, pH = pKa = 4.76"_s
                                       << u"; half equivalence at 12.5 ml, pH 4.76: pH = pKa = 4.76"_s;
    QTest::newRow("0.1 M ammonia: 14 - pKb")
        << u"ba"_s << u"HCl"_s << u"NH3"_s << 0.1 << TPKRule::Holds << u"12.5 ml, pH = 14 − pKb = 9.25"_s
        << u"; half equivalence at 12.5 ml, pH 9.25: pH = 14 − pKb = 9.25"_s;
    // Each form is 3.3e-3 M against Ka = 6.8e-4, and [H+] reaches 5.0e-4: pH 3.30, which is 0.13
    // away from pKa and past the 0.05 allowed.
    QTest::newRow("0.01 M hydrofluoric acid")
        << u"ab"_s << u"HF"_s << u"NaOH"_s << 0.01 << TPKRule::TooDilute << u"12.5 ml, pH 3.3 ≠ pKa 3.17: too dilute"_s
        << u"; half equivalence at 12.5 ml, pH 3.3, not pKa 3.17: too dilute "
           u"for pH = pKa"_s;
    QTest::newRow("1e-5 M acetic acid") << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 1e-5 << TPKRule::TooDilute
                                        << u"12.5 ml, pH 5.6 ≠ pKa 4.76: too dilute"_s
                                        << u"; half equivalence at 12.5 ml, pH 5.6, not pKa 4.76: too dilute for "
                                           u"pH = pKa"_s;
    QTest::newRow("0.01 M methylamine") << u"ba"_s << u"HCl"_s << u"CH3NH2"_s << 0.01 << TPKRule::TooDilute
                                        << u"12.5 ml, pH 10.55 ≠ 14 − pKb = 10.64: too dilute"_s
                                        << u"; half equivalence at 12.5 ml, pH 10.55, not 14 − pKb = 10.64: too "
                                           u"dilute for pH = 14 − pKb"_s;
    // Pyridine is too weak to take the H+ from half of the acid: only about 9 % of it is
    // protonated at pH 6.22. The concentration is ample, so the text must name the weak partners
    // and not the dilution.
    QTest::newRow("hypochlorous acid by pyridine") << u"ab"_s << u"HClO"_s << u"C5H5N"_s << 0.1 << TPKRule::BothWeak
                                                   << u"12.5 ml, pH 6.22 ≠ pKa 7.53: both partners weak"_s
                                                   << u"; half equivalence at 12.5 ml, pH 6.22, not pKa 7.53: both "
                                                      u"partners weak"_s;
    // Ammonia reacts almost completely with acetic acid, so the half mark still falls on pKa and
    // the second weak partner goes unmentioned.
    QTest::newRow("acetic acid by ammonia: within, though both weak")
        << u"ab"_s << u"CH3COOH"_s << u"NH3"_s << 0.1 << TPKRule::Holds << u"12.5 ml, pH = pKa = 4.76"_s
        << u"; half equivalence at 12.5 ml, pH 4.76: pH = pKa = 4.76"_s;
}

void TestWeak::halfMark()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, conc);
    QFETCH(TPKRule, rule);
    QFETCH(QString, label);
    QFETCH(QString, description);
    const curve::TCurveResult c = titration == u"ab"_s
                                      ? curve::ComputeTitrationCurve(titration, acid, base, 25, 0, conc, conc)
                                      : curve::ComputeTitrationCurve(titration, acid, base, 0, 25, conc, conc);
    // Checked before the label and the description, which state the half mark's values.
    QVERIFY(c.Marks.HasHalfEquivalence);
    QCOMPARE(c.Marks.Rule, rule);
    QCOMPARE(curve::HalfEquivalenceLabel(c.Marks, u'.'), label);
    // The description opens with other marks, so the half equivalence is looked for at its end.
    // The whole text is printed on failure, since the comparison alone would say just true or
    // false.
    QVERIFY2(curve::CurveMarksDescription(c.Marks, u'.').endsWith(description),
             qPrintable(curve::CurveMarksDescription(c.Marks, u'.')));
}

// Runs the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT lives
// in this .cpp, so the generated .moc has to be included below, after the class definition.
QTEST_GUILESS_MAIN(TestWeak)
#include "tst_weak.moc"

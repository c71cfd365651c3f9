// Polyprotic acids and bases without a window: the table, the species and
// their fractions, the one charge balance against the weak solver, the
// textbook figures and a solver of the test's own, the equivalence points
// and the rules for their marks and labels.
#include "chemistry/chargebalance.h"
#include "chemistry/equilibrium.h"
#include "chemistry/equivalences.h"
#include "chemistry/neutralise.h"
#include "chemistry/polyprotic.h"
#include "chemistry/weakpartners.h"
#include "curve/curvecalc.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

// Gives the volumes the type of the table column, so that QCOMPARE has a QList<double> on both
// sides.
QList<double> Volumes(const TTitrationSetUp &s)
{
    const std::vector<double> v = EquivalenceVolumes(s);
    return {v.begin(), v.end()};
}

// Lists the species from the most protonated to the least, the order in which the system numbers
// them. The result can be compared with a column or joined to one string.
QStringList Names(const TSpeciesSystem &system)
{
    QStringList names;
    // Stops at SpeciesCount(), one more than the number of steps, and does not read entries of
    // Names beyond it.
    for (int j = 0; j < system.SpeciesCount(); ++j)
        names.append(QString::fromUtf16(system.Names[j]));
    return names;
}

// The test's own solver: the textbook fractions, alpha_j = h^(n-j) K1..Kj / D,
// in long double, and the charge balance bisected on the pH itself.
struct TReferenceSystem
{
    // Concentration of all species of the system together, in mol/l after dilution in the mixture.
    long double Total = 0;
    // One constant for each proton lost, the most acidic first; n constants make n + 1 species.
    QList<long double> Ka;
    // Charge of the species that still has all its protons: 0 for CH₃COOH, 1 for NH₄⁺. Each proton
    // lost lowers it by one.
    int TopCharge = 0;
};

// Returns the charge per litre that the system carries at the H+ concentration h: the mean charge
// of its species, weighted by their fractions, times Total. With one step, TopCharge 0 and h equal
// to Ka, both weights are the same, so the mean is -1/2 and the result -Total / 2.
long double ReferenceCharge(const TReferenceSystem &s, long double h)
{
    const int n = static_cast<int>(s.Ka.size());
    QList<long double> terms;
    long double product = 1;
    for (int j = 0; j <= n; ++j) {
        // Species 0 has lost no proton, so its weight is h^n with no constant in it. From then on
        // the product gains one Ka per species.
        if (j > 0)
            product *= s.Ka[j - 1];
        terms.append(std::pow(h, static_cast<long double>(n - j)) * product);
    }
    long double d = 0;
    long double charge = 0;
    for (int j = 0; j <= n; ++j) {
        d += terms[j];
        // Species j has lost j protons, so its charge is TopCharge - j.
        charge += (s.TopCharge - j) * terms[j];
    }
    return s.Total * charge / d;
}

// Finds the pH at which positive and negative charges cancel. The arguments cations and anions are
// the charges of the ions that take no part in proton exchange, in mol/l. As the pH rises, H+
// falls, OH- grows and the systems turn more negative, so the balance only falls and has one zero.
double ReferencePH(long double cations, long double anions, const QList<TReferenceSystem> &systems)
{
    // The bracket must enclose the zero. At pH -3 there are 1000 mol/l of H+ and at pH 17 as much
    // OH-, far more than the charges of the mixtures tested here, at most 2 M.
    long double low = -3; // pH where the balance is positive
    long double high = 17;
    // A fixed count needs no stopping rule: 200 halvings of a bracket 20 wide go far below what a
    // long double can resolve, and further passes do no harm.
    for (int i = 0; i < 200; ++i) {
        const long double pH = (low + high) / 2;
        const long double h = std::pow(10.0L, -pH);
        // 1e-14 / h is the OH- concentration, so this solver takes pKw as 14.
        long double balance = h + cations - 1e-14L / h - anions;
        for (const TReferenceSystem &s : systems)
            balance += ReferenceCharge(s, h);
        (balance > 0 ? low : high) = pH;
    }
    return static_cast<double>((low + high) / 2);
}

// Takes over the step count and the top charge from the program's system, while the constants are
// computed anew in long double. The total is given by the caller, already diluted to the volume of
// the mixture.
TReferenceSystem Reference(const TSpeciesSystem &system, long double total)
{
    TReferenceSystem r;
    r.Total = total;
    r.TopCharge = system.TopCharge;
    // From the printed pK values, not from the program's Ka.
    for (int j = 0; j < system.Steps; ++j)
        r.Ka.append(std::pow(10.0L, -static_cast<long double>(system.PKa[j])));
    return r;
}

} // namespace

// Qt Test runs the slots in the order of their declaration, here from the table of partners
// through single pH values to marks and whole curves. A slot with a _data companion runs once per
// row, and weakSpecies, which has none, runs once.
class TestPolyprotic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void weakSpecies();
    void figures_data();
    void figures();
    void oneProton_data();
    void oneProton();
    void ownSolver_data();
    void ownSolver();
    void fractions_data();
    void fractions();
    void equivalenceVolumes_data();
    void equivalenceVolumes();
    void halfEquivalence_data();
    void halfEquivalence();
    void labelRule_data();
    void labelRule();
    void stepRule_data();
    void stepRule();
    void stepsShown_data();
    void stepsShown();
    void curveEnd_data();
    void curveEnd();
    void badInputs_data();
    void badInputs();
};

void TestPolyprotic::table_data()
{
    QTest::addColumn<QString>("formula");
    // Chooses the table in which the formula is looked up; the test also requires that the other
    // table does not have it.
    QTest::addColumn<bool>("acid");
    QTest::addColumn<QList<double>>("pks");
    // Counts the H+ that a formula unit gives or takes in total, which may be more than the number
    // of pKa values.
    QTest::addColumn<int>("valence");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("species");
    QTest::newRow("phosphoric acid") << u"H3PO4"_s << true << QList<double>{2.15, 7.20, 12.35} << 3 << u"H₃PO₄"_s
                                     << u"phosphoric acid, polyprotic acid, pKa 2.15, 7.20, 12.35"_s
                                     << QStringList{u"H₃PO₄"_s, u"H₂PO₄⁻"_s, u"HPO₄²⁻"_s, u"PO₄³⁻"_s};
    QTest::newRow("carbonic acid") << u"H2CO3"_s << true << QList<double>{6.35, 10.33} << 2 << u"H₂CO₃"_s
                                   << u"carbonic acid, polyprotic acid, pKa 6.35, 10.33"_s
                                   << QStringList{u"H₂CO₃"_s, u"HCO₃⁻"_s, u"CO₃²⁻"_s};
    QTest::newRow("oxalic acid") << u"H2C2O4"_s << true << QList<double>{1.25, 4.27} << 2 << u"H₂C₂O₄"_s
                                 << u"oxalic acid, polyprotic acid, pKa 1.25, 4.27"_s
                                 << QStringList{u"H₂C₂O₄"_s, u"HC₂O₄⁻"_s, u"C₂O₄²⁻"_s};
    QTest::newRow("citric acid") << u"C6H8O7"_s << true << QList<double>{3.13, 4.76, 6.40} << 3 << u"C₆H₈O₇"_s
                                 << u"citric acid, polyprotic acid, pKa 3.13, 4.76, 6.40"_s
                                 << QStringList{u"C₆H₈O₇"_s, u"C₆H₇O₇⁻"_s, u"C₆H₆O₇²⁻"_s, u"C₆H₅O₇³⁻"_s};
    // The strong proton counts in the valence of 2 but has no pKa and no step. The species
    // therefore begin with HSO₄⁻, and the single constant is called pKa₂.
    QTest::newRow("sulfuric acid, first proton strong")
        << u"H2SO4 (2nd proton weak)"_s << true << QList<double>{1.99} << 2 << u"H₂SO₄ (2nd proton weak)"_s
        << u"sulfuric acid, first proton strong, pKa₂ 1.99"_s << QStringList{u"HSO₄⁻"_s, u"SO₄²⁻"_s};
    // A base is described by its conjugate acid, so its species also run from H₂CO₃ down, although
    // the salt itself starts as the last one, CO₃²⁻.
    QTest::newRow("sodium carbonate") << u"Na2CO3"_s << false << QList<double>{6.35, 10.33} << 2 << u"Na₂CO₃"_s
                                      << u"sodium carbonate (CO₃²⁻), pKa of H₂CO₃: 6.35, 10.33"_s
                                      << QStringList{u"H₂CO₃"_s, u"HCO₃⁻"_s, u"CO₃²⁻"_s};
}

void TestPolyprotic::table()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    QFETCH(QList<double>, pks);
    QFETCH(int, valence);
    QFETCH(QString, item);
    QFETCH(QString, summary);
    QFETCH(QStringList, species);
    const TPolyproticPartner *partner = acid ? FindPolyproticAcid(formula) : FindPolyproticBase(formula);
    QVERIFY(partner);
    QVERIFY(!(acid ? FindPolyproticBase(formula) : FindPolyproticAcid(formula)));
    const TSpeciesSystem &s = partner->System;
    // Comes before the loop because a failing QCOMPARE returns, which keeps pks[j] within the
    // list.
    QCOMPARE(s.Steps, pks.size());
    for (int j = 0; j < s.Steps; ++j) {
        QCOMPARE(s.PKa[j], pks[j]);
        // The constant is stored beside its pKa, so a change to one of them must be made to the
        // other.
        QCOMPARE(s.Ka[j], std::pow(10.0, -pks[j]));
    }
    QCOMPARE(PolyproticValence(*partner), valence);
    QCOMPARE(PolyproticItemText(*partner), item);
    QCOMPARE(PolyproticSummary(*partner, u'.'), summary);
    QCOMPARE(Names(s), species);
    // The charge balance sees it with the same valence, and as no weak
    // monoprotic partner or strong one of the designed count.
    const TPartner seen = acid ? AcidPartner(formula) : BasePartner(formula);
    QVERIFY(seen.Weak);
    QCOMPARE(seen.Valence, valence);
    // The formula must not be in the monoprotic tables too, or one name would stand for two
    // different partners.
    QVERIFY(!FindWeakAcid(formula) && !FindWeakBase(formula));
    // A decimal comma does not run into the list's commas.
    if (s.Steps > 1)
        QVERIFY(PolyproticSummary(*partner, u',').contains(PKText(pks[0], u',') + u"; "_s));
}

void TestPolyprotic::weakSpecies()
{
    // Every weak partner has its species, a base as its conjugate acid's pKa.
    const QStringList acids = {u"CH₃COOH CH₃COO⁻"_s, u"HCOOH HCOO⁻"_s, u"C₆H₅COOH C₆H₅COO⁻"_s, u"HF F⁻"_s,
                               u"HClO ClO⁻"_s};
    const QStringList bases = {u"NH₄⁺ NH₃"_s, u"CH₃NH₃⁺ CH₃NH₂"_s, u"C₅H₅NH⁺ C₅H₅N"_s};
    // The expected lists are matched to the tables by position. Adding a weak partner therefore
    // needs an entry at the same place here, and the size check stops the test before an index
    // runs past the list.
    QCOMPARE(WeakAcids().size(), acids.size());
    QCOMPARE(WeakBases().size(), bases.size());
    for (const bool acid : {true, false}) {
        qsizetype i = 0;
        for (const TWeakPartner &weak : acid ? WeakAcids() : WeakBases()) {
            TSpeciesSystem s;
            QVERIFY(SpeciesOf(QString::fromUtf16(weak.Formula), acid, s));
            QCOMPARE(Names(s).join(u' '), (acid ? acids : bases)[i++]);
            QCOMPARE(s.Steps, 1);
            QCOMPARE(s.TopCharge, acid ? 0 : 1);
            // For a base the table holds a pKb, which is taken from pKw: NH₃ gets 9.25, that is 14
            // - 4.75.
            QCOMPARE(s.PKa[0], acid ? weak.PK : kPKw - weak.PK);
        }
    }
    // SpeciesOf reports by its return value that a strong partner has no species; s is only the
    // required output argument and is not read afterwards.
    TSpeciesSystem s;
    for (const QString &strong : {u"HCl"_s, u"H2SO4"_s, u"H2SeO4"_s})
        QVERIFY(!SpeciesOf(strong, true, s));
    for (const QString &strong : {u"NaOH"_s, u"Ca(OH)2"_s})
        QVERIFY(!SpeciesOf(strong, false, s));
    // The designed H2SO4 keeps its two strong protons.
    const TPartner designed = AcidPartner(u"H2SO4"_s);
    QVERIFY(!designed.Weak);
    QCOMPARE(designed.Valence, 2);
}

void TestPolyprotic::figures_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("titrant");
    QTest::addColumn<double>("pH");
    // 25.00 ml of 0.100 M titrated by 0.100 M NaOH, or for Na2CO3 by HCl.
    struct TRow
    {
        const char *name;
        const char16_t *acid;
        const char16_t *base;
        QList<double> pHs; // at 0, 12.5, 25, 37.5, 50, 75 ml; NaN: no figure
    };
    const double none = std::nan("");
    // With equal concentrations each proton takes 25 ml. So 25, 50 and 75 ml are equivalence
    // points, and 12.5 and 37.5 ml lie halfway to one, where the pH is close to a pKa if the steps
    // are well apart: H3PO4 has 7.20 at 37.5 ml.
    const QList<double> volumes = {0, 12.5, 25, 37.5, 50, 75};
    const TRow rows[] = {
        {"H3PO4", u"H3PO4", u"NaOH", {1.63, 2.29, 4.70, 7.20, 9.66, 12.18}},
        {"H2CO3", u"H2CO3", u"NaOH", {3.68, 6.35, 8.34, 10.32, 11.41, 12.40}},
        {"H2C2O4", u"H2C2O4", u"NaOH", {1.28, 1.75, 2.93, 4.27, 8.40, 12.40}},
        {"citric acid", u"C6H8O7", u"NaOH", {2.08, none, 3.95, none, 5.58, 9.40}},
        {"H2SO4 (2nd proton weak)", u"H2SO4 (2nd proton weak)", u"NaOH", {0.96, none, 1.74, none, 7.31, 12.40}},
        // Exact at 0 ml: 11.655, printed 11.65.
        {"Na2CO3 by HCl", u"HCl", u"Na2CO3", {11.66, 10.32, 8.34, 6.35, 3.91, 1.60}},
    };
    for (const TRow &row : rows) {
        for (qsizetype i = 0; i < volumes.size(); ++i) {
            // Volumes without a figure get no row at all, since a comparison with NaN would fail
            // for whatever pH is computed.
            if (std::isnan(row.pHs[i]))
                continue;
            // In these rows NaOH is always the titrant and Na2CO3 always in the flask, so the base
            // alone tells the direction: "ab" adds base to acid, "ba" adds acid to base.
            const bool ab = QStringView(row.base) == u"NaOH";
            QTest::addRow("%s, %g ml", row.name, volumes[i])
                << (ab ? u"ab"_s : u"ba"_s) << QString::fromUtf16(row.acid) << QString::fromUtf16(row.base)
                << volumes[i] << row.pHs[i];
        }
    }
}

void TestPolyprotic::figures()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, titrant);
    QFETCH(double, pH);
    // The numbers after the formulas are the flask's volume in ml, its concentration and the
    // titrant's concentration.
    const double solved = TitrationPH(TitrationSetUp(titration, acid, base, 25, 0.1, 0.1), titrant);
    // The figures have two decimals, so one unit of the last is allowed. The 11.66 for Na2CO3 at 0
    // ml is 0.005 from the exact 11.655.
    QVERIFY2(std::fabs(solved - pH) <= 0.01, qPrintable(QString::number(solved, 'f', 4)));
}

// The first rows are made from the program's own tables, so a weak partner added there is tested
// without a change here. The named rows add pairs of two weak partners, bases and acids of valence
// two, and very low and high concentrations.
void TestPolyprotic::oneProton_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("concBase");
    // 25 ml of the acid with 0 to 60 ml of the base, across the equivalence.
    for (const TWeakPartner &weak : WeakAcids())
        QTest::addRow("%s by NaOH, 0.1 M", qPrintable(QString::fromUtf16(weak.Formula)))
            << QString::fromUtf16(weak.Formula) << u"NaOH"_s << 0.1 << 0.1;
    for (const TWeakPartner &weak : WeakBases())
        QTest::addRow("HCl by %s, 0.1 M", qPrintable(QString::fromUtf16(weak.Formula)))
            << u"HCl"_s << QString::fromUtf16(weak.Formula) << 0.1 << 0.1;
    QTest::newRow("CH3COOH by NH3, both weak") << u"CH3COOH"_s << u"NH3"_s << 0.1 << 0.1;
    // The base is twice as concentrated, which puts the equivalence at 12.5 ml instead of 25.
    QTest::newRow("HClO by C5H5N, both weak") << u"HClO"_s << u"C5H5N"_s << 0.01 << 0.02;
    QTest::newRow("H2SO4 (designed) by NH3") << u"H2SO4"_s << u"NH3"_s << 0.05 << 0.1;
    QTest::newRow("HF by Ca(OH)2") << u"HF"_s << u"Ca(OH)2"_s << 0.1 << 0.05;
    QTest::newRow("CH3COOH by NaOH, 1e-6 M") << u"CH3COOH"_s << u"NaOH"_s << 1e-6 << 1e-6;
    QTest::newRow("HCOOH by NaOH, 2 M") << u"HCOOH"_s << u"NaOH"_s << 2.0 << 2.0;
    QTest::newRow("CH3NH2 by HCl, 2 M") << u"HCl"_s << u"CH3NH2"_s << 2.0 << 2.0;
}

// Compares two ways through the program, the weak solver behind ComputeNeutralisation and the
// general charge balance behind MixturePH. They should agree wherever a weak partner has a single
// proton to exchange.
void TestPolyprotic::oneProton()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, concAcid);
    QFETCH(double, concBase);
    const TPartner a = AcidPartner(acid);
    const TPartner b = BasePartner(base);
    // The base's volume grows while the acid stays at 25 ml, also in rows named after an acid as
    // titrant. Steps of 0.5 are exact in binary, so the loop does reach 60 ml.
    for (double volBase = 0; volBase <= 60; volBase += 0.5) {
        const TNeutralisation today = ComputeNeutralisation(acid, base, 25, volBase, concAcid, concBase);
        // Makes sure that the mixture is handled as a weak one; otherwise the comparison below
        // would not test the weak solver.
        QVERIFY(today.Weak());
        const double pH = MixturePH(MixtureOf(a, b, 25, volBase, concAcid, concBase));
        QVERIFY2(std::fabs(pH - today.PH) < 1e-9,
                 qPrintable(u"%1 ml: %2 against %3"_s.arg(volBase).arg(pH, 0, 'g', 15).arg(today.PH, 0, 'g', 15)));
    }
}

// Crosses each polyprotic partner with strong and weak counterparts. The lowest concentration,
// 1e-6 M, makes the ions of water matter, and 2 M tests strongly acidic and basic mixtures. Both
// solutions have the same concentration within a row.
void TestPolyprotic::ownSolver_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("conc");
    for (const double conc : {1e-6, 1e-3, 0.1, 2.0}) {
        for (const TPolyproticPartner &acid : PolyproticAcids()) {
            const QString formula = QString::fromUtf16(acid.Formula);
            QTest::addRow("%s by NaOH, %g M", qPrintable(formula), conc) << formula << u"NaOH"_s << conc;
            QTest::addRow("%s by NH3, %g M", qPrintable(formula), conc) << formula << u"NH3"_s << conc;
        }
        QTest::addRow("HCl by Na2CO3, %g M", conc) << u"HCl"_s << u"Na2CO3"_s << conc;
        QTest::addRow("H2SO4 (designed) by Na2CO3, %g M", conc) << u"H2SO4"_s << u"Na2CO3"_s << conc;
        QTest::addRow("CH3COOH by Na2CO3, %g M", conc) << u"CH3COOH"_s << u"Na2CO3"_s << conc;
        QTest::addRow("H3PO4 by Na2CO3, %g M", conc) << u"H3PO4"_s << u"Na2CO3"_s << conc;
    }
}

// Builds the same mixture twice, once for the test's solver from concentrations and spectator
// ions, and once through MixtureOf, and compares the pH over 0 to 100 ml of base.
void TestPolyprotic::ownSolver()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, conc);
    const TPartner a = AcidPartner(acid);
    const TPartner b = BasePartner(base);
    for (double volBase = 0; volBase <= 100; volBase += 2.5) {
        // Both concentrations refer to the joint volume: at 25 ml of base each partner is diluted
        // to half.
        const long double total = 25.0L + volBase;
        const long double acidTotal = 25.0L * conc / total;
        const long double baseTotal = volBase * static_cast<long double>(conc) / total;
        QList<TReferenceSystem> systems;
        long double cations = 0;
        long double anions = 0;
        // A weak acid enters as a system whose charge follows the pH. A strong one is fully
        // dissociated and counts as fixed negative charge, its valence per mole.
        if (a.Weak)
            systems.append(Reference(a.System, acidTotal));
        else
            anions = acidTotal * a.Valence;
        if (b.Weak) {
            systems.append(Reference(b.System, baseTotal));
            // The ions that come with a weak base balance the charge of its least protonated
            // species. For Na2CO3 that is 2 - 0 = 2 Na+ per carbonate, for NH3 1 - 1 = 0, as the
            // molecule is neutral.
            cations = baseTotal * (b.System.Steps - b.System.TopCharge);
        } else {
            cations = baseTotal * b.Valence;
        }
        const double expected = ReferencePH(cations, anions, systems);
        const double pH = MixturePH(MixtureOf(a, b, 25, volBase, conc, conc));
        // The tolerance is wider than the 1e-9 in oneProton, where both values come from the
        // program; here the constants and the arithmetic are separate.
        QVERIFY2(std::fabs(pH - expected) < 1e-8,
                 qPrintable(u"%1 ml: %2 against %3"_s.arg(volBase).arg(pH, 0, 'g', 12).arg(expected, 0, 'g', 12)));
    }
}

// The monoprotic acid and base are added by hand, since the two loops cover just the polyprotic
// tables and the formulas must work for one step as well.
void TestPolyprotic::fractions_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("acid");
    for (const TPolyproticPartner &p : PolyproticAcids())
        QTest::newRow(qPrintable(QString::fromUtf16(p.Formula))) << QString::fromUtf16(p.Formula) << true;
    for (const TPolyproticPartner &p : PolyproticBases())
        QTest::newRow(qPrintable(QString::fromUtf16(p.Formula))) << QString::fromUtf16(p.Formula) << false;
    QTest::newRow("CH3COOH, monoprotic") << u"CH3COOH"_s << true;
    QTest::newRow("NH3, monoprotic base") << u"NH3"_s << false;
}

void TestPolyprotic::fractions()
{
    QFETCH(QString, formula);
    QFETCH(bool, acid);
    TSpeciesSystem s;
    QVERIFY(SpeciesOf(formula, acid, s));
    // They sum to 1 from pH 0 to 14 and far beyond, each within 0 to 1.
    for (int i = -400; i <= 2000; ++i) {
        const double pH = i / 100.0;
        const TFractions alpha = SpeciesFractionsAtPH(s, pH);
        double sum = 0;
        // Runs over the full fixed size of the array. Entries beyond the system's last species
        // have to be exactly 0, so that code summing over kMaxSpecies gets the same result.
        for (int j = 0; j < kMaxSpecies; ++j) {
            QVERIFY(alpha[j] >= 0 && alpha[j] <= 1);
            QVERIFY(j < s.SpeciesCount() || alpha[j] == 0);
            sum += alpha[j];
        }
        QVERIFY2(std::fabs(sum - 1) < 1e-12, qPrintable(QString::number(pH)));
    }
    // Neighbouring species cross at each pKa: found by bisection on the pH.
    for (int j = 0; j < s.Steps; ++j) {
        // The ratio of species j + 1 to species j is Ka / h, whatever the other steps do. It is
        // 0.1 one unit below the pKa and 10 one unit above, so the crossing lies between the two
        // limits, even for the close steps of citric acid.
        double low = s.PKa[j] - 1;
        double high = s.PKa[j] + 1;
        for (int i = 0; i < 100; ++i) {
            const double pH = (low + high) / 2;
            const TFractions alpha = SpeciesFractionsAtPH(s, pH);
            (alpha[j] > alpha[j + 1] ? low : high) = pH;
        }
        QVERIFY2(std::fabs(low - s.PKa[j]) < 1e-9, qPrintable(QString::number(low - s.PKa[j])));
    }
    // Most protonated at pH 0 where the first pKa is above 1, least at 14.
    if (s.PKa[0] > 1)
        QVERIFY(SpeciesFractionsAtPH(s, 0)[0] > 0.9);
    // Holds as long as the last pKa is below 14. The tightest polyprotic case is H3PO4 with 12.35:
    // PO₄³⁻ is then about 45 times HPO₄²⁻, or 98 % of the total.
    QVERIFY(SpeciesFractionsAtPH(s, 14)[s.Steps] > 0.5);
}

// The expected volumes follow from counting protons: flask volume x flask concentration x steps
// done, divided by the titrant's concentration and by the H+ or OH- that one unit of it supplies.
// The lists are in rising order.
void TestPolyprotic::equivalenceVolumes_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<QList<double>>("volumes");
    // 25 ml of 0.1 M in the flask.
    QTest::newRow("H3PO4 by NaOH") << u"ab"_s << u"H3PO4"_s << u"NaOH"_s << 0.1 << QList<double>{25, 50, 75};
    QTest::newRow("citric acid by NaOH") << u"ab"_s << u"C6H8O7"_s << u"NaOH"_s << 0.1 << QList<double>{25, 50, 75};
    QTest::newRow("H2CO3 by NaOH") << u"ab"_s << u"H2CO3"_s << u"NaOH"_s << 0.1 << QList<double>{25, 50};
    QTest::newRow("H2C2O4 by NaOH") << u"ab"_s << u"H2C2O4"_s << u"NaOH"_s << 0.1 << QList<double>{25, 50};
    QTest::newRow("H2SO4 (2nd proton weak) by NaOH")
        << u"ab"_s << u"H2SO4 (2nd proton weak)"_s << u"NaOH"_s << 0.1 << QList<double>{25, 50};
    QTest::newRow("Na2CO3 by HCl") << u"ba"_s << u"HCl"_s << u"Na2CO3"_s << 0.1 << QList<double>{25, 50};
    // One step needs 2.5 mmol of OH-, and 0.1 M Ca(OH)2 supplies 0.2 mmol per ml, hence 12.5 ml.
    QTest::newRow("H3PO4 by Ca(OH)2: two OH- each")
        << u"ab"_s << u"H3PO4"_s << u"Ca(OH)2"_s << 0.1 << QList<double>{12.5, 25, 37.5};
    QTest::newRow("Na2CO3 by the designed H2SO4")
        << u"ba"_s << u"H2SO4"_s << u"Na2CO3"_s << 0.1 << QList<double>{12.5, 25};
    QTest::newRow("H3PO4 by NaOH of 0.05 M")
        << u"ab"_s << u"H3PO4"_s << u"NaOH"_s << 0.05 << QList<double>{50, 100, 150};
    QTest::newRow("CH3COOH by NaOH: one") << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << 0.1 << QList<double>{25};
    // Both protons are strong here and leave together, so there is a single point at 2 x 25 ml,
    // unlike the 25 and 50 ml of the entry with a weak second proton.
    QTest::newRow("H2SO4 (designed) by NaOH: one, both protons")
        << u"ab"_s << u"H2SO4"_s << u"NaOH"_s << 0.1 << QList<double>{50};
    // Here the titrant is the partner with several steps. The 2.5 mmol of OH- use up 2.5 / 0.3 ml
    // when an acid molecule gives three H+, 2.5 / 0.2 ml when it gives two and 2.5 / 0.1 ml when
    // it gives one.
    QTest::newRow("NaOH by H3PO4: all three H+, then two, then one")
        << u"ba"_s << u"H3PO4"_s << u"NaOH"_s << 0.1 << QList<double>{25.0 / 3, 12.5, 25};
    QTest::newRow("CH3COOH by Na2CO3") << u"ab"_s << u"CH3COOH"_s << u"Na2CO3"_s << 0.1 << QList<double>{12.5, 25};
    // No amount of such a titrant reaches equivalence; the result is an empty list, not an
    // infinite volume.
    QTest::newRow("titrant of 0 M: none") << u"ab"_s << u"H3PO4"_s << u"NaOH"_s << 0.0 << QList<double>{};
}

void TestPolyprotic::equivalenceVolumes()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, titrantConc);
    QFETCH(QList<double>, volumes);
    const TTitrationSetUp s = TitrationSetUp(titration, acid, base, 25, 0.1, titrantConc);
    QCOMPARE(Volumes(s), volumes);
    // At each the titrant's H+ or OH- match whole steps of the flask's.
    const TTitrationMarks marks = TitrationMarks(s);
    // The sizes must agree before the loop indexes both lists.
    QCOMPARE(marks.Equivalence.size(), volumes.size());
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        QCOMPARE(marks.Equivalence[i].Volume, volumes[i]);
        // The mark has to lie on the drawn curve, so its pH must be the one that TitrationPH gives
        // at that volume.
        QCOMPARE(marks.Equivalence[i].PH, TitrationPH(s, volumes[i]));
    }
}

void TestPolyprotic::halfEquivalence_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QList<double>>("volumes");
    // Number of the pKa that belongs to the point, counted from 1 in the order in which the acid
    // loses its protons.
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QList<double>>("pKas");
    QTest::addColumn<QList<double>>("pHs");   // to 0.01
    QTest::addColumn<QList<bool>>("pHIsPKa"); // the label may say "pH = pKa"
    // Follows the visibility of the step that the point leads to, not the closeness of pH and pKa;
    // citric acid has points where the two differ.
    QTest::addColumn<QList<bool>>("shows");
    // Tells whether the flask's partner has a single pKa, which is not the same as a single mark:
    // H2SO4 with a weak second proton has one mark but false here.
    QTest::addColumn<bool>("onePKa");
    // 25 ml of 0.1 M by 0.1 M; the pH at 12.5 ml of H3PO4 is 2.29, 0.14 off pKa1.
    QTest::newRow("H3PO4") << u"ab"_s << u"H3PO4"_s << u"NaOH"_s << QList<double>{12.5, 37.5, 62.5}
                           << QList<int>{1, 2, 3} << QList<double>{2.15, 7.20, 12.35}
                           << QList<double>{2.29, 7.20, 11.86} << QList<bool>{false, true, false}
                           << QList<bool>{true, true, false} << false;
    QTest::newRow("citric acid: steps merge, the halves hold")
        << u"ab"_s << u"C6H8O7"_s << u"NaOH"_s << QList<double>{12.5, 37.5, 62.5} << QList<int>{1, 2, 3}
        << QList<double>{3.13, 4.76, 6.40} << QList<double>{3.12, 4.76, 6.43} << QList<bool>{true, true, true}
        << QList<bool>{false, false, true} << false;
    QTest::newRow("H2CO3") << u"ab"_s << u"H2CO3"_s << u"NaOH"_s << QList<double>{12.5, 37.5} << QList<int>{1, 2}
                           << QList<double>{6.35, 10.33} << QList<double>{6.35, 10.32} << QList<bool>{true, true}
                           << QList<bool>{true, true} << false;
    // The first 25 ml neutralise the strong proton, so the one mark is halfway through the second
    // step, at 25 + 12.5 ml. It carries number 2, although its pKa is the system's only one. The
    // pH of 2.24 is 0.25 off, too far for the label.
    QTest::newRow("sulfuric acid: the strong proton has none")
        << u"ab"_s << u"H2SO4 (2nd proton weak)"_s << u"NaOH"_s << QList<double>{37.5} << QList<int>{2}
        << QList<double>{1.99} << QList<double>{2.24} << QList<bool>{false} << QList<bool>{true} << false;
    // The carbonate takes up its first H+ to become HCO₃⁻, which is the second loss of H₂CO₃ in
    // reverse; the numbers therefore run 2, 1 and the pH falls.
    QTest::newRow("Na2CO3 by HCl: pKa2 first")
        << u"ba"_s << u"HCl"_s << u"Na2CO3"_s << QList<double>{12.5, 37.5} << QList<int>{2, 1}
        << QList<double>{10.33, 6.35} << QList<double>{10.32, 6.35} << QList<bool>{true, true}
        << QList<bool>{true, true} << false;
    QTest::newRow("CH3COOH by NaOH: one pKa")
        << u"ab"_s << u"CH3COOH"_s << u"NaOH"_s << QList<double>{12.5} << QList<int>{1} << QList<double>{4.76}
        << QList<double>{4.76} << QList<bool>{true} << QList<bool>{true} << true;
    QTest::newRow("NH3 by HCl: 14 - pKb")
        << u"ba"_s << u"HCl"_s << u"NH3"_s << QList<double>{12.5} << QList<int>{1} << QList<double>{9.25}
        << QList<double>{9.25} << QList<bool>{true} << QList<bool>{true} << true;
    // Without a weak partner there is no pKa to mark, so the lists are empty and HasOnePKa is
    // false.
    QTest::newRow("HCl by NaOH: none") << u"ab"_s << u"HCl"_s << u"NaOH"_s << QList<double>{} << QList<int>{}
                                       << QList<double>{} << QList<double>{} << QList<bool>{} << QList<bool>{} << false;
}

void TestPolyprotic::halfEquivalence()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QList<double>, volumes);
    QFETCH(QList<int>, numbers);
    QFETCH(QList<double>, pKas);
    QFETCH(QList<double>, pHs);
    QFETCH(QList<bool>, pHIsPKa);
    QFETCH(QList<bool>, shows);
    QFETCH(bool, onePKa);
    const TTitrationMarks marks = TitrationMarks(TitrationSetUp(titration, acid, base, 25, 0.1, 0.1));
    QCOMPARE(marks.Half.size(), volumes.size());
    QCOMPARE(marks.HasOnePKa, onePKa);
    for (qsizetype i = 0; i < volumes.size(); ++i) {
        const THalfEquivalenceMark &half = marks.Half[i];
        QCOMPARE(half.Volume, volumes[i]);
        QCOMPARE(half.PKaNumber, numbers[i]);
        QCOMPARE(half.PKa, pKas[i]);
        // Half a unit of the second decimal: the computed pH must round to the figure in the
        // table.
        QVERIFY2(std::fabs(half.PH - pHs[i]) < 0.005, qPrintable(QString::number(half.PH)));
        // The label is decided from the computed pH: 11.86 against 12.35 for the third step of
        // H3PO4 does not qualify, 6.43 against 6.40 for citric acid does.
        QCOMPARE(half.PHIsPKa, pHIsPKa[i]);
        QCOMPARE(half.Shows, shows[i]);
    }
}

// The label holds up to and including a distance of 0.05 on either side. The rows near the edge
// pin this down from both directions.
void TestPolyprotic::labelRule_data()
{
    QTest::addColumn<double>("pH");
    QTest::addColumn<double>("pKa");
    QTest::addColumn<bool>("holds");
    QTest::newRow("on it") << 7.20 << 7.20 << true;
    QTest::newRow("0.05 above, on the edge") << 7.25 << 7.20 << true;
    QTest::newRow("0.05 below, on the edge") << 7.15 << 7.20 << true;
    // Any allowance for binary rounding must stay below 0.0001, since a distance of 0.0501 is
    // already outside.
    QTest::newRow("just past 0.05 above") << 7.2501 << 7.20 << false;
    QTest::newRow("just past 0.05 below") << 7.1499 << 7.20 << false;
    QTest::newRow("just within above") << 7.2499 << 7.20 << true;
    // Where 0.05 in decimal is a little more than 0.05 in binary.
    QTest::newRow("0.05 above a pKa of 2.15, on the edge") << 2.20 << 2.15 << true;
    QTest::newRow("0.05 above a pKa of 12.35, on the edge") << 12.40 << 12.35 << true;
    QTest::newRow("0.05 below a pKa of 10.33, on the edge") << 10.28 << 10.33 << true;
    QTest::newRow("0.05 below a pKa of 1.99, on the edge") << 1.94 << 1.99 << true;
    QTest::newRow("0.05 above a pKa of 4.76") << 4.81 << 4.76 << true;
    QTest::newRow("0.06 above a pKa of 4.76") << 4.82 << 4.76 << false;
    QTest::newRow("0.05 below a pKa of 12.35") << 12.30 << 12.35 << true;
    QTest::newRow("0.14 off, H3PO4 at 12.5 ml") << 2.29 << 2.15 << false;
}

void TestPolyprotic::labelRule()
{
    QFETCH(double, pH);
    QFETCH(double, pKa);
    QFETCH(bool, holds);
    QCOMPARE(PHIsPKa(pH, pKa), holds);
}

// A step shows when the pH changes by more than 0.5, in either direction; exactly 0.5 is not
// enough. The values at the edge are multiples of 0.25, which binary holds exactly, so no rounding
// blurs the limit.
void TestPolyprotic::stepRule_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("shows");
    QTest::newRow("exactly 0.5: no step") << 7.25 << 7.75 << false;
    QTest::newRow("just over 0.5") << 7.25 << 7.7501 << true;
    QTest::newRow("just under 0.5") << 7.25 << 7.7499 << false;
    QTest::newRow("falling, as a base is titrated") << 9.0 << 8.4 << true;
    QTest::newRow("falling exactly 0.5") << 8.75 << 8.25 << false;
}

void TestPolyprotic::stepRule()
{
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, shows);
    QCOMPARE(StepShows(before, after), shows);
}

// The same acid can gain or lose a visible step with its concentration, so the rows give one that
// is used for both flask and titrant. The list has one entry per equivalence point, hidden ones
// included.
void TestPolyprotic::stepsShown_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("conc");
    QTest::addColumn<QList<bool>>("shows");
    // At 0.1 M the steps that a textbook's curve shows; oxalic acid's first
    // changes 0.49 across its 5 %, carbonic acid's second 0.54.
    QTest::newRow("H3PO4, 0.1 M: no third step")
        << u"ab"_s << u"H3PO4"_s << u"NaOH"_s << 0.1 << QList<bool>{true, true, false};
    QTest::newRow("citric acid, 0.1 M: one step")
        << u"ab"_s << u"C6H8O7"_s << u"NaOH"_s << 0.1 << QList<bool>{false, false, true};
    QTest::newRow("H2C2O4, 0.1 M: 0.49 at the first")
        << u"ab"_s << u"H2C2O4"_s << u"NaOH"_s << 0.1 << QList<bool>{false, true};
    QTest::newRow("H2CO3, 0.1 M: 0.54 at the second")
        << u"ab"_s << u"H2CO3"_s << u"NaOH"_s << 0.1 << QList<bool>{true, true};
    QTest::newRow("H2SO4 (2nd proton weak), 0.1 M")
        << u"ab"_s << u"H2SO4 (2nd proton weak)"_s << u"NaOH"_s << 0.1 << QList<bool>{false, true};
    QTest::newRow("Na2CO3 by HCl, 0.1 M") << u"ba"_s << u"HCl"_s << u"Na2CO3"_s << 0.1 << QList<bool>{true, true};
    QTest::newRow("H2CO3, 1e-3 M: the second merges")
        << u"ab"_s << u"H2CO3"_s << u"NaOH"_s << 1e-3 << QList<bool>{true, false};
    // 1e-6 M: water sets the pH, no step shows.
    for (const TPolyproticPartner &p : PolyproticAcids())
        QTest::addRow("%s, 1e-6 M", qPrintable(QString::fromUtf16(p.Formula)))
            << u"ab"_s << QString::fromUtf16(p.Formula) << u"NaOH"_s << 1e-6
            << QList<bool>(PolyproticValence(p), false);
    // The base has to be added by hand, as the loop above goes through the acids.
    QTest::newRow("Na2CO3 by HCl, 1e-6 M") << u"ba"_s << u"HCl"_s << u"Na2CO3"_s << 1e-6 << QList<bool>{false, false};
}

void TestPolyprotic::stepsShown()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, conc);
    QFETCH(QList<bool>, shows);
    const TTitrationMarks marks = TitrationMarks(TitrationSetUp(titration, acid, base, 25, conc, conc));
    QList<bool> shown;
    for (const TEquivalenceMark &mark : marks.Equivalence)
        shown.append(mark.Shows);
    QCOMPARE(shown, shows);
    // A half-equivalence point shows with the step it leads to.
    for (const THalfEquivalenceMark &half : marks.Half) {
        // Finds the first equivalence point not before the half point: for 37.5 ml it passes 25
        // and stops at 50. The same index would not do, because the weak second proton of H2SO4
        // has one half point against two equivalence points. The loop relies on an equivalence
        // point following each half point.
        qsizetype i = 0;
        while (marks.Equivalence[i].Volume < half.Volume)
            ++i;
        QCOMPARE(half.Shows, marks.Equivalence[i].Shows);
    }
}

// The curve runs past the last of the three equivalence points by a quarter and ends on a whole
// millilitre. For 25 ml in the flask that is 93.75, rounded up to 94; a product that is already
// whole must not gain another millilitre.
void TestPolyprotic::curveEnd_data()
{
    QTest::addColumn<double>("flaskVolume");
    QTest::addColumn<double>("titrantConc");
    QTest::addColumn<int>("lastPoint"); // ml: the first whole millilitre at or past 1.25 times the last equivalence
    // 0.1 M H3PO4 by NaOH.
    QTest::newRow("25 ml by 0.1 M: 1.25 x 75 ml") << 25.0 << 0.1 << 94;
    QTest::newRow("20 ml by 0.1 M: 1.25 x 60 ml is whole") << 20.0 << 0.1 << 75;
    // 0.1 / 0.15 x 10 x 3 gives 20.000000000000004.
    QTest::newRow("10 ml by 0.15 M: 1.25 x 20 ml is whole, the product's last bits aside") << 10.0 << 0.15 << 25;
}

void TestPolyprotic::curveEnd()
{
    QFETCH(double, flaskVolume);
    QFETCH(double, titrantConc);
    QFETCH(int, lastPoint);
    const curve::TCurveResult c =
        curve::ComputeTitrationCurve(u"ab"_s, u"H3PO4"_s, u"NaOH"_s, flaskVolume, 0, 0.1, titrantConc);
    QCOMPARE(c.Outcome, curve::TCurveOutcome::Complete);
    // Counting starts at 0 ml, so a curve ending at 94 ml takes 95 passes.
    QCOMPARE(c.Passes, lastPoint + 1);
    QCOMPARE(c.Points.back().Volume, double(lastPoint));
}

void TestPolyprotic::badInputs_data()
{
    QTest::addColumn<double>("flaskVolume");
    QTest::addColumn<double>("flaskConc");
    QTest::addColumn<double>("titrantConc");
    // False as soon as the flask holds no acid or the titrant no base. Tiny amounts still count as
    // present, so the limit is zero itself and not some small threshold.
    QTest::addColumn<bool>("hasEquivalence");
    QTest::newRow("flask of 0 M: water titrated") << 25.0 << 0.0 << 0.1 << false;
    QTest::newRow("titrant of 0 M") << 25.0 << 0.1 << 0.0 << false;
    QTest::newRow("flask of 0 ml") << 0.0 << 0.1 << 0.1 << false;
    QTest::newRow("1e-6 M") << 25.0 << 1e-6 << 1e-6 << true;
    QTest::newRow("2 M") << 25.0 << 2.0 << 2.0 << true;
    // Extreme values test that products and quotients of volumes and concentrations neither
    // overflow nor turn into NaN.
    QTest::newRow("the largest values the fields take") << 1e15 << 1e15 << 1e15 << true;
    QTest::newRow("the smallest") << 1e-15 << 1e-15 << 1e-15 << true;
}

void TestPolyprotic::badInputs()
{
    QFETCH(double, flaskVolume);
    QFETCH(double, flaskConc);
    QFETCH(double, titrantConc);
    QFETCH(bool, hasEquivalence);
    for (const TPolyproticPartner &p : PolyproticAcids()) {
        const TTitrationSetUp s =
            TitrationSetUp(u"ab"_s, QString::fromUtf16(p.Formula), u"NaOH"_s, flaskVolume, flaskConc, titrantConc);
        // The volume 0 matters with a flask of 0 ml, where the mixture has no volume to divide by;
        // 1e15 dilutes the flask almost completely.
        for (const double v : {0.0, 1.0, 25.0, 1e15})
            QVERIFY(std::isfinite(TitrationPH(s, v)));
        const TTitrationMarks marks = TitrationMarks(s);
        // Both lists must be empty together. Where there are equivalence points there is also a
        // half point, since the acids in this table have at least one weak step.
        QCOMPARE(marks.Equivalence.empty(), !hasEquivalence);
        QCOMPARE(marks.Half.empty(), !hasEquivalence);
        for (const TEquivalenceMark &mark : marks.Equivalence)
            QVERIFY(std::isfinite(mark.Volume) && std::isfinite(mark.PH));
        for (const THalfEquivalenceMark &half : marks.Half)
            QVERIFY(std::isfinite(half.Volume) && std::isfinite(half.PH));
    }
    // Nothing in the flask and nothing added: water, pH 7.
    const TTitrationSetUp water = TitrationSetUp(u"ba"_s, u"HCl"_s, u"Na2CO3"_s, flaskVolume, flaskConc, titrantConc);
    // Rows in which only the titrant is 0 M are left out, because their flask still holds
    // carbonate and is not neutral.
    if (flaskVolume == 0 || flaskConc == 0)
        QVERIFY(std::fabs(TitrationPH(water, 0) - kNeutralPH) < 1e-9);
}

// Supplies main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPolyprotic)
#include "tst_polyprotic.moc"

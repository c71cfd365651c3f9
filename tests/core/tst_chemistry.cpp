// The chemistry core without a window: number formatting, the neutralisation
// and its report, and the reading and checking of the input fields.
#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"
#include "chemistry/numconv.h"
#include "chemistry/readdata.h"
#include "common/errors.h"
#include "coresupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace chemistry;

// Tests the path from typed text to displayed result in its separate steps. ReadInputValues turns
// four texts into doubles and CheckInputValues judges them; ComputeNeutralisation works out
// amounts, concentrations and pH as raw numbers, and ReportNeutralisation turns those into texts
// through the number formatting, which is also tested alone. Most tests are tables of rows, and
// the two types declared here as metatypes serve as columns in them. The regional format is state
// shared by the whole process, so a test that sets it puts the old one back.
Q_DECLARE_METATYPE(TInputField)
Q_DECLARE_METATYPE(chemistry::RegionalFormat)

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const QString kRaisedPlus = QString(QChar(0x207A));
const QString kRaisedMinus = QString(QChar(0x207B));
// Must stand before the explanation lines below: they are built at start-up in the order of their
// definition, and Raised reads this string while building them.
const QString kWater = u"H\u2082O"_s;

// The explanation lines as the window shows them, built from plain text.
QString Raised(QString text)
{
    // Every plus and minus in the text is raised, not only those of ions, so a sentence passed in
    // must hold no hyphen and no negative number. The text is taken by value, which leaves the
    // caller's string as it was.
    text.replace(u'+', QChar(0x207A));
    text.replace(u'-', QChar(0x207B));
    return text.replace(u"H2O"_s, kWater);
}

// The first line names the ion that is used up: OH- when there is more H+, otherwise H+. An exact
// balance takes the second form.
const QString kOHCombine = Raised(u"All OH- ions combine with H+ ions to give H2O."_s);
const QString kHCombine = Raised(u"All H+ ions combine with OH- ions to give H2O."_s);
const QString kNeutral = Raised(u"There are neither H+, nor OH- ions left. The solution is neutral."_s);
// The amount comes as text already formatted. It can be "0" while the solution is still acidic,
// when the surplus is too small for the decimals shown.
QString AcidLeft(const QString &amount)
{
    return Raised(u"There are %1 Mol of H+ ions left. The solution is acidic."_s.arg(amount));
}
QString BaseLeft(const QString &amount)
{
    return Raised(u"There are %1 Mol of OH- ions left. The solution is basic."_s.arg(amount));
}

// Looks for the words a formatted infinity or NaN would leave, in either case of letters. An empty
// text passes, as that is how a value which is no number is shown.
bool ShowsNoNumberTrouble(const QString &text)
{
    return !text.contains(u"inf"_s, Qt::CaseInsensitive) && !text.contains(u"nan"_s, Qt::CaseInsensitive);
}

} // namespace

class TestChemistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatReal_data();
    void formatReal();
    // Without a table, since it also switches the regional format for one call.
    void formatRealHugeAndNonFinite();
    void formatInText_data();
    void formatInText();

    void phTable_data();
    void phTable();
    void neutralisationEdges_data();
    void neutralisationEdges();
    // Guards the last bit of the results, which the tables of rounded texts cannot see.
    void arithmeticOrder();
    void ionCounts_data();
    void ionCounts();

    void readAndCheck_data();
    void readAndCheck();
    void halfRead_data();
    void halfRead();
    void readsRegionalComma();
};

// Decimals of -1 ask for the default, which these rows show to be five. The value is rounded
// first; then trailing zeros go, and the separator too if nothing is left behind it.
void TestChemistry::formatReal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    const QChar dot = u'.';
    // "100.00" must lose only the zeros behind the separator. Stripping that went on past it would
    // leave "1".
    QTest::newRow("integer zeros survive") << 100.0 << 2 << dot << u"100"_s;
    QTest::newRow("zero, 5 decimals") << 0.0 << -1 << dot << u"0"_s;
    QTest::newRow("trailing zero dropped") << 2.5 << 2 << dot << u"2.5"_s;
    QTest::newRow("12.5 with 5 decimals") << 12.5 << -1 << dot << u"12.5"_s;
    QTest::newRow("rounds down") << 1.9542425 << 2 << dot << u"1.95"_s;
    QTest::newRow("negative keeps its sign") << -0.30103 << 2 << dot << u"-0.3"_s;
    // Rounding gives 0.00, and the minus sign of the value must not stay in front of it.
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << 2 << dot << u"0"_s;
    QTest::newRow("five decimals cut") << 0.0000123 << -1 << dot << u"0.00001"_s;
    QTest::newRow("below the last digit is 0") << 0.000004 << -1 << dot << u"0"_s;
    // 0.125 is exact in binary, a true half, and goes to 0.13; rounding halves to even would give
    // 0.12.
    QTest::newRow("exact half away from zero") << 0.125 << 2 << dot << u"0.13"_s;
    QTest::newRow("negative exact half away from zero") << -0.125 << 2 << dot << u"-0.13"_s;
    // The double nearest to 2.675 lies slightly below it, so 2.67 is right. Rounding goes by the
    // stored value and not by the digits in the source.
    QTest::newRow("stored just below a half") << 2.675 << 2 << dot << u"2.67"_s;
    QTest::newRow("stored just above a half") << 0.000005 << -1 << dot << u"0.00001"_s;
    // The carry runs through all the nines: 9.999996 becomes 10.00000 and then "10", one digit
    // longer in front.
    QTest::newRow("carry into the integer part") << 9.999996 << -1 << dot << u"10"_s;
    QTest::newRow("negative zero") << -0.0 << 2 << dot << u"0"_s;
    QTest::newRow("comma separator") << 1.9542425 << 2 << QChar(u',') << u"1,95"_s;
    QTest::newRow("comma separator dropped at the end") << 100.0 << 2 << QChar(u',') << u"100"_s;
    QTest::newRow("comma separator, negative") << -0.30103 << 2 << QChar(u',') << u"-0,3"_s;
    QTest::newRow("tiny positive") << 1e-300 << -1 << dot << u"0"_s;
    QTest::newRow("tiny negative has no sign") << -1e-300 << -1 << dot << u"0"_s;
    // The least positive double has hundreds of zeros before its first digit. It must end as a
    // plain "0", without an exponent.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << -1 << dot << u"0"_s;
    QTest::newRow("large, no exponent") << 1e15 << 2 << dot << u"1000000000000000"_s;
    // 2e27 is no exact double; the digits are those of the stored neighbour. They are written out
    // in full instead of being filled up with zeros.
    QTest::newRow("large amount, exact digits") << 2e27 << -1 << dot << u"2000000000000000026575110144"_s;
}

void TestChemistry::formatReal()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QCOMPARE(FormatReal(value, decimals, separator), text);
}

void TestChemistry::formatRealHugeAndNonFinite()
{
    // The largest doubles are written out in full, digit for digit.
    const QString huge = FormatReal(1e308, 2, u'.');
    // A 1 and 308 more digits make 309, so neither a separator nor decimals are left behind them.
    QCOMPARE(huge.size(), 309);
    QVERIFY(huge.startsWith(u"1000000000000000010979063629440455417404923096773118463368106829031575854049"_s));
    // The largest double, about 1.8e308, also has 309 digits; the minus sign makes 310.
    QCOMPARE(FormatReal(-std::numeric_limits<double>::max(), -1, u'.').size(), 310);

    // Nothing that is not a number reaches a field.
    QCOMPARE(FormatReal(kInf, 2, u'.'), QString());
    // A null and an empty QString compare equal, so these checks ask for no text at all and do not
    // tell the two apart.
    QCOMPARE(FormatReal(-kInf, -1, u'.'), QString());
    QCOMPARE(FormatReal(kNaN, 2, u'.'), QString());

    // The convenience form follows the regional separator.
    const RegionalFormat saved = Regional();
    SetRegional({u',', u'.'});
    const QString withComma = FormatReal(0.125, 2);
    // Put back before the comparison, because a failing QCOMPARE leaves the method at once and
    // later tests would then run with a decimal comma.
    SetRegional(saved);
    QCOMPARE(withComma, u"0,13"_s);
}

// Only the whole part is grouped, in threes, from five digits on, and only if the format's third
// member is true.
void TestChemistry::formatInText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<RegionalFormat>("format");
    QTest::addColumn<QString>("text");

    // U+202F is a narrow space at which a line does not break, so a grouped number stays in one
    // piece in running text.
    const RegionalFormat french{u',', QChar(0x202F), true};
    const RegionalFormat german{u',', u'.', true};
    // The third member is left out here, and the rows with such a format expect no grouping.
    const RegionalFormat dot{u'.', u','};
    QTest::newRow("four digits stay whole") << 9999.0 << 0 << french << u"9999"_s;
    QTest::newRow("five digits are grouped") << 10000.0 << 0 << french << u"10\u202F000"_s;
    QTest::newRow("six digits") << 100000.0 << 0 << french << u"100\u202F000"_s;
    QTest::newRow("seven digits, two groups") << 2097152.0 << 0 << german << u"2.097.152"_s;
    // 12345.678 rounds to 12345.68. The five digits in front are grouped and the decimals stay as
    // they are.
    QTest::newRow("decimals are not grouped") << 12345.678 << 2 << french << u"12\u202F345,68"_s;
    QTest::newRow("four digits and decimals") << 1234.5 << 2 << german << u"1234,5"_s;
    // Digits are counted after rounding: 9999.5 has four in front but becomes 10000, which has
    // five and is grouped.
    QTest::newRow("carry makes five digits") << 9999.5 << 0 << german << u"10.000"_s;
    // The sign is no digit. Counting it would put a separator straight behind the minus:
    // "-.123.456".
    QTest::newRow("negative") << -123456.0 << 0 << german << u"-123.456"_s;
    QTest::newRow("small number") << 0.5 << 2 << french << u"0,5"_s;
    QTest::newRow("a region that does not group") << 100000.0 << 0 << dot << u"100000"_s;
    QTest::newRow("no grouping, decimal comma") << 100000.5 << 1 << RegionalFormat{u',', u'.'} << u"100000,5"_s;
}

void TestChemistry::formatInText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(RegionalFormat, format);
    QFETCH(QString, text);
    QCOMPARE(FormatInText(value, decimals, format), text);
    // The convenience form follows the injected region.
    const RegionalFormat saved = Regional();
    SetRegional(format);
    const QString regional = FormatInText(value, decimals);
    // The region goes back before anything is compared, so a failing row does not pass its format
    // on to the next one.
    SetRegional(saved);
    QCOMPARE(regional, text);
}

// Volumes are in ml, concentrations in mol/L and amounts in mol. The first two amounts are those
// of the substances, the last two those of the ions they give, so they differ for a substance with
// two ions.
void TestChemistry::phTable_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("concBase");
    QTest::addColumn<QStringList>("volumes"); // acid, base, total
    QTest::addColumn<QStringList>("amounts"); // acid, base, H+, OH-
    QTest::addColumn<QStringList>("concs");   // H+, OH-
    QTest::addColumn<QString>("pH");
    // pOH goes with a pH above 7, not with a surplus of base: the last row has acid left over and
    // still shows it, while exactly 7 hides it.
    QTest::addColumn<QString>("pOH"); // empty: hidden
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");

    // 25 ml x 0.1 M is 0.0025 mol and 20 ml x 0.1 M is 0.002 mol. The 0.0005 mol left in 0.045 L
    // makes 0.01111 mol/L, and -log10 of that is 1.95.
    QTest::newRow("acid surplus") << u"HCl"_s << u"NaOH"_s << 25.0 << 0.1 << 20.0 << 0.1
                                  << QStringList{u"25"_s, u"20"_s, u"45"_s}
                                  << QStringList{u"0.0025"_s, u"0.002"_s, u"0.0025"_s, u"0.002"_s}
                                  << QStringList{u"0.01111"_s, u"0"_s} << u"1.95"_s << QString() << kOHCombine
                                  << AcidLeft(u"0.0005"_s);
    // Two H+ for each H2SO4 turn 0.0025 mol into 0.005. The base's 0.006 leaves 0.001 mol in 0.085
    // L, or 0.01176 mol/L, hence pOH 1.93 and pH 14 - 1.93 = 12.07.
    QTest::newRow("diprotic acid, base surplus")
        << u"H2SO4"_s << u"NaOH"_s << 25.0 << 0.1 << 60.0 << 0.1 << QStringList{u"25"_s, u"60"_s, u"85"_s}
        << QStringList{u"0.0025"_s, u"0.006"_s, u"0.005"_s, u"0.006"_s} << QStringList{u"0"_s, u"0.01176"_s}
        << u"12.07"_s << u"1.93"_s << kHCombine << BaseLeft(u"0.001"_s);
    QTest::newRow("exact balance") << u"HCl"_s << u"NaOH"_s << 20.0 << 0.1 << 20.0 << 0.1
                                   << QStringList{u"20"_s, u"20"_s, u"40"_s}
                                   << QStringList{u"0.002"_s, u"0.002"_s, u"0.002"_s, u"0.002"_s}
                                   << QStringList{u"0"_s, u"0"_s} << u"7"_s << QString() << kHCombine << kNeutral;
    // Equal amounts of the substances do not balance here: each Ca(OH)2 gives two OH-, so 0.004 -
    // 0.002 = 0.002 mol is left in 0.04 L, which is 0.05 mol/L.
    QTest::newRow("dibasic base") << u"HCl"_s << u"Ca(OH)2"_s << 20.0 << 0.1 << 20.0 << 0.1
                                  << QStringList{u"20"_s, u"20"_s, u"40"_s}
                                  << QStringList{u"0.002"_s, u"0.002"_s, u"0.002"_s, u"0.004"_s}
                                  << QStringList{u"0"_s, u"0.05"_s} << u"12.7"_s << u"1.3"_s << kHCombine
                                  << BaseLeft(u"0.002"_s);
    // At 2 mol/L the pH is -log10(2) = -0.3, and it is not held at 0. The first line speaks of OH-
    // ions although no base was added.
    QTest::newRow("no base, negative pH")
        << u"HCl"_s << u"NaOH"_s << 25.0 << 2.0 << 0.0 << 0.1 << QStringList{u"25"_s, u"0"_s, u"25"_s}
        << QStringList{u"0.05"_s, u"0"_s, u"0.05"_s, u"0"_s} << QStringList{u"2"_s, u"0"_s} << u"-0.3"_s << QString()
        << kOHCombine << AcidLeft(u"0.05"_s);
    // 1e-7 mol of acid against 9.5e-8 mol of base leaves 5e-9 mol. That is under the limit and
    // counts as neutral, yet the first line still goes by the larger amount.
    QTest::newRow("surplus below 1e-6 mol is neutral")
        << u"HCl"_s << u"NaOH"_s << 10.0 << 0.00001 << 10.0 << 0.0000095 << QStringList{u"10"_s, u"10"_s, u"20"_s}
        << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s} << QStringList{u"0"_s, u"0"_s} << u"7"_s << QString()
        << kOHCombine << kNeutral;
    // 4e-6 - 1e-6 = 3e-6 mol is above the limit, so the solution is acidic. Five decimals show
    // each amount as 0, but 3e-6 mol in 0.02 L is 0.00015 mol/L and pH 3.82.
    QTest::newRow("surplus shown as 0 Mol")
        << u"HCl"_s << u"NaOH"_s << 10.0 << 0.0004 << 10.0 << 0.0001 << QStringList{u"10"_s, u"10"_s, u"20"_s}
        << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s} << QStringList{u"0.00015"_s, u"0"_s} << u"3.82"_s << QString()
        << kOHCombine << AcidLeft(u"0"_s);
    // 1e-5 mol of acid in 200 L is 5e-8 mol/L, and -log10 of that is 7.3. The explanation goes by
    // the ion left over and says acidic, whatever the pH.
    QTest::newRow("acid surplus above pH 7")
        << u"HCl"_s << u"NaOH"_s << 1000.0 << 0.00001 << 199000.0 << 0.000000000001
        << QStringList{u"1000"_s, u"199000"_s, u"200000"_s} << QStringList{u"0.00001"_s, u"0"_s, u"0.00001"_s, u"0"_s}
        << QStringList{u"0"_s, u"0"_s} << u"7.3"_s << u"6.7"_s << kOHCombine << AcidLeft(u"0.00001"_s);
}

void TestChemistry::phTable()
{
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, concAcid);
    QFETCH(double, volBase);
    QFETCH(double, concBase);
    QFETCH(QStringList, volumes);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, concs);
    QFETCH(QString, pH);
    QFETCH(QString, pOH);
    QFETCH(QString, line1);
    QFETCH(QString, line2);

    // The function takes both volumes and then both concentrations, while the table lists volume
    // and concentration by substance. All four are doubles, so a wrong order would compile.
    const TNeutralisation result = ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
    const TNeutralisationReport report = ReportNeutralisation(result, u'.');
    // The extra brackets are needed: the macro would take the commas inside the braces as
    // separators of its own arguments.
    QCOMPARE((QStringList{report.VolAcid, report.VolBase, report.VolTotal}), volumes);
    QCOMPARE((QStringList{report.QtyAcid, report.QtyBase, report.QtyH, report.QtyOH}), amounts);
    QCOMPARE((QStringList{report.ConcH, report.ConcOH}), concs);
    QCOMPARE(report.PH, pH);
    // An empty pOH in the table stands for a hidden field, so one column gives both the flag and
    // the text.
    QCOMPARE(report.ShowPOH, !pOH.isEmpty());
    QCOMPARE(report.POH, pOH);
    QCOMPARE(report.Details, line1 + u"\r\n"_s + line2);
    // At most one ion is left over, and a neutral mixture is exactly pH 7.
    QVERIFY(result.ConcH == 0 || result.ConcOH == 0);
    // The text "7" also fits values near 7. Rows that show it are the neutral ones, whose pH has
    // to be the constant itself and not a logarithm that comes close.
    if (pH == u"7"_s)
        QCOMPARE_EXACT(result.PH, 7.0);
}

// The base is NaOH throughout. The columns hold the pH text and only the second explanation line,
// both empty where the result is not finite.
void TestChemistry::neutralisationEdges_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("concBase");
    QTest::addColumn<bool>("finite");
    QTest::addColumn<QString>("pH");    // the text shown
    QTest::addColumn<QString>("line2"); // empty: nothing shown

    // No volume at all would make the concentration 0 / 0, a NaN. With no surplus the mixture is
    // neutral instead.
    QTest::newRow("both volumes zero is neutral") << u"HCl"_s << 0.0 << 0.1 << 0.0 << 0.1 << true << u"7"_s << kNeutral;
    // 1000 / 1000 x 0.000001 lies right on the limit, and only a surplus below it is neutral. 1e-6
    // mol in 1 L gives pH 6, while five decimals show the amount as 0.
    QTest::newRow("a difference of exactly 1e-6 mol is not neutral")
        << u"HCl"_s << 1000.0 << 0.000001 << 0.0 << 0.1 << true << u"6"_s << AcidLeft(u"0"_s);
    // 1e-300 x 1e-300 is far below the smallest double and becomes 0, so both amounts are 0
    // although no input is.
    QTest::newRow("tiny inputs underflow to neutral")
        << u"HCl"_s << 1e-300 << 1e-300 << 1e-300 << 1e-300 << true << u"7"_s << kNeutral;
    // With 1e15 in each field the acid gives 2e27 mol of H+ and the base 1e27 mol of OH-. The 1e27
    // left in 2e12 L is 5e14 mol/L, hence pH -14.7; the long number is that surplus, digit for
    // digit.
    QTest::newRow("largest accepted inputs stay finite")
        << u"H2SO4"_s << kMaxInputValue << kMaxInputValue << kMaxInputValue << kMaxInputValue << true << u"-14.7"_s
        << AcidLeft(u"1000000000000000013287555072"_s);
    // The amounts become infinite, and the difference of two infinities is a NaN. The result must
    // be marked as not finite before any of it turns into text.
    QTest::newRow("overflowing amounts show nothing")
        << u"HCl"_s << 1e308 << 1e308 << 1e308 << 1e308 << false << QString() << QString();
    // The acid's amount, about 1.5e5 mol, is still finite here. It is the sum of the volumes,
    // 3e308, that passes the largest double of about 1.8e308, so looking at the amounts alone
    // would not be enough.
    QTest::newRow("overflowing total volume shows nothing")
        << u"HCl"_s << 1.5e308 << 1e-300 << 1.5e308 << 0.0 << false << QString() << QString();
}

void TestChemistry::neutralisationEdges()
{
    QFETCH(QString, acid);
    QFETCH(double, volAcid);
    QFETCH(double, concAcid);
    QFETCH(double, volBase);
    QFETCH(double, concBase);
    QFETCH(bool, finite);
    QFETCH(QString, pH);
    QFETCH(QString, line2);

    const TNeutralisation result = ComputeNeutralisation(acid, u"NaOH"_s, volAcid, volBase, concAcid, concBase);
    QCOMPARE(result.Finite, finite);
    const TNeutralisationReport report = ReportNeutralisation(result, u'.');
    QCOMPARE(report.PH, pH);
    // Takes all that follows the first line break; for an empty report this is empty as well.
    QCOMPARE(report.Details.section(u"\r\n"_s, 1), line2);
    // Runs for each row, finite or not, and a failure prints the text it found.
    for (const QString &field : {report.VolAcid, report.VolBase, report.VolTotal, report.QtyAcid, report.QtyBase,
                                 report.QtyH, report.QtyOH, report.ConcH, report.ConcOH, report.PH, report.POH})
        QVERIFY2(ShowsNoNumberTrouble(field), qPrintable(field));
    if (!finite)
        QVERIFY(!report.ShowPOH && report.QtyH.isEmpty() && report.Details.isEmpty());
}

// The order of floating-point steps decides the last bit, so a rearrangement that is equal on
// paper fails here. QCOMPARE takes doubles that are very close as equal; only the exact form can
// tell these apart.
void TestChemistry::arithmeticOrder()
{
    // Divided by 1000 first: 25 / 1000 x 0.1 is one bit above 25 x 0.1 / 1000.
    const TNeutralisation mix = ComputeNeutralisation(u"HCl"_s, u"NaOH"_s, 25.0, 0.0, 0.1, 0.0);
    QCOMPARE_EXACT(mix.QtyAcid, 0.0025000000000000005);
    // ln(x) x 0.4342944819032518 is not std::log10: for 0.01 mol/L it gives a
    // pH one bit below 2, and for 0.01 mol/L OH- a pOH one bit below 2.
    const TNeutralisation acid = ComputeNeutralisation(u"HCl"_s, u"NaOH"_s, 1000.0, 0.0, 0.01, 0.0);
    // The concentration is checked first, so that the odd last bit in the next line can come only
    // from the logarithm.
    QCOMPARE_EXACT(acid.ConcH, 0.01);
    QCOMPARE_EXACT(acid.PH, 1.9999999999999998);
    const TNeutralisation base = ComputeNeutralisation(u"HCl"_s, u"NaOH"_s, 0.0, 1000.0, 0.0, 0.01);
    QCOMPARE_EXACT(base.POH, 1.9999999999999998);
    // Written as a subtraction so that the expected value is rounded in the same way as the
    // computed one.
    QCOMPARE_EXACT(base.PH, 14 - 1.9999999999999998);
}

// Both counts are asked for every formula, acid or base. The one that does not fit the substance
// is 1, not 0, as for the hydroxides of HCl.
void TestChemistry::ionCounts_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("protons");
    QTest::addColumn<int>("hydroxides");
    QTest::newRow("HCl") << u"HCl"_s << 1 << 1;
    QTest::newRow("HClO4") << u"HClO4"_s << 1 << 1;
    QTest::newRow("H2SO4") << u"H2SO4"_s << 2 << 1;
    QTest::newRow("H2SeO4") << u"H2SeO4"_s << 2 << 1;
    QTest::newRow("NaOH") << u"NaOH"_s << 1 << 1;
    QTest::newRow("Ca(OH)2") << u"Ca(OH)2"_s << 1 << 2;
    QTest::newRow("Sr(OH)2") << u"Sr(OH)2"_s << 1 << 2;
    // The count goes by ordinary digits, so a formula with subscripts counts as giving one ion.
    // Callers have to pass the plain form, or H2SO4 would yield half its H+.
    QTest::newRow("subscripted form is not the plain one") << u"H\u2082SO\u2084"_s << 1 << 1;
}

void TestChemistry::ionCounts()
{
    QFETCH(QString, formula);
    QFETCH(int, protons);
    QFETCH(int, hydroxides);
    QCOMPARE(ProtonCount(formula), protons);
    QCOMPARE(HydroxideCount(formula), hydroxides);
}

// Fields are listed as flask first, then titrant; values as acid first, then base. For "ab" the
// orders agree. For "ba" the flask holds the base, so 20, 0.1, 10 and an empty field read as acid
// 10 and 0, base 20 and 0.1.
void TestChemistry::readAndCheck_data()
{
    QTest::addColumn<QString>("calculation");
    QTest::addColumn<QString>("titration");
    // These two options matter only in the "Start" mode, and the first wins if both are set. It
    // asks for the equivalence volume in edVol2, the second for the flask's concentration in
    // edConc1; with neither, the concentration is hidden and may be 0.
    QTest::addColumn<bool>("uVol");
    QTest::addColumn<bool>("uConc");
    QTest::addColumn<QStringList>("fields"); // edVol1, edConc1, edVol2, edConc2
    // When false, the text in edVol2 is not converted at all and counts as 0, so even "abc" there
    // does no harm.
    QTest::addColumn<bool>("vol2Enabled");
    // Empty where the input is valid. The first failing check decides: a negative acid volume
    // comes before the missing concentrations, and a missing value before one that is too large.
    QTest::addColumn<QString>("error");
    // The focus names a field of the window, not a substance: a missing acid concentration is
    // Conc1 for "ab" but Conc2 for "ba". With either simulation option it moves to the option's
    // field even when no error is found.
    QTest::addColumn<TInputField>("focus");
    QTest::addColumn<QList<double>>("values"); // acid volume, acid conc, base volume, base conc

    using enum TInputField;
    const QString pH = u"pH"_s, curve = u"Curve"_s, sim = u"Start"_s, ab = u"ab"_s, ba = u"ba"_s;
    // Gives back a pointer because a plain auto result would drop the reference newRow returns,
    // and the row's data cannot be copied.
    auto row = [](const char *name) { return &QTest::newRow(name); };

    *row("all empty: no acid") << pH << ab << false << false << QStringList{u""_s, u""_s, u""_s, u""_s} << true
                               << u"No acid in the flask"_s << Vol1 << QList<double>{0, 0, 0, 0};
    *row("ba exchanges before checking") << pH << ba << false << false << QStringList{u"20"_s, u"0.1"_s, u"10"_s, u""_s}
                                         << true << u"Missing acid concentration"_s << Conc2
                                         << QList<double>{10, 0, 20, 0.1};
    *row("first failing check wins") << pH << ab << false << false << QStringList{u"-5"_s, u""_s, u""_s, u""_s} << true
                                     << u"Acid volume cannot be negative"_s << Vol1 << QList<double>{-5, 0, 0, 0};
    *row("ba negative acid volume is in edVol2")
        << pH << ba << false << false << QStringList{u"50"_s, u"0.1"_s, u"-5"_s, u"0.1"_s} << true
        << u"Acid volume cannot be negative"_s << Vol2 << QList<double>{-5, 0.1, 50, 0.1};
    *row("ab negative base volume") << pH << ab << false << false << QStringList{u"25"_s, u"0.1"_s, u"-1"_s, u"0.1"_s}
                                    << true << u"Base volume cannot be negative"_s << Vol2
                                    << QList<double>{25, 0.1, -1, 0.1};
    *row("ba negative base volume is in edVol1")
        << pH << ba << false << false << QStringList{u"-20"_s, u"0.1"_s, u"10"_s, u"0.1"_s} << true
        << u"Base volume cannot be negative"_s << Vol1 << QList<double>{10, 0.1, -20, 0.1};
    *row("-0 is no acid, not negative") << pH << ab << false << false
                                        << QStringList{u"-0"_s, u"0.1"_s, u"10"_s, u"0.1"_s} << true
                                        << u"No acid in the flask"_s << Vol1 << QList<double>{0, 0.1, 10, 0.1};
    *row("ba no base in the flask") << pH << ba << false << false << QStringList{u""_s, u"0.1"_s, u"10"_s, u"0.1"_s}
                                    << true << u"No base in the flask"_s << Vol1 << QList<double>{10, 0.1, 0, 0.1};
    *row("ab negative acid concentration")
        << pH << ab << false << false << QStringList{u"25"_s, u"-0.1"_s, u"10"_s, u"0.1"_s} << true
        << u"Acid concentration cannot be negative"_s << Conc1 << QList<double>{25, -0.1, 10, 0.1};
    *row("ba negative base concentration is in edConc1")
        << pH << ba << false << false << QStringList{u"20"_s, u"-0.1"_s, u"10"_s, u"0.1"_s} << true
        << u"Base concentration cannot be negative"_s << Conc1 << QList<double>{10, 0.1, 20, -0.1};
    *row("ab missing acid concentration")
        << pH << ab << false << false << QStringList{u"25"_s, u""_s, u"20"_s, u"0.1"_s} << true
        << u"Missing acid concentration"_s << Conc1 << QList<double>{25, 0, 20, 0.1};
    *row("ab missing base concentration")
        << pH << ab << false << false << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u""_s} << true
        << u"Missing base concentration"_s << Conc2 << QList<double>{25, 0.1, 20, 0};
    *row("ab without titrant volume is valid")
        << pH << ab << false << false << QStringList{u"25"_s, u"0.1"_s, u""_s, u"0.1"_s} << true << QString() << None
        << QList<double>{25, 0.1, 0, 0.1};
    *row("ba without titrant volume is valid")
        << pH << ba << false << false << QStringList{u"25"_s, u"0.1"_s, u""_s, u"0.1"_s} << true << QString() << None
        << QList<double>{0, 0.1, 25, 0.1};
    *row("blanks around a number") << pH << ab << false << false << QStringList{u"  25  "_s, u"0.1"_s, u""_s, u"0.1"_s}
                                   << true << QString() << None << QList<double>{25, 0.1, 0, 0.1};
    *row("pH ignores the simulation options")
        << pH << ab << true << true << QStringList{u"25"_s, u"0.1"_s, u""_s, u"0.1"_s} << true << QString() << None
        << QList<double>{25, 0.1, 0, 0.1};
    *row("curve ignores the disabled titrant volume, ab")
        << curve << ab << false << false << QStringList{u"25"_s, u"0.1"_s, u"30"_s, u"0.1"_s} << false << QString()
        << None << QList<double>{25, 0.1, 0, 0.1};
    *row("curve ignores the disabled titrant volume, ba")
        << curve << ba << false << false << QStringList{u"25"_s, u"0.1"_s, u"abc"_s, u"0.1"_s} << false << QString()
        << None << QList<double>{0, 0.1, 25, 0.1};
    *row("random: hidden concentration is fine")
        << sim << ab << false << false << QStringList{u"50"_s, u"?"_s, u""_s, u"0.1"_s} << false << QString() << None
        << QList<double>{50, 0, 0, 0.1};
    *row("random ab: titrant concentration needed")
        << sim << ab << false << false << QStringList{u"50"_s, u"?"_s, u""_s, u""_s} << false
        << u"Missing base concentration"_s << Conc2 << QList<double>{50, 0, 0, 0};
    *row("random ba: titrant concentration needed")
        << sim << ba << false << false << QStringList{u"50"_s, u"?"_s, u""_s, u""_s} << false
        << u"Missing acid concentration"_s << Conc2 << QList<double>{0, 0, 50, 0};
    *row("equivalence volume: focus moves although valid")
        << sim << ab << true << false << QStringList{u"50"_s, u"?"_s, u"25"_s, u"0.1"_s} << true << QString() << Vol2
        << QList<double>{50, 0, 25, 0.1};
    *row("equivalence volume missing, ab")
        << sim << ab << true << false << QStringList{u"50"_s, u"?"_s, u""_s, u"0.1"_s} << true
        << u"Missing base equivalence point volume"_s << Vol2 << QList<double>{50, 0, 0, 0.1};
    *row("equivalence volume missing, ba")
        << sim << ba << true << false << QStringList{u"50"_s, u"?"_s, u""_s, u"0.1"_s} << true
        << u"Missing acid equivalence point volume"_s << Vol2 << QList<double>{0, 0.1, 50, 0};
    *row("equivalence volume option wins over the concentration option")
        << sim << ab << true << true << QStringList{u"50"_s, u""_s, u"25"_s, u"0.1"_s} << true << QString() << Vol2
        << QList<double>{50, 0, 25, 0.1};
    *row("typed concentration: focus moves although valid")
        << sim << ab << false << true << QStringList{u"50"_s, u"0.2"_s, u""_s, u"0.1"_s} << false << QString() << Conc1
        << QList<double>{50, 0.2, 0, 0.1};
    *row("typed concentration missing, ab")
        << sim << ab << false << true << QStringList{u"50"_s, u""_s, u""_s, u"0.1"_s} << false
        << u"Missing acid concentration"_s << Conc1 << QList<double>{50, 0, 0, 0.1};
    *row("typed concentration missing, ba")
        << sim << ba << false << true << QStringList{u"50"_s, u""_s, u""_s, u"0.1"_s} << false
        << u"Missing base concentration"_s << Conc1 << QList<double>{0, 0.1, 50, 0};
    *row("tiny values are valid") << pH << ab << false << false
                                  << QStringList{u"1e-300"_s, u"1e-300"_s, u"1e-300"_s, u"1e-300"_s} << true
                                  << QString() << None << QList<double>{1e-300, 1e-300, 1e-300, 1e-300};
    *row("largest accepted value") << pH << ab << false << false
                                   << QStringList{u"1e15"_s, u"1e15"_s, u"1e15"_s, u"1e15"_s} << true << QString()
                                   << None << QList<double>{1e15, 1e15, 1e15, 1e15};
    *row("huge acid volume refused") << pH << ab << false << false << QStringList{u"1e308"_s, u"0.1"_s, u""_s, u"0.1"_s}
                                     << true << u"Acid volume too large"_s << Vol1 << QList<double>{1e308, 0.1, 0, 0.1};
    *row("huge values refused, ba: acid volume first, in edVol2")
        << pH << ba << false << false << QStringList{u"1e308"_s, u"1e308"_s, u"1e308"_s, u"1e308"_s} << true
        << u"Acid volume too large"_s << Vol2 << QList<double>{1e308, 1e308, 1e308, 1e308};
    *row("huge base concentration refused, ba in edConc1")
        << pH << ba << false << false << QStringList{u"20"_s, u"1e16"_s, u"10"_s, u"0.1"_s} << true
        << u"Base concentration too large"_s << Conc1 << QList<double>{10, 0.1, 20, 1e16};
    *row("a missing value is reported before a huge one")
        << pH << ab << false << false << QStringList{u"1e308"_s, u"0.1"_s, u""_s, u""_s} << true
        << u"Missing base concentration"_s << Conc2 << QList<double>{1e308, 0.1, 0, 0};
    *row("huge value refused after the focus move")
        << sim << ab << false << true << QStringList{u"50"_s, u"1e20"_s, u""_s, u"0.1"_s} << false
        << u"Acid concentration too large"_s << Conc1 << QList<double>{50, 1e20, 0, 0.1};
}

void TestChemistry::readAndCheck()
{
    QFETCH(QString, calculation);
    QFETCH(QString, titration);
    QFETCH(bool, uVol);
    QFETCH(bool, uConc);
    QFETCH(QStringList, fields);
    QFETCH(bool, vol2Enabled);
    QFETCH(QString, error);
    QFETCH(TInputField, focus);
    QFETCH(QList<double>, values);

    // The format is passed in, so the rows read the same under any regional setting.
    const RegionalFormat dot{u'.', u','};
    // 99 appears in no row, so a value that the reading leaves unset shows up in the comparison.
    double volAcid = 99, concAcid = 99, volBase = 99, concBase = 99;
    // Neither the mode nor the options reach this step. A "?" in edConc1 therefore reads as 0 in
    // any mode, and it is left to the check to say whether 0 will do.
    ReadInputValues({fields[0], fields[1], fields[2], fields[3], vol2Enabled}, titration, volAcid, concAcid, volBase,
                    concBase, dot);
    QCOMPARE((QList<double>{volAcid, concAcid, volBase, concBase}), values);
    // The check gets numbers only, already exchanged for "ba", and needs the titration to find the
    // way back from a substance to its field.
    const TInputCheck check =
        CheckInputValues({calculation, titration, uVol, uConc}, volAcid, concAcid, volBase, concBase);
    QCOMPARE(check.Error, error);
    QCOMPARE(check.Focus, focus);
}

// Fields are converted in the order edVol1, edConc1, edVol2, edConc2, and the first bad text ends
// the reading. Values before it are kept and the rest are 0.
void TestChemistry::halfRead_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<double>>("values"); // as read so far, not exchanged

    // The exchange for "ba" comes after the last conversion. A failure in edConc2 thus leaves 25
    // and 0.1 in the acid's places although they belong to the base.
    QTest::newRow("? in edConc2, ba not exchanged") << u"ba"_s << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u"?"_s}
                                                    << u"\"?\" is an invalid float"_s << QList<double>{25, 0.1, 20, 0};
    // "?" is accepted in edConc1 only. All four values are 0 here and not 99, so they are cleared
    // before the first conversion.
    QTest::newRow("? in edVol1") << u"ab"_s << QStringList{u"?"_s, u"0.1"_s, u"20"_s, u"0.1"_s}
                                 << u"\"?\" is an invalid float"_s << QList<double>{0, 0, 0, 0};
    // An empty field reads as 0, but one with only blanks is an error, and the message quotes the
    // blanks as typed.
    QTest::newRow("blanks only in edConc1") << u"ab"_s << QStringList{u"25"_s, u"   "_s, u"20"_s, u"0.1"_s}
                                            << u"\"   \" is an invalid float"_s << QList<double>{25, 0, 0, 0};
    QTest::newRow("comma under a dot setting in edVol2")
        << u"ab"_s << QStringList{u"25"_s, u"0.1"_s, u"12,5"_s, u"0.1"_s} << u"\"12,5\" is an invalid float"_s
        << QList<double>{25, 0.1, 0, 0};
}

void TestChemistry::halfRead()
{
    QFETCH(QString, titration);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(QList<double>, values);

    double volAcid = 99, concAcid = 99, volBase = 99, concBase = 99;
    try {
        ReadInputValues({fields[0], fields[1], fields[2], fields[3], true}, titration, volAcid, concAcid, volBase,
                        concBase, {u'.', u','});
        // Reached only if nothing was thrown; without it, a text that converted would be noticed
        // only through the values below.
        QFAIL("the text converted");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(), message);
    }
    // Stands after the try block because the values are passed by reference and must hold the
    // half-read state once the exception has been caught.
    QCOMPARE((QList<double>{volAcid, concAcid, volBase, concBase}), values);
}

void TestChemistry::readsRegionalComma()
{
    double volAcid = 0, concAcid = 0, volBase = 0, concBase = 0;
    // The exponent form works with a decimal comma too, and the empty third field reads as 0.
    ReadInputValues({u"12,5"_s, u"0,1"_s, u""_s, u"1e-3"_s, true}, u"ab"_s, volAcid, concAcid, volBase, concBase,
                    {u',', u'.'});
    QCOMPARE((QList<double>{volAcid, concAcid, volBase, concBase}), (QList<double>{12.5, 0.1, 0, 0.001}));
    // The point separates groups in this format. Skipping it would turn 12.5 into 125 without a
    // word, so the text has to be refused.
    QVERIFY_THROWS_EXCEPTION(EConvertError, ReadInputValues({u"12.5"_s, u""_s, u""_s, u""_s, true}, u"ab"_s, volAcid,
                                                            concAcid, volBase, concBase, {u',', u'.'}));
}

// Needs no display, as nothing here opens a window. The generated moc code comes after the class
// because it needs the full definition.
QTEST_GUILESS_MAIN(TestChemistry)
#include "tst_chemistry.moc"

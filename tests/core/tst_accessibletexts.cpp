// The texts a screen reader is given: field names, the curve's and the
// flask's descriptions. Computed without a window.
#include "common/colour.h"
#include "common/fieldname.h"
#include "curve/curvecalc.h"
#include "curve/curvedescription.h"
#include "simulation/flaskdescription.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Compares the sentences written for a screen reader with the full expected text, character for
// character. Tables of rows feed plain values straight to the text functions, and the decimal
// separator is passed along wherever a number is written, so the regional setting plays no part.
// Most rows give hand-made points, volumes and colours. One pair of methods computes the curve and
// its equivalence volume first and describes those, which ties the wording to real results. The
// class has no fields, so no row depends on another having run.
class TestAccessibleTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds its tests among the private slots. It calls the slot ending in _data first,
    // then runs the slot of the same name without that ending once for each row. A method not
    // declared here would not run.
    void fieldName_data();
    void fieldName();
    void resultName_data();
    void resultName();
    void curveDescription_data();
    void curveDescription();
    void computedCurveDescription_data();
    void computedCurveDescription();
    void flaskDescription_data();
    void flaskDescription();
    void flaskName_data();
    void flaskName();
};

// The heading loses its colon and outer blanks, the label's first letter turns small behind it,
// and the unit follows a comma: "Acid:", "Volume", "ml" give "Acid volume, ml".
void TestAccessibleTexts::fieldName_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::newRow("column heading, label, unit") << u"Acid:"_s << u"Volume"_s << u"ml"_s << u"Acid volume, ml"_s;
    QTest::newRow("concentration in M") << u"Base:"_s << u"Concentration"_s << u"M"_s << u"Base concentration, M"_s;
    QTest::newRow("heading without colon") << u"Base"_s << u"Volume"_s << u"ml"_s << u"Base volume, ml"_s;
    QTest::newRow("blanks around") << u" Acid: "_s << u"Volume"_s << u" ml "_s << u"Acid volume, ml"_s;
    // Each abbreviated word is replaced as a whole, so "Equ.", "pt." and "volome" become
    // "equivalence", "point" and "volume".
    QTest::newRow("abbreviated label spelt out")
        << u"Acid:"_s << u"Equ. pt. volome"_s << u"ml"_s << u"Acid equivalence point volume, ml"_s;
    // "Equ.pt." without a blank is one word and "volomes" is longer than "volome", so neither is
    // replaced. With no heading in front, the capital stays too.
    QTest::newRow("abbreviations only as whole words")
        << QString() << u"Equ.pt. volomes"_s << u"ml"_s << u"Equ.pt. volomes, ml"_s;
    QTest::newRow("result: label and unit") << QString() << u"Acid amount"_s << u"mMol"_s << u"Acid amount, mMol"_s;
    QTest::newRow("raised sign kept") << QString() << u"Total H\u207A amount"_s << u"Mol"_s
                                      << u"Total H\u207A amount, Mol"_s;
    // The small first letter is for ordinary words. In an ion's formula the capital is part of the
    // chemical symbol and has to survive.
    QTest::newRow("an ion keeps its capital after a heading")
        << u"Acid:"_s << u"H\u207A concentration"_s << u"mMol/L"_s << u"Acid H\u207A concentration, mMol/L"_s;
    QTest::newRow("no unit, no comma") << QString() << u"Solution pH"_s << QString() << u"Solution pH"_s;
    // The unit is trimmed before the comma is decided on; otherwise two blanks would leave a comma
    // with nothing behind it.
    QTest::newRow("blank unit, no comma") << QString() << u"Solution pOH"_s << u"  "_s << u"Solution pOH"_s;
    // With neither label nor unit the name is the bare heading, with no blank or comma left at its
    // end.
    QTest::newRow("heading alone: a list") << u"Base:"_s << QString() << QString() << u"Base"_s;
}

// QFETCH looks a column up by the variable's name, and its type must be the one given to
// addColumn. Rename or retype both together, since a mismatch shows only when the test runs.
void TestAccessibleTexts::fieldName()
{
    QFETCH(QString, heading);
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QCOMPARE(texts::FieldName(heading, label, unit), name);
}

// ResultName keeps the colon that FieldName drops, directly after the trimmed heading: " Solution
// : " and "Base volume" give "Solution: base volume".
void TestAccessibleTexts::resultName_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::newRow("volume") << u"Solution:"_s << u"Acid volume"_s << u"ml"_s << u"Solution: acid volume, ml"_s;
    QTest::newRow("blanks around") << u" Solution : "_s << u"Base volume"_s << u" ml "_s
                                   << u"Solution: base volume, ml"_s;
    QTest::newRow("an ion keeps its capital")
        << u"Solution:"_s << u"H\u207A concentration"_s << u"mMol/L"_s << u"Solution: H\u207A concentration, mMol/L"_s;
    QTest::newRow("no unit") << u"Solution:"_s << u"Total volume"_s << QString() << u"Solution: total volume"_s;
    QTest::newRow("no heading: the label alone") << QString() << u"Solution pH"_s << QString() << u"Solution pH"_s;
    // Without its colon and blanks this heading is empty. It must then count as no heading, so
    // that the label keeps its capital and no lone colon is read out.
    QTest::newRow("a blank heading") << u" : "_s << u"Solution pOH"_s << QString() << u"Solution pOH"_s;
}

void TestAccessibleTexts::resultName()
{
    QFETCH(QString, heading);
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(QString, name);
    QCOMPARE(texts::ResultName(heading, label, unit), name);
}

// Points are pairs of added millilitres and pH. For a range only the pH of the first and the last
// point is told, in that order, so a falling curve reads from high to low.
void TestAccessibleTexts::curveDescription_data()
{
    QTest::addColumn<curve::TTitrationValues>("points");
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<double>("equivalence");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("description");
    const QChar point = u'.';
    QTest::newRow("first and last point")
        << curve::TTitrationValues{{0, 1.0}, {25, 7.0}, {39, 12.3424}} << u"NaOH"_s << 25.0 << point
        << u"pH from 1 to 12.34 as NaOH is added; equivalence at 25 ml"_s;
    // The separator goes into both numbers: 1.6576 becomes "1,66" and 10 / 3 becomes "3,33".
    QTest::newRow("falling pH, decimal comma")
        << curve::TTitrationValues{{0, 13.0}, {39, 1.6576}} << u"HCl"_s << 10.0 / 3.0 << QChar(u',')
        << u"pH from 13 to 1,66 as HCl is added; equivalence at 3,33 ml"_s;
    // These three values are exact in binary and so are true halves. Rounding halves to the even
    // digit would give 0.12 and 10.12 instead of 0.13 and 10.13.
    QTest::newRow("exact halves away from zero")
        << curve::TTitrationValues{{0, 0.125}, {10, 13.875}} << u"HCl"_s << 10.125 << point
        << u"pH from 0.13 to 13.88 as HCl is added; equivalence at 10.13 ml"_s;
    QTest::newRow("the bounds 0 and 14") << curve::TTitrationValues{{0, 0.0}, {6, 14.0}} << u"KOH"_s << 3.0 << point
                                         << u"pH from 0 to 14 as KOH is added; equivalence at 3 ml"_s;
    QTest::newRow("subscript formula") << curve::TTitrationValues{{0, 1.0}, {16, 12.5229}} << u"Ca(OH)\u2082"_s << 10.0
                                       << point
                                       << u"pH from 1 to 12.52 as Ca(OH)\u2082 is added; equivalence at 10 ml"_s;
    // Two points are a range; one is not.
    QTest::newRow("two points") << curve::TTitrationValues{{0, 0.30103}, {1, 0.30103}} << u"NaOH"_s << 0.025 << point
                                << u"pH from 0.3 to 0.3 as NaOH is added; equivalence at 0.03 ml"_s;
    // A single point gives no range, so the text names the volume at which it lies as well.
    // 0.30103 rounds to 0.30 and loses its last zero.
    QTest::newRow("one point") << curve::TTitrationValues{{0, 0.30103}} << u"NaOH"_s << 0.025 << point
                               << u"One point between pH 0 and 14: pH 0.3 at 0 ml of NaOH; equivalence at 0.03 ml"_s;
    // The equivalence volume is an argument of its own, not taken from the points, so it can be
    // told even when the list is empty: 20 / 3 gives 6.67.
    QTest::newRow("no point") << curve::TTitrationValues{} << u"NaOH"_s << 20.0 / 3.0 << point
                              << u"No point between pH 0 and 14 as NaOH is added; equivalence at 6.67 ml"_s;
}

void TestAccessibleTexts::curveDescription()
{
    QFETCH(curve::TTitrationValues, points);
    QFETCH(QString, titrant);
    QFETCH(double, equivalence);
    QFETCH(QChar, separator);
    QFETCH(QString, description);
    QCOMPARE(curve::CurveDescription(points, titrant, equivalence, separator), description);
}

// The titrant's volume is 0 in each row, the base's for "ab" and the acid's for "ba". The other
// volume is what the flask holds at the start.
void TestAccessibleTexts::computedCurveDescription_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("volAcid");
    QTest::addColumn<double>("volBase");
    QTest::addColumn<double>("concAcid");
    QTest::addColumn<double>("concBase");
    QTest::addColumn<QString>("titrant");
    QTest::addColumn<QString>("description");
    QTest::newRow("25 ml 0.1 M HCl by 0.1 M NaOH")
        << u"ab"_s << u"HCl"_s << u"NaOH"_s << 25.0 << 0.0 << 0.1 << 0.1 << u"NaOH"_s
        << u"pH from 1 to 12.34 as NaOH is added; equivalence at 25 ml"_s;
    // The flask now holds 0.1 M base, so the curve starts at 14 - 1 = 13 and falls.
    QTest::newRow("the mirror image") << u"ba"_s << u"HCl"_s << u"NaOH"_s << 0.0 << 25.0 << 0.1 << 0.1 << u"HCl"_s
                                      << u"pH from 13 to 1.66 as HCl is added; equivalence at 25 ml"_s;
    // The start is -log10(0.5) = 0.3. After 1 ml of titrant, for example, 20 - 0.5 = 19.5 mmol of
    // base would be left in 2 ml, which is 9.75 M and a pH near 15, out of range. Equivalence is
    // at 0.5 / 20 = 0.025 ml.
    QTest::newRow("only the first point in range, 1 ml 0.5 M HCl by 20 M NaOH")
        << u"ab"_s << u"HCl"_s << u"NaOH"_s << 1.0 << 0.0 << 0.5 << 20.0 << u"NaOH"_s
        << u"One point between pH 0 and 14: pH 0.3 at 0 ml of NaOH; equivalence at 0.03 ml"_s;
    // 100 M acid starts at pH -2, and base this strong carries the pH past 14, so the curve has
    // points on neither side. Equivalence is at 10 x 100 / 150 = 6.67 ml.
    QTest::newRow("no point in range, 10 ml 100 M HCl by 150 M NaOH")
        << u"ab"_s << u"HCl"_s << u"NaOH"_s << 10.0 << 0.0 << 100.0 << 150.0 << u"NaOH"_s
        << u"No point between pH 0 and 14 as NaOH is added; equivalence at 6.67 ml"_s;
}

void TestAccessibleTexts::computedCurveDescription()
{
    QFETCH(QString, titration);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(double, volAcid);
    QFETCH(double, volBase);
    QFETCH(double, concAcid);
    QFETCH(double, concBase);
    QFETCH(QString, titrant);
    QFETCH(QString, description);
    const curve::TCurveResult result =
        curve::ComputeTitrationCurve(titration, acid, base, volAcid, volBase, concAcid, concBase);
    // Both calls must get the same seven arguments. Four of them are doubles in a row, volumes
    // before concentrations, so the compiler would not notice a swap.
    const double equivalence = curve::EquivalenceVolume(titration, acid, base, volAcid, volBase, concAcid, concBase);
    QCOMPARE(curve::CurveDescription(result.Points, titrant, equivalence, u'.'), description);
}

// The content decides first: nothing to show, too much for the flask, or a volume it holds. Only a
// held volume is followed by the colour and its meaning.
void TestAccessibleTexts::flaskDescription_data()
{
    QTest::addColumn<double>("flask");
    QTest::addColumn<double>("content");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("description");
    const QChar point = u'.';
    QTest::newRow("neutral") << 250.0 << 50.0 << colour::kMagenta << point << 2 << u"Holds 50 ml; magenta: neutral"_s;
    QTest::newRow("acidic") << 250.0 << 45.0 << colour::kRed << point << 2 << u"Holds 45 ml; red: acidic"_s;
    QTest::newRow("basic, decimal comma")
        << 250.0 << 37.5 << colour::kBlue << QChar(u',') << 2 << u"Holds 37,5 ml; blue: basic"_s;
    QTest::newRow("no pH yet") << 100.0 << 30.0 << colour::kGreen << point << 2
                               << u"Holds 30 ml; green: pH not yet known"_s;
    // A colour that is none of the known ones drops the whole part after the semicolon, and the
    // volume still stands.
    QTest::newRow("a colour without a meaning") << 100.0 << 30.0 << 0x123456 << point << 2 << u"Holds 30 ml"_s;
    QTest::newRow("two decimals") << 250.0 << 13.333333 << colour::kMagenta << point << 2
                                  << u"Holds 13.33 ml; magenta: neutral"_s;
    // The flask's own volume fits; the least bit more does not.
    QTest::newRow("exactly full") << 250.0 << 250.0 << colour::kRed << point << 2 << u"Holds 250 ml; red: acidic"_s;
    // Rounded to two decimals this would read "Too small for 250 ml" on a 250 ml flask. The
    // refused volume is therefore written with all its digits, whatever number of decimals is
    // asked for.
    QTest::newRow("just over, all digits")
        << 250.0 << 250.001 << colour::kRed << point << 2 << u"Too small for 250.001 ml of solution, shown empty"_s;
    QTest::newRow("over, decimal comma") << 100.0 << 150.5 << colour::kRed << QChar(u',') << 2
                                         << u"Too small for 150,5 ml of solution, shown empty"_s;
    // An empty flask has no colour to tell, so the red passed here leaves no trace in the text.
    QTest::newRow("nothing") << 250.0 << 0.0 << colour::kRed << point << 2 << u"Empty"_s;
    QTest::newRow("one drop of titrant") << 250.0 << 0.1 << colour::kRed << point << 2
                                         << u"Holds 0.1 ml; red: acidic"_s;
    // Whole millilitres while a run adds a drop's tenth a tick; exact halves away from zero.
    QTest::newRow("whole millilitres") << 250.0 << 26.4 << colour::kRed << point << 0 << u"Holds 26 ml; red: acidic"_s;
    // 26.5 is exact in binary; rounding halves to even would give 26.
    QTest::newRow("whole millilitres, a half")
        << 250.0 << 26.5 << colour::kRed << point << 0 << u"Holds 27 ml; red: acidic"_s;
    QTest::newRow("negative") << 250.0 << -5.0 << colour::kBlue << point << 2 << u"Empty"_s;
    // A comparison with a NaN is false, so a plain test for "0 or less" would let it through. It
    // must end as "Empty", not as a number read aloud.
    QTest::newRow("not a number") << 250.0 << std::nan("") << colour::kBlue << point << 2 << u"Empty"_s;
}

void TestAccessibleTexts::flaskDescription()
{
    QFETCH(double, flask);
    QFETCH(double, content);
    QFETCH(int, colour);
    QFETCH(QChar, separator);
    QFETCH(int, decimals);
    QFETCH(QString, description);
    QCOMPARE(simulation::FlaskDescription(flask, content, colour, separator, decimals), description);
}

void TestAccessibleTexts::flaskName_data()
{
    QTest::addColumn<double>("flask");
    QTest::addColumn<QString>("name");
    QTest::newRow("100") << 100.0 << u"Flask, 100 ml"_s;
    QTest::newRow("250") << 250.0 << u"Flask, 250 ml"_s;
    QTest::newRow("750") << 750.0 << u"Flask, 750 ml"_s;
}

void TestAccessibleTexts::flaskName()
{
    QFETCH(double, flask);
    QFETCH(QString, name);
    // The separator is a required argument but shows in none of these rows, as whole volumes are
    // written without decimals.
    QCOMPARE(simulation::FlaskName(flask, u'.'), name);
}

// The guiless form creates a QCoreApplication, so the test runs on a machine without a display.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestAccessibleTexts)
#include "tst_accessibletexts.moc"

/*
 * Checks the conversion of typed text to a double, both through StrToFloat, which throws on bad
 * text, and through ParseFloat, which returns an empty optional. Qt Test feeds the rows of a
 * method ending in _data one at a time to the method of the same name without that ending, so
 * names and types in QFETCH must match those given to addColumn. Accepted and refused texts have
 * separate tables because a refusal is checked by its exception and message. Rows share no state
 * and may be added in any order.
 */
#include "chemistry/numconv.h"
#include "common/errors.h"

#include <QTest>

#include <cmath>

using namespace chemistry;

class TestNumberConversion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void converts_data();
    void converts();
    void rejects_data();
    void rejects();
    void shifts_data();
    void shifts();
};

void TestNumberConversion::converts_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const QChar dot(u'.'), comma(u','), space(u' ');
    QTest::newRow("integer") << dot << comma << "25" << 25.0;
    QTest::newRow("blanks around") << dot << comma << "  25 \t" << 25.0;
    QTest::newRow("fraction") << dot << comma << "0.1" << 0.1;
    QTest::newRow("no integer part") << dot << comma << ".5" << 0.5;
    QTest::newRow("no fraction digits") << dot << comma << "5." << 5.0;
    QTest::newRow("negative") << dot << comma << "-5" << -5.0;
    QTest::newRow("plus sign") << dot << comma << "+2.5" << 2.5;
    QTest::newRow("exponent") << dot << comma << "1e-3" << 0.001;
    QTest::newRow("exponent with sign") << dot << comma << "2.5E+2" << 250.0;
    QTest::newRow("largest magnitudes") << dot << comma << "1e308" << 1e308;
    // Too small is accepted while too large is refused: 1e-400 lies below the smallest double and
    // gives 0, whereas 1e309 stands in the rejects table.
    QTest::newRow("underflow is zero") << dot << comma << "1e-400" << 0.0;
    QTest::newRow("tiny without exponent") << dot << comma << "0." + QString(400, u'0') + "1" << 0.0;
    QTest::newRow("comma setting") << comma << dot << "12,5" << 12.5;
    QTest::newRow("comma setting, exponent") << comma << space << "1,5e1" << 15.0;
}

void TestNumberConversion::converts()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(StrToFloat(text, RegionalFormat{decimal, group}), value);
}

void TestNumberConversion::rejects_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("group");
    QTest::addColumn<QString>("text");

    const QChar dot(u'.'), comma(u','), space(u' ');
    QTest::newRow("letters") << dot << comma << "abc";
    QTest::newRow("question mark") << dot << comma << "?";
    QTest::newRow("blanks only") << dot << comma << "   ";
    // The grouping character is known to the format but is not skipped, so "1,000" is refused
    // rather than read as 1000 or as 1.
    QTest::newRow("grouping character") << dot << comma << "1,000";
    QTest::newRow("comma under a dot setting") << dot << space << "12,5";
    QTest::newRow("dot under a comma setting") << comma << dot << "12.5";
    QTest::newRow("dot under a comma setting, no grouping dot") << comma << space << "12.5";
    QTest::newRow("inner blank") << dot << comma << "2 5";
    QTest::newRow("sign only") << dot << comma << "-";
    QTest::newRow("exponent without digits") << dot << comma << "1e";
    QTest::newRow("two separators") << dot << comma << "1.2.3";
    QTest::newRow("trailing garbage") << dot << comma << "25ml";
    QTest::newRow("infinity") << dot << comma << "inf";
    QTest::newRow("not a number") << dot << comma << "nan";
    QTest::newRow("hexadecimal") << dot << comma << "0x10";
    QTest::newRow("overflow") << dot << comma << "1e309";
    // The exponent has twenty digits, more than a 64-bit integer holds, so it must not wrap round
    // to a small one.
    QTest::newRow("huge exponent") << dot << comma << "1e99999999999999999999";
    QTest::newRow("huge without exponent") << dot << comma << "1" + QString(400, u'0');
}

void TestNumberConversion::rejects()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, group);
    QFETCH(QString, text);
    try {
        StrToFloat(text, RegionalFormat{decimal, group});
        // Reached only when no exception came. Another exception type is not caught here and fails
        // the test as well.
        QFAIL("converted");
    } catch (const EConvertError &error) {
        // The message quotes the text as it was given, surrounding blanks included, as the "blanks
        // only" row shows.
        QCOMPARE(error.Message(), u'"' + text + QStringLiteral("\" is an invalid float"));
    }
}

void TestNumberConversion::shifts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shift");
    QTest::addColumn<double>("value"); // NaN: refused

    // NaN compares unequal even to itself, so shifts() has to recognise this marker with
    // std::isnan.
    const double none = std::nan("");
    QTest::newRow("litres to ml, rounded once") << "0.0041" << 3 << 4.1; // 0.0041 * 1000 is 4.1000000000000005
    QTest::newRow("with an exponent") << "2.01e-2" << 3 << 20.1;
    QTest::newRow("with a plus exponent") << "2.01E+1" << -3 << 0.0201;
    QTest::newRow("no shift") << "0.0201" << 0 << 0.0201;
    QTest::newRow("shifted past the largest") << "1e306" << 3 << none;
    // The shift must act on the decimal exponent before conversion: 309 - 3 gives 306, while 1e309
    // converted first would already have overflowed.
    QTest::newRow("shifted back into range") << "1e309" << -3 << 1e306;
    QTest::newRow("a huge exponent stays huge") << "1e99999999999999999999" << -3 << none;
    QTest::newRow("still no number") << "0.02 l" << 3 << none;
}

void TestNumberConversion::shifts()
{
    QFETCH(QString, text);
    QFETCH(int, shift);
    QFETCH(double, value);
    const std::optional<double> parsed = ParseFloat(text, RegionalFormat{u'.', u','}, shift);
    if (std::isnan(value)) {
        QVERIFY(!parsed);
    } else {
        // A failing QVERIFY leaves the method, so an empty optional is never dereferenced below.
        QVERIFY(parsed);
        // Exactly the double nearest to the shifted decimal, not a product.
        QVERIFY2(*parsed == value, qPrintable(QString::number(*parsed, 'g', 17)));
    }
}

QTEST_GUILESS_MAIN(TestNumberConversion)
#include "tst_numconv.moc"

// Curves kept for comparison, in the core: the list that drops its oldest,
// the volume axis that shows them all, and the data file with a column pair
// per curve.

#include "curve/comparison.h"
#include "curve/export.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace curve;

// Lets TCsvFormat stand in a test data column, from which QFETCH reads it back by type.
Q_DECLARE_METATYPE(TCsvFormat)

namespace {

// The legend fills both text fields. The full volume stays 0 where a test looks only at the points
// and the legend.
TKeptCurve Curve(const QString &legend, const TTitrationValues &points, double fullVolume = 0)
{
    return {{points, u"HCl"_s, u"NaOH"_s, kCurveVolumeDecimals}, fullVolume, legend, legend};
}

} // namespace

class TestComparison : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keepDropsTheOldest_data();
    void keepDropsTheOldest();
    void volumeAxisShowsEveryCurve_data();
    void volumeAxisShowsEveryCurve();
    void dataFileHasAColumnPairPerCurve_data();
    void dataFileHasAColumnPairPerCurve();
};

void TestComparison::keepDropsTheOldest_data()
{
    QTest::addColumn<int>("keeps");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("one") << 1 << QStringList{u"1"_s};
    QTest::newRow("three") << 3 << QStringList{u"1"_s, u"2"_s, u"3"_s};
    QTest::newRow("exactly four") << 4 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    // Four is the most that stay: the fifth Keep pushes out "1" and leaves "2" to "5", still in
    // the order they were kept.
    QTest::newRow("the fifth drops the first") << 5 << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    QTest::newRow("the sixth drops the second") << 6 << QStringList{u"3"_s, u"4"_s, u"5"_s, u"6"_s};
}

void TestComparison::keepDropsTheOldest()
{
    QFETCH(int, keeps);
    QFETCH(QStringList, kept);
    TKeptCurves curves;
    // The number i serves as legend, last volume and full volume, so a curve that got another's
    // points would show up below.
    for (int i = 1; i <= keeps; ++i)
        Keep(curves, Curve(QString::number(i), {{0, 1}, {double(i), 7}}, i));
    QStringList legends;
    for (const TKeptCurve &each : curves) {
        legends << each.Legend;
        // Each keeps its own points.
        QCOMPARE(each.Record.Points.back().Volume, each.Legend.toDouble());
    }
    // Comparing the whole list checks the order and the count along with the legends.
    QCOMPARE(legends, kept);
}

void TestComparison::volumeAxisShowsEveryCurve_data()
{
    QTest::addColumn<QList<double>>("kept");
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("axis");
    QTest::newRow("none kept: the curve's own") << QList<double>{} << 37.5 << 37.5;
    QTest::newRow("a narrower one kept") << QList<double>{20.0} << 37.5 << 37.5;
    // The widest stands in the middle, so taking the first or the last kept curve would give 20 or
    // 50 instead of 75.
    QTest::newRow("the widest kept") << QList<double>{20.0, 75.0, 50.0} << 37.5 << 75.0;
    QTest::newRow("as wide as the curve") << QList<double>{37.5} << 37.5 << 37.5;
}

void TestComparison::volumeAxisShowsEveryCurve()
{
    QFETCH(QList<double>, kept);
    QFETCH(double, own);
    QFETCH(double, axis);
    TKeptCurves curves;
    for (const double each : kept)
        Keep(curves, Curve(u"kept"_s, {{0, 1}, {each, 12}}, each));
    QCOMPARE(ComparisonVolume(curves, own), axis);
}

void TestComparison::dataFileHasAColumnPairPerCurve_data()
{
    QTest::addColumn<TCsvFormat>("format");
    QTest::addColumn<int>("keptCount");
    QTest::addColumn<QString>("text");
    const QString header = u"Volume of NaOH added [ml],pH"_s;
    QTest::newRow("none kept: the shown curve's table") << CsvFormatFor(u'.') << 0 << header + u"\r\n0,1\r\n1,7\r\n"_s;
    // Each legend takes two cells, the second empty, and the one with a comma is quoted. Only B
    // reaches 2 ml, so A and C leave both their cells empty in that row: ",,2,7,,".
    QTest::newRow("two kept, the longest in the middle")
        << CsvFormatFor(u'.') << 2
        << u"A 0.1 M,,\"B, 0.2 M\",,C,\r\n"_s + header + u',' + header + u',' + header +
               u"\r\n0,2,0,13,0,1\r\n1,3.5,1,12.5,1,7\r\n,,2,7,,\r\n"_s;
    // With a decimal comma the cells are parted by semicolons, so 3.5 can be written as 3,5
    // without quotes.
    QTest::newRow("one kept, decimal comma")
        << CsvFormatFor(u',') << 1
        << u"A 0.1 M;;C;\r\nVolume of NaOH added [ml];pH;Volume of NaOH added [ml];pH\r\n"
           u"0;2;0;1\r\n1;3,5;1;7\r\n"_s;
}

void TestComparison::dataFileHasAColumnPairPerCurve()
{
    QFETCH(TCsvFormat, format);
    QFETCH(int, keptCount);
    QFETCH(QString, text);
    const TKeptCurves all = {Curve(u"A 0.1 M"_s, {{0, 2}, {1, 3.5}}),
                             Curve(u"B, 0.2 M"_s, {{0, 13}, {1, 12.5}, {2, 7}})};
    // Copies the first keptCount curves; the count must stay within 0 to 2, the size of the list
    // above.
    const TKeptCurves kept(all.begin(), all.begin() + keptCount);
    const TPlotRecord shown{{{0, 1}, {1, 7}}, u"HCl"_s, u"NaOH"_s, kCurveVolumeDecimals};
    QCOMPARE(ComparisonCsvText(kept, shown, u"C"_s, format), text);
    // With none kept, the designed table, byte for byte.
    if (kept.empty())
        QCOMPARE(CsvText(shown, format), text);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestComparison)
#include "tst_comparison.moc"

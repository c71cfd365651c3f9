// Curves kept for comparison in the window: kept curves lie under the next
// ones, on an axis wide enough for all, in the saved pictures, the printed
// page and the data file; clearing them gives back the designed plot, pixel
// for pixel, also for a live curve.

#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/comparison.h"
#include "curve/curvecalc.h"
#include "curve/export.h"
#include "curve/plot.h"
#include "curve/report.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// A curve as the user sets it up in curve mode: the list entries, the flask's volume and both concentrations.
struct TSetUp
{
    int acid = 0;
    int base = 0;
    QString vol1;
    QString conc1;
    QString conc2;
};

struct TKept : TWindowTest
{
    TKeptCurves &kept() const { return w->KeptCurves(); }
    void draw(const TSetUp &setUp)
    {
        w->cobAcids->setCurrentIndex(setUp.acid);
        w->cobBases->setCurrentIndex(setUp.base);
        type(w->edVol1, setUp.vol1);
        type(w->edConc1, setUp.conc1);
        type(w->edConc2, setUp.conc2);
        press();
    }
    // The core's curve for the set-up, in the window's direction.
    curve::TTitrationValues computed(const TSetUp &setUp) const
    {
        const QString acid = w->aAcids[setUp.acid];
        const QString base = w->aBases[setUp.base];
        const bool ab = w->sTitration == u"ab"_s;
        const double vol1 = setUp.vol1.toDouble();
        const double conc1 = setUp.conc1.toDouble();
        const double conc2 = setUp.conc2.toDouble();
        // The flask's solution is the acid or the base.
        return curve::ComputeTitrationCurve(w->sTitration, acid, base, ab ? vol1 : 0, ab ? 0 : vol1, ab ? conc1 : conc2,
                                            ab ? conc2 : conc1)
            .Points;
    }
    QImage plot() const { return w->imCurve->Canvas().Image().copy(); }
    QByteArray saved(QAction *action, const QString &name)
    {
        platform.saveAs = dir.file(name);
        QFile::remove(platform.saveAs);
        action->trigger();
        QFile file(platform.saveAs);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The printed page's plot as the printer gets it, painted without smoothing so that colours stay exact.
    QImage printedPlot() const
    {
        const curve::TReportPage page = w->ShownPage();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        const curve::TPageLayout layout = curve::LayOutReportPage(page, pdf);
        QImage image(pdf.width(), pdf.height(), QImage::Format_RGB32);
        image.setDotsPerMeterX(pdf.logicalDpiX() * 10000 / 254);
        image.setDotsPerMeterY(pdf.logicalDpiY() * 10000 / 254);
        image.fill(Qt::white);
        QPainter painter(&image);
        curve::PaintReportPage(painter, page, layout);
        painter.end();
        return image.copy(layout.Plot.toAlignedRect());
    }
};

int PixelsOf(const QImage &image, std::int32_t bgr)
{
    int count = 0;
    const QRgb rgb = colour::ToRgb(bgr);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

// Each curve lies at its points on the common volume axis, in its colour
// unless a curve drawn later or a black guide, tick or label covers it there;
// at least half its points show its own colour.
void LiesOnThePlot(const curve::TCanvas &canvas, const curve::TTitrationValues &points, double axis, std::int32_t own,
                   const std::set<std::int32_t> &above, const char *what)
{
    using namespace geometry;
    const int left = kGraphMarginLeft;
    const int right = canvas.Width() - kGraphMarginRight;
    const int top = kGraphMarginTop;
    const int bottom = canvas.Height() - kGraphMarginBottom;
    int ownPixels = 0;
    for (const curve::TTitrationValue &point : points) {
        const std::int32_t pixel =
            canvas.Pixel(curve::PlotX(left, right, point.Volume, axis), curve::PlotY(top, bottom, point.PH));
        QVERIFY2(pixel == own || pixel == colour::kBlack || above.count(pixel),
                 qPrintable(u"%1: the point at %2 ml shows %3"_s.arg(QLatin1String(what))
                                .arg(point.Volume)
                                .arg(qlonglong(pixel), 6, 16, QChar(u'0'))));
        ownPixels += pixel == own ? 1 : 0;
    }
    QVERIFY2(
        2 * ownPixels >= static_cast<int>(points.size()),
        qPrintable(u"%1: %2 of %3 points in its colour"_s.arg(QLatin1String(what)).arg(ownPixels).arg(points.size())));
}

QStringList CsvRows(const QByteArray &csv)
{
    QStringList rows = QString::fromUtf8(csv).split(u"\r\n"_s);
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

} // namespace

// Before its first use as a test column: declared later, a Release build refuses it.
Q_DECLARE_METATYPE(TSetUp)

class TestKeptCurves : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void threeCurvesShown_data();
    void threeCurvesShown();
    void liveCurveKeptAndCleared();
    void fifthKeepDropsTheOldest();
    void keptCurvesOutliveAModeChange();
    void legendFromConfirmedValues_data();
    void legendFromConfirmedValues();
};

void TestKeptCurves::threeCurvesShown_data()
{
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<TSetUp>("first");
    QTest::addColumn<TSetUp>("second");
    QTest::addColumn<TSetUp>("shown");
    QTest::addColumn<QStringList>("legends");
    // HCl, then H2SO4 at the same concentration (twice the volume), then HCl by a stronger titrant.
    QTest::newRow("acid by base") << false << TSetUp{0, 0, u"25"_s, u"0.1"_s, u"0.1"_s}
                                  << TSetUp{3, 0, u"25"_s, u"0.1"_s, u"0.1"_s}
                                  << TSetUp{0, 0, u"25"_s, u"0.1"_s, u"0.2"_s}
                                  << QStringList{u"HCl 0.1 M by NaOH 0.1 M"_s, u"H\u2082SO\u2084 0.1 M by NaOH 0.1 M"_s,
                                                 u"HCl 0.1 M by NaOH 0.2 M"_s};
    QTest::newRow("base by acid") << true << TSetUp{0, 0, u"25"_s, u"0.1"_s, u"0.1"_s}
                                  << TSetUp{0, 5, u"25"_s, u"0.1"_s, u"0.1"_s}
                                  << TSetUp{0, 0, u"20"_s, u"0.1"_s, u"0.2"_s}
                                  << QStringList{u"NaOH 0.1 M by HCl 0.1 M"_s, u"Ca(OH)\u2082 0.1 M by HCl 0.1 M"_s,
                                                 u"NaOH 0.1 M by HCl 0.2 M"_s};
}

void TestKeptCurves::threeCurvesShown()
{
    QFETCH(bool, baseByAcid);
    QFETCH(TSetUp, first);
    QFETCH(TSetUp, second);
    QFETCH(TSetUp, shown);
    QFETCH(QStringList, legends);
    TKept f;
    QVERIFY(f.open());
    TfTitration &w = *f.w;
    (baseByAcid ? w.mOptionsTitrationBA : w.mOptionsTitrationAB)->trigger();
    w.mCalculationCurve->trigger();

    // The designed plot of the third curve, and what leaves the window with it.
    f.draw(shown);
    const QImage designed = f.plot();
    const QByteArray designedCsv = f.saved(w.acSaveData, u"designed.csv"_s);
    const QByteArray designedPng = f.saved(w.acSavePicture, u"designed.png"_s);
    const QByteArray designedSvg = f.saved(w.acSavePicture, u"designed.svg"_s);
    const QImage designedPage = f.printedPlot();
    const QString designedDescription = w.imCurve->accessibleDescription();
    QVERIFY(!designedCsv.isEmpty() && !designedPng.isEmpty() && !designedSvg.isEmpty());

    f.draw(first);
    w.acKeepCurve->trigger();
    // Kept once: a second keep of the same curve adds nothing.
    w.acKeepCurve->trigger();
    f.draw(second);
    w.acKeepCurve->trigger();
    f.draw(shown);
    QCOMPARE(f.kept().Kept().size(), std::size_t(2));
    QCOMPARE(f.kept().Kept()[0].Legend, legends[0]);
    QCOMPARE(f.kept().Kept()[1].Legend, legends[1]);
    QCOMPARE(f.kept().ShownLegend(), legends[2]);

    // All three on the plot, on the axis of the widest.
    const curve::TTitrationValues curves[] = {f.computed(first), f.computed(second), f.computed(shown)};
    double axis = 0;
    for (const curve::TTitrationValues &each : curves)
        axis = std::max(axis, each.back().Volume);
    QCOMPARE_GT(axis, curves[2].back().Volume);
    const curve::TCanvas &canvas = w.imCurve->Canvas();
    const std::int32_t older = curve::KeptColour(0);
    const std::int32_t newer = curve::KeptColour(1);
    LiesOnThePlot(canvas, curves[0], axis, older, {newer, colour::kGreen}, "the first kept curve");
    LiesOnThePlot(canvas, curves[1], axis, newer, {colour::kGreen}, "the second kept curve");
    LiesOnThePlot(canvas, curves[2], axis, colour::kGreen, {}, "the shown curve");
    QVERIFY(f.plot() != designed);
    // A screen reader hears of them after the curve.
    QCOMPARE(w.imCurve->accessibleDescription(),
             designedDescription + u"; kept for comparison: "_s + legends[0] + u"; "_s + legends[1]);

    // The data file: a column pair per curve, each headed by its legend.
    const QStringList rows = CsvRows(f.saved(w.acSaveData, u"three.csv"_s));
    QCOMPARE(rows.value(0), u"HCl 0.1 M by NaOH 0.1 M,,H2SO4 0.1 M by NaOH 0.1 M,,HCl 0.1 M by NaOH 0.2 M,"_s
                                .replace(u"HCl 0.1 M by NaOH 0.1 M"_s, legends[0])
                                .replace(u"H2SO4 0.1 M by NaOH 0.1 M"_s,
                                         QString(legends[1]).replace(u'\u2082', u'2').replace(u'\u2084', u'4'))
                                .replace(u"HCl 0.1 M by NaOH 0.2 M"_s, legends[2]));
    const QString titrant = baseByAcid ? u"HCl"_s : u"NaOH"_s;
    const QString header = u"Volume of %1 added [ml],pH"_s.arg(titrant);
    QCOMPARE(rows.value(1), QStringList({header, header, header}).join(u','));
    std::size_t longest = 0;
    for (const curve::TTitrationValues &each : curves)
        longest = std::max(longest, each.size());
    QCOMPARE(rows.size(), static_cast<qsizetype>(longest) + 2);
    for (std::size_t i = 0; i < longest; ++i) {
        QStringList expected;
        for (const curve::TTitrationValues &each : curves) {
            if (i < each.size())
                expected << chemistry::FormatReal(each[i].Volume, 0) << chemistry::FormatReal(each[i].PH, 4);
            else
                expected << QString() << QString();
        }
        QCOMPARE(rows[static_cast<qsizetype>(i) + 2], expected.join(u','));
    }

    // The saved picture and the printed page show them too.
    const QImage png = QImage::fromData(f.saved(w.acSavePicture, u"three.png"_s));
    const QImage page = f.printedPlot();
    for (const std::int32_t each : {older, newer, colour::kGreen}) {
        QVERIFY2(PixelsOf(png, each) > 100,
                 qPrintable(u"%1 in the picture"_s.arg(qlonglong(each), 6, 16, QChar(u'0'))));
        QVERIFY2(PixelsOf(page, each) > 100, qPrintable(u"%1 on the page"_s.arg(qlonglong(each), 6, 16, QChar(u'0'))));
    }
    QCOMPARE(PixelsOf(QImage::fromData(designedPng), older), 0);
    QCOMPARE(PixelsOf(designedPage, older), 0);
    QVERIFY(f.saved(w.acSavePicture, u"three.svg"_s).contains(colour::ToColor(older).name().toLatin1()));

    // Cleared: the designed plot and files, byte for byte.
    w.acClearKeptCurves->trigger();
    QVERIFY(f.kept().Kept().empty());
    QCOMPARE(f.plot(), designed);
    QCOMPARE(f.saved(w.acSaveData, u"cleared.csv"_s), designedCsv);
    QCOMPARE(f.saved(w.acSavePicture, u"cleared.png"_s), designedPng);
    QCOMPARE(f.saved(w.acSavePicture, u"cleared.svg"_s), designedSvg);
    QCOMPARE(f.printedPlot(), designedPage);
    QCOMPARE(w.imCurve->accessibleDescription(), designedDescription);
}

void TestKeptCurves::liveCurveKeptAndCleared()
{
    TKept f;
    QVERIFY(f.open());
    TfTitration &w = *f.w;
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUConc->trigger();
    auto start = [&](const QString &titrantConc) {
        f.type(w.edVol1, u"25"_s);
        f.type(w.edConc1, u"0.1"_s);
        f.type(w.edConc2, titrantConc);
        f.press();
    };
    auto runToEnd = [&] {
        for (int i = 0; i < 2000 && w.tiTitration->isActive(); ++i)
            w.tiTitrationTimer();
        return !w.tiTitration->isActive();
    };
    start(u"0.1"_s);
    for (int i = 0; i < 20; ++i)
        w.tiTitrationTimer();
    // A running or paused run's curve is not kept.
    QVERIFY(!f.kept().CanKeep());
    w.acKeepCurve->trigger();
    QVERIFY(f.kept().Kept().empty());
    f.press();
    QCOMPARE(w.btAction->text(), u"Resume"_s);
    w.acKeepCurve->trigger();
    QVERIFY(f.kept().Kept().empty());
    f.press();
    QVERIFY(runToEnd());
    const QImage designed = f.plot();
    const QByteArray designedPng = f.saved(w.acSavePicture, u"designed.png"_s);

    // Ended, it is kept; drawn again it is the live curve above its kept copy.
    QVERIFY(f.kept().CanKeep());
    w.acKeepCurve->trigger();
    QCOMPARE(f.kept().Kept().size(), std::size_t(1));
    QVERIFY(SamePoints(f.kept().Kept()[0].Record.Points, w.Plot().Plotted().Points));
    QCOMPARE(f.kept().Kept()[0].Legend, u"HCl 0.1 M by NaOH 0.1 M"_s);
    QVERIFY(f.plot() != designed);
    // Cleared: the plot as the ticks drew it.
    w.acClearKeptCurves->trigger();
    QCOMPARE(f.plot(), designed);
    QCOMPARE(f.saved(w.acSavePicture, u"cleared.png"_s), designedPng);

    // Kept again (clearing let it go), it lies under the next run's curve from its first tick on.
    w.acKeepCurve->trigger();
    const curve::TTitrationValues keptPoints = w.Plot().Plotted().Points;
    start(u"0.05"_s);
    w.tiTitrationTimer();
    QVERIFY(PixelsOf(f.plot(), curve::KeptColour(0)) > 100);
    // Its volume axis is the wider one of the two runs.
    QCOMPARE(w.Plot().LiveVolumeAxis(w.rVolAxis), std::max(w.rVolAxis, f.kept().Kept()[0].FullVolume));
    QVERIFY(runToEnd());
    const QStringList rows = CsvRows(f.saved(w.acSaveData, u"two.csv"_s));
    QCOMPARE(rows.value(0), u"HCl 0.1 M by NaOH 0.1 M,,HCl 0.1 M by NaOH 0.05 M,"_s);
    QCOMPARE(rows.size(), static_cast<qsizetype>(std::max(keptPoints.size(), w.Plot().Plotted().Points.size())) + 2);
    QCOMPARE(rows.value(2).split(u',').value(1), chemistry::FormatReal(keptPoints.front().PH, 4));
    QCOMPARE(rows.value(2).split(u',').value(3), chemistry::FormatReal(w.Plot().Plotted().Points.front().PH, 4));
}

void TestKeptCurves::fifthKeepDropsTheOldest()
{
    TKept f;
    QVERIFY(f.open());
    TfTitration &w = *f.w;
    w.mCalculationCurve->trigger();
    QStringList legends;
    for (int i = 1; i <= 5; ++i) {
        const QString conc2 = u"0.%1"_s.arg(i);
        f.draw({0, 0, u"25"_s, u"0.1"_s, conc2});
        w.acKeepCurve->trigger();
        legends.clear();
        for (const curve::TKeptCurve &each : f.kept().Kept())
            legends << each.Legend;
        if (i == 4) {
            // Exactly four: none dropped yet.
            QCOMPARE(legends, QStringList({u"HCl 0.1 M by NaOH 0.1 M"_s, u"HCl 0.1 M by NaOH 0.2 M"_s,
                                           u"HCl 0.1 M by NaOH 0.3 M"_s, u"HCl 0.1 M by NaOH 0.4 M"_s}));
        }
    }
    QCOMPARE(legends, QStringList({u"HCl 0.1 M by NaOH 0.2 M"_s, u"HCl 0.1 M by NaOH 0.3 M"_s,
                                   u"HCl 0.1 M by NaOH 0.4 M"_s, u"HCl 0.1 M by NaOH 0.5 M"_s}));
    // Four kept curves in their four colours, the shown one above them.
    for (std::size_t i = 0; i < curve::kMaxKeptCurves; ++i)
        QVERIFY(PixelsOf(f.plot(), curve::KeptColour(i)) > 20);
}

void TestKeptCurves::keptCurvesOutliveAModeChange()
{
    TKept f;
    QVERIFY(f.open());
    TfTitration &w = *f.w;
    w.mCalculationCurve->trigger();
    const TSetUp shown{0, 0, u"25"_s, u"0.1"_s, u"0.2"_s};
    f.draw(shown);
    const QImage designed = f.plot();
    f.draw({3, 0, u"25"_s, u"0.1"_s, u"0.1"_s});
    w.acKeepCurve->trigger();
    // Another mode: its plot is blank as designed, the kept curve waits.
    w.mCalculationPH->trigger();
    QVERIFY(w.imCurve->Canvas().Blank());
    QCOMPARE(f.kept().Kept().size(), std::size_t(1));
    w.mCalculationCurve->trigger();
    QVERIFY(w.imCurve->Canvas().Blank());
    f.draw(shown);
    QVERIFY(PixelsOf(f.plot(), curve::KeptColour(0)) > 100);
    w.acClearKeptCurves->trigger();
    QCOMPARE(f.plot(), designed);
}

void TestKeptCurves::legendFromConfirmedValues_data()
{
    QTest::addColumn<QString>("source"); // empty: a computed curve
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("typed"); // typed where the focus is, or a text set without its editing done
    QTest::addColumn<QString>("legend");
    const QString drawn = u"HCl 0.1 M by NaOH 0.1 M"_s;
    const QString uConc = u"mOptionsSimulationUConc"_s;
    QTest::newRow("computed, typed where the focus is") << QString() << false << u"edVol1"_s << true << drawn;
    QTest::newRow("computed, the titrant's concentration") << QString() << false << u"edConc2"_s << false << drawn;
    QTest::newRow("computed, the flask's concentration") << QString() << false << u"edConc1"_s << false << drawn;
    QTest::newRow("live, the typed concentration") << uConc << false << u"edConc1"_s << false << drawn;
    QTest::newRow("live, the titrant's concentration") << uConc << false << u"edConc2"_s << false << drawn;
    // The answer being typed is no concentration of the curve: it stays hidden.
    QTest::newRow("live, the exercise's answer")
        << u"mOptionsSimulationUVol"_s << true << u"edConc1"_s << true << u"HCl ? M by NaOH 0.1 M"_s;
}

// A field's text not yet confirmed, and the curve kept from the plot's menu
// without leaving the field: the legend names the curve drawn.
void TestKeptCurves::legendFromConfirmedValues()
{
    QFETCH(QString, source);
    QFETCH(bool, exercise);
    QFETCH(QString, field);
    QFETCH(bool, typed);
    QFETCH(QString, legend);
    TKept f;
    QVERIFY(f.open());
    TfTitration &w = *f.w;
    if (source.isEmpty()) {
        w.mCalculationCurve->trigger();
        f.draw({0, 0, u"25"_s, u"0.1"_s, u"0.1"_s});
    } else {
        w.mCalculationSimul->trigger();
        w.findChild<QAction *>(source)->trigger();
        if (exercise)
            w.mOptionsSimulationExercise->trigger();
        f.type(w.edVol1, u"25"_s);
        if (w.edVol2->isEnabled())
            f.type(w.edVol2, u"25"_s);
        else
            f.type(w.edConc1, u"0.1"_s);
        f.type(w.edConc2, u"0.1"_s);
        f.press();
        for (int i = 0; i < 2000 && w.tiTitration->isActive(); ++i)
            w.tiTitrationTimer();
        QVERIFY(!w.tiTitration->isActive());
        QCOMPARE(w.Exercise().AnswerOpen(), exercise);
    }
    const std::size_t points = w.Plot().Plotted().Points.size();
    QVERIFY(points > 0);
    auto *edit = w.findChild<TEdit *>(field);
    if (typed) {
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, u"0.5"_s);
    } else {
        edit->setText(u"0.5"_s);
    }
    // The plot's menu takes the focus for a while: no editing done.
    w.mCurveMenu->popup(w.imCurve->mapToGlobal(QPoint(300, 200)));
    QTRY_VERIFY(w.mCurveMenu->isVisible());
    w.acKeepCurve->trigger();
    w.mCurveMenu->close();
    QVERIFY(edit->text().endsWith(u"0.5"_s));
    QCOMPARE(w.Plot().Plotted().Points.size(), points);
    QCOMPARE(f.kept().Kept().size(), std::size_t(1));
    QCOMPARE(f.kept().Kept()[0].Legend, legend);
    QCOMPARE(f.platform.boxes.size(), 0);
}

QTEST_MAIN(TestKeptCurves)
#include "tst_keptcurves.moc"

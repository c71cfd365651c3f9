// The plot view: what the plot shows is its own state, read by every output
// and by screen readers, never back from a label, and the report names its
// lines from state, not from the captions; a view added to it is drawn,
// titled, saved and described instead of the curve until the curve comes back;
// an exercise by colour's hidden points are the plot view's, drawn at the reveal.
#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "curve/canvas.h"
#include "curve/plot.h"
#include "curve/report.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct TPlot : TWindowTest
{
    // 25 ml of 0.1 M acetic acid titrated by 0.1 M NaOH: marks at the
    // equivalence and half-equivalence points.
    void weakCurve()
    {
        w->mCalculationCurve->trigger();
        w->cobAcids->setCurrentIndex(static_cast<int>(w->aAcids.indexOf(u"CH3COOH"_s)));
        type(w->edVol1, u"25"_s);
        type(w->edConc1, u"0.1"_s);
        type(w->edConc2, u"0.1"_s);
        press();
    }
    void startRun()
    {
        w->mCalculationSimul->trigger();
        type(w->edVol1, u"25"_s);
        type(w->edConc2, u"0.1"_s);
        w->rng.seed(11);
        press();
    }
};

// Draws one black pixel in the corner and tells what it drew.
class TCornerView final : public TPlotDrawing
{
public:
    void Draw(curve::TCanvas &canvas, const TPlotView &) const override
    {
        curve::ClearCanvas(canvas);
        canvas.SetPixel(5, 5, 0x000000);
    }
    QString Title(const TPlotView &plot) const override
    {
        return u"Corner of "_s + QString::number(plot.Curve().size());
    }
    QString CsvText(const TPlotView &, const curve::TCsvFormat &) const override { return u"corner\n"_s; }
    QString Description(const TPlotView &) const override { return u"one pixel"_s; }
};

// The curve with one point of its own drawn over it.
class TOverView final : public TPlotDrawing
{
public:
    void Draw(curve::TCanvas &canvas, const TPlotView &plot) const override
    {
        plot.DrawCurve(canvas);
        canvas.SetPixel(300, 200, 0x0000FF);
    }
    QString Title(const TPlotView &plot) const override { return plot.CurveTitle(); }
    QString CsvText(const TPlotView &, const curve::TCsvFormat &) const override { return {}; }
    QString Description(const TPlotView &) const override { return {}; }
};

} // namespace

class TPlotViewTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void plotStateIsNotReadFromLabels();
    void reportReadsNoCaptions_data();
    void reportReadsNoCaptions();
    void addedViewIsShownInsteadOfTheCurve();
    void hiddenPointsAreDrawnAtTheReveal();
};

void TPlotViewTest::plotStateIsNotReadFromLabels()
{
    TPlot t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.weakCurve();
    QVERIFY(w.Plot().ShowsEquivalenceValues() && w.Plot().CurveMarks().HasHalfEquivalence);
    const curve::TReport shown = w.ShownReport();
    const QString title = w.Plot().Title();
    QVERIFY(!shown.ResultsHeading.isEmpty() && !title.isEmpty());
    // What the labels show is no state: hiding the heading or overwriting the
    // title changes neither the report nor the page nor what a reader is told.
    w.laEndPoint->hide();
    w.laTitration->setText(u"something else"_s);
    w.stTitle->setText(u"another title"_s);
    const curve::TReport after = w.ShownReport();
    QCOMPARE(after.ResultsHeading, shown.ResultsHeading);
    QCOMPARE(curve::ResultsText(after), curve::ResultsText(shown));
    QCOMPARE(w.ShownPage().PlotTitle, title);
    w.Accessibility().UpdateNames();
    QCOMPARE(w.edPH->accessibleDescription(), u"Value at the titration equivalence point"_s);
    // A reset clears the plot view's state, and the heading with it.
    w.laEndPoint->show();
    w.mCalculationCurve->trigger();
    QVERIFY(!w.Plot().ShowsEquivalenceValues() && w.laEndPoint->isHidden());
    QVERIFY(w.ShownReport().ResultsHeading.isEmpty());
}

void TPlotViewTest::reportReadsNoCaptions_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("mMol");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::newRow("an input's name") << u"mCalculationPH"_s << false << u"laVol1"_s << u"Volume"_s;
    QTest::newRow("a substance's heading") << u"mCalculationPH"_s << false << u"laBase"_s << u"Base:"_s;
    QTest::newRow("the volume asked for") << u"mCalculationSimul"_s << false << u"laVol2"_s << u"Equ. pt. volome"_s;
    QTest::newRow("a raised charge") << u"mCalculationPH"_s << false << u"laTitQtyH"_s << u"Total H\u207A amount"_s;
    QTest::newRow("the designed amount unit") << u"mCalculationPH"_s << false << u"laTitUConcOH"_s << u"Mol/L"_s;
    QTest::newRow("the amounts in mMol") << u"mCalculationPH"_s << true << u"laTitUQtyAcid"_s << u"mMol"_s;
    QTest::newRow("a concentration in mMol") << u"mCalculationPH"_s << true << u"laTitUConcH"_s << u"mMol/L"_s;
}

void TPlotViewTest::reportReadsNoCaptions()
{
    QFETCH(QString, mode);
    QFETCH(bool, mMol);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    TPlot t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (mode == u"mCalculationSimul"_s)
        w.mOptionsSimulationUVol->trigger();
    if (mMol)
        w.mOptionsMMol->trigger();
    w.findChild<QAction *>(mode)->trigger();
    t.type(w.edVol1, u"25"_s);
    if (mode == u"mCalculationPH"_s)
        t.type(w.edConc1, u"0.1"_s);
    t.type(w.edVol2, u"20"_s);
    t.type(w.edConc2, u"0.1"_s);
    if (mode == u"mCalculationPH"_s)
        t.press();
    auto *shown = w.findChild<QLabel *>(label);
    QVERIFY(shown);
    // The label shows what the state gives it, and the report names the line so.
    QCOMPARE(shown->text(), caption);
    QCOMPARE(w.Caption(shown), caption);
    const QString report = curve::ResultsText(w.ShownReport());
    // (The report leaves a heading's colon out.)
    QVERIFY(report.contains(QString(caption).remove(u':')));
    // A caption changed behind the window's back is not read.
    shown->setText(u"nothing"_s);
    QCOMPARE(curve::ResultsText(w.ShownReport()), report);
}

void TPlotViewTest::addedViewIsShownInsteadOfTheCurve()
{
    TPlot t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.weakCurve();
    const QImage curve = w.imCurve->Picture().copy();
    const QString curveTitle = w.laTitration->text();
    const QString curveDescription = w.imCurve->accessibleDescription();
    TPlotView &plot = w.Plot();
    const int corner = plot.AddView(std::make_unique<TCornerView>());
    QVERIFY(corner != TPlotView::kCurveView);

    plot.ShowView(corner);
    QCOMPARE(plot.ShownView(), corner);
    QCOMPARE(w.imCurve->Picture().pixel(5, 5), qRgb(0, 0, 0));
    QCOMPARE(w.imCurve->Picture().pixel(10, 10), qRgb(255, 255, 255));
    const QString title = u"Corner of %1"_s.arg(plot.Curve().size());
    QCOMPARE(w.laTitration->text(), title);
    QCOMPARE(w.ShownPage().PlotTitle, title);
    QCOMPARE(plot.CsvText(curve::CsvFormatFor(u'.')), u"corner\n"_s);
    QCOMPARE(plot.Description(25), u"one pixel"_s);
    QCOMPARE(w.imCurve->accessibleDescription(), u"one pixel"_s);

    // Back to the curve: exactly as it was drawn, titled and described.
    plot.ShowView(TPlotView::kCurveView);
    QCOMPARE(w.imCurve->Picture(), curve);
    QCOMPARE(w.laTitration->text(), curveTitle);
    QCOMPARE(w.imCurve->accessibleDescription(), curveDescription);
    // An id that is no view's shows the curve.
    plot.ShowView(corner + 2);
    QCOMPARE(plot.ShownView(), TPlotView::kCurveView);

    // A view over the curve: the curve's pixels, and its own.
    const int over = plot.AddView(std::make_unique<TOverView>());
    plot.ShowView(over);
    QImage expected = curve;
    expected.setPixel(300, 200, qRgb(255, 0, 0));
    QCOMPARE(w.imCurve->Picture(), expected);
}

void TPlotViewTest::hiddenPointsAreDrawnAtTheReveal()
{
    TPlot t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mOptionsSimulationExercise->trigger();
    w.mOptionsSimulationPHMeter->trigger();
    t.startRun();
    for (int i = 0; i < 120; ++i)
        w.tiTitrationTimer();
    // By colour: the points are kept from sight, none drawn.
    QCOMPARE(w.Plot().HiddenPoints().size(), std::size_t(120));
    QVERIFY(w.Plot().Plotted().Points.empty());
    QVERIFY(w.imCurve->Canvas().Blank());
    const curve::TTitrationValues hidden = w.Plot().HiddenPoints();
    const double pH = w.rPH;
    t.press(); // Pause opens the answer field
    w.acShowAnswer->trigger();
    // The reveal draws them, each at its own pH; the run's last pH stays.
    QVERIFY(SamePoints(w.Plot().Plotted().Points, hidden));
    QVERIFY(!w.imCurve->Canvas().Blank());
    QCOMPARE(w.rPH, pH);
    // A reset forgets them.
    w.mCalculationSimul->trigger();
    QVERIFY(w.Plot().HiddenPoints().empty());
}

QTEST_MAIN(TPlotViewTest)
#include "tst_plotview.moc"

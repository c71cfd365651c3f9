// The titration curve in the window: typed input, the Curve button, the plot,
// the equivalence point's values and the flask.
#include "app/editfield.h"
#include "app/image.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "coresupport.h"
#include "curve/curvecalc.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace chemistry;
using namespace curve;

namespace {

// Adds the curve mode to the window fixture: typing the three inputs, then reading the plot by its
// pixels and the results as texts.
struct TCurveWindow : TWindowTest
{
    // Opens the window in the curve mode, in the given direction.
    bool open(const QString &titration = u"ab"_s)
    {
        // The base class creates the window, so nothing may touch w before it has succeeded. The
        // button's text at the end tells whether the curve mode was really reached.
        if (!TWindowTest::open())
            return false;
        (titration == u"ab"_s ? w->mOptionsTitrationAB : w->mOptionsTitrationBA)->trigger();
        w->mCalculationCurve->trigger();
        return w->btAction->text() == u"Curve"_s;
    }
    void typeInputs(const QString &vol1, const QString &conc1, const QString &conc2)
    {
        // The first volume and concentration belong to the solution in the flask, the second
        // concentration to the titrant. Acid and base change places with the direction.
        type(w->edVol1, vol1);
        type(w->edConc1, conc1);
        type(w->edConc2, conc2);
    }
    int greenPixels() const
    {
        // Counts the curve's colour over the whole canvas; zero means that no curve is drawn,
        // whatever else is.
        int count = 0;
        const TCanvas &canvas = w->imCurve->Canvas();
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                count += canvas.Pixel(x, y) == colour::kGreen ? 1 : 0;
        return count;
    }
    QStringList results() const
    {
        // The equivalence point's label is not among these texts, so tests that expect an empty
        // result check it separately.
        QStringList texts;
        for (const TEdit *field : {w->edTitVolAcid, w->edTitVolBase, w->edTitVolTotal, w->edTitQtyAcid, w->edTitQtyBase,
                                   w->edTitQtyH, w->edTitQtyOH, w->edTitConcH, w->edTitConcOH, w->edPH, w->edPOH})
            texts << field->text();
        texts << w->edDetails->toPlainText();
        return texts;
    }
    bool resultsEmpty() const
    {
        const QStringList texts = results();
        return std::all_of(texts.begin(), texts.end(), [](const QString &t) { return t.isEmpty(); });
    }
};

} // namespace

class TestCurveWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SetRegional({u'.', u','}); }
    void curveAndEquivalencePoint_data();
    void curveAndEquivalencePoint();
    void secondComputationReplacesAllPoints();
    void wrongInputStopsAfterTheReset();
    void overfullFlaskWarnsOnce();
    void tooDiluteTitrant();
};

void TestCurveWindow::curveAndEquivalencePoint_data()
{
    QTest::addColumn<QString>("titration");
    QTest::addColumn<int>("baseIndex");
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QString>("conc1");
    QTest::addColumn<QString>("conc2");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("acidVolume");
    QTest::addColumn<QString>("baseVolume");
    QTest::addColumn<double>("content");

    // 25 ml × 0.1 M / 0.1 M gives 25 ml of base and 50 ml in the flask. The 40 points stand for 0
    // to 39 ml.
    QTest::newRow("ab: 25 ml 0.1 M HCl by 0.1 M NaOH")
        << u"ab"_s << 0 << u"25"_s << u"0.1"_s << u"0.1"_s << 40 << u"Titration of 25 ml of HCl 0.1M by NaOH 0.1M"_s
        << u"25"_s << u"25"_s << 50.0;
    // The texts as typed, and the lists' subscripted formulas, make the title.
    QTest::newRow("ba: 20 ml 0.10 M Ca(OH)2 by 0.1 M HCl")
        << u"ba"_s << 5 << u"20"_s << u"0.10"_s << u"0.1"_s << 62
        << u"Titration of 20 ml of Ca(OH)₂ 0.10M by HCl 0.1M"_s << u"40"_s << u"20"_s << 60.0;
}

void TestCurveWindow::curveAndEquivalencePoint()
{
    QFETCH(QString, titration);
    QFETCH(int, baseIndex);
    QFETCH(QString, vol1);
    QFETCH(QString, conc1);
    QFETCH(QString, conc2);
    QFETCH(int, points);
    QFETCH(QString, title);
    QFETCH(QString, acidVolume);
    QFETCH(QString, baseVolume);
    QFETCH(double, content);

    TCurveWindow t;
    QVERIFY(t.open(titration));
    TfTitration &w = *t.w;
    w.cobBases->setCurrentIndex(baseIndex);
    t.typeInputs(vol1, conc1, conc2);
    t.press();

    QCOMPARE(int(w.Plot().Curve().size()), points);
    // The curve has one point for each millilitre from zero, so a point's index is also its
    // volume.
    for (std::size_t i = 0; i < w.Plot().Curve().size(); ++i)
        QCOMPARE(w.Plot().Curve()[i].Volume, double(i));
    QCOMPARE(w.laTitration->text(), title);
    // The label must be wide enough for the new title, or its end would be cut off.
    QVERIFY(w.laTitration->width() >= w.laTitration->sizeHint().width());
    QVERIFY(t.greenPixels() > 0);

    QVERIFY(w.laEndPoint->isVisible());
    // A strong acid and a strong base meet at pH 7. The text and the number behind it are checked
    // apart.
    QCOMPARE(w.edPH->text(), u"7"_s);
    QCOMPARE(w.rPH, 7.0);
    QCOMPARE(w.edTitVolAcid->text(), acidVolume);
    QCOMPARE(w.edTitVolBase->text(), baseVolume);
    QCOMPARE(w.edTitVolTotal->text(), QString::number(content));
    QVERIFY(w.laPOH->isHidden());
    QVERIFY(w.edDetails->toPlainText().contains(u"The solution is neutral."_s));

    QCOMPARE(w.rFlaskContent, content);
    QCOMPARE(w.iLiquidColour, colour::kMagenta);
    QVERIFY(t.flaskShows(content, colour::kMagenta));
    // The focus returns to the first input, ready for the next titration. The cast gives QCOMPARE
    // two operands of the same type.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.edVol1));
    QVERIFY(t.platform.boxes.isEmpty());
    // The inputs stay as typed.
    QCOMPARE(w.edVol1->text(), vol1);
    QCOMPARE(w.edConc1->text(), conc1);
}

void TestCurveWindow::secondComputationReplacesAllPoints()
{
    TCurveWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.typeInputs(u"25"_s, u"0.1"_s, u"0.1"_s);
    t.press();
    QCOMPARE(int(w.Plot().Curve().size()), 40);

    // The flask's 0.1 M stays, so the base needed is 10 × 0.1 / 0.05 = 20 ml. The 32 points are
    // fewer than the 40 before, so any left over would show in the size or in the last volume, 31.
    t.type(w.edVol1, u"10"_s);
    t.type(w.edConc2, u"0.05"_s);
    t.press();
    QCOMPARE(int(w.Plot().Curve().size()), 32);
    QCOMPARE(w.Plot().Curve().back().Volume, 31.0);
    QCOMPARE(w.edTitVolBase->text(), u"20"_s);

    // Fewer points than before, and no volume scale: axes only, still the values.
    t.typeInputs(u"1"_s, u"0.5"_s, u"20"_s);
    t.press();
    QCOMPARE(int(w.Plot().Curve().size()), 1);
    QCOMPARE(w.Plot().Curve()[0].Volume, 0.0);
    QCOMPARE(t.greenPixels(), 0);
    QCOMPARE(w.laTitration->text(), u"Titration of 1 ml of HCl 0.5M by NaOH 20M"_s);
    QVERIFY(w.laEndPoint->isVisible());
    QCOMPARE(w.edPH->text(), u"7"_s);
    QVERIFY(t.platform.boxes.isEmpty());
}

void TestCurveWindow::wrongInputStopsAfterTheReset()
{
    TCurveWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.typeInputs(u"25"_s, u"0.1"_s, u"0.1"_s);
    t.press();
    // Without a curve drawn first, the zero expected after the wrong input would prove nothing.
    QVERIFY(t.greenPixels() > 0);

    w.edConc2->clear();
    t.press();
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].caption, u"Data error"_s);
    // The titrant is the base in this direction, so the message names the base.
    QCOMPARE(t.platform.boxes[0].text, u"Missing base concentration!"_s);
    // The old results go although nothing was computed: the reset comes before the inputs are
    // checked, so no stale values stand beside the error.
    QVERIFY(t.resultsEmpty());
    QVERIFY(w.laEndPoint->isHidden());
    QCOMPARE(t.greenPixels(), 0);
    QCOMPARE(w.iLiquidColour, colour::kRed);
    // The curve is emptied only once the input is good.
    QCOMPARE(int(w.Plot().Curve().size()), 40);
}

void TestCurveWindow::overfullFlaskWarnsOnce()
{
    TCurveWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mOptionsFlask100->trigger();
    t.typeInputs(u"60"_s, u"0.1"_s, u"0.1"_s);
    // 60 ml fit into the 100 ml flask, so typing alone brings no warning. The equivalence adds
    // another 60 ml, and 120 ml do not fit.
    QVERIFY(t.flaskShows(60, colour::kRed));

    t.press();
    QCOMPARE(w.rFlaskContent, 120.0);
    // The content is kept as a number, but a flask that cannot hold it shows no liquid at all.
    QCOMPARE(t.visibleRows(), 0);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(t.platform.boxes[0].text, u"Flask to small for actual solution volume"_s);
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Warning);
    // The warning concerns the drawing alone; the equivalence is still worked out.
    QCOMPARE(w.edTitVolBase->text(), u"60"_s);

    // The same overfull content computed again must not bring a second box.
    t.press();
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.visibleRows(), 0);
}

void TestCurveWindow::tooDiluteTitrant()
{
    TCurveWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.typeInputs(u"25"_s, u"0.1"_s, u"0.1"_s);
    t.press();
    QCOMPARE(int(w.Plot().Curve().size()), 40);

    // The equivalence would need 25 × 0.1 / 0.0000001 = 25 million ml. At one point for each
    // millilitre the search has to give up at a limit, and the time checked below shows that it
    // does so early.
    t.type(w.edConc2, u"0.0000001"_s);
    const double start = ThreadCpuMs();
    t.press();
    const double spent = ThreadCpuMs() - start;
    QVERIFY2(spent < 1000, qPrintable(u"%1 ms"_s.arg(spent)));

    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].caption, u"Acidora"_s);
    // The limit in the message comes from the constant, so the test follows when it is changed.
    QCOMPARE(
        t.platform.boxes[0].text,
        u"The titrant is too dilute: the pH does not pass 7 within %1 ml of titrant. No titration curve can be drawn."_s
            .arg(kMaxPassesToCrossing));
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Warning);
    // Nothing is shown as a result: no curve, no axes, no values.
    QVERIFY(w.Plot().Curve().empty());
    QVERIFY(t.resultsEmpty());
    QVERIFY(w.laEndPoint->isHidden());
    QCOMPARE(w.laTitration->text(), u"Titration"_s);
    const TCanvas &canvas = w.imCurve->Canvas();
    int drawn = 0;
    // The outermost pixels on all four sides are left out, so a frame there does not count as
    // drawing.
    for (int y = 1; y < canvas.Height() - 1; ++y)
        for (int x = 1; x < canvas.Width() - 1; ++x)
            drawn += canvas.Pixel(x, y) != colour::kWhite ? 1 : 0;
    QCOMPARE(drawn, 0);
    // The flask keeps the solution as typed; the focus goes to the titrant.
    QCOMPARE(w.rFlaskContent, 25.0);
    QVERIFY(t.flaskShows(25, colour::kRed));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.edConc2));

    // A usable titrant works again at once.
    t.type(w.edConc2, u"0.2"_s);
    t.press();
    // 25 × 0.1 / 0.2 is 12.5 ml, which lies between two points of the curve, so the equivalence is
    // not simply read off a point.
    QCOMPARE(w.edTitVolBase->text(), u"12.5"_s);
    QCOMPARE(t.platform.boxes.size(), 1);
}

QTEST_MAIN(TestCurveWindow)
#include "tst_curvewindow.moc"

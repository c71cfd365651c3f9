// The window at other scales than 1: the view scales, while the controls,
// rows, drop and curve image keep their design pixels, and calculations,
// focus and editing done behave as at scale 1.

#include "app/editfield.h"
#include "app/image.h"
#include "app/scaledview.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "common/colour.h"
#include "common/geometry.h"
#include "common/texts.h"
#include "common/viewscale.h"
#include "testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

QWidget *Client(const TfTitration &w)
{
    return w.edVol1->parentWidget();
}

// Opens the window at a scale, with its view laid out.
bool OpenAt(TWindowTest &t, double scale)
{
    if (!t.open())
        return false;
    t.w->Scaler().SetScale(scale);
    QApplication::processEvents();
    return true;
}

struct TRun
{
    QStringList results;
    QImage curve;
    int rows = 0;
    int dropTop = 0;
    double content = 0;
    qsizetype boxes = 0;
};

QStringList Results(const TfTitration &w)
{
    QStringList texts;
    for (const TEdit *field : {w.edTitVolAcid, w.edTitVolBase, w.edTitVolTotal, w.edTitQtyAcid, w.edTitQtyBase,
                               w.edTitQtyH, w.edTitQtyOH, w.edTitConcH, w.edTitConcOH, w.edPH, w.edPOH})
        texts << field->text();
    return texts;
}

// A pH calculation, a curve and the first 25 ticks of a simulation.
TRun Session(double scale)
{
    TWindowTest t;
    TRun run;
    if (!OpenAt(t, scale))
        return run;
    TfTitration &w = *t.w;
    t.type(w.edVol1, u"25"_s);
    t.type(w.edConc1, u"0.1"_s);
    t.type(w.edVol2, u"20"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    run.results = Results(w);
    w.mCalculationCurve->trigger();
    t.type(w.edVol1, u"25"_s);
    t.type(w.edConc1, u"0.1"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    run.results += Results(w);
    run.results << w.laTitration->text();
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUVol->trigger();
    t.type(w.edVol1, u"20"_s);
    t.type(w.edVol2, u"15.5"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    w.tiTitration->stop();
    for (int tick = 0; tick < 25; ++tick)
        w.tiTitrationTimer();
    QApplication::processEvents();
    run.results += Results(w);
    run.curve = w.imCurve->Picture();
    run.rows = t.visibleRows();
    run.dropTop = w.shDrop->Top();
    run.content = w.rFlaskContent;
    run.boxes = t.platform.boxes.size();
    return run;
}

// The pixel of a whole-window grab at a design point of the client area.
QRgb GrabbedAt(const QImage &shot, const TfTitration &w, QPointF design)
{
    const QWidget *central = w.centralWidget();
    const double scale = w.Scaler().Scale();
    const QPointF origin(central->x() + (central->width() - geometry::kClientWidth * scale) / 2,
                         central->y() + (central->height() - geometry::kClientHeight * scale) / 2);
    const QPointF at = origin + design * scale;
    return shot.pixel(static_cast<int>(at.x()), static_cast<int>(at.y()));
}

// Counts the events of one type that an object receives.
class TEventCounter : public QObject
{
public:
    TEventCounter(QEvent::Type type, int *count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

// A black line of one design pixel, at half scale blended with its neighbour.
bool Dark(QRgb pixel)
{
    return qGray(pixel) < 160;
}

} // namespace

class TestScaledWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void scalerStandsApartFromTheWindow();
    void designPixelsAtEveryScale_data();
    void designPixelsAtEveryScale();
    void sameResultsAtEveryScale_data();
    void sameResultsAtEveryScale();
    void editingDoneAtEveryScale_data();
    void editingDoneAtEveryScale();
    void zoomKeys_data();
    void zoomKeys();
    void zoomRaisesNoEditingDone();
    void zoomKeepsTheWindowState_data();
    void zoomKeepsTheWindowState();
    void zoomInsideAFilledView_data();
    void zoomInsideAFilledView();
    void zoomFillingTheScreen_data();
    void zoomFillingTheScreen();
    void fullScreenKeyGoesAndComesBack_data();
    void fullScreenKeyGoesAndComesBack();
    void resizingScalesTheView_data();
    void resizingScalesTheView();
    void sharpCurveAboveOne();
    void denseCurveReadyThroughALiveRun();
    void keysFollowIntoTheView_data();
    void keysFollowIntoTheView();
    void controlsReachedFromTheWindow_data();
    void controlsReachedFromTheWindow();
    void tickRepaintsOnlyWhatChanged_data();
    void tickRepaintsOnlyWhatChanged();
};

void TestScaledWindow::designPixelsAtEveryScale_data()
{
    QTest::addColumn<double>("scale");
    for (double scale : {0.5, 0.8, 1.0, 1.5, 2.0, 3.0})
        QTest::addRow("%g", scale) << scale;
}

void TestScaledWindow::designPixelsAtEveryScale()
{
    QFETCH(double, scale);
    TWindowTest t;
    QVERIFY(OpenAt(t, scale));
    TfTitration &w = *t.w;
    QCOMPARE(w.Scaler().Scale(), scale);
    QWidget *client = w.Scaler().Client();
    QCOMPARE(client, Client(w));
    // Scale 1 is the designed window itself; the view comes in only otherwise.
    QCOMPARE(w.centralWidget() == client, scale == 1.0);
    QCOMPARE(client->size(), QSize(geometry::kClientWidth, geometry::kClientHeight));
    QCOMPARE(w.edVol1->geometry(), QRect(536, 95, 86, 31));
    QCOMPARE(w.imCurve->geometry(), QRect(1071, 95, 620, 397));
    QCOMPARE(w.imCurve->Picture().size(), QSize(620, 397));
    QCOMPARE(w.shLevels[0]->Bounds(), QRect(w.aFlaskRows[0].Left, 718, w.aFlaskRows[0].Width, 1));
    QCOMPARE(w.shDrop->Bounds(), QRect(157, 336, 15, 15));
    QCOMPARE(w.centralWidget()->size(), QSize(geometry::kClientWidth, geometry::kClientHeight) * scale);

    // The grab shows the field and the curve's frame at their scaled places.
    const QImage shot = w.grab().toImage();
    const QRgb background = GrabbedAt(shot, w, {530, 80});
    QCOMPARE(GrabbedAt(shot, w, {579, 110.5}), qRgb(255, 255, 255));
    QVERIFY(GrabbedAt(shot, w, {579, 85}) == background);
    QVERIFY(Dark(GrabbedAt(shot, w, {1071 + 310, 95.5})));
    QCOMPARE(GrabbedAt(shot, w, {1071 + 310, 95 + 8}), qRgb(255, 255, 255));
    QVERIFY(GrabbedAt(shot, w, {1071 + 310, 95 - 8}) == background);
}

void TestScaledWindow::sameResultsAtEveryScale_data()
{
    designPixelsAtEveryScale_data();
}

void TestScaledWindow::sameResultsAtEveryScale()
{
    QFETCH(double, scale);
    const TRun designed = Session(1.0);
    const TRun scaled = Session(scale);
    QVERIFY(!designed.results.isEmpty());
    QCOMPARE(scaled.results, designed.results);
    QCOMPARE(scaled.curve, designed.curve);
    QCOMPARE(scaled.rows, designed.rows);
    QVERIFY(scaled.rows > 0);
    QCOMPARE(scaled.dropTop, designed.dropTop);
    QCOMPARE(scaled.content, designed.content);
    QCOMPARE(scaled.boxes, 0);
}

void TestScaledWindow::editingDoneAtEveryScale_data()
{
    designPixelsAtEveryScale_data();
}

void TestScaledWindow::editingDoneAtEveryScale()
{
    QFETCH(double, scale);
    TWindowTest t;
    QVERIFY(OpenAt(t, scale));
    TfTitration &w = *t.w;
    // Tab from the last stop wraps to the first, and back.
    w.btAction->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.btAction, Qt::Key_Tab);
    QVERIFY(w.edVol1->hasFocus());
    QTest::keyClick(w.edVol1, Qt::Key_Backtab);
    QVERIFY(w.btAction->hasFocus());

    // A bad volume left with Tab: one box, not one more when it closes and
    // the focus comes back to the field.
    int doneCount = 0;
    connect(w.edVol1, &TEdit::EditingDone, &w, [&doneCount] { ++doneCount; });
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w.edVol1, u"1x"_s);
    QTest::keyClick(w.edVol1, Qt::Key_Tab);
    QCOMPARE(doneCount, 1);
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY(t.platform.boxes[0].text.contains(u"1x"_s));
    QVERIFY(w.edConc1->hasFocus());
    // Enter raises it as well, unchanged text or not.
    w.edVol1->setFocus(Qt::MouseFocusReason);
    w.edVol1->setText(u"10"_s);
    QTest::keyClick(w.edVol1, Qt::Key_Return);
    QCOMPARE(doneCount, 2);
    QCOMPARE(w.rFlaskContent, 10.0);
}

void TestScaledWindow::zoomKeys_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<double>("expected");
    QTest::newRow("Ctrl++ from 1") << 1.0 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 1.1;
    QTest::newRow("Ctrl+= from 1") << 1.0 << QKeySequence(Qt::CTRL | Qt::Key_Equal) << 1.1;
    QTest::newRow("Ctrl+- from 1") << 1.0 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 1.0 / 1.1;
    QTest::newRow("Ctrl+- to 1") << 1.1 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 1.0;
    QTest::newRow("Ctrl++ at 3") << 3.0 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 3.0;
    QTest::newRow("Ctrl+- at 0.5") << 0.5 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 0.5;
    QTest::newRow("Ctrl+0 from 2") << 2.0 << QKeySequence(Qt::CTRL | Qt::Key_0) << 1.0;
    QTest::newRow("Ctrl+0 from 0.5") << 0.5 << QKeySequence(Qt::CTRL | Qt::Key_0) << 1.0;
}

void TestScaledWindow::zoomKeys()
{
    QFETCH(double, start);
    QFETCH(QKeySequence, keys);
    QFETCH(double, expected);
    TWindowTest t;
    QVERIFY(OpenAt(t, start));
    TfTitration &w = *t.w;
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(&w, keys);
    QApplication::processEvents();
    QCOMPARE(w.Scaler().Scale(), expected);
    QCOMPARE(w.centralWidget() == Client(w), expected == 1.0);
    QVERIFY(w.edVol1->hasFocus());
    QCOMPARE(t.platform.boxes.size(), 0);
    if (expected == 1.0)
        QCOMPARE(QApplication::focusWidget(), w.edVol1);
}

void TestScaledWindow::zoomRaisesNoEditingDone()
{
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    int doneCount = 0;
    connect(w.edVol1, &TEdit::EditingDone, &w, [&doneCount] { ++doneCount; });
    // A text that would raise an error box on editing done.
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w.edVol1, u"oops"_s);
    for (double scale : {1.5, 0.8, 1.0}) {
        w.Scaler().SetScale(scale);
        QApplication::processEvents();
        QVERIFY(w.edVol1->hasFocus());
    }
    QCOMPARE(doneCount, 0);
    QCOMPARE(t.platform.boxes.size(), 0);
    QCOMPARE(w.edVol1->text(), u"oops"_s);
}

void TestScaledWindow::zoomKeepsTheWindowState_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QKeySequence>("keys");
    for (const bool full : {false, true}) {
        const char *state = full ? "full screen" : "maximised";
        QTest::addRow("Ctrl++, %s", state) << full << QKeySequence(Qt::CTRL | Qt::Key_Plus);
        QTest::addRow("Ctrl+-, %s", state) << full << QKeySequence(Qt::CTRL | Qt::Key_Minus);
        QTest::addRow("Ctrl+0, %s", state) << full << QKeySequence(Qt::CTRL | Qt::Key_0);
    }
}

// The window stays as the user made it; only what is inside it scales.
void TestScaledWindow::zoomKeepsTheWindowState()
{
    QFETCH(bool, fullScreen);
    QFETCH(QKeySequence, keys);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (fullScreen)
        w.findChild<QAction *>(u"aFullScreen"_s)->trigger();
    else
        w.showMaximized();
    QTRY_VERIFY(fullScreen ? w.isFullScreen() : w.isMaximized());
    QApplication::processEvents();
    const QSize size = w.size();
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keySequence(&w, keys);
    QApplication::processEvents();
    QVERIFY(fullScreen ? w.isFullScreen() : w.isMaximized());
    QCOMPARE(w.size(), size);
    QVERIFY(w.edVol1->hasFocus());
    // Back to a window of its own: the area fills it again.
    w.showNormal();
    w.resize(QSize(2040, 882 + w.menuBar()->sizeHint().height()));
    QTRY_COMPARE(w.Scaler().Scale(), 1.2);
}

void TestScaledWindow::zoomInsideAFilledView_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expected");
    // 2040 x 882 holds the area at 1.2 exactly.
    QTest::newRow("no zoom: it fits the view") << 0.0 << 1.2;
    QTest::newRow("smaller: as asked") << 1.0 << 1.0;
    QTest::newRow("half") << 0.5 << 0.5;
    QTest::newRow("exactly the fit") << 1.2 << 1.2;
    QTest::newRow("0.01 above the fit: the fit") << 1.21 << 1.2;
    QTest::newRow("far above: the fit") << 3.0 << 1.2;
}

void TestScaledWindow::zoomInsideAFilledView()
{
    QFETCH(double, zoom);
    QFETCH(double, expected);
    auto *client = new QWidget;
    client->resize(geometry::kClientWidth, geometry::kClientHeight);
    TScaledView view(client, nullptr);
    view.resize(2040, 882);
    view.show();
    QTRY_COMPARE(view.Scale(), 1.2);
    view.SetZoom(zoom);
    QCOMPARE(view.Scale(), expected);
    QCOMPARE(view.transform().m11(), expected);
    // The view's own size stays.
    QCOMPARE(view.size(), QSize(2040, 882));
}

void TestScaledWindow::zoomFillingTheScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("maximised") << false;
    QTest::newRow("full screen") << true;
}

// Full screen, as maximised: the area fills the screen, Ctrl+- makes it
// smaller, Ctrl++ larger again up to the fill, Ctrl+0 the normal size.
// Needs a screen larger than the designed window (tst_scaledwindow_screen).
void TestScaledWindow::zoomFillingTheScreen()
{
    QFETCH(bool, fullScreen);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() <= geometry::kClientWidth || screen.height() <= geometry::kClientHeight + 100)
        QSKIP("The screen is not larger than the window");
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (fullScreen)
        QTest::keyClick(&w, Qt::Key_F11);
    else
        w.showMaximized();
    QTRY_VERIFY(fullScreen ? w.isFullScreen() : w.isMaximized());
    QTRY_VERIFY(w.Scaler().Scale() > 1.0);
    const double fill = viewscale::FitScale(w.centralWidget()->size(), geometry::kClientSize);
    QCOMPARE(w.Scaler().Scale(), fill);
    w.edVol1->setFocus(Qt::MouseFocusReason);
    const QKeySequence in(Qt::CTRL | Qt::Key_Plus);
    const QKeySequence out(Qt::CTRL | Qt::Key_Minus);
    const QKeySequence normal(Qt::CTRL | Qt::Key_0);
    // Each step as from that scale in a window of its own, but never past the fill.
    const double down = viewscale::ZoomOut(fill);
    const std::pair<QKeySequence, double> steps[] = {
        {in, fill},
        {out, down},
        {out, viewscale::ZoomOut(down)},
        {in, std::min(viewscale::ZoomIn(viewscale::ZoomOut(down)), fill)},
        {in, fill},
        {in, fill},
        {out, down},
        {normal, 1.0},
        {out, viewscale::ZoomOut(1.0)},
        {normal, 1.0},
    };
    const QSize size = w.size();
    for (const auto &[keys, expected] : steps) {
        QTest::keySequence(&w, keys);
        QApplication::processEvents();
        QCOMPARE(w.Scaler().Scale(), expected);
        QCOMPARE(w.size(), size);
        QVERIFY(fullScreen ? w.isFullScreen() : w.isMaximized());
    }
    // The controls keep their design pixels, and the grab shows the field where the view puts it.
    QCOMPARE(w.edVol1->geometry(), QRect(536, 95, 86, 31));
    QCOMPARE(GrabbedAt(w.grab().toImage(), w, {579, 110.5}), qRgb(255, 255, 255));
    QVERIFY(w.edVol1->hasFocus());
}

void TestScaledWindow::fullScreenKeyGoesAndComesBack_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("from the window") << false;
    QTest::newRow("from a maximised window") << true;
}

void TestScaledWindow::fullScreenKeyGoesAndComesBack()
{
    QFETCH(bool, maximised);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    if (maximised) {
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
    }
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(w.isFullScreen());
    QVERIFY(w.edVol1->hasFocus());
    QTest::keyClick(&w, Qt::Key_F11);
    QTRY_VERIFY(!w.isFullScreen());
    QCOMPARE(w.isMaximized(), maximised);
    if (!maximised) {
        // The designed window again, at scale 1.
        QTRY_COMPARE(w.size(),
                     QSize(geometry::kClientWidth, geometry::kClientHeight + w.menuBar()->sizeHint().height()));
        QTRY_COMPARE(w.centralWidget(), Client(w));
    }
    QCOMPARE(t.platform.boxes.size(), 0);
}

void TestScaledWindow::resizingScalesTheView_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("plain");
    QTest::newRow("twice") << QSize(3400, 1470) << 2.0 << false;
    QTest::newRow("one pixel wider: scale 1 with a margin") << QSize(1701, 735) << 1.0 << false;
    QTest::newRow("wider: the height decides") << QSize(3000, 882) << 1.2 << false;
    QTest::newRow("the designed size: the plain window") << QSize(1700, 735) << 1.0 << true;
}

void TestScaledWindow::resizingScalesTheView()
{
    QFETCH(QSize, client);
    QFETCH(double, expected);
    QFETCH(bool, plain);
    TWindowTest t;
    QVERIFY(OpenAt(t, 0.8));
    TfTitration &w = *t.w;
    w.resize(client + QSize(0, w.menuBar()->sizeHint().height()));
    QTRY_COMPARE(w.Scaler().Scale(), expected);
    QTRY_COMPARE(w.centralWidget() == Client(w), plain);
    QCOMPARE(w.edVol1->geometry(), QRect(536, 95, 86, 31));
}

void TestScaledWindow::sharpCurveAboveOne()
{
    TWindowTest t;
    QVERIFY(OpenAt(t, 2.0));
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    t.type(w.edVol1, u"25"_s);
    t.type(w.edConc1, u"0.1"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    const QImage shot = w.grab().toImage();
    // The frame's top row is two black rows, then white: not a blurred
    // enlargement, where the rows would blend into grey.
    const QWidget *central = w.centralWidget();
    const QPoint top(central->x() + 2 * (1071 + 310), central->y() + 2 * 95);
    QCOMPARE(shot.pixel(top), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(top + QPoint(0, 1)), qRgb(0, 0, 0));
    QCOMPARE(shot.pixel(top + QPoint(0, 2)), qRgb(255, 255, 255));
    QCOMPARE(w.imCurve->Canvas().DisplayDensity(), 2);
    // Back at scale 1 the view and its dense copy are gone.
    w.Scaler().SetScale(1.0);
    QApplication::processEvents();
    w.grab();
    QCOMPARE(w.imCurve->Canvas().DisplayDensity(), 1);
}

void TestScaledWindow::denseCurveReadyThroughALiveRun()
{
    // The live curve's copy at twice the density is ready before the window
    // first goes above scale 1, and takes every segment drawn meanwhile, at
    // every scale the window is resized to: it is then what one drawn anew
    // from the whole curve is.
    TWindowTest t;
    QVERIFY(OpenAt(t, 0.8));
    TfTitration &w = *t.w;
    const curve::TCanvas &curve = w.imCurve->Canvas();
    const auto replayed = [&curve] {
        curve::TCanvas fresh = curve;
        fresh.KeepDisplayDensity(1);
        fresh.SetDisplayDensity(1);
        fresh.SetDisplayDensity(2);
        return fresh.DisplayImage();
    };
    const auto start = [&] {
        w.mCalculationSimul->trigger();
        w.mOptionsSimulationUVol->trigger();
        t.type(w.edVol1, u"20"_s);
        t.type(w.edVol2, u"15.5"_s);
        t.type(w.edConc2, u"0.1"_s);
        t.press();
        w.tiTitration->stop();
    };
    start();
    const int menu = w.menuBar()->sizeHint().height();
    // Scale 1 exactly is the plain window, with no copy shown.
    for (const double scale : {0.8, 1.0, 1.25, 0.9, 0.85}) {
        const QSize client(static_cast<int>(geometry::kClientWidth * scale),
                           static_cast<int>(geometry::kClientHeight * scale));
        w.resize(client + QSize(0, menu));
        QTRY_VERIFY(std::abs(w.Scaler().Scale() - scale) < 0.01);
        QTRY_COMPARE(w.centralWidget() == Client(w), scale == 1.0);
        if (scale == 0.85) {
            // Another run: the curve cleared and drawn anew.
            w.mCalculationCurve->trigger();
            start();
        }
        for (int tick = 0; tick < 12; ++tick) {
            w.tiTitrationTimer();
            QTest::qWait(1);
        }
        QTRY_VERIFY(!curve.DisplayImage(2).isNull());
        QCOMPARE(curve.DisplayImage(2), replayed());
    }
    QCOMPARE(w.btAction->text(), texts::kPause);
    QVERIFY(w.imCurve->KeepsDenseCopies());
}

void TestScaledWindow::keysFollowIntoTheView_data()
{
    designPixelsAtEveryScale_data();
}

void TestScaledWindow::keysFollowIntoTheView()
{
    // The field that had the keys in the plain window keeps them in the
    // view: the view itself is the window's focus, so that the menu bar,
    // when it gives the focus back, gives it to the field.
    QFETCH(double, scale);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.edConc1->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w.edConc1);
    w.Scaler().SetScale(scale);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), w.centralWidget() == Client(w) ? w.edConc1 : w.centralWidget());
    QVERIFY(w.edConc1->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), u"0.5"_s);
    QCOMPARE(w.edConc1->text(), u"0.5"_s);
    QCOMPARE(t.platform.boxes.size(), 0);
}

void TestScaledWindow::controlsReachedFromTheWindow_data()
{
    designPixelsAtEveryScale_data();
}

void TestScaledWindow::controlsReachedFromTheWindow()
{
    // A screen reader walks down from the window: through the view too it
    // reaches every control, and each leads back up to the window.
    QFETCH(double, scale);
    TWindowTest t;
    QVERIFY(OpenAt(t, scale));
    TfTitration &w = *t.w;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&w);
    QVERIFY(window);
    QSet<QObject *> reached;
    std::function<void(QAccessibleInterface *, int)> collect = [&](QAccessibleInterface *iface, int depth) {
        if (!iface || depth > 8)
            return;
        reached.insert(iface->object());
        for (int i = 0; i < iface->childCount(); ++i)
            collect(iface->child(i), depth + 1);
    };
    collect(window, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{w.edVol1, w.edPH, w.cobAcids, w.btAction, w.imCurve}) {
        QVERIFY2(reached.contains(control), qPrintable(control->objectName()));
        QAccessibleInterface *up = QAccessible::queryAccessibleInterface(control);
        for (int depth = 0; up && up->object() != &w && depth < 8; ++depth)
            up = up->parent();
        QVERIFY2(up && up->object() == &w, qPrintable(control->objectName()));
    }
}

void TestScaledWindow::tickRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<double>("scale");
    for (double scale : {0.8, 1.0, 2.0})
        QTest::addRow("%g", scale) << scale;
}

void TestScaledWindow::tickRepaintsOnlyWhatChanged()
{
    // A unit label between the falling drop and the live curve: neither
    // changes it, so no tick repaints it, at any scale.
    QFETCH(double, scale);
    TWindowTest t;
    QVERIFY(OpenAt(t, scale));
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    w.mOptionsSimulationUVol->trigger();
    t.type(w.edVol1, u"20"_s);
    t.type(w.edVol2, u"15.5"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    w.tiTitration->stop();
    // Past the first ticks, which draw the axes and show the drop.
    for (int tick = 0; tick < 5; ++tick) {
        w.tiTitrationTimer();
        QTest::qWait(1);
    }
    QLabel *between = w.laTitUQtyOH;
    int paints = 0;
    TEventCounter counter(QEvent::Paint, &paints);
    between->installEventFilter(&counter);
    const QImage before = w.imCurve->Picture();
    bool dropMoved = false;
    for (int tick = 0; tick < 40; ++tick) {
        const int dropTop = w.shDrop->Top();
        w.tiTitrationTimer();
        // The scene repaints a step after the controls' own update.
        QTest::qWait(1);
        dropMoved = dropMoved || w.shDrop->Top() != dropTop;
    }
    // The drop fell and the curve grew meanwhile.
    QVERIFY(dropMoved);
    QVERIFY(w.imCurve->Picture() != before);
    QCOMPARE(paints, 0);
    // A change of its own is still shown.
    between->setText(u"mol"_s);
    QTRY_VERIFY(paints > 0);
}

// The scaler needs no window of the program: any main window's client area
// goes into the view at another scale, keeps its design size there, and comes
// back as the central widget at scale 1.
void TestScaledWindow::scalerStandsApartFromTheWindow()
{
    QMainWindow window;
    window.menuBar()->addMenu(u"Menu"_s);
    auto *client = new QWidget;
    client->setFixedSize(geometry::kClientSize);
    auto *live = new TImage(client);
    window.setCentralWidget(client);
    const int menuHeight = window.menuBar()->sizeHint().height();
    window.resize(geometry::kClientSize + QSize(0, menuHeight));
    int created = 0;
    TWindowScaler scaler(&window, window.menuBar(), live, [&created] { ++created; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    scaler.SetScale(2);
    QCOMPARE(scaler.Scale(), 2.0);
    QCOMPARE(scaler.Client(), client);
    QVERIFY(window.centralWidget() != client);
    QCOMPARE(window.centralWidget()->objectName(), u"scaledView"_s);
    QCOMPARE(client->size(), geometry::kClientSize);
    QCOMPARE(window.size(), viewscale::ScaledSize(geometry::kClientSize, 2) + QSize(0, menuHeight));

    scaler.SetScale(1);
    QTRY_COMPARE(window.centralWidget(), client);
    QCOMPARE(scaler.Scale(), 1.0);
    QCOMPARE(window.size(), geometry::kClientSize + QSize(0, menuHeight));
    // Only a real display has a frame to learn.
    scaler.FitToScreen();
    QCOMPARE(created, 0);
}

QTEST_MAIN(TestScaledWindow)
#include "tst_scaledwindow.moc"

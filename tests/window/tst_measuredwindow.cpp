// Measured data in the window: typed, pasted and opened into their table,
// drawn as markers over the computed curve, their views and the fit in the
// plot's menu with their results in the measured-data window, and what the
// outputs carry of them.

#include "app/editfield.h"
#include "app/image.h"
#include "app/keptcurves.h"
#include "app/measureddata.h"
#include "app/measuredwindow.h"
#include "app/plotview.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "chemistry/numconv.h"
#include "curve/canvas.h"
#include "curve/measuredplot.h"
#include "curve/plot.h"
#include "measured/report.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The macro has to expand to a string literal, because it is joined to the slash when the code is
// compiled; only the file name is added at run time.
QString Fixture(const QString &name)
{
    return QStringLiteral(ACIDORA_MEASURED_DIR "/") + name;
}

// Adds the measured-data window to the plain window fixture. m() asks the main window for the
// pointer on each call and may give null, so openMeasured has to succeed before curveWith, results
// or cell is used.
struct TMeasured : TWindowTest
{
    TMeasuredWindow *m() const { return w->Measured().wMeasured; }
    bool openMeasured()
    {
        if (!open())
            return false;
        // The window is opened by its shortcut, Ctrl+M, sent to the main window, so the key
        // binding is exercised by the tests that start here. Success needs the new window to be
        // active as well as visible, since keys typed later go to the widget with the focus.
        QTest::keySequence(w.get(), QKeySequence(Qt::CTRL | Qt::Key_M));
        return m() && m()->isVisible() && QTest::qWaitForWindowActive(m());
    }
    // Curve mode with a flask of `flask` by `titrant`, the points of a fixture applied.
    void curveWith(const QString &acid, const QString &base, const QString &vol, const QString &conc1,
                   const QString &conc2, const QString &fixture)
    {
        // The mode is chosen before the fields are filled. Acid and base are picked by their
        // position in the window's own name lists, so a test names a substance and doesn't depend
        // on the order of the combo box.
        w->mCalculationCurve->trigger();
        w->cobAcids->setCurrentIndex(static_cast<int>(w->aAcids.indexOf(acid)));
        w->cobBases->setCurrentIndex(static_cast<int>(w->aBases.indexOf(base)));
        type(w->edVol1, vol);
        type(w->edConc1, conc1);
        type(w->edConc2, conc2);
        // With QtTest's usual returning macros, a failed check here records the failure but leaves
        // only this helper; the calling test goes on with its next statement. No press of the
        // action button follows, because applying points while the curve's inputs are typed draws
        // the curve too.
        QVERIFY(m()->OpenFile(Fixture(fixture)));
        QVERIFY(m()->ApplyClick());
    }
    QStringList results() const
    {
        // Each row becomes one string of quantity, value and unit. Trimming removes the space left
        // by an empty unit, so the pKa line ends with its value and can be compared whole.
        QStringList lines;
        for (int i = 0; i < m()->twResults->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = m()->twResults->topLevelItem(i);
            lines << (item->text(0) + u' ' + item->text(1) + u' ' + item->text(2)).trimmed();
        }
        return lines;
    }
    QString cell(int row, int column) const
    {
        // QTableWidget returns null for a cell that was never given an item; such a cell reads as
        // empty text.
        const QTableWidgetItem *item = m()->twData->item(row, column);
        return item ? item->text() : QString();
    }
};

// As a user types: the first key opens the cell's editor, which takes the rest.
void typeCell(QWidget *table, const QString &text)
{
    // The table must have the focus and a current cell. The rest goes to whichever widget has the
    // focus after the first key, so "20.5" sends "2" to the table and "0.5" to the editor. For a
    // single character such as "0" the second call types nothing.
    QTest::keyClicks(table, text.left(1));
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
}

// Compares the doubles exactly, with no tolerance, because a point must come through saving and
// reopening bit for bit. Passing both ends of both lists makes a difference in length count as
// unequal, without reading past the shorter one.
bool SameValues(const QList<measured::TPoint> &a, const QList<measured::TPoint> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto &x, const auto &y) { return x.Volume == y.Volume && x.PH == y.PH; });
}

// Goes from a volume and a pH to a pixel with the plot's own mapping. fullVolume is the volume at
// the right end of the axis, which is larger than the curve's last volume when a measured point
// lies beyond it.
QPoint CurvePixel(const TfTitration &w, double volume, double pH, double fullVolume)
{
    return {curve::PlotX(w.iGraphLeft, w.iGraphRight, volume, fullVolume),
            curve::PlotY(w.iGraphTop, w.iGraphBottom, pH)};
}

} // namespace

// Each test builds its own TMeasured, so windows, recorded message boxes and data directories
// aren't shared between tests or data rows. What does carry over is state of the whole process,
// such as the regional characters and the clipboard.
class TestMeasuredWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this after each test function and each data row, also after a failed one. The
    // pasting and saving tests switch the process to a decimal comma, and without the reset the
    // tests after them would read "0.08" under the wrong setting.
    void cleanup() { chemistry::SetRegional({u'.', u','}); }
    void menuItem();
    void typing();
    void refusals_data();
    void refusals();
    void pasting_data();
    void pasting();
    void opening();
    void savedOpensUnchanged();
    void drawnAtOnce_data();
    void drawnAtOnce();
    void markersOverTheCurve();
    void views_data();
    void views();
    void speciesAndViewsTakeTurns();
    void fit();
    void fitThatFails();
    void liveCurveAsDesigned();
    void clearedPlotHoldsNoData_data();
    void clearedPlotHoldsNoData();
    void outputs();
    void fitsTheScreen_data();
    void fitsTheScreen();
};

void TestMeasuredWindow::menuItem()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    const QList<QAction *> items = t.w->mCalculation->actions();
    // After the added items, behind a separator, with Exit last.
    QCOMPARE(items.last(), t.w->mCalculationExit);
    // The positions are counted back from the end, so items added nearer the top of the menu don't
    // disturb the check.
    QVERIFY(items[items.size() - 2]->isSeparator());
    QCOMPARE(items[items.size() - 3], t.w->Measured().mCalculationMeasured);
    QVERIFY(items[items.size() - 4]->isSeparator());
    QVERIFY(!t.m()->isModal());
    // Closed and opened again, it shows its table as it was left.
    QVERIFY(t.m()->PasteText(u"0\t2\n1\t3\n"_s));
    // Closing only hides the window: m() still gives it afterwards, and the table keeps its rows,
    // so the pasted pH 3 in row 1, column 1 is there when the menu shows it again.
    t.m()->close();
    QVERIFY(!t.m()->isVisible());
    t.w->Measured().mCalculationMeasured->trigger();
    QVERIFY(t.m()->isVisible());
    QCOMPARE(t.cell(1, 1), u"3"_s);
}

void TestMeasuredWindow::typing()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    TDataTable *table = t.m()->twData;
    // Key events for the cell editor are sent to QApplication::focusWidget(), which is of use only
    // while this window is the active one. Activation and focus arrive through the event loop,
    // hence the waits before the first key.
    t.m()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.m()));
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    table->setCurrentCell(0, 0);
    // Enter goes to the row below, a new one at the end.
    int row = 0;
    for (const QString &volume : {u"0"_s, u"10"_s, u"20.5"_s}) {
        typeCell(table, volume);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The editor closes from the event loop.
        ++row;
        // Typing the next value before the row has moved would send it to the old cell. Starting
        // in row 0, the three volumes lead to rows 1, 2 and 3, with the column still 0.
        QTRY_COMPARE(table->currentRow(), row);
    }
    QCOMPARE(table->currentRow(), 3);
    QCOMPARE(table->currentColumn(), 0);
    table->setCurrentCell(0, 1);
    row = 0;
    for (const QString &pH : {u"2.5"_s, u"4"_s, u"11.25"_s}) {
        typeCell(table, pH);
        // This is the keypad's Enter, where the volumes were ended with Return, so both keys are
        // covered.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        ++row;
        QTRY_COMPARE(table->currentRow(), row);
    }
    // Not editing, Enter goes on as well.
    QTest::keyClick(table, Qt::Key_Return);
    // The third pH left the current row at 3. Return, pressed with no editor open, moves on to row
    // 4, the last of the five rows.
    QCOMPARE(table->currentRow(), 4);
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(t.cell(2, 0), u"20.5"_s);
    QCOMPARE(t.cell(2, 1), u"11.25"_s);
    // Rows 3 and 4 are still blank. Apply leaves blank rows out without a message, so five rows
    // give three points.
    QVERIFY(t.m()->ApplyClick());
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(t.w->Measured().Points().size(), 3);
    QCOMPARE(t.w->Measured().Points()[2].Volume, 20.5);
    QCOMPARE(t.w->Measured().Points()[2].PH, 11.25);
}

// The limits belong to the accepted range: pH -2 and 16 and volume 0 are taken, while a step of
// 0.01 beyond each is refused. Messages count rows and columns from 1, so the tested cell in row
// index 1 is reported as row 2.
void TestMeasuredWindow::refusals_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("pH");
    QTest::addColumn<QString>("message"); // empty: taken
    QTest::newRow("pH 16 taken") << u"3"_s << u"16"_s << QString();
    QTest::newRow("pH above 16") << u"3"_s << u"16.01"_s << u"The table, row 2, column 2: the pH 16.01 lies outside"_s;
    QTest::newRow("pH -2 taken") << u"3"_s << u"-2"_s << QString();
    QTest::newRow("pH below -2") << u"3"_s << u"-2.01"_s << u"row 2, column 2: the pH -2.01 lies outside"_s;
    QTest::newRow("volume 0 taken") << u"0"_s << u"7"_s << QString();
    QTest::newRow("negative volume") << u"-0.01"_s << u"7"_s << u"row 2, column 1: the volume -0.01 is negative"_s;
    QTest::newRow("text for a pH") << u"3"_s << u"abc"_s << u"row 2, column 2: \"abc\" is not a number"_s;
    QTest::newRow("text for a volume") << u"3 ml"_s << u"7"_s << u"row 2, column 1: \"3 ml\" is not a number"_s;
    // The column named is that of the missing volume, not that of the pH beside it.
    QTest::newRow("pH without volume") << QString() << u"7"_s << u"row 2, column 1: a pH without its volume"_s;
}

void TestMeasuredWindow::refusals()
{
    QFETCH(QString, volume);
    QFETCH(QString, pH);
    QFETCH(QString, message);
    TMeasured t;
    QVERIFY(t.openMeasured());
    // One good point is applied first, so that a refused apply has an earlier set of points which
    // must survive it.
    QVERIFY(t.m()->PasteText(u"1\t5\n"_s));
    QVERIFY(t.m()->ApplyClick());
    const QList<measured::TPoint> before = t.w->Measured().Points();
    QTableWidget *table = t.m()->twData;
    // Row 0 keeps the pasted point, row 1 takes the tested pair, row 2 is a good point after it
    // and row 3 stays blank. An accepted pair therefore makes three points. For volume 0 the
    // volumes run 1, 0, 8, so apply doesn't demand that they rise.
    table->setRowCount(4);
    // setItem hands the new item over to the table, which deletes it.
    table->setItem(1, 0, new QTableWidgetItem(volume));
    table->setItem(1, 1, new QTableWidgetItem(pH));
    table->setItem(2, 0, new QTableWidgetItem(u"8"_s));
    table->setItem(2, 1, new QTableWidgetItem(u"9"_s));
    const bool applied = t.m()->ApplyClick();
    if (message.isEmpty()) {
        QVERIFY(applied);
        QVERIFY(t.platform.boxes.isEmpty());
        QCOMPARE(t.w->Measured().Points().size(), 3);
        return;
    }
    QVERIFY(!applied);
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY2(t.platform.boxes[0].text.contains(message), qPrintable(t.platform.boxes[0].text));
    // Nothing changed, and the cell at fault is the current one.
    QVERIFY(SameValues(t.w->Measured().Points(), before));
    QCOMPARE(table->currentRow(), 1);
    // The expected column is taken from the message itself: "column 1" means index 0, and the
    // other refusals all name column 2, index 1.
    QCOMPARE(table->currentColumn(), message.contains(u"column 1"_s) ? 0 : 1);
}

// The four texts hold the same two points, 0 ml at pH 2.5 and 1.5 ml at pH 3. They differ in
// separator, decimal character, heading, line ending and whether the last line is closed, so one
// set of checks serves them all.
void TestMeasuredWindow::pasting_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("text");
    QTest::newRow("tab, dot") << QChar(u'.') << u"Volume (ml)\tpH\n0\t2.5\n1.5\t3\n"_s;
    QTest::newRow("semicolon, comma region") << QChar(u',') << u"0;2,5\r\n1,5;3\r\n"_s;
    QTest::newRow("semicolon, dot in a comma region") << QChar(u',') << u"0;2.5\n1.5;3\n"_s;
    QTest::newRow("comma, dot") << QChar(u'.') << u"V,pH\n0,2.5\n1.5,3"_s;
}

void TestMeasuredWindow::pasting()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, text);
    // The second character is set to the other of the pair, so the two regional characters are
    // never the same.
    chemistry::SetRegional({decimal, decimal == u'.' ? u',' : u'.'});
    TMeasured t;
    QVERIFY(t.openMeasured());
    // Ctrl+V in the table pastes the clipboard.
    QApplication::clipboard()->setText(text);
    // The paste key is sent to the table itself, so the table has to handle it and pass the
    // clipboard's text on.
    t.m()->twData->setFocus();
    QTest::keySequence(t.m()->twData, QKeySequence::Paste);
    QVERIFY(t.platform.boxes.isEmpty());
    // The cell shows the region's decimal character whatever the text used: "1.5" pasted in a
    // comma region reads "1,5".
    QCOMPARE(t.cell(1, 0), QString(u"1"_s + decimal + u"5"_s));
    QVERIFY(t.m()->ApplyClick());
    QCOMPARE(t.w->Measured().Points().size(), 2);
    QCOMPARE(t.w->Measured().Points()[0].PH, 2.5);
    QCOMPARE(t.w->Measured().Points()[1].Volume, 1.5);

    // A refused paste names the line and column and changes nothing.
    QVERIFY(!t.m()->PasteText(u"0\t2\n1\tx\n"_s));
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY2(t.platform.boxes[0].text.contains(u"line 2, column 2"_s), qPrintable(t.platform.boxes[0].text));
    // The first line of the refused text was good, yet nothing of it is taken. Had the rows been
    // filled up to the fault or beyond, this cell would show 1 instead of 1.5.
    QCOMPARE(t.cell(1, 0), QString(u"1"_s + decimal + u"5"_s));
}

void TestMeasuredWindow::opening()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    // Two runs side by side: the second chosen.
    int offered = 0;
    // Set before the click, because the dialog opens and is answered while the click is being
    // handled. The handler writes to offered by reference, notes how many runs the box lists,
    // picks index 1 and accepts.
    t.platform.inDialog = [&offered](QDialog &dialog) {
        auto *runs = dialog.findChild<QComboBox *>(u"cobRuns"_s);
        offered = runs->count();
        runs->setCurrentIndex(1);
        dialog.accept();
    };
    t.platform.openName = Fixture(u"logger.csv"_s);
    t.m()->btOpen->click();
    QCOMPARE(offered, 2);
    QVERIFY(t.m()->ApplyClick());
    // The same file is read directly with the core's reader to get the expected points. The check
    // that the two runs differ matters: if they were equal, taking the first run by mistake would
    // pass as well.
    const measured::TRead read = measured::ReadMeasuredFile(Fixture(u"logger.csv"_s), chemistry::Regional());
    QVERIFY(SameValues(t.w->Measured().Points(), read.Runs[1].Points));
    QVERIFY(!SameValues(read.Runs[0].Points, read.Runs[1].Points));

    // The row limit on its edge: 10 000 rows are taken, 10 001 refused, the table as it was.
    auto rows = [](int count) {
        QByteArray text = "Volume (ml),pH\n";
        for (int i = 0; i < count; ++i)
            text += QByteArray::number(i * 0.01) + ',' + QByteArray::number(2 + i * 1e-4) + '\n';
        return text;
    };
    t.dir.write(u"limit.csv"_s, rows(measured::kMaxRows));
    t.dir.write(u"over.csv"_s, rows(measured::kMaxRows + 1));
    // The run-choosing answer is dropped here, as it belongs to the file with two runs.
    t.platform.inDialog = {};
    QVERIFY(t.m()->OpenFile(t.dir.file(u"limit.csv"_s)));
    QCOMPARE(t.m()->Rows().size(), measured::kMaxRows);
    QVERIFY(t.platform.boxes.isEmpty());
    // The length of 8 counts every byte between the quotes: four on the first line and four on the
    // second, where the control byte sits.
    t.dir.write(u"binary.csv"_s, QByteArray("0,1\n1,\x01\n", 8));
    for (const QString &refused : {u"over.csv"_s, u"binary.csv"_s}) {
        QVERIFY(!t.m()->OpenFile(t.dir.file(refused)));
        // Both refusals leave the rows of limit.csv in the table, so the count is still the full
        // limit.
        QCOMPARE(t.m()->Rows().size(), measured::kMaxRows);
    }
    QCOMPARE(t.platform.boxes.size(), 2);
    // The boxes are recorded in the order of the loop: over.csv first, then binary.csv.
    QVERIFY2(t.platform.boxes[0].text.contains(u"line 10002"_s), qPrintable(t.platform.boxes[0].text));
    QVERIFY2(t.platform.boxes[1].text.contains(u"line 2"_s), qPrintable(t.platform.boxes[1].text));
}

void TestMeasuredWindow::savedOpensUnchanged()
{
    for (const QChar decimal : {u'.', u','}) {
        // Set before the window is made and before the fixture is read, as german.csv is the file
        // for the comma region.
        chemistry::SetRegional({decimal, decimal == u'.' ? u',' : u'.'});
        TMeasured t;
        QVERIFY(t.openMeasured());
        QVERIFY(t.m()->OpenFile(Fixture(decimal == u',' ? u"german.csv"_s : u"hcl-naoh.csv"_s)));
        QVERIFY(t.m()->ApplyClick());
        const QList<measured::TPoint> before = t.w->Measured().Points();
        t.platform.saveAs = t.dir.file(u"saved.csv"_s);
        t.m()->btSave->click();
        // The table is emptied between saving and opening, so the points compared afterwards come
        // from the saved file and not from rows that were still there. The comparison is exact, so
        // the file has to hold enough digits to give back the same doubles.
        t.m()->ClearClick();
        QVERIFY(t.m()->OpenFile(t.dir.file(u"saved.csv"_s)));
        QVERIFY(t.m()->ApplyClick());
        QVERIFY(SameValues(t.w->Measured().Points(), before));
        QVERIFY(t.platform.boxes.isEmpty());
    }
}

// The first row is complete and draws. The other curve rows spoil one input each, by leaving it
// empty or giving it a lone space, and both count as not typed. The last row has everything filled
// in and differs by its mode alone.
void TestMeasuredWindow::drawnAtOnce_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QString>("conc1");
    QTest::addColumn<QString>("conc2");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("curve, every input typed") << u"mCalculationCurve"_s << u"25"_s << u"0.08"_s << u"0.1"_s << true;
    QTest::newRow("curve, no flask volume") << u"mCalculationCurve"_s << QString() << u"0.08"_s << u"0.1"_s << false;
    QTest::newRow("curve, a space for the flask volume")
        << u"mCalculationCurve"_s << u" "_s << u"0.08"_s << u"0.1"_s << false;
    QTest::newRow("curve, no flask concentration")
        << u"mCalculationCurve"_s << u"25"_s << QString() << u"0.1"_s << false;
    QTest::newRow("curve, a space for the titrant concentration")
        << u"mCalculationCurve"_s << u"25"_s << u"0.08"_s << u" "_s << false;
    QTest::newRow("pH, every input typed") << u"mCalculationPH"_s << u"25"_s << u"0.08"_s << u"0.1"_s << false;
}

// Applied where the titration curve's inputs are typed, the points are drawn
// over their curve at once; elsewhere they wait for the next curve.
void TestMeasuredWindow::drawnAtOnce()
{
    QFETCH(QString, mode);
    QFETCH(QString, vol1);
    QFETCH(QString, conc1);
    QFETCH(QString, conc2);
    QFETCH(bool, drawn);
    TMeasured t;
    QVERIFY(t.openMeasured());
    TfTitration &w = *t.w;
    w.findChild<QAction *>(mode)->trigger();
    w.edVol1->setText(vol1);
    w.edConc1->setText(conc1);
    // The second volume is the same in every row, so the outcome depends on the mode and the other
    // three fields.
    w.edVol2->setText(u"20"_s);
    w.edConc2->setText(conc2);
    QVERIFY(t.m()->OpenFile(Fixture(u"hcl-naoh.csv"_s)));
    QVERIFY(t.m()->ApplyClick());
    // Points that can't be drawn yet are still accepted without a message; incomplete inputs are
    // no fault of the data.
    QVERIFY(t.platform.boxes.isEmpty());
    QCOMPARE(w.Measured().Shown(), drawn);
    QCOMPARE(w.Plot().Kind(), drawn ? TPlotView::TKind::Computed : TPlotView::TKind::Blank);
    // The label that stands in for the results shows exactly when nothing was drawn.
    QCOMPARE(t.m()->laNoResults->isVisible(), !drawn);
}

void TestMeasuredWindow::markersOverTheCurve()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"HCl"_s, u"NaOH"_s, u"25"_s, u"0.08"_s, u"0.1"_s, u"hcl-naoh.csv"_s);
    // A second window draws the same curve without measured data. The lambda returns the image by
    // value, so it can be compared after that window is gone.
    const QImage plain = [&] {
        TMeasured other;
        other.open();
        other.w->mCalculationCurve->trigger();
        other.type(other.w->edVol1, u"25"_s);
        other.type(other.w->edConc1, u"0.08"_s);
        other.type(other.w->edConc2, u"0.1"_s);
        other.press();
        return other.w->imCurve->Canvas().Image();
    }();
    t.press();
    // Held by reference, so the checks further down read what the canvas shows after the next
    // apply, not the picture of this moment.
    const curve::TCanvas &canvas = t.w->imCurve->Canvas();
    QVERIFY(canvas.Image() != plain);
    // A point of known place: off the curve, its marker red, white on the plain plot.
    QVERIFY(t.m()->PasteText(u"0\t1.12\n10\t12\n60\t12.5\n"_s));
    QVERIFY(t.m()->ApplyClick());
    QVERIFY(t.platform.boxes.isEmpty());
    // The volume axis covers the point at 60 ml beyond the curve's end.
    const double full = 60;
    QVERIFY(t.w->Plot().Curve().back().Volume < full);
    // The neutral point lies at 25 ml x 0.08 / 0.1 = 20 ml, so at 10 ml the curve is still
    // strongly acidic and far below pH 12. The marker stands alone there: its centre and two
    // opposite corners are red, and the pixel just past its right edge is plain background.
    const QPoint at = CurvePixel(*t.w, 10, 12, full);
    for (const QPoint &d : {QPoint(0, 0), QPoint(curve::kMarkerHalf, curve::kMarkerHalf),
                            QPoint(-curve::kMarkerHalf, -curve::kMarkerHalf)})
        QCOMPARE(canvas.Pixel(at.x() + d.x(), at.y() + d.y()), curve::kMeasuredColour);
    QCOMPARE(canvas.Pixel(at.x() + curve::kMarkerHalf + 1, at.y()), 0xFFFFFF);
    // The largest volume is the end of the axis itself, so this marker is centred on the graph's
    // right edge and must still be drawn there.
    const QPoint last = CurvePixel(*t.w, 60, 12.5, full);
    QCOMPARE(last.x(), t.w->iGraphRight);
    QCOMPARE(canvas.Pixel(last.x(), last.y()), curve::kMeasuredColour);
}

void TestMeasuredWindow::views_data()
{
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("conc");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("within");
    QTest::newRow("first derivative") << u"HCl"_s << u"0.08"_s << u"hcl-naoh.csv"_s << u"acFirstDerivative"_s << 20.0
                                      << 0.05;
    QTest::newRow("second derivative") << u"HCl"_s << u"0.08"_s << u"hcl-naoh.csv"_s << u"acSecondDerivative"_s << 20.0
                                       << 0.05;
    QTest::newRow("Gran plot") << u"CH3COOH"_s << u"0.1"_s << u"acetic-naoh.csv"_s << u"acGranPlot"_s << 25.0 << 0.2;
}

// The species diagram and a view of the measured data are two choices of
// what the plot shows: the last one chosen shows, and unticking the diagram
// brings back the view chosen before.
void TestMeasuredWindow::speciesAndViewsTakeTurns()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"CH3COOH"_s, u"NaOH"_s, u"25"_s, u"0.1"_s, u"0.1"_s, u"acetic-naoh.csv"_s);
    QVERIFY(t.w->Measured().Shown());
    TfTitration &w = *t.w;
    // The titles serve as marks of what the plot shows. They're first checked to differ, since
    // otherwise the later comparisons would prove nothing.
    const QString overCurve = w.Plot().Title();
    w.Measured().acFirstDerivative->trigger();
    const QString derivative = w.Plot().Title();
    QVERIFY(derivative != overCurve);

    w.Species().acShowSpecies->trigger();
    QVERIFY(w.Species().acShowSpecies->isChecked() && w.Species().Shows());
    // A second trigger unticks the diagram. The derivative's title coming back shows that its
    // choice was remembered while the diagram covered it.
    w.Species().acShowSpecies->trigger();
    QVERIFY(!w.Species().Shows());
    QCOMPARE(w.Plot().Title(), derivative);

    w.Species().acShowSpecies->trigger();
    QVERIFY(w.Species().Shows());
    // Another curve keeps the diagram that is ticked.
    w.btAction->click();
    QVERIFY(w.Species().Shows());
    // Choosing a view while the diagram is ticked has to untick it as well as replace it, and the
    // view shown is the new one, not the derivative remembered from before.
    w.Measured().acGranPlot->trigger();
    QVERIFY(!w.Species().acShowSpecies->isChecked() && !w.Species().Shows());
    QVERIFY(w.Measured().acGranPlot->isChecked());
    QVERIFY(w.Plot().Title() != derivative && w.Plot().Title() != overCurve);
}

void TestMeasuredWindow::views()
{
    QFETCH(QString, acid);
    QFETCH(QString, conc);
    QFETCH(QString, fixture);
    QFETCH(QString, item);
    QFETCH(double, volume);
    QFETCH(double, within);
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(acid, u"NaOH"_s, u"25"_s, conc, u"0.1"_s, fixture);
    QVERIFY(t.w->Measured().Shown());
    // Kept for the last check, where choosing the same item again must bring back this picture
    // pixel for pixel.
    const QImage curveImage = t.w->imCurve->Canvas().Image();
    auto *action = t.w->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    QVERIFY(t.platform.boxes.isEmpty());
    QVERIFY(action->isChecked());
    const measured::TAnalysis &analysis = *t.w->Measured().Analysis();
    const bool gran = item == u"acGranPlot"_s;
    const bool second = item == u"acSecondDerivative"_s;
    // front() needs at least one equivalence point, so the fixture's data must have a clear jump.
    // Where a derivative finds several, the first one is compared with the expected volume.
    const measured::TEquivalence found =
        gran ? analysis.Gran.Equivalence : (second ? analysis.Second : analysis.First).Equivalences.front();
    QVERIFY2(std::abs(found.Volume - volume) <= within, qPrintable(QString::number(found.Volume)));

    // Its result in the window, value and uncertainty.
    const QString value = measured::WithUncertainty(found.Volume, found.Uncertainty, u'.');
    const QString label = gran ? u"Gran plot"_s : (second ? u"Second derivative"_s : u"First derivative"_s);
    QVERIFY2(t.results().contains(label + u", equivalence volume: "_s + value + u" ml"_s),
             qPrintable(t.results().join(u" | "_s)));

    // The view's own points on the plot, and the found volume's dotted line.
    const curve::TCanvas &canvas = t.w->imCurve->Canvas();
    QVERIFY(canvas.Image() != curveImage);
    // The view is put together again from the analysis, with its points, its line and the volumes
    // found, because the scale is worked out from the view as a whole. With the same content the
    // pixels computed here agree with those painted.
    curve::TViewPlot view;
    const QList<measured::TViewPoint> &points =
        gran ? analysis.Gran.Points : (second ? analysis.Second : analysis.First).Points;
    for (const measured::TViewPoint &p : points)
        view.Points.emplace_back(p.X, p.Y);
    // The Gran line runs from the first fitted point, at height intercept + slope x X, down to
    // zero at the equivalence volume.
    if (gran)
        view.Line = {{analysis.Gran.Points[analysis.Gran.FitFirst].X,
                      analysis.Gran.Intercept + analysis.Gran.Slope * analysis.Gran.Points[analysis.Gran.FitFirst].X},
                     {found.Volume, 0}};
    for (const measured::TEquivalence &e :
         gran ? QList<measured::TEquivalence>{found} : (second ? analysis.Second : analysis.First).Equivalences)
        view.Found.push_back(e.Volume);
    const curve::TGraphArea area{t.w->iGraphLeft, t.w->iGraphRight, t.w->iGraphTop, t.w->iGraphBottom};
    const curve::TViewScale scale = curve::ViewScale(view);
    // The point looked up is the middle one of the list, index size / 2, and its centre must have
    // the marker colour.
    const QPoint first = curve::ViewPixel(scale, area, {points[points.size() / 2].X, points[points.size() / 2].Y});
    QCOMPARE(canvas.Pixel(first.x(), first.y()), curve::kMeasuredColour);
    const int x = curve::PlotX(area.Left, area.Right, found.Volume, scale.XMax);
    // Black pixels are counted down the column of the found volume. A dotted line leaves gaps, so
    // more than a quarter of the height is asked for; with a graph 400 pixels high that means over
    // 100. The axis or a curve crossing the column would give only a few.
    int dots = 0;
    for (int y = area.Top; y <= area.Bottom; ++y)
        dots += canvas.Pixel(x, y) == 0 ? 1 : 0;
    QVERIFY2(dots > (area.Bottom - area.Top) / 4, qPrintable(QString::number(dots)));

    // Chosen again, the curve comes back as it was.
    action->trigger();
    QVERIFY(!action->isChecked());
    QCOMPARE(canvas.Image(), curveImage);
}

void TestMeasuredWindow::fit()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"CH3COOH"_s, u"NaOH"_s, u"25"_s, u"0.1"_s, u"0.1"_s, u"acetic-naoh.csv"_s);
    const measured::TFit &fit = t.w->Measured().Analysis()->Fit;
    QCOMPARE(fit.Fault, measured::TFitFault::None);
    // The fit has to find the concentration and the pKa from the points themselves, within 1 % of
    // the typed 0.1 mol/L and within 0.03 of 4.76.
    QVERIFY(std::abs(fit.Concentration.Value - 0.1) <= 0.001);
    QVERIFY(std::abs(fit.PK.Value - 4.76) <= 0.03);
    // The fit's lines in the window, each value with its standard error.
    const QStringList lines = t.results();
    QVERIFY(lines.contains(u"Fit, the analyte's concentration: "_s +
                           measured::WithUncertainty(fit.Concentration.Value, fit.Concentration.StandardError, u'.') +
                           u" mol/L"_s));
    QVERIFY(lines.contains(u"Fit, pKa: "_s + measured::WithUncertainty(fit.PK.Value, fit.PK.StandardError, u'.')));

    // The fitted curve in blue over the points; gone again when unchecked.
    const curve::TCanvas &canvas = t.w->imCurve->Canvas();
    // Counts the pixels that have exactly the fitted curve's colour. The canvas is captured by
    // reference, so each call looks at the current picture. The count of 0 before the item is
    // ticked shows that nothing else on the plot uses this colour.
    auto blue = [&canvas] {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                count += canvas.Pixel(x, y) == curve::kFittedColour ? 1 : 0;
        return count;
    };
    QCOMPARE(blue(), 0);
    t.w->Measured().acFitToData->trigger();
    QVERIFY(t.w->Measured().acFitToData->isChecked());
    QVERIFY(blue() > 100);
    t.w->Measured().acResiduals->trigger();
    QCOMPARE(t.w->Measured().View(), TMeasuredView::Residuals);
    // The residuals are switched off before the fit, so the last count is made on the ordinary
    // curve with its points, where the blue line stood before.
    t.w->Measured().acResiduals->trigger();
    t.w->Measured().acFitToData->trigger();
    QCOMPARE(blue(), 0);

    // The inputs changed and the curve drawn again: the results are those for the new inputs.
    t.type(t.w->edConc2, u"0.2"_s);
    t.press();
    QVERIFY(t.platform.boxes.isEmpty());
    // Asked for again after the redraw, because fit refers to the analysis for the old inputs. The
    // points haven't changed, so the equivalence stays near 25 ml, and the doubled titrant gives
    // 25 x 0.2 / 25 = 0.2 mol/L.
    const measured::TEquivalence first = t.w->Measured().Analysis()->First.Equivalences.front();
    // contains on a string list matches whole entries, so this finds the line that starts with the
    // concentration and not the one that begins with "Fit, ".
    QVERIFY(t.results().contains(u"the analyte's concentration: "_s +
                                 measured::WithUncertainty(first.Concentration, first.ConcentrationUncertainty, u'.') +
                                 u" mol/L"_s));
    QVERIFY(std::abs(first.Concentration - 0.2) < 0.005);
}

void TestMeasuredWindow::liveCurveAsDesigned()
{
    // A view chosen over a computed curve gives way to a run's live curve, drawn as without measured data.
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"HCl"_s, u"NaOH"_s, u"25"_s, u"0.08"_s, u"0.1"_s, u"hcl-naoh.csv"_s);
    t.w->Measured().acFirstDerivative->trigger();
    QVERIFY(t.w->Plot().ShownView() != TPlotView::kCurveView);
    TMeasured plain;
    QVERIFY(plain.open());
    // Both windows go through the same steps, and the only difference between them is the measured
    // data that the first one holds.
    for (TMeasured *each : {&t, &plain}) {
        TfTitration &w = *each->w;
        w.mCalculationSimul->trigger();
        w.findChild<QAction *>(u"mOptionsSimulationUVol"_s)->trigger();
        each->type(w.edVol1, u"25"_s);
        each->type(w.edVol2, u"25"_s);
        each->type(w.edConc2, u"0.1"_s);
        w.btAction->click();
        // The ticks are called directly, sixty for each window, so both simulations have reached
        // the same state when their pictures are compared.
        for (int i = 0; i < 60; ++i)
            w.tiTitrationTimer();
    }
    // ShownView tells what is drawn now, not what was chosen. The derivative stays chosen during
    // the run, and the end of the test shows it coming back with the next computed curve.
    QCOMPARE(t.w->Plot().ShownView(), TPlotView::kCurveView);
    QVERIFY(!t.w->Measured().Shown());
    QCOMPARE(t.w->imCurve->Canvas().Image(), plain.w->imCurve->Canvas().Image());
    // Back at a computed curve, the view chosen shows again.
    t.w->mCalculationCurve->trigger();
    t.type(t.w->edVol1, u"25"_s);
    t.type(t.w->edConc1, u"0.08"_s);
    t.type(t.w->edConc2, u"0.1"_s);
    t.press();
    QVERIFY(t.w->Measured().Shown());
    QVERIFY(t.w->Plot().ShownView() != TPlotView::kCurveView);
}

// Two starting views with three clearing items give six rows, and the change of acid adds a
// seventh. An empty view stands for points over the curve; an empty clearedBy stands for choosing
// another acid.
void TestMeasuredWindow::clearedPlotHoldsNoData_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("clearedBy");
    for (const QString &view : {QString(), u"acFirstDerivative"_s}) {
        for (const char *item : {"mCalculationPH", "mCalculationSimul", "mOptionsTitrationBA"}) {
            // The QByteArray in the middle turns the sum into a joining of strings, since two
            // plain character pointers can't be added. The name is kept in a variable so that its
            // characters live until newRow has copied them.
            const QByteArray name = (view.isEmpty() ? "points" : "derivative") + QByteArray(", ") + item;
            QTest::newRow(name.constData()) << view << QString::fromLatin1(item);
        }
    }
    QTest::newRow("points, another acid") << QString() << QString();
}

void TestMeasuredWindow::clearedPlotHoldsNoData()
{
    // Where the curve under the points is gone, the plot is as it is without measured data.
    QFETCH(QString, view);
    QFETCH(QString, clearedBy);
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"HCl"_s, u"NaOH"_s, u"25"_s, u"0.08"_s, u"0.1"_s, u"hcl-naoh.csv"_s);
    if (!view.isEmpty())
        t.w->findChild<QAction *>(view)->trigger();
    QVERIFY(t.w->Measured().Shown());
    // The reference window draws the same curve without data and is then cleared in the same way,
    // so the two must end up with the same picture and caption.
    TMeasured plain;
    QVERIFY(plain.open());
    plain.w->mCalculationCurve->trigger();
    plain.typeAll(u"25"_s, u"0.08"_s, QString(), u"0.1"_s);
    plain.press();
    for (TMeasured *each : {&t, &plain}) {
        if (clearedBy.isEmpty())
            each->w->cobAcids->setCurrentIndex(static_cast<int>(each->w->aAcids.indexOf(u"HNO3"_s)));
        else
            each->w->findChild<QAction *>(clearedBy)->trigger();
    }
    // Confirms that the chosen action really empties the plot; without that, the comparison below
    // would set two curves side by side instead of two blank plots.
    QVERIFY(plain.w->Plot().Kind() == TPlotView::TKind::Blank);
    QVERIFY(!t.w->Measured().Shown());
    QCOMPARE(t.w->Plot().ShownView(), TPlotView::kCurveView);
    QCOMPARE(t.w->imCurve->Canvas().Image(), plain.w->imCurve->Canvas().Image());
    QCOMPARE(t.w->laTitration->text(), plain.w->laTitration->text());
    // With the plot blank there is nothing to save, so no save dialog may open although measured
    // points are still held.
    t.w->acSaveData->trigger();
    QVERIFY(t.platform.saveDialogs.isEmpty());
}

void TestMeasuredWindow::fitThatFails()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"HCl"_s, u"NaOH"_s, u"25"_s, u"0.08"_s, u"0.1"_s, u"hcl-naoh.csv"_s);
    // No jump in the data: no equivalence point, no fit, and no number shown for them.
    QVERIFY(t.m()->PasteText(u"0\t3\n1\t3.01\n2\t3.02\n3\t3.01\n4\t3.03\n5\t3.02\n"_s));
    // The pH stays between 3 and 3.03 over all six points. There are enough of them for an
    // analysis, so it's the missing jump that makes the fit fail.
    QVERIFY(t.m()->ApplyClick());
    const measured::TFit &fit = t.w->Measured().Analysis()->Fit;
    QVERIFY(fit.Fault != measured::TFitFault::None);
    const QStringList lines = t.results();
    QVERIFY(lines.contains(u"Fit to the data: "_s + fit.Message));
    // A plus-minus sign in any line would mean that a value with an uncertainty was shown for
    // something that wasn't found.
    for (const QString &line : lines)
        QVERIFY2(!line.contains(u"\u00B1"_s), qPrintable(line));
    // Ticking the item when there is no fit gives the fit's own reason in one message, and the
    // item goes back to unticked, so the menu doesn't claim a curve that isn't drawn.
    t.w->Measured().acFitToData->trigger();
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, fit.Message);
    QVERIFY(!t.w->Measured().acFitToData->isChecked());
    QVERIFY(!t.w->Measured().FitShown());
    // Too few points: the views refused with the reason.
    QVERIFY(t.m()->PasteText(u"0\t3\n1\t4\n2\t11\n3\t12\n"_s));
    // Four points are one short of the five needed. The apply itself still succeeds; the reason
    // appears as the first result.
    QVERIFY(t.m()->ApplyClick());
    QVERIFY2(t.results().first().contains(u"At least 5 points"_s), qPrintable(t.results().join(u" | "_s)));
}

void TestMeasuredWindow::outputs()
{
    TMeasured t;
    QVERIFY(t.openMeasured());
    t.curveWith(u"HCl"_s, u"NaOH"_s, u"25"_s, u"0.08"_s, u"0.1"_s, u"hcl-naoh.csv"_s);
    t.w->Measured().acFitToData->trigger();
    const measured::TAnalysis &analysis = *t.w->Measured().Analysis();
    const QString volume = measured::WithUncertainty(analysis.First.Equivalences[0].Volume,
                                                     analysis.First.Equivalences[0].Uncertainty, u'.');
    t.w->acCopyResults->trigger();
    QCOMPARE(t.platform.copiedTexts.size(), 1);
    const QString copied = t.platform.copiedTexts[0];
    // The copied text separates quantity, value and unit by tabs and has no colon after the
    // quantity, unlike the line in the window.
    QVERIFY2(copied.contains(u"First derivative, equivalence volume\t"_s + volume + u"\tml"_s), qPrintable(copied));
    QVERIFY(copied.contains(u"Fit, RMS deviation\t"_s));
    QVERIFY(copied.contains(u"Measured points\t"_s + QString::number(t.w->Measured().Points().size())));
    // The page carries the same lines.
    bool onPage = false;
    // Value and unit have to match in the same line, as the value alone could belong to another
    // quantity.
    for (const curve::TResultLine &line : t.w->ShownPage().Report.Results)
        onPage = onPage || (line.Value == volume && line.Unit == u"ml"_s);
    QVERIFY(onPage);

    t.platform.saveAs = t.dir.file(u"data.csv"_s);
    t.w->acSaveData->trigger();
    QFile file(t.dir.file(u"data.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    for (const QString &heading :
         {u"Measured"_s, u"Fit"_s, u"First derivative"_s, u"Second derivative"_s, u"Residual [pH]"_s})
        QVERIFY2(csv.contains(heading), qPrintable(heading));
    // The curve's own table first, as without measured data, then the core's measured tables.
    QCOMPARE(csv, t.w->Plot().CurveCsvText(curve::CsvFormatFor(u'.')) + u"\r\n"_s +
                      measured::AnalysisCsv(t.w->Measured().Points(), analysis, u'.', u','));
    // A row begins with the volume 20 written bare, without trailing zeros.
    QVERIFY(csv.contains(u"\r\n20,"_s));

    t.platform.saveAs = t.dir.file(u"plot.svg"_s);
    t.platform.saveType = 1;
    t.w->acSavePicture->trigger();
    QFile svg(t.dir.file(u"plot.svg"_s));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The red of the markers, as the SVG text writes it, shows that the points went into the
    // picture file too.
    QVERIFY(svg.readAll().contains("#ff0000"));
    QVERIFY(t.platform.boxes.isEmpty());
}

void TestMeasuredWindow::fitsTheScreen_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "fr", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestMeasuredWindow::fitsTheScreen()
{
    QFETCH(QString, language);
    // Declared before the window, so the language is in place when the window takes its texts and,
    // as locals are destroyed in reverse order, is released after it.
    const TTranslations translations(language);
    TMeasured t;
    QVERIFY(t.openMeasured());
    // Before an apply: what stands in place of the results shows whole, not elided in the results' list.
    {
        const QLabel *none = t.m()->laNoResults;
        // Comparing the two truth values tests both directions: the English text must start with
        // "Apply", and in the other languages it must not, which would reveal a text left
        // untranslated.
        QVERIFY(none->isVisible() && none->text().startsWith(u"Apply"_s) == (language == u"en"_s));
        QCOMPARE(t.m()->twResults->topLevelItemCount(), 0);
        // A wrapped label needs more height the narrower it is, so its height is held against what
        // its present width calls for.
        QVERIFY2(none->height() >= none->heightForWidth(none->width()), qPrintable(none->text()));
    }
    // With results and a note shown, as after an apply.
    t.curveWith(u"CH3COOH"_s, u"NaOH"_s, u"25"_s, u"0.1"_s, u"0.1"_s, u"acetic-naoh.csv"_s);
    TMeasuredWindow *m = t.m();
    QVERIFY(m->twResults->topLevelItemCount() > 5);
    QVERIFY(m->laNoResults->isHidden());
    QCOMPARE(m->btApply->text() == u"&Apply"_s, language == u"en"_s);
    // frameGeometry counts the title bar and borders, so the window as a whole has to fit a screen
    // of 1366 x 768.
    QVERIFY(m->frameGeometry().width() <= 1366);
    QVERIFY(m->frameGeometry().height() <= 768);
    // A window smaller than its minimum size hint would squeeze or clip its contents.
    QVERIFY2(m->minimumSizeHint().width() <= m->width() && m->minimumSizeHint().height() <= m->height(),
             qPrintable(u"%1 x %2"_s.arg(m->minimumSizeHint().width()).arg(m->minimumSizeHint().height())));
    // Every button and label shows its whole text.
    for (const QPushButton *button : m->findChildren<QPushButton *>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    // Labels that wrap are passed over, since they may be narrower than their hint and continue on
    // the next line.
    for (const QLabel *label : m->findChildren<QLabel *>())
        QVERIFY2(label->wordWrap() || label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    // Every result's quantity stands whole in its column.
    const QFontMetrics metrics(m->twResults->font());
    for (int i = 0; i < m->twResults->topLevelItemCount(); ++i) {
        const QString quantity = m->twResults->topLevelItem(i)->text(0);
        // The text's width is measured in the list's own font, so a longer translation that no
        // longer fits the first column is caught in its language's row.
        QVERIFY2(m->twResults->header()->sectionSize(0) >= metrics.horizontalAdvance(quantity), qPrintable(quantity));
    }
    // The keyboard reaches the table and the results.
    QVERIFY(m->twData->focusPolicy() & Qt::TabFocus);
    // The policy is a set of bits; testing the Tab bit also accepts policies that take the focus
    // by click.
    QVERIFY(m->twResults->focusPolicy() & Qt::TabFocus);
    // The table and the list have no text of their own to announce, so a screen reader depends on
    // these names.
    QVERIFY(!m->twData->accessibleName().isEmpty());
    QVERIFY(!m->twResults->accessibleName().isEmpty());
}

QTEST_MAIN(TestMeasuredWindow)
#include "tst_measuredwindow.moc"

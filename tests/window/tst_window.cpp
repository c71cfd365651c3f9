/*
 * Drives the main window with key presses, focus changes and menu triggers, then compares its
 * widgets, its public fields and the boxes it asked for with the expected ones. TWindow supplies a
 * window together with a platform that records boxes and opened documents instead of showing them,
 * while startUpFailures and boxesShowTypedTextLiterally build TfTitration themselves. Rows from a
 * _data slot feed the function of the same name. Inside a test the order of steps counts, because
 * recorded boxes add up and most checks compare the state left by the step before. Typed values,
 * sentinel texts and sentinel colours show whether a handler has reset something.
 */
#include "app/editfield.h"
#include "app/image.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "common/colour.h"
#include "common/errors.h"
#include "coresupport.h"
#include "testsupport.h"
#include "version.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace chemistry;
using namespace curve;

namespace {

// The window, and the flask that its rows must show.
struct TWindow : TWindowTest
{
    using TWindowTest::TWindowTest;
    // A failing QVERIFY returns from this helper only, so the calling test goes on although it is
    // already marked as failed. The first check makes sure that the content is worth at least one
    // row; without it an empty flask could match an expectation of nothing.
    void expectFlask(double content, std::int32_t colour) const
    {
        QVERIFY(rowsFor(content) > 0);
        QVERIFY(flaskShows(content, colour));
    }
};

// Separators count as items too, so a position in the result equals the index in the list. Callers
// cut the strong partners off the front before they compare.
QStringList Texts(QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

// Each test that needs a window makes its own, since modes, marks and the flask warning stay with
// a window for as long as it lives.
class TestWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SetRegional({u'.', u','}); }
    void startUpState();
    void listsAndLabels();
    void subscriptFormula_data();
    void subscriptFormula();
    void layout_data();
    void layout();
    void labelsShowTheirWholeText();
    void tabOrder();
    void menu();
    void modes_data();
    void modes();
    void optionsOutsideTheSimulationOnlyMark();
    void guardWhileSimulationRuns_data();
    void guardWhileSimulationRuns();
    void clearGraphFrame();
    void dispatchOnCaption();
    void editingDoneFillsFlask();
    void editingDoneByEnterAndFocusLoss();
    void noEditingDoneForProgramOrWindowChanges();
    void overfullFlaskWarnsOnce();
    void contentZeroLeavesRows();
    void invalidVolumeReportsAndRecovers();
    void about();
    void help();
    void helpPageThatCannotBeOpened_data();
    void helpPageThatCannotBeOpened();
    void helpFailureAfterTheWindowIsGone();
    void desktopOpenerReportsItsError_data();
    void desktopOpenerReportsItsError();
    void startUpFailures_data();
    void startUpFailures();
    void boxesShowTypedTextLiterally_data();
    void boxesShowTypedTextLiterally();
};

void TestWindow::startUpState()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QCOMPARE(w.windowTitle(), u"Acid-base titrations"_s);
    // The coordinates in the layout table refer to this client area, so its size has to match for
    // them to make sense.
    QCOMPARE(w.Scaler().Client()->size(), QSize(1700, 735));
    QCOMPARE(w.sCalculation, u"pH"_s);
    QCOMPARE(w.sTitration, u"ab"_s);
    QCOMPARE(w.rFlaskVol, 250.0);
    QCOMPARE(w.rFlaskContent, 0.0);
    QCOMPARE(w.iLiquidColour, colour::kGreen);
    QVERIFY(!w.bFlaskWarned);
    QVERIFY(!w.tiTitration->isActive());
    QCOMPARE(w.tiTitration->interval(), 100);
    QCOMPARE(w.stTitle->text(), u"pH calculation: Strong acid-base solution."_s);
    QCOMPARE(w.btAction->text(), u"pH"_s);
    QCOMPARE(w.laAcid->x(), 392);
    QCOMPARE(w.cobAcids->x(), 536);
    QCOMPARE(w.laBase->x(), 731);
    QCOMPARE(w.cobBases->x(), 884);
    QCOMPARE(w.cobAcids->currentIndex(), 0);
    QCOMPARE(w.cobBases->currentIndex(), 0);
    for (TEdit *input : {w.edVol1, w.edConc1, w.edVol2, w.edConc2})
        QVERIFY(input->text().isEmpty());
    QVERIFY(!w.edConc1->isReadOnly());
    QVERIFY(!w.edConc1->font().bold());
    // The alignment also carries a vertical part; the mask leaves just the horizontal one to
    // compare.
    QCOMPARE(w.edConc1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(w.edConc1->focusPolicy(), Qt::StrongFocus);
    QVERIFY(w.edVol2->isEnabled());
    QCOMPARE(w.laVol2->text(), u"Volume"_s);
    for (TEdit *result : {w.edTitVolAcid, w.edTitVolBase, w.edTitVolTotal, w.edTitQtyAcid, w.edTitQtyBase, w.edTitQtyH,
                          w.edTitQtyOH, w.edTitConcH, w.edTitConcOH, w.edPH, w.edPOH}) {
        QVERIFY(result->text().isEmpty());
        QVERIFY(result->isReadOnly());
    }
    QVERIFY(w.edDetails->toPlainText().isEmpty());
    // isHidden is true just for a widget hidden on its own account. A check with isVisible would
    // also pass if merely a parent were hidden.
    QVERIFY(w.laEndPoint->isHidden());
    QVERIFY(w.laPOH->isHidden());
    QVERIFY(w.edPOH->isHidden());
    QVERIFY(!w.shDrop->Visible());
    QCOMPARE(t.visibleRows(), 0);
    QCOMPARE(w.laTitration->text(), u"Titration"_s);
    QCOMPARE(w.imTitration->FileName(), u"titration.jpg"_s);
    QVERIFY(!w.imTitration->Picture().isNull());
    QCOMPARE(w.mOptionsTitrationAB->isChecked(), true);
    QCOMPARE(w.mOptionsSimulationRandom->isChecked(), true);
    QCOMPARE(w.mOptionsFlask250->isChecked(), true);
    QCOMPARE(w.mOptionsMMol->isChecked(), false);
    QCOMPARE(w.iGraphLeft, 40);
    QCOMPARE(w.iGraphRight, 560);
    QCOMPARE(w.iGraphTop, 40);
    QCOMPARE(w.iGraphBottom, 357);
    QCOMPARE(w.iFlaskArea, FlaskArea(w.aFlaskRows));
    QVERIFY(w.iFlaskArea > 0);
    QVERIFY(t.platform.boxes.isEmpty());

    // The drop and the rows as created.
    QCOMPARE(w.shDrop->objectName(), u"shDrop"_s);
    QCOMPARE(w.shDrop->Kind(), TShape::TKind::Circle);
    QCOMPARE(w.shDrop->Bounds(), QRect(157, 336, 15, 15));
    QCOMPARE(w.shDrop->BrushColour(), colour::kBlue);
    // The two ends and the middle stand for all 301 rows. Row i lies at y = 718 - i and is one
    // pixel high, so row 0 is the bottom of the flask at 718, row 150 lies at 568 and row 300 at
    // 418. Left edge and width come from the table of flask rows.
    for (int i : {0, 150, 300}) {
        const TShape *row = w.shLevels[static_cast<std::size_t>(i)];
        QCOMPARE(row->objectName(), u"shLevels%1"_s.arg(i));
        QCOMPARE(row->Bounds(), QRect(w.aFlaskRows[static_cast<std::size_t>(i)].Left, 718 - i,
                                      w.aFlaskRows[static_cast<std::size_t>(i)].Width, 1));
    }
}

void TestWindow::listsAndLabels()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // The designed items first; the weak partners follow behind a separator.
    QCOMPARE(Texts(w.cobAcids).first(7),
             QStringList({u"HCl"_s, u"HBr"_s, u"HI"_s, u"H₂SO₄"_s, u"HNO₃"_s, u"HClO₄"_s, u"H₂SeO₄"_s}));
    QCOMPARE(Texts(w.cobBases).first(9), QStringList({u"NaOH"_s, u"KOH"_s, u"LiOH"_s, u"CsOH"_s, u"RbOH"_s,
                                                      u"Ca(OH)₂"_s, u"Mg(OH)₂"_s, u"Ba(OH)₂"_s, u"Sr(OH)₂"_s}));
    QCOMPARE(w.aAcids.first(7),
             QStringList({u"HCl"_s, u"HBr"_s, u"HI"_s, u"H2SO4"_s, u"HNO3"_s, u"HClO4"_s, u"H2SeO4"_s}));
    QCOMPARE(w.aBases[5], u"Ca(OH)2"_s);
    // The first empty formula stands at index 9, right after the nine strong bases, in the place
    // of the separator. This filler keeps the formulas in step with the list.
    QCOMPARE(w.aBases.indexOf(QString()), 9);
    QCOMPARE(w.laTitQtyH->text(), u"Total H⁺ amount"_s);
    QCOMPARE(w.laTitQtyOH->text(), u"Total OH⁻ amount"_s);
    QCOMPARE(w.laTitConcH->text(), u"H⁺ concentration"_s);
    QCOMPARE(w.laTitConcOH->text(), u"OH⁻ concentration"_s);
    QCOMPARE(w.laTitUQtyAcid->text(), u"Mol"_s);
    QCOMPARE(w.laTitUConcH->text(), u"Mol/L"_s);
}

// Digits are replaced one by one, so a number of two digits needs no special treatment: 12 becomes
// two subscript characters. Letters, parentheses and signs that are already raised stay as they
// are.
void TestWindow::subscriptFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no digits") << u"HCl"_s << u"HCl"_s;
    QTest::newRow("parentheses") << u"Ca(OH)2"_s << u"Ca(OH)₂"_s;
    QTest::newRow("two digits apart") << u"H2SeO4"_s << u"H₂SeO₄"_s;
    QTest::newRow("a two-digit number") << u"C12H22O11"_s << u"C₁₂H₂₂O₁₁"_s;
    QTest::newRow("every digit") << u"0123456789"_s << u"₀₁₂₃₄₅₆₇₈₉"_s;
    QTest::newRow("other characters pass") << u"Ä⁺"_s << u"Ä⁺"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestWindow::subscriptFormula()
{
    QFETCH(QString, formula);
    QFETCH(QString, shown);
    QCOMPARE(SubscriptFormula(formula), shown);
}

void TestWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("bounds");
    const struct
    {
        const char *name;
        int x, y, w, h;
    } controls[] = {
        {"stTitle", 10, 10, 601, 30},       {"imTitration", 10, 56, 330, 672},   {"edVol1", 536, 95, 86, 31},
        {"edConc1", 536, 134, 86, 31},      {"edVol2", 884, 95, 86, 31},         {"edConc2", 884, 135, 86, 31},
        {"laVol1", 392, 99, 58, 23},        {"laConc2", 731, 139, 109, 23},      {"laUConc2", 979, 139, 15, 23},
        {"Label1", 392, 216, 67, 23},       {"edTitVolTotal", 536, 291, 86, 31}, {"edTitVolAcid", 536, 252, 86, 31},
        {"edTitVolBase", 884, 253, 86, 31}, {"edTitConcH", 536, 500, 86, 31},    {"edTitConcOH", 884, 500, 86, 31},
        {"laTitUConcOH", 979, 504, 44, 23}, {"edPH", 536, 539, 86, 31},          {"cobAcids", 536, 54, 114, 29},
        {"cobBases", 884, 54, 114, 29},     {"btAction", 831, 689, 137, 31},     {"edTitQtyAcid", 536, 332, 86, 31},
        {"edTitQtyBase", 884, 333, 86, 31}, {"edTitQtyH", 536, 371, 86, 31},     {"laTitUQtyH", 631, 375, 29, 23},
        {"edTitQtyOH", 884, 372, 86, 31},   {"laPOH", 731, 543, 103, 23},        {"edPOH", 884, 539, 86, 31},
        {"edDetails", 392, 432, 578, 60},   {"imCurve", 1071, 95, 620, 397},     {"laTitration", 1071, 57, 70, 23},
        {"laEndPoint", 392, 584, 275, 23},
    };
    // The control's name is the name of the row as well, so a failure says at once which control
    // has moved.
    for (const auto &c : controls)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << QRect(c.x, c.y, c.w, c.h);
}

void TestWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, bounds);
    TWindow t;
    QVERIFY(t.open());
    // The control is looked up by its object name, so renaming one in the window makes this lookup
    // return null. The position is relative to its parent.
    const QWidget *control = t.w->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), bounds.topLeft());
    QCOMPARE(control->height(), bounds.height());
    // A label may grow to the right to show its whole text; nothing else does.
    if (qobject_cast<const QLabel *>(control))
        QVERIFY(control->width() >= bounds.width());
    else
        QCOMPARE(control->width(), bounds.width());
}

// The search goes through all levels and finds hidden labels too, so texts that appear later in a
// run, such as that of laEndPoint, are measured as well.
void TestWindow::labelsShowTheirWholeText()
{
    TWindow t;
    QVERIFY(t.open());
    const QList<QLabel *> labels = t.w->Scaler().Client()->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels)
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
}

void TestWindow::tabOrder()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Five presses of Tab lead through the other inputs and the button and back to the start,
    // which proves that the lists and the read-only results are left out of the circle. The volume
    // of the titrant is in it because the window starts in the pH mode, where that field is
    // enabled.
    w.edVol1->setFocus(Qt::OtherFocusReason);
    const QList<QWidget *> order = {w.edConc1, w.edVol2, w.edConc2, w.btAction, w.edVol1};
    for (QWidget *next : order) {
        // The key goes to whichever widget has the focus at that moment, so one wrong step would
        // carry on from the wrong place; the check after each press stops at the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestWindow::menu()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QStringList bar;
    for (QAction *top : w.mMenu->actions())
        bar << top->text();
    QCOMPARE(bar, QStringList({u"Calculation"_s, u"Options"_s, u"Help"_s}));
    // The designed items come first; items past them follow a separator ("|").
    auto captions = [](QMenu *menu) {
        // A separator has no caption of its own, so it is written as a bar. That way the expected
        // lists also fix where the groups begin and end.
        QStringList items;
        for (QAction *item : menu->actions())
            items << (item->isSeparator() ? u"|"_s : item->text());
        return items;
    };
    QCOMPARE(captions(w.mCalculation),
             QStringList({u"pH calculation"_s, u"Titration curve"_s, u"Titration simulation"_s, u"|"_s,
                          u"Open set-up\u2026"_s, u"Save set-up\u2026"_s, u"Save a class set\u2026"_s,
                          u"Mark hand-ins\u2026"_s, u"|"_s, u"Hand in\u2026"_s, u"|"_s, u"Measured data\u2026"_s,
                          u"|"_s, u"Exit"_s}));
    QCOMPARE(captions(w.mOptions), QStringList({u"Titration"_s, u"Simulation"_s, u"Flask content"_s,
                                                u"Amounts in mMol"_s, u"|"_s, u"Indicator"_s}));
    QCOMPARE(captions(w.mOptionsIndicator),
             QStringList({u"None (acid red, base blue)"_s, u"Phenolphthalein"_s, u"Bromothymol blue"_s,
                          u"Methyl orange"_s, u"Methyl red"_s, u"Litmus"_s, u"Universal indicator"_s}));
    QCOMPARE(captions(w.mOptionsSimulation),
             QStringList({u"Concentration (user input)"_s, u"Equ. pt. volume (user input)"_s, u"Random concentration"_s,
                          u"|"_s, u"Exercise: find the concentration"_s, u"pH meter"_s, u"|"_s, u"Speed"_s}));
    QCOMPARE(captions(w.mOptionsSimulationSpeed),
             QStringList({u"Normal"_s, u"\u00D72"_s, u"\u00D75"_s, u"\u00D710"_s}));
    QCOMPARE(captions(w.mOptionsFlask), QStringList({u"100 ml"_s, u"250 ml"_s, u"500 ml"_s, u"750 ml"_s}));
    QCOMPARE(captions(w.mHelp), QStringList({u"Help"_s, u"About"_s}));

    // Clicking an item that has its mark keeps it; only the handlers move marks.
    w.mOptionsFlask250->trigger();
    QVERIFY(w.mOptionsFlask250->isChecked());
    // Choosing another size moves the mark and changes the volume together; a mark that moved
    // without rFlaskVol would let the flask be drawn to the wrong scale.
    w.mOptionsFlask500->trigger();
    QVERIFY(w.mOptionsFlask500->isChecked());
    QVERIFY(!w.mOptionsFlask250->isChecked());
    QCOMPARE(w.rFlaskVol, 500.0);
    // Triggered twice on purpose: a plain checkable action would lose its mark the second time.
    w.mOptionsTitrationBA->trigger();
    w.mOptionsTitrationBA->trigger();
    QVERIFY(w.mOptionsTitrationBA->isChecked());
    QVERIFY(!w.mOptionsTitrationAB->isChecked());
    // The calculation items carry no mark even for the mode that is active; the title and the
    // button's caption tell the mode instead.
    QVERIFY(!w.mCalculationPH->isChecked());
}

// The rows cross the modes with the sources and directions. The pH rows stay green and keep the
// neutral picture in both directions, while the curve and the simulation show red with the acid in
// the flask and blue with the base. Plain literals may stand for the QString columns, as Qt Test
// turns a char pointer into a QString.
void TestWindow::modes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("conc1");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("vol2Enabled");
    QTest::addColumn<QString>("vol2Label");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("colour");

    const QString ab = u"Strong acid by strong base."_s;
    const QString ba = u"Strong base by strong acid."_s;
    const QString pHTitle = u"pH calculation: Strong acid-base solution."_s;
    QTest::newRow("pH") << "mCalculationPH"
                        << "mOptionsSimulationUVol"
                        << "mOptionsTitrationAB" << pHTitle << "" << false << true << "Volume"
                        << "titration.jpg"
                        << "pH" << colour::kGreen;
    QTest::newRow("pH, ba") << "mCalculationPH"
                            << "mOptionsSimulationRandom"
                            << "mOptionsTitrationBA" << pHTitle << "" << false << true << "Volume"
                            << "titration.jpg"
                            << "pH" << colour::kGreen;
    QTest::newRow("curve, ab") << "mCalculationCurve"
                               << "mOptionsSimulationRandom"
                               << "mOptionsTitrationAB"
                               << "Titration curve: " + ab << "" << false << false << "Volume"
                               << "titration_ab.jpg"
                               << "Curve" << colour::kRed;
    QTest::newRow("curve, ba") << "mCalculationCurve"
                               << "mOptionsSimulationUVol"
                               << "mOptionsTitrationBA"
                               << "Titration curve: " + ba << "" << false << false << "Volume"
                               << "titration_ba.jpg"
                               << "Curve" << colour::kBlue;
    // With a random source the concentration is the thing to find: the field shows a question mark
    // and can't be edited, and the titrant's volume is disabled because nothing is to be typed
    // there.
    QTest::newRow("simulation, random") << "mCalculationSimul"
                                        << "mOptionsSimulationRandom"
                                        << "mOptionsTitrationAB"
                                        << "Titration simulation: " + ab << "?" << true << false << "Volume"
                                        << "titration_ab.jpg"
                                        << "Start" << colour::kRed;
    // Here the equivalence volume is the input, so the second volume field stays enabled and gets
    // another label. The concentration remains hidden, since it follows from that volume.
    QTest::newRow("simulation, volume") << "mCalculationSimul"
                                        << "mOptionsSimulationUVol"
                                        << "mOptionsTitrationBA"
                                        << "Titration simulation: " + ba << "?" << true << true << "Equ. pt. volome"
                                        << "titration_ba.jpg"
                                        << "Start" << colour::kBlue;
    // The user types the concentration, so the field is empty and editable, as it is outside the
    // simulation.
    QTest::newRow("simulation, concentration") << "mCalculationSimul"
                                               << "mOptionsSimulationUConc"
                                               << "mOptionsTitrationAB"
                                               << "Titration simulation: " + ab << "" << false << false << "Volume"
                                               << "titration_ab.jpg"
                                               << "Start" << colour::kRed;
}

void TestWindow::modes()
{
    QFETCH(QString, mode);
    QFETCH(QString, source);
    QFETCH(QString, direction);
    QFETCH(QString, title);
    QFETCH(QString, conc1);
    QFETCH(bool, hidden);
    QFETCH(bool, vol2Enabled);
    QFETCH(QString, vol2Label);
    QFETCH(QString, picture);
    QFETCH(QString, caption);
    QFETCH(int, colour);

    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Leave something behind that the mode change must clear.
    t.type(w.edVol1, u"30"_s);
    t.type(w.edVol2, u"20"_s);
    w.edConc2->setText(u"0.1"_s);
    w.edTitVolAcid->setText(u"1"_s);
    w.mOptionsFlask100->trigger();
    w.mOptionsFlask250->trigger();
    // Without rows on show beforehand, the later check that none are left would prove nothing.
    QVERIFY(t.visibleRows() > 0);

    // Source and direction are set while the window is still in the pH mode and the mode comes
    // last. So what is checked below is what the mode change itself makes of the marks it finds.
    w.findChild<QAction *>(source)->trigger();
    w.findChild<QAction *>(direction)->trigger();
    w.findChild<QAction *>(mode)->trigger();

    QCOMPARE(w.stTitle->text(), title);
    QCOMPARE(w.edConc1->text(), conc1);
    QCOMPARE(w.edConc1->font().bold(), hidden);
    QCOMPARE(w.edConc1->isReadOnly(), hidden);
    // A hidden concentration must also be out of reach of clicks and Tab, which being read-only
    // alone wouldn't achieve.
    QCOMPARE(w.edConc1->focusPolicy() == Qt::StrongFocus, !hidden);
    QCOMPARE(w.edConc1->alignment() & Qt::AlignHorizontal_Mask, hidden ? Qt::AlignHCenter : Qt::AlignRight);
    QCOMPARE(w.edVol2->isEnabled(), vol2Enabled);
    QCOMPARE(w.laVol2->text(), vol2Label);
    QCOMPARE(w.imTitration->FileName(), picture);
    QCOMPARE(w.btAction->text(), caption);
    QCOMPARE(w.sCalculation, caption);
    QCOMPARE(w.iLiquidColour, colour);
    const bool acidLeft = direction == "mOptionsTitrationAB";
    // The left column at 392 and 536 belongs to the flask and the right one at 731 and 884 to the
    // titrant. Label and list of a partner change sides together, and only their x changes, as the
    // two checks of y below confirm.
    QCOMPARE(w.laAcid->x(), acidLeft ? 392 : 731);
    QCOMPARE(w.cobAcids->x(), acidLeft ? 536 : 884);
    QCOMPARE(w.laBase->x(), acidLeft ? 731 : 392);
    QCOMPARE(w.cobBases->x(), acidLeft ? 884 : 536);
    QCOMPARE(w.cobAcids->y(), 54);
    QCOMPARE(w.laBase->y(), 57);
    for (TEdit *input : {w.edVol1, w.edVol2, w.edConc2})
        QVERIFY(input->text().isEmpty());
    QVERIFY(w.edTitVolAcid->text().isEmpty());
    QVERIFY(!w.tiTitration->isActive());
    QVERIFY(w.laEndPoint->isHidden());
    QVERIFY(w.edPOH->isHidden());
    QVERIFY(!w.shDrop->Visible());
    QCOMPARE(w.rFlaskContent, 0.0);
    QCOMPARE(t.visibleRows(), 0);
    QVERIFY(!w.bFlaskWarned);
    QCOMPARE(w.laTitration->text(), u"Titration"_s);
    // One point well inside the frame stands for a plot that has been wiped.
    QCOMPARE(w.imCurve->Canvas().Pixel(300, 200), colour::kWhite);
}

void TestWindow::optionsOutsideTheSimulationOnlyMark()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.type(w.edVol1, u"30"_s);
    // In the pH mode a change of source moves the mark and no more: the typed volume and the label
    // stay. The choice takes effect once the simulation is entered.
    w.mOptionsSimulationUVol->trigger();
    QVERIFY(w.mOptionsSimulationUVol->isChecked());
    QVERIFY(!w.mOptionsSimulationRandom->isChecked());
    QCOMPARE(w.edVol1->text(), u"30"_s);
    QCOMPARE(w.laVol2->text(), u"Volume"_s);
    w.mCalculationSimul->trigger();
    QCOMPARE(w.laVol2->text(), u"Equ. pt. volome"_s);
    QCOMPARE(w.edConc1->text(), u"?"_s);
    QVERIFY(w.edVol2->isEnabled());
}

// Both captions mean that a run is under way, and the guard must hold for either.
void TestWindow::guardWhileSimulationRuns_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("running") << u"Pause"_s;
    QTest::newRow("paused") << u"Resume"_s;
}

void TestWindow::guardWhileSimulationRuns()
{
    QFETCH(QString, caption);
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    t.type(w.edVol1, u"30"_s);
    w.edConc2->setText(u"0.1"_s);
    w.edTitVolAcid->setText(u"12"_s);
    // The run is put together by hand, from the caption and a started timer, so the guard can be
    // tested without a real titration.
    w.btAction->setText(caption);
    // Magenta is none of the colours that a direction or a mode sets here, so any reset of the
    // liquid would show.
    w.iLiquidColour = colour::kMagenta;
    w.tiTitration->start();

    // Edits and list changes during the run leave the displays alone.
    w.cobBases->setCurrentIndex(2);
    QCOMPARE(w.edTitVolAcid->text(), u"12"_s);
    // Even a reset called directly is held off while the caption tells of a run; the typed volume
    // and the colour show that.
    w.ResetDisplay(w.sCalculation, w.sTitration, w.rFlaskContent, w.iLiquidColour, w.bFlaskWarned, true);
    QCOMPARE(w.edVol1->text(), u"30"_s);
    QCOMPARE(w.iLiquidColour, colour::kMagenta);

    // A direction change ends the run but keeps inputs, results and flask.
    const int rows = t.visibleRows();
    QVERIFY(rows > 0);
    // The change ends the run, renames the title, swaps the columns and gives the button its
    // starting caption. What the user typed and what was calculated stay, so the inputs can be
    // used again the other way round.
    w.mOptionsTitrationBA->trigger();
    QVERIFY(!w.tiTitration->isActive());
    QCOMPARE(w.btAction->text(), u"Start"_s);
    QCOMPARE(w.stTitle->text(), u"Titration simulation: Strong base by strong acid."_s);
    QCOMPARE(w.edVol1->text(), u"30"_s);
    QCOMPARE(w.edConc2->text(), u"0.1"_s);
    QCOMPARE(w.edTitVolAcid->text(), u"12"_s);
    QCOMPARE(w.edConc1->text(), u"?"_s);
    QCOMPARE(t.visibleRows(), rows);
    // The number goes back to zero although the rows are still drawn. Code that needs the content
    // must therefore not read it off the rows, nor the other way round.
    QCOMPARE(w.rFlaskContent, 0.0);
    QCOMPARE(w.laBase->x(), 392);

    // The pH calculation is not guarded: everything is reset.
    w.btAction->setText(caption);
    w.mCalculationPH->trigger();
    QVERIFY(w.edVol1->text().isEmpty());
    QVERIFY(w.edTitVolAcid->text().isEmpty());
    QCOMPARE(t.visibleRows(), 0);
}

void TestWindow::clearGraphFrame()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    const TCanvas &canvas = w.imCurve->Canvas();
    QCOMPARE(canvas.Image().size(), QSize(620, 397));
    // The picture is 620 x 397 pixels, so the last column is 619 and the last row 396. Four
    // corners and four points along the edges must be black, and the points one pixel further in
    // white, which makes the frame exactly one pixel wide.
    for (const QPoint p : {QPoint(0, 0), QPoint(619, 0), QPoint(0, 396), QPoint(619, 396), QPoint(300, 0),
                           QPoint(300, 396), QPoint(0, 200), QPoint(619, 200)})
        QCOMPARE(canvas.Pixel(p.x(), p.y()), colour::kBlack);
    for (const QPoint p :
         {QPoint(1, 1), QPoint(618, 395), QPoint(1, 200), QPoint(618, 200), QPoint(300, 1), QPoint(300, 395)})
        QCOMPARE(canvas.Pixel(p.x(), p.y()), colour::kWhite);
    // Clearing also leaves the pen black and the brush white, the state in which the next drawing
    // starts.
    QCOMPARE(canvas.PenColour(), colour::kBlack);
    QCOMPARE(canvas.BrushColour(), colour::kWhite);
}

void TestWindow::dispatchOnCaption()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // An unknown caption resumes: the timer starts and the caption reads "Pause".
    w.mCalculationSimul->trigger();
    w.btAction->setText(u"Something else"_s);
    // The handler is called directly and decides by the caption alone, so a caption it doesn't
    // know ends in the branch that resumes.
    w.btActionClick();
    QCOMPARE(w.btAction->text(), u"Pause"_s);
    QVERIFY(w.tiTitration->isActive());
    // Stopped at once so that no tick can run on a simulation that has no inputs.
    w.tiTitration->stop();
}

void TestWindow::editingDoneFillsFlask()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.type(w.edVol1, u"30"_s);
    t.type(w.edVol2, u"20"_s);
    // In the pH mode both solutions are in the flask: 30 + 20 = 50 ml.
    QCOMPARE(w.rFlaskContent, 50.0);
    t.expectFlask(50, colour::kGreen);

    // In the curve mode the titrant is not in the flask yet.
    w.mCalculationCurve->trigger();
    // The mode change has emptied the inputs, so the volume is typed again. Here the content is
    // the first volume alone.
    t.type(w.edVol1, u"30"_s);
    QCOMPARE(w.rFlaskContent, 30.0);
    t.expectFlask(30, colour::kRed);
    w.mOptionsTitrationBA->trigger();
    t.type(w.edVol1, u"30"_s);
    t.expectFlask(30, colour::kBlue);

    // A larger flask for the same content shows a lower level at once.
    w.mOptionsFlask500->trigger();
    // Nothing is typed after the flask is changed, so the level must be worked out anew from the
    // content already known.
    t.expectFlask(30, colour::kBlue);
}

void TestWindow::editingDoneByEnterAndFocusLoss()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w.edVol1, u"40"_s);
    // Enter counts as the end of editing but leaves the focus where it is, so the user can go on
    // correcting the number.
    QTest::keyClick(w.edVol1, Qt::Key_Return);
    QCOMPARE(w.rFlaskContent, 40.0);
    QCOMPARE(QApplication::focusWidget(), w.edVol1);

    // Leaving an unchanged field still counts: the displays are reset again.
    w.edTitVolAcid->setText(u"1"_s);
    // Content and result are falsified by hand; only a handler that really runs again puts the 40
    // back and empties the result.
    w.rFlaskContent = 0;
    QTest::keyClick(w.edVol1, Qt::Key_Tab);
    QVERIFY(w.edTitVolAcid->text().isEmpty());
    QCOMPARE(w.rFlaskContent, 40.0);

    // Any of the four fields does the same, reading the volume fields only.
    w.edConc2->setFocus(Qt::MouseFocusReason);
    // A question mark is no number, yet no box follows: leaving a field reads the volumes, and the
    // concentrations wait for the command.
    QTest::keyClicks(w.edConc2, u"?"_s);
    w.rFlaskContent = 0;
    w.btAction->setFocus(Qt::MouseFocusReason);
    QCOMPARE(w.rFlaskContent, 40.0);
    QVERIFY(t.platform.boxes.isEmpty());
}

void TestWindow::noEditingDoneForProgramOrWindowChanges()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Text set by the program doesn't count as editing, so the window can fill its own fields
    // without starting a reset.
    w.edVol1->setText(u"25"_s);
    QCOMPARE(w.rFlaskContent, 0.0);
    QCOMPARE(t.visibleRows(), 0);

    // The window losing activation (a box or a menu opening) or the menu bar
    // taking the keys (Alt alone) is no editing done.
    w.edVol1->setFocus(Qt::MouseFocusReason);
    w.edTitVolAcid->setText(u"1"_s);
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        // The event is sent straight to the field with the reason wanted, so no real box, menu or
        // second window is needed. Were one of these reasons taken for leaving the field, the
        // sentinel result would be wiped.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(w.edVol1, &out);
    }
    QCOMPARE(w.edTitVolAcid->text(), u"1"_s);
    QCOMPARE(w.rFlaskContent, 0.0);
}

void TestWindow::overfullFlaskWarnsOnce()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mOptionsFlask100->trigger();
    // 100 ml in the 100 ml flask is exactly full, which counts as fitting: the rows show and no
    // box comes.
    t.type(w.edVol1, u"100"_s);
    t.expectFlask(100, colour::kGreen);
    QCOMPARE(
        t.visibleRows(), 301 - [&] {
            // Counts down from the top row for as long as the width is zero. Such rows lie above
            // the drawn flask and can't be seen, so they are taken off the 301 to get the number
            // visible in a full flask.
            int empty = 0;
            for (int i = 300; i >= 0 && w.aFlaskRows[static_cast<std::size_t>(i)].Width == 0; --i)
                ++empty;
            return empty;
        }());
    QVERIFY(t.platform.boxes.isEmpty());

    // 150 ml is too much for 100 ml, so no row is shown at all, rather than a flask filled to the
    // brim.
    t.type(w.edVol2, u"50"_s);
    QCOMPARE(w.rFlaskContent, 150.0);
    QCOMPARE(t.visibleRows(), 0);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(t.platform.boxes[0].text, u"Flask to small for actual solution volume"_s);
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Warning);
    QVERIFY(w.bFlaskWarned);

    // Still too full at 160 ml, but the flag is set and the number of boxes stays at one. In the
    // larger flask the same 160 ml fits and is drawn again.
    t.type(w.edVol2, u"60"_s);
    QCOMPARE(t.platform.boxes.size(), 1);
    w.mOptionsFlask250->trigger();
    t.expectFlask(160, colour::kGreen);
    QCOMPARE(t.platform.boxes.size(), 1);

    // Only a full reset allows the warning again.
    w.mCalculationPH->trigger();
    QVERIFY(!w.bFlaskWarned);
    w.mOptionsFlask100->trigger();
    // 101 ml is the smallest whole volume too large for this flask, and the second box shows that
    // the reset has rearmed the warning.
    t.type(w.edVol1, u"101"_s);
    QCOMPARE(t.platform.boxes.size(), 2);
}

void TestWindow::contentZeroLeavesRows()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.type(w.edVol1, u"80"_s);
    const int rows = t.visibleRows();
    QVERIFY(rows > 0);
    w.edVol1->clear();
    // An empty volume counts as zero and gives no error. A content of zero doesn't redraw the
    // flask, so the old rows stay until a reset clears them.
    t.type(w.edVol1, QString());
    QCOMPARE(w.rFlaskContent, 0.0);
    QCOMPARE(t.visibleRows(), rows);
}

void TestWindow::invalidVolumeReportsAndRecovers()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.type(w.edVol1, u"30"_s);
    w.edTitVolAcid->setText(u"1"_s);
    t.type(w.edVol1, u"abc"_s);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, u"\"abc\" is an invalid float"_s);
    QCOMPARE(t.platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Error);
    // The reset had happened; the flask keeps its content.
    QVERIFY(w.edTitVolAcid->text().isEmpty());
    QCOMPARE(w.rFlaskContent, 30.0);
    // An error thrown by a bad number ends in a box; the window stays open and usable.
    QVERIFY(w.isVisible());

    // Leaving another field reports the same bad volume, also on the way
    // back to the volume field; a good volume ends the reports.
    t.type(w.edConc1, u"0.1"_s);
    QCOMPARE(t.platform.boxes.size(), 2);
    t.type(w.edVol1, u"45"_s);
    QCOMPARE(t.platform.boxes.size(), 3);
    QCOMPARE(w.rFlaskContent, 45.0);
    t.type(w.edConc2, u"1"_s);
    QCOMPARE(t.platform.boxes.size(), 3);
}

void TestWindow::about()
{
    TWindow t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    const QString title = w.stTitle->text();
    w.mHelpAbout->trigger();
    QCOMPARE(t.platform.boxes.size(), 1);
    const TRecordingPlatform::TBox &box = t.platform.boxes[0];
    QCOMPARE(box.caption, u"About \"Acidora\""_s);
    QCOMPARE(box.icon, TMsgIcon::Information);
    const QStringList lines = box.text.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 3);
    // The text has three lines joined by CR and LF: the description, an empty line, and one with
    // the version and the release date. The last is checked through the macros, so a new release
    // needs no change here.
    QCOMPARE(lines[0], u"Chemistry: Titration of a strong acid by a strong base and titration of a strong base by a "
                       u"strong acid."_s);
    QVERIFY(lines[1].isEmpty());
    QVERIFY2(lines[2].contains(QLatin1String(ACIDORA_VERSION)), qPrintable(lines[2]));
    QVERIFY2(lines[2].contains(QLatin1String(ACIDORA_RELEASE_DATE)), qPrintable(lines[2]));
    QCOMPARE(w.stTitle->text(), title);
}

void TestWindow::help()
{
    {
        // The block ends the first window and its platform before the second set is made.
        TWindow t;
        QVERIFY(t.open());
        t.w->mHelpHelp->trigger();
        QCOMPARE(t.platform.documents, QStringList(u"help.html"_s));
    }
    // The names given to the constructor are left out of the data folder. Without a help page the
    // command does nothing: no document is opened and no box appears.
    TWindow t({u"help.html"_s});
    QVERIFY(t.open());
    t.w->mHelpHelp->trigger();
    QVERIFY(t.platform.documents.isEmpty());
    QVERIFY(t.platform.boxes.isEmpty());
}

// The rows separate two kinds of trouble. Either the page can be shown but no program opens it, at
// once or later, or the page itself is no readable regular file and no opener is asked.
void TestWindow::helpPageThatCannotBeOpened_data()
{
    QTest::addColumn<int>("odd");        // a TOddKind in the page's place, or -1
    QTest::addColumn<QString>("opener"); // "starts", "missing", "fails later"
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("said");
    QTest::newRow("the page, and an opener that starts") << -1 << u"starts"_s << true << QString();
    QTest::newRow("no opener") << -1 << u"missing"_s << true << u"No program could open the help page"_s;
    QTest::newRow("an opener that ends with an error")
        << -1 << u"fails later"_s << true << u"No program could open the help page"_s;
    QTest::newRow("a FIFO") << int(TOddKind::Fifo) << u"starts"_s << false << u"is not a regular file"_s;
    QTest::newRow("a folder") << int(TOddKind::Folder) << u"starts"_s << false << u"is not a regular file"_s;
    QTest::newRow("a link to /dev/zero") << int(TOddKind::DeviceLink) << u"starts"_s << false
                                         << u"is not a regular file"_s;
    // The value -2 is no kind of odd file either: the page stays an ordinary file and merely loses
    // its read permission.
    QTest::newRow("unreadable") << -2 << u"starts"_s << false << u"Cannot read"_s;
}

// A page that is there but cannot be shown gets a box naming where it lies,
// so that a teacher can open it by hand; it never blocks the window.
void TestWindow::helpPageThatCannotBeOpened()
{
    QFETCH(int, odd);
    QFETCH(QString, opener);
    QFETCH(bool, shown);
    QFETCH(QString, said);
    TWindow t;
    const QString page = t.dir.file(u"help.html"_s);
    std::unique_ptr<TOddFile> oddFile;
    if (odd >= 0) {
        // The page has to go first, as the odd file takes its very name. It is held in a pointer
        // outside the branch so that it lasts to the end of the test.
        QVERIFY(QFile::remove(page));
        oddFile = std::make_unique<TOddFile>(page, TOddKind(odd));
        QVERIFY(oddFile->Made());
    } else if (odd == -2) {
        // Permissions don't keep root from reading, so the case can't be set up for that user.
        if (::geteuid() == 0)
            QSKIP("root reads a file without read permission");
        QVERIFY(QFile::setPermissions(page, QFileDevice::WriteOwner));
    }
    QVERIFY(t.open());
    t.platform.opens = opener != u"missing"_s;
    t.w->mHelpHelp->trigger();
    // The request is recorded even when the platform then says that no opener exists. For a page
    // that can't be shown it must not be made at all.
    QCOMPARE(t.platform.documents, shown ? QStringList(u"help.html"_s) : QStringList());
    if (opener == u"fails later") {
        // The opener seemed to start, so nothing has been reported yet. The box may come only when
        // the stored callback is called, which the test does by hand.
        QVERIFY(t.platform.boxes.isEmpty());
        QCOMPARE(t.platform.openFailures.size(), 1);
        t.platform.openFailures[0]();
    }
    if (said.isEmpty()) {
        QVERIFY(t.platform.boxes.isEmpty());
        return;
    }
    QCOMPARE(t.platform.boxes.size(), 1);
    const TRecordingPlatform::TBox &box = t.platform.boxes[0];
    QVERIFY2(box.text.contains(said), qPrintable(box.text));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(page)), qPrintable(box.text));
    // A missing or failing opener is a warning, since the page is there to be opened by hand. A
    // page that can't be read is an error.
    QCOMPARE(box.icon, shown ? TMsgIcon::Warning : TMsgIcon::Error);
    // Opening a FIFO for reading waits until something writes to it, which would freeze the
    // window. The kind of file therefore has to be checked before it is read.
    if (oddFile)
        QVERIFY2(!oddFile->ReaderWasBlocked(), "Help waited on the FIFO");
}

void TestWindow::helpFailureAfterTheWindowIsGone()
{
    TWindow t;
    QVERIFY(t.open());
    t.w->mHelpHelp->trigger();
    QCOMPARE(t.platform.openFailures.size(), 1);
    // The window is destroyed while the platform still holds its callback. The call after that
    // must not touch the window and must show no box.
    t.w.reset();
    t.platform.openFailures[0]();
    QVERIFY(t.platform.boxes.isEmpty());
}

// The row without a script tells two results apart: an opener that can't be started is reported by
// the return value alone, one that starts and then fails by the callback. So the last row expects
// neither a start nor a call.
void TestWindow::desktopOpenerReportsItsError_data()
{
    QTest::addColumn<QString>("script"); // the opener's body; null: there is none
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("failed");
    QTest::newRow("it opens the page") << u"exit 0"_s << true << false;
    QTest::newRow("it fails to") << u"echo no browser >&2; exit 4"_s << true << true;
    // The shell kills itself, so it ends by a signal and leaves no exit code of its own; that has
    // to count as a failure too.
    QTest::newRow("it is killed") << u"kill -9 $$"_s << true << true;
    QTest::newRow("there is none") << QString() << false << false;
}

// The real opener, with a stand-in for xdg-open on the path.
void TestWindow::desktopOpenerReportsItsError()
{
    QFETCH(QString, script);
    QFETCH(bool, started);
    QFETCH(bool, failed);
    const TDataDir dir;
    const QString bin = dir.file(u"bin"_s);
    QVERIFY(QDir().mkdir(bin));
    // Null means that no file is written; it is told apart from an empty script.
    if (!script.isNull()) {
        QFile opener(bin + u"/xdg-open"_s);
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\n" + script.toUtf8() + "\n");
        opener.close();
        // Without the execute permission the file couldn't be started, and each row would look
        // like the one without an opener.
        QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    // The path holds this one folder only, so the desktop's own xdg-open can't be found and start
    // a browser. The scripts still work: the shell is named by its full path, and echo, exit and
    // kill are built into it.
    qputenv("PATH", QFile::encodeName(bin));
    bool reported = false;
    const bool opened = OpenWithDesktop(dir.file(u"help.html"_s), [&reported] { reported = true; });
    // Restored before the first check, because a failing check returns from the function and would
    // leave the changed path to the tests that follow.
    qputenv("PATH", path);
    QCOMPARE(opened, started);
    // The callback comes through the event loop, which both branches keep running. An expected
    // failure may take up to 30 seconds but ends the wait as soon as it arrives; where none is
    // expected, 200 ms give a wrong report the chance to show up. The flag is captured by
    // reference, so the function must not return before the call it expects.
    if (failed)
        QTRY_VERIFY_WITH_TIMEOUT(reported, 30000);
    else
        QTest::qWait(200);
    QCOMPARE(reported, failed);
}

void TestWindow::startUpFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("no flask rows") << u"volsh.dat"_s << QByteArray() << u"volsh.dat"_s;
    QTest::newRow("bad flask row") << u"volsh.dat"_s << QByteArray("100 100\n10x  20\n")
                                   << u"volsh.dat, line 2: the left \"10x\" is not an integer"_s;
    QTest::newRow("no picture") << u"titration.jpg"_s << QByteArray() << u"titration.jpg"_s;
    QTest::newRow("broken picture") << u"titration.jpg"_s << QByteArray("not a picture")
                                    << u"Cannot load the picture titration.jpg"_s;
}

void TestWindow::startUpFailures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    TRecordingPlatform platform;
    // The file is left out of the folder first and written only if the row has content for it, so
    // one constructor call serves both cases.
    TDataDir dir({file});
    if (!content.isEmpty())
        dir.write(file, content);
    // These failures leave the constructor as an exception and must not open a box of their own.
    // If the constructor returns, QFAIL marks the test as failed and leaves the function.
    try {
        TfTitration w;
        QFAIL("the window opened");
    } catch (const EDataFileError &error) {
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }
    QVERIFY(platform.boxes.isEmpty());
}

// Each text would look different if a box took it for rich text: tags would vanish or format the
// rest, and the entity would read 2<5. None of them is a number, so leaving the field brings up
// the error box that quotes them.
void TestWindow::boxesShowTypedTextLiterally_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("heading") << u"<h1>25"_s;
    QTest::newRow("bold") << u"<b>2</b>"_s;
    QTest::newRow("entity") << u"2&lt;5"_s;
    QTest::newRow("picture") << u"<img src=x>"_s;
}

void TestWindow::boxesShowTypedTextLiterally()
{
    QFETCH(QString, typed);
    // The real boxes: no recorder is installed.
    const TDataDir dir;
    TfTitration w;
    w.show();
    QApplication::setActiveWindow(&w);
    // Leaving a field is noticed through focus events, and these arrive only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&w, kPatienceMs));
    TShownBox box;
    // Has to be set up before the key that brings the box: a modal box runs its own event loop, so
    // the lines after the key press wait until it is closed.
    CatchNextBox(box);
    w.edVol1->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(w.edVol1, typed);
    QTest::keyClick(w.edVol1, Qt::Key_Tab);
    QTRY_VERIFY(box.seen);
    QCOMPARE(box.caption, u"Acidora"_s);
    QCOMPARE(box.text, u"\""_s + typed + u"\" is an invalid float"_s);
    // The format is checked besides the text, since the stored text would be the same even if the
    // box drew it as rich text.
    QCOMPARE(box.format, Qt::PlainText);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"

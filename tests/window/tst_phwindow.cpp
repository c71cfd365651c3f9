// The pH calculation in the window: result fields, units, the flask, the
// "Data error" box, conversion errors and the keyboard focus.
#include "app/editfield.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "common/colour.h"
#include "coresupport.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Reads the window's display as lists, so that one comparison covers all of it. The order in the
// lists matters: the tests also index into them, as with results()[3] for the acid amount and
// unitLabels()[5] for the OH concentration.
struct TPHWindow : TWindowTest
{
    // Sets the texts from the program: no editing done, the flask stays as it was.
    void setAll(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
    {
        // With the focus on the button, no input field is being edited while its text changes, so
        // pressing the button later takes the focus from no field and triggers no editing done.
        w->btAction->setFocus();
        w->edVol1->setText(vol1);
        w->edConc1->setText(conc1);
        w->edVol2->setText(vol2);
        w->edConc2->setText(conc2);
    }
    QStringList results() const
    {
        return {w->edTitVolAcid->text(), w->edTitVolBase->text(), w->edTitVolTotal->text(), w->edTitQtyAcid->text(),
                w->edTitQtyBase->text(), w->edTitQtyH->text(),    w->edTitQtyOH->text(),    w->edTitConcH->text(),
                w->edTitConcOH->text(),  w->edPH->text()};
    }
    QStringList unitLabels() const
    {
        return {w->laTitUQtyAcid->text(), w->laTitUQtyBase->text(), w->laTitUQtyH->text(),
                w->laTitUQtyOH->text(),   w->laTitUConcH->text(),   w->laTitUConcOH->text()};
    }
    QStringList detailLines() const
    {
        QStringList lines;
        // One entry per text block. A QTextDocument has at least one block even when empty, so an
        // empty explanation gives a list with one empty string, not an empty list.
        for (QTextBlock b = w->edDetails->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
    // A label narrower than its size hint would cut its text off.
    bool labelFits(QLabel *label) const { return label->width() >= label->sizeHint().width(); }
};

// One entry for each field in results(); a field added there needs one more here, or the
// comparisons fail on the length.
const QStringList kEmptyResults(10, QString());
const QString kFirstRowLine1 = u"All OH\u207B ions combine with H\u207A ions to give H\u2082O."_s;
const QString kFirstRowLine2 = u"There are 0.0005 Mol of H\u207A ions left. The solution is acidic."_s;

} // namespace

class TestPHWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstRowInMolAndMMol();
    void mmolRoundTrip_data();
    void mmolRoundTrip();
    void flask_data();
    void flask();
    void dataError_data();
    void dataError();
    void conversionError();
    void computeOnlyLeavesWindowAlone();
};

// 25 ml of 0.1 acid hold 0.0025 Mol, 20 ml of 0.1 base 0.002 Mol. The 0.0005 Mol left over in 45
// ml give 0.01111 Mol/L and pH 1.95. The amount fields show what was put in, not what is left.
void TestPHWindow::firstRowInMolAndMMol()
{
    TPHWindow f;
    QVERIFY(f.open());
    f.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    f.press();

    QVERIFY(f.platform.boxes.isEmpty());
    QCOMPARE(f.results(), (QStringList{u"25"_s, u"20"_s, u"45"_s, u"0.0025"_s, u"0.002"_s, u"0.0025"_s, u"0.002"_s,
                                       u"0.01111"_s, u"0"_s, u"1.95"_s}));
    QCOMPARE(f.unitLabels(), (QStringList{u"Mol"_s, u"Mol"_s, u"Mol"_s, u"Mol"_s, u"Mol/L"_s, u"Mol/L"_s}));
    QVERIFY(f.w->edPOH->isHidden() && f.w->laPOH->isHidden());
    QCOMPARE(f.detailLines(), (QStringList{kFirstRowLine1, kFirstRowLine2}));
    // The double just above 0.0025, as 25 / 1000 * 0.1 rounds. QCOMPARE compares doubles with a
    // tolerance and would not tell the two apart, so a changed order of the operations would go
    // unnoticed.
    QCOMPARE_EXACT(f.w->rQtyH, 0.0025000000000000005);
    QCOMPARE_EXACT(f.w->rQtyOH, 0.002);
    QVERIFY(std::abs(f.w->rPH - 1.9542425) < 1e-7);
    QVERIFY(f.w->edVol1->hasFocus());

    // Switched afterwards: amounts and concentrations only, the explanation stays in Mol.
    f.w->mOptionsMMol->trigger();
    QVERIFY(f.w->mOptionsMMol->isChecked());
    const QStringList inMMol{u"25"_s,  u"20"_s, u"45"_s,    u"2.5"_s, u"2"_s,
                             u"2.5"_s, u"2"_s,  u"11.11"_s, u"0"_s,   u"1.95"_s};
    QCOMPARE(f.results(), inMMol);
    QCOMPARE(f.unitLabels(), (QStringList{u"mMol"_s, u"mMol"_s, u"mMol"_s, u"mMol"_s, u"mMol/L"_s, u"mMol/L"_s}));
    // The mMol units are longer than the Mol ones, so the labels must have room for the longer
    // text after the switch.
    for (QLabel *label : {f.w->laTitUQtyAcid, f.w->laTitUConcH, f.w->laTitUConcOH})
        QVERIFY2(f.labelFits(label), qPrintable(label->objectName()));
    QCOMPARE(f.detailLines(), (QStringList{kFirstRowLine1, kFirstRowLine2}));

    // A new calculation while the unit is mMol shows mMol at once.
    f.press();
    QCOMPARE(f.results(), inMMol);

    // The same item switches back: it is a toggle, not one of a pair.
    f.w->mOptionsMMol->trigger();
    QVERIFY(!f.w->mOptionsMMol->isChecked());
    QCOMPARE(f.results()[3], u"0.0025"_s);
    QCOMPARE(f.unitLabels()[5], u"Mol/L"_s);
}

// The second row tells the two ways of converting apart: 123 ml of 0.0001 are 0.0000123 Mol, shown
// as 0.00001. Converting the shown text gives 0.01 mMol, whereas converting the stored value would
// give 0.0123.
void TestPHWindow::mmolRoundTrip_data()
{
    QTest::addColumn<QString>("vol1");
    QTest::addColumn<QStringList>("acidAmounts"); // Mol, mMol, Mol again

    QTest::newRow("0.00001 Mol") << u"100"_s << QStringList{u"0.00001"_s, u"0.01"_s, u"0.00001"_s};
    QTest::newRow("0.0000123 Mol converts what is shown")
        << u"123"_s << QStringList{u"0.00001"_s, u"0.01"_s, u"0.00001"_s};
}

// Collects the acid amount after the calculation and after each of two switches, so a failure
// shows the whole sequence. The base only completes the input; its amount is not checked.
void TestPHWindow::mmolRoundTrip()
{
    QFETCH(QString, vol1);
    QFETCH(QStringList, acidAmounts);

    TPHWindow f;
    QVERIFY(f.open());
    f.typeAll(vol1, u"0.0001"_s, u"10"_s, u"0.1"_s);
    f.press();
    QStringList seen{f.w->edTitQtyAcid->text()};
    f.w->mOptionsMMol->trigger();
    seen << f.w->edTitQtyAcid->text();
    f.w->mOptionsMMol->trigger();
    seen << f.w->edTitQtyAcid->text();
    QCOMPARE(seen, acidAmounts);
}

void TestPHWindow::flask_data()
{
    QTest::addColumn<QString>("vol2");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<double>("content");
    QTest::addColumn<std::int32_t>("colour");
    QTest::addColumn<QString>("pH");
    // Counted by hand from the shipped volsh.dat (widths 29181 in all) for the
    // 250 ml flask, not by the program's formula.
    QTest::addColumn<int>("rows");

    // The acid is 25 ml of 0.1 in each row, so the base volume alone decides the side. With 30 ml,
    // 0.0005 Mol of base is left in 55 ml, about 0.00909 Mol/L, hence pH 11.96.
    QTest::newRow("neutral: magenta at 50 ml") << u"25"_s << true << 50.0 << colour::kMagenta << u"7"_s << 31;
    QTest::newRow("acidic: red at 45 ml") << u"20"_s << true << 45.0 << colour::kRed << u"1.95"_s << 27;
    QTest::newRow("basic: blue at 55 ml") << u"30"_s << true << 55.0 << colour::kBlue << u"11.96"_s << 34;
    // Same numbers as the neutral row, but without editing done: the pH and the liquid colour are
    // still computed, while the content stays 0 and no row shows.
    QTest::newRow("texts set by the program: empty flask")
        << u"25"_s << false << 0.0 << colour::kMagenta << u"7"_s << 0;
}

void TestPHWindow::flask()
{
    QFETCH(QString, vol2);
    QFETCH(bool, typed);
    QFETCH(double, content);
    QFETCH(std::int32_t, colour);
    QFETCH(QString, pH);
    QFETCH(int, rows);

    TPHWindow f;
    QVERIFY(f.open());
    if (typed)
        f.typeAll(u"25"_s, u"0.1"_s, vol2, u"0.1"_s);
    else
        f.setAll(u"25"_s, u"0.1"_s, vol2, u"0.1"_s);
    f.press();

    QCOMPARE(f.w->edPH->text(), pH);
    // The field shows a rounded pH, so a value slightly off 7 could also read "7"; the stored one
    // must be exactly neutral.
    if (pH == u"7"_s)
        QCOMPARE_EXACT(f.w->rPH, 7.0);
    QCOMPARE(f.w->iLiquidColour, colour);
    QCOMPARE(f.w->rFlaskContent, content);
    if (typed) {
        // Makes sure that the next check has rows to look at.
        QVERIFY(f.rowsFor(content) > 0);
        QVERIFY(f.flaskShows(content, colour));
    } else {
        QCOMPARE(f.visibleRows(), 0);
    }
    // Holds the picture against the hand count, which does not depend on rowsFor().
    QCOMPARE(f.visibleRows(), rows);
    QVERIFY(f.platform.boxes.isEmpty());
}

void TestPHWindow::dataError_data()
{
    QTest::addColumn<bool>("ba");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focus");

    QTest::newRow("empty fields") << false << QStringList{u""_s, u""_s, u""_s, u""_s} << u"No acid in the flask!"_s
                                  << u"edVol1"_s;
    // In this direction the second pair of fields belongs to the acid, so the empty edConc2 is
    // reported as an acid concentration. The same empty field is a base concentration in the
    // fourth row.
    QTest::newRow("ba exchanges first") << true << QStringList{u"20"_s, u"0.1"_s, u"10"_s, u""_s}
                                        << u"Missing acid concentration!"_s << u"edConc2"_s;
    // Several inputs are wrong at once here, and only the first finding is reported: the sign of
    // the volume comes before the missing values.
    QTest::newRow("negative acid volume")
        << false << QStringList{u"-5"_s, u""_s, u""_s, u""_s} << u"Acid volume cannot be negative!"_s << u"edVol1"_s;
    QTest::newRow("missing base concentration")
        << false << QStringList{u"25"_s, u"0.1"_s, u"20"_s, u""_s} << u"Missing base concentration!"_s << u"edConc2"_s;
    QTest::newRow("ba huge base concentration") << true << QStringList{u"20"_s, u"1e300"_s, u"10"_s, u"0.1"_s}
                                                << u"Base concentration too large!"_s << u"edConc1"_s;
}

// Each row must open exactly one box, move the focus from the button to the field at fault, and
// leave no results behind.
void TestPHWindow::dataError()
{
    QFETCH(bool, ba);
    QFETCH(QStringList, fields);
    QFETCH(QString, text);
    QFETCH(QString, focus);

    TPHWindow f;
    QVERIFY(f.open());
    if (ba)
        f.w->mOptionsTitrationBA->trigger();
    f.setAll(fields[0], fields[1], fields[2], fields[3]);
    f.press();

    QCOMPARE(f.platform.boxes.size(), 1);
    QCOMPARE(f.platform.boxes[0].caption, u"Data error"_s);
    QCOMPARE(f.platform.boxes[0].text, text);
    QCOMPARE(f.platform.boxes[0].icon, TMsgIcon::Error);
    // Without a focus widget the next line would dereference null; this fails cleanly instead.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(f.results(), kEmptyResults);
    QVERIFY(f.w->edDetails->toPlainText().isEmpty());
    QCOMPARE(f.w->iLiquidColour, colour::kGreen);
}

void TestPHWindow::conversionError()
{
    TPHWindow f;
    QVERIFY(f.open());
    f.w->mOptionsTitrationBA->trigger();
    f.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"?"_s);
    // A planted value that no input holds: the 0 expected below proves that the failed read
    // overwrote it and did not leave an old number standing.
    f.w->rConc2 = 99;
    f.press();

    QCOMPARE(f.platform.boxes.size(), 1);
    QCOMPARE(f.platform.boxes[0].caption, u"Acidora"_s);
    QCOMPARE(f.platform.boxes[0].text, u"\"?\" is an invalid float"_s);
    QCOMPARE(f.platform.boxes[0].icon, TMsgIcon::Error);
    // Half read: the lists and the fields before the bad one, nothing exchanged.
    QCOMPARE(f.w->sAcid, u"HCl"_s);
    QCOMPARE(f.w->sBase, u"NaOH"_s);
    // The direction is base into acid, so an exchange would have put the 20 of the second volume
    // first. The bad field itself counts as 0.
    QCOMPARE((QList<double>{f.w->rVol1, f.w->rConc1, f.w->rVol2, f.w->rConc2}), (QList<double>{25, 0.1, 20, 0}));
    QCOMPARE(f.results(), kEmptyResults);
    QVERIFY(f.w->isVisible());
}

// Calls the calculation directly in "Curve" mode after a normal result is on display. The numbers
// must come back through the reference arguments only, with fields, explanation and the pOH field
// unchanged.
void TestPHWindow::computeOnlyLeavesWindowAlone()
{
    TPHWindow f;
    QVERIFY(f.open());
    f.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    f.press();
    const QStringList shown = f.results();
    const QStringList lines = f.detailLines();

    double qtyH = 0, qtyOH = 0, pH = 0;
    f.w->Neutralise(u"Curve"_s, u"HCl"_s, u"Ca(OH)2"_s, 20, 20, 0.1, 0.1, qtyH, qtyOH, pH);
    QCOMPARE_EXACT(qtyH, 0.002);
    // Ca(OH)2 gives two OH for each unit: 20 ml of 0.1 hold 0.004 Mol. Less the 0.002 Mol of acid,
    // 0.002 Mol stay in 40 ml, which is 0.05 Mol/L, so the pH is 14 - 1.30103 = 12.69897.
    QCOMPARE_EXACT(qtyOH, 0.004);
    QVERIFY(std::abs(pH - 12.69897) < 1e-5);
    QCOMPARE(f.results(), shown);
    QCOMPARE(f.detailLines(), lines);
    QVERIFY(f.w->edPOH->isHidden());
}

QTEST_MAIN(TestPHWindow)
#include "tst_phwindow.moc"

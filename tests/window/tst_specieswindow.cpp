// The species diagram in the window: "Show species" in the plot's menu, the
// diagram in place of the plot with its line at the mixture's pH, the outputs
// and the description that carry it, and the exercise by colour that hides it.
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/plotview.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "chemistry/polyprotic.h"
#include "common/colour.h"
#include "curve/canvas.h"
#include "curve/export.h"
#include "curve/plot.h"
#include "curve/species.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace chemistry;

namespace {

constexpr curve::TGraphArea kArea{40, 560, 40, 357};

struct TSpecies : TWindowTest
{
    void tick(bool on) const
    {
        if (w->Species().acShowSpecies->isChecked() != on)
            w->Species().acShowSpecies->trigger();
        QCOMPARE(w->Species().acShowSpecies->isChecked(), on);
    }
    // 25 ml of 0.1 M CH3COOH titrated by 0.1 M NaOH.
    void aceticCurve()
    {
        w->mCalculationCurve->trigger();
        choose(u"CH3COOH"_s, u"NaOH"_s);
        type(w->edVol1, u"25"_s);
        type(w->edConc1, u"0.1"_s);
        type(w->edConc2, u"0.1"_s);
        press();
    }
    // A run of 25 ml of 0.1 M CH3COOH, the concentration typed, against 0.1 M NaOH.
    void startAceticRun()
    {
        w->mCalculationSimul->trigger();
        item(u"mOptionsSimulationUConc"_s)->trigger();
        choose(u"CH3COOH"_s, u"NaOH"_s);
        type(w->edVol1, u"25"_s);
        type(w->edConc1, u"0.1"_s);
        type(w->edConc2, u"0.1"_s);
        press();
    }
    void ticks(int count) const
    {
        for (int i = 0; i < count; ++i)
            w->tiTitrationTimer();
    }
    // What the plot shows: its bitmap, its caption and its description.
    struct TShown
    {
        QImage image;
        QString title;
        QString description;
    };
    TShown shown() const
    {
        return {w->imCurve->Canvas().Image(), w->laTitration->text(), w->imCurve->accessibleDescription()};
    }
};

curve::TSpeciesDiagram Diagram(const QString &formula, bool acid, const QString &shown, std::optional<double> pH)
{
    TSpeciesSystem system;
    if (!SpeciesOf(formula, acid, system))
        qFatal("no species for %s", qPrintable(formula));
    return curve::SpeciesDiagram(shown, system, kArea.Right - kArea.Left, pH);
}

// The diagram as the core draws it on a plot's white bitmap.
QImage Drawn(const curve::TSpeciesDiagram &diagram)
{
    curve::TCanvas canvas;
    canvas.SetImage(QImage(620, 397, QImage::Format_RGB32));
    canvas.Image().fill(Qt::white);
    curve::DrawSpeciesDiagram(canvas, diagram, kArea, Regional().decimal);
    return canvas.Image();
}

QByteArray Read(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSpeciesWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { SetRegional({u'.', u','}); }
    // A failed row leaves the region as it found it.
    void cleanup() { SetRegional({u'.', u','}); }
    void itemFollowsThePartners_data();
    void itemFollowsThePartners();
    void lineAtTheMixturesPH_data();
    void lineAtTheMixturesPH();
    void untickedAsBefore();
    void lineMovesEachMillilitre();
    void outputsCarryTheDiagram_data();
    void outputsCarryTheDiagram();
    void hiddenInAnExerciseByColour();
    void backWhenARunByColourIsLeft_data();
    void backWhenARunByColourIsLeft();
    void followsTheListsWhenARunIsLeft();
    void keepsTheRunsPartnersWhenARunIsLeft_data();
    void keepsTheRunsPartnersWhenARunIsLeft();
};

void TestSpeciesWindow::itemFollowsThePartners_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    // Empty: disabled. The formula, whether it is the acid, and its list text.
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("isAcid");
    QTest::addColumn<QString>("partner");
    QTest::newRow("HCl by NaOH: both strong")
        << u"mOptionsTitrationAB"_s << u"HCl"_s << u"NaOH"_s << QString() << true << u"HCl and NaOH"_s;
    QTest::newRow("H2SO4 by KOH: both strong, designed")
        << u"mOptionsTitrationAB"_s << u"H2SO4"_s << u"KOH"_s << QString() << true << u"H₂SO₄ and KOH"_s;
    QTest::newRow("CH3COOH by NaOH: the flask's acid")
        << u"mOptionsTitrationAB"_s << u"CH3COOH"_s << u"NaOH"_s << u"CH3COOH"_s << true << u"CH₃COOH"_s;
    QTest::newRow("HCl by NH3: the titrant's base")
        << u"mOptionsTitrationAB"_s << u"HCl"_s << u"NH3"_s << u"NH3"_s << false << u"NH₃"_s;
    QTest::newRow("NH3 by HCl: the flask's base")
        << u"mOptionsTitrationBA"_s << u"HCl"_s << u"NH3"_s << u"NH3"_s << false << u"NH₃"_s;
    QTest::newRow("HF by CH3NH2, both weak: the flask's")
        << u"mOptionsTitrationAB"_s << u"HF"_s << u"CH3NH2"_s << u"HF"_s << true << u"HF"_s;
    QTest::newRow("C5H5N by HClO, both weak, base in the flask")
        << u"mOptionsTitrationBA"_s << u"HClO"_s << u"C5H5N"_s << u"C5H5N"_s << false << u"C₅H₅N"_s;
    QTest::newRow("H3PO4 by NaOH: polyprotic")
        << u"mOptionsTitrationAB"_s << u"H3PO4"_s << u"NaOH"_s << u"H3PO4"_s << true << u"H₃PO₄"_s;
    QTest::newRow("H2SO4 with its weak 2nd proton by KOH")
        << u"mOptionsTitrationAB"_s << u"H2SO4 (2nd proton weak)"_s << u"KOH"_s << u"H2SO4 (2nd proton weak)"_s << true
        << u"H₂SO₄ (2nd proton weak)"_s;
    QTest::newRow("Na2CO3 by HCl: the base in the flask")
        << u"mOptionsTitrationBA"_s << u"HCl"_s << u"Na2CO3"_s << u"Na2CO3"_s << false << u"Na₂CO₃"_s;
}

void TestSpeciesWindow::itemFollowsThePartners()
{
    QFETCH(QString, direction);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, formula);
    QFETCH(bool, isAcid);
    QFETCH(QString, partner);
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // After the kept curves' items, behind a separator.
    QAction *species = t.item(u"acShowSpecies"_s);
    QCOMPARE(species, w.Species().acShowSpecies);
    const QList<QAction *> items = w.mCurveMenu->actions();
    const qsizetype at = items.indexOf(species);
    QVERIFY(at > 0 && items[at - 1]->isSeparator());
    QCOMPARE(items[at - 2], w.acClearKeptCurves);
    QCOMPARE(species->text(), u"Show species"_s);
    QVERIFY(species->isCheckable() && !species->isChecked());
    QVERIFY(w.mCurveMenu->toolTipsVisible());

    w.mCalculationCurve->trigger();
    t.item(direction)->trigger();
    t.choose(acid, base);
    QCOMPARE(species->isEnabled(), !formula.isEmpty());
    QVERIFY(species->isVisible());
    if (formula.isEmpty()) {
        QCOMPARE(species->toolTip(), partner + u" are strong and wholly dissociated: there are no species to show. "
                                               u"Choose a weak or polyprotic acid or base."_s);
        QVERIFY(w.imCurve->Canvas().Blank());
        return;
    }
    QCOMPARE(species->toolTip(),
             u"The share of each species of %1 against the pH, and the mixture's pH"_s.arg(partner));
    // Ticked, the blank plot shows the diagram, without a line.
    t.tick(true);
    QVERIFY(w.Species().Shows());
    QCOMPARE(w.imCurve->Canvas().Image(), Drawn(Diagram(formula, isAcid, partner, std::nullopt)));
    QCOMPARE(w.laTitration->text(), u"Species of %1 against pH"_s.arg(partner));
    // Its data can be saved, though no curve is drawn.
    QVERIFY(w.Plot().HasData());
    QVERIFY(w.imCurve->accessibleDescription().startsWith(u"Species of %1 from pH 0 to 14: "_s.arg(partner)));
    // Two strong partners: the item greys, stays ticked, and the plot is blank again.
    t.choose(u"HNO3"_s, u"KOH"_s);
    QVERIFY(!species->isEnabled() && species->isChecked());
    QVERIFY(!w.Species().Shows());
    QVERIFY(w.imCurve->Canvas().Blank());
    QCOMPARE(w.laTitration->text(), u"Titration"_s);
    QVERIFY(!w.Plot().HasData());
    QCOMPARE(w.imCurve->accessibleDescription(), QString());
    // The partner back, the diagram back.
    t.choose(acid, base);
    QCOMPARE(w.imCurve->Canvas().Image(), Drawn(Diagram(formula, isAcid, partner, std::nullopt)));
}

void TestSpeciesWindow::lineAtTheMixturesPH_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("acid");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("volume"); // the titrant's, for the pH command
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("described"); // the description's end
    QTest::newRow("pH command: the buffer at pH = pKa")
        << u"pH"_s << u"mOptionsTitrationAB"_s << u"CH3COOH"_s << u"NaOH"_s << u"12.5"_s << u"CH₃COOH"_s
        << u"at pH 4.76: CH₃COOH 50 %, CH₃COO⁻ 50 %"_s;
    QTest::newRow("curve: the equivalence point") << u"curve"_s << u"mOptionsTitrationAB"_s << u"CH3COOH"_s << u"NaOH"_s
                                                  << QString() << u"CH₃COOH"_s << u"at pH 8.73: CH₃COO⁻ 100 %"_s;
    QTest::newRow("pH command: H3PO4 at its second half-equivalence")
        << u"pH"_s << u"mOptionsTitrationAB"_s << u"H3PO4"_s << u"NaOH"_s << u"37.5"_s << u"H₃PO₄"_s
        << u"at pH 7.2: H₂PO₄⁻ 50 %, HPO₄²⁻ 50 %"_s;
    QTest::newRow("pH command: Na2CO3 at its first equivalence")
        << u"pH"_s << u"mOptionsTitrationBA"_s << u"HCl"_s << u"Na2CO3"_s << u"25"_s << u"Na₂CO₃"_s
        << u"at pH 8.34: HCO₃⁻ 98 %"_s;
}

void TestSpeciesWindow::lineAtTheMixturesPH()
{
    QFETCH(QString, mode);
    QFETCH(QString, direction);
    QFETCH(QString, acid);
    QFETCH(QString, base);
    QFETCH(QString, volume);
    QFETCH(QString, shown);
    QFETCH(QString, described);
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    (mode == u"pH"_s ? w.mCalculationPH : w.mCalculationCurve)->trigger();
    t.item(direction)->trigger();
    // Only with a weak partner chosen can it be ticked.
    t.choose(acid, base);
    t.tick(true);
    t.type(w.edVol1, u"25"_s);
    t.type(w.edConc1, u"0.1"_s);
    if (mode == u"pH"_s)
        t.type(w.edVol2, volume);
    t.type(w.edConc2, u"0.1"_s);
    t.press();
    QVERIFY(t.platform.boxes.isEmpty());
    const bool acidInFlask = direction == u"mOptionsTitrationAB"_s;
    const curve::TSpeciesDiagram diagram = Diagram(acidInFlask ? acid : base, acidInFlask, shown, w.rPH);
    QCOMPARE(w.imCurve->Canvas().Image(), Drawn(diagram));
    // The line itself, from the top of the graph to the axis.
    const int x = curve::PlotX(kArea.Left, kArea.Right, w.rPH, 14);
    QCOMPARE(w.imCurve->Canvas().Pixel(x, 250), colour::kBlack);
    QCOMPARE(w.imCurve->accessibleDescription(), curve::SpeciesDescription(diagram, u'.'));
    QVERIFY2(w.imCurve->accessibleDescription().endsWith(described), qPrintable(w.imCurve->accessibleDescription()));
    // The results are the designed ones.
    QVERIFY(!w.edPH->text().isEmpty());
}

// Unticked, the plot, its title and its description are those of a window
// in which it was never ticked; ticking it again shows the same diagram.
void TestSpeciesWindow::untickedAsBefore()
{
    TSpecies plain;
    QVERIFY(plain.open());
    plain.aceticCurve();
    plain.w->acMarkEquivalence->trigger();
    const TSpecies::TShown curve = plain.shown();
    QVERIFY(!plain.w->imCurve->Canvas().Blank());

    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.aceticCurve();
    t.tick(true);
    const TSpecies::TShown diagram = t.shown();
    QVERIFY(diagram.image != curve.image);
    // A mark chosen under the diagram leaves it as it is.
    w.acMarkEquivalence->trigger();
    QCOMPARE(w.imCurve->Canvas().Image(), diagram.image);
    t.tick(false);
    QCOMPARE(t.shown().image, curve.image);
    QCOMPARE(t.shown().title, curve.title);
    QCOMPARE(t.shown().description, curve.description);
    t.tick(true);
    QCOMPARE(t.shown().image, diagram.image);
    QCOMPARE(t.shown().title, diagram.title);

    // Ticked before the curve, the same diagram.
    TSpecies before;
    QVERIFY(before.open());
    before.choose(u"CH3COOH"_s, u"NaOH"_s);
    before.tick(true);
    before.aceticCurve();
    QCOMPARE(before.shown().image, diagram.image);
    QCOMPARE(before.shown().description, diagram.description);

    // A run, unticked half-way, shows the live curve as drawn without it.
    TSpecies run;
    TSpecies live;
    QVERIFY(run.open() && live.open());
    run.choose(u"CH3COOH"_s, u"NaOH"_s);
    run.tick(true);
    run.startAceticRun();
    live.startAceticRun();
    run.ticks(127);
    live.ticks(127);
    QVERIFY(run.shown().image != live.shown().image);
    run.tick(false);
    QCOMPARE(run.shown().image, live.shown().image);
    QCOMPARE(run.shown().title, live.shown().title);
    run.ticks(40);
    live.ticks(40);
    QCOMPARE(run.shown().image, live.shown().image);
    QCOMPARE(run.w->Plot().Plotted().Points.size(), live.w->Plot().Plotted().Points.size());
}

// In a run the line stands at the pH of the last whole millilitre.
void TestSpeciesWindow::lineMovesEachMillilitre()
{
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.choose(u"CH3COOH"_s, u"NaOH"_s);
    t.tick(true);
    t.startAceticRun();
    QVERIFY(w.tiTitration->isActive());
    // Before the first whole millilitre: no line.
    t.ticks(9);
    QCOMPARE(w.imCurve->Canvas().Image(), Drawn(Diagram(u"CH3COOH"_s, true, u"CH₃COOH"_s, std::nullopt)));
    std::optional<double> marked;
    // Drawn anew at each whole millilitre only.
    QSignalSpy drawn(&w.Plot(), &TPlotView::ViewDrawn);
    for (int ml = 1; ml <= 30 && w.tiTitration->isActive(); ++ml) {
        t.ticks(1);
        marked = w.rPH;
        QCOMPARE(w.imCurve->Canvas().Image(), Drawn(Diagram(u"CH3COOH"_s, true, u"CH₃COOH"_s, marked)));
        QVERIFY(drawn.count() >= 1);
        drawn.clear();
        if (!w.tiTitration->isActive())
            break;
        // Half a millilitre on, it has not moved, though the pH has.
        t.ticks(5);
        QCOMPARE(drawn.count(), 0);
        QVERIFY(w.rPH != *marked);
        QCOMPARE(w.imCurve->Canvas().Image(), Drawn(Diagram(u"CH3COOH"_s, true, u"CH₃COOH"_s, marked)));
        t.ticks(4);
    }
    // Stopped at the equivalence point, 25 ml: its pH.
    QVERIFY(!w.tiTitration->isActive());
    QCOMPARE(w.rVol2, 25.0);
    QCOMPARE(FormatReal(*marked, 2, u'.'), u"8.73"_s);
    QCOMPARE(w.imCurve->accessibleDescription(),
             curve::SpeciesDescription(Diagram(u"CH3COOH"_s, true, u"CH₃COOH"_s, marked), u'.'));
}

void TestSpeciesWindow::outputsCarryTheDiagram_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::newRow("decimal point") << QChar(u'.');
    QTest::newRow("decimal comma") << QChar(u',');
}

void TestSpeciesWindow::outputsCarryTheDiagram()
{
    QFETCH(QChar, decimal);
    SetRegional({decimal, decimal == u',' ? u'.' : u','});
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationCurve->trigger();
    t.choose(u"HCOOH"_s, u"NaOH"_s);
    t.type(w.edVol1, u"20"_s);
    t.type(w.edConc1, decimal == u',' ? u"0,1"_s : u"0.1"_s);
    t.type(w.edConc2, decimal == u',' ? u"0,2"_s : u"0.2"_s);
    t.press();
    t.tick(true);
    const curve::TSpeciesDiagram diagram = Diagram(u"HCOOH"_s, true, u"HCOOH"_s, w.rPH);
    QCOMPARE(w.imCurve->Canvas().Image(), Drawn(diagram));
    const QString title = u"Species of HCOOH against pH"_s;

    // The picture, as PNG and as SVG.
    t.platform.saveAs = t.dir.file(u"species.png"_s);
    w.acSavePicture->trigger();
    QCOMPARE(t.platform.saveDialogs.size(), 1);
    QVERIFY(t.platform.saveDialogs[0].suggested.endsWith(u"/titration-HCOOH-by-NaOH.png"_s));
    QCOMPARE(QImage::fromData(Read(t.platform.saveAs), "png").convertToFormat(QImage::Format_RGB32),
             curve::CurvePictureImage(w.imCurve->Canvas(), title));
    t.platform.saveAs = t.dir.file(u"species.svg"_s);
    w.acSavePicture->trigger();
    const QByteArray svg = Read(t.platform.saveAs);
    QVERIFY(svg.contains(title.toUtf8()));
    QVERIFY(svg.contains("HCOO"));
    // Copied.
    w.acCopyPicture->trigger();
    QCOMPARE(t.platform.copiedImages.value(0), curve::CurvePictureImage(w.imCurve->Canvas(), title));
    // The data: a column for each species.
    t.platform.saveAs = t.dir.file(u"species.csv"_s);
    w.acSaveData->trigger();
    const QString csv = QString::fromUtf8(Read(t.platform.saveAs));
    QCOMPARE(csv, curve::SpeciesCsvText(diagram, curve::CsvFormatFor(decimal)));
    QVERIFY(csv.startsWith(decimal == u',' ? u"pH;HCOOH;HCOO⁻\r\n"_s : u"pH,HCOOH,HCOO⁻\r\n"_s));
    // The printed page: the diagram and its title.
    const curve::TReportPage page = w.ShownPage();
    QCOMPARE(page.Plot, &w.imCurve->Canvas());
    QCOMPARE(page.PlotTitle, title);
    t.platform.printTo = t.dir.file(u"page.pdf"_s);
    w.acPrint->trigger();
    QVERIFY(Read(t.platform.printTo).startsWith("%PDF"));

    // Unticked, the curve's data again.
    t.tick(false);
    t.platform.saveAs = t.dir.file(u"curve.csv"_s);
    w.acSaveData->trigger();
    QVERIFY(QString::fromUtf8(Read(t.platform.saveAs)).startsWith(u"Volume of NaOH added [ml]"_s));
    QVERIFY(!w.ShownPage().PlotTitle.startsWith(u"Species"_s));
}

// By colour, the line would tell the pH: the item and the diagram are away
// from Start until the answer is shown, then both are back.
void TestSpeciesWindow::hiddenInAnExerciseByColour()
{
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    t.item(u"mOptionsSimulationUVol"_s)->trigger();
    w.mOptionsSimulationExercise->trigger();
    w.mOptionsIndicatorItems[1]->trigger();
    w.mOptionsSimulationPHMeter->trigger();
    QVERIFY(w.ExerciseByColourChosen());
    t.choose(u"CH3COOH"_s, u"NaOH"_s);
    t.type(w.edVol1, u"25"_s);
    t.type(w.edVol2, u"25"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.tick(true);
    // Before the run: the diagram, no pH known.
    QVERIFY(w.Species().Shows());
    t.press();
    QVERIFY(w.tiTitration->isActive());
    QVERIFY(!w.Species().acShowSpecies->isVisible());
    QVERIFY(w.Species().acShowSpecies->isChecked());
    QVERIFY(!w.Species().Shows());
    QVERIFY(w.imCurve->Canvas().Blank());
    QCOMPARE(w.imCurve->accessibleDescription(), QString());
    QVERIFY(!w.laTitration->text().startsWith(u"Species"_s));
    t.ticks(263);
    QVERIFY(w.imCurve->Canvas().Blank());
    // The plot's menu does not bring it back, nor does triggering the item.
    Q_EMIT w.mCurveMenu->aboutToShow();
    QVERIFY(!w.Species().acShowSpecies->isVisible());
    QVERIFY(w.imCurve->Canvas().Blank());
    w.Species().acShowSpecies->trigger();
    QVERIFY(w.Species().acShowSpecies->isChecked() && !w.Species().Shows());
    w.btAction->click();
    QVERIFY(w.Exercise().AnswerOpen());
    QVERIFY(w.imCurve->Canvas().Blank());
    w.acShowAnswer->trigger();
    // Shown: the diagram at the pH of the last whole millilitre, 26 ml.
    QVERIFY(w.Species().acShowSpecies->isVisible());
    QVERIFY(w.Species().Shows());
    TSpecies at26;
    QVERIFY(at26.open());
    at26.w->mCalculationPH->trigger();
    at26.choose(u"CH3COOH"_s, u"NaOH"_s);
    at26.typeAll(u"25"_s, u"0.1"_s, u"26"_s, u"0.1"_s);
    at26.press();
    QCOMPARE(w.imCurve->Canvas().Image(), Drawn(Diagram(u"CH3COOH"_s, true, u"CH₃COOH"_s, at26.w->rPH)));
    QVERIFY(w.laTitration->text().startsWith(u"Species"_s));
    // Unticked, the revealed live curve.
    t.tick(false);
    QVERIFY(!w.imCurve->Canvas().Blank());
    QVERIFY(!w.laTitration->text().startsWith(u"Species"_s));
}

void TestSpeciesWindow::backWhenARunByColourIsLeft_data()
{
    QTest::addColumn<QString>("leftBy");
    for (const char *item : {"mOptionsTitrationBA", "mOptionsSimulationUConc", "mOptionsSimulationExercise"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

void TestSpeciesWindow::backWhenARunByColourIsLeft()
{
    QFETCH(QString, leftBy);
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    t.item(u"mOptionsSimulationUVol"_s)->trigger();
    w.mOptionsSimulationExercise->trigger();
    w.mOptionsIndicatorItems[1]->trigger();
    w.mOptionsSimulationPHMeter->trigger();
    t.choose(u"CH3COOH"_s, u"NaOH"_s);
    t.type(w.edVol1, u"25"_s);
    t.type(w.edVol2, u"25"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.tick(true);
    t.press();
    t.ticks(40);
    QVERIFY(w.Exercise().KeepsPHHidden() && !w.Species().acShowSpecies->isVisible());
    // The run ends with the exercise, its display kept: the pH is no longer hidden.
    t.item(leftBy)->trigger();
    QVERIFY(!w.Exercise().KeepsPHHidden());
    QVERIFY(w.Species().acShowSpecies->isVisible());
    QVERIFY(w.Species().acShowSpecies->isEnabled());
    QVERIFY(w.Species().Shows());
}

// A run left by another direction keeps its display, but the diagram is of
// the flask's partner that the lists and the direction now give.
void TestSpeciesWindow::followsTheListsWhenARunIsLeft()
{
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    t.item(u"mOptionsSimulationUConc"_s)->trigger();
    t.choose(u"CH3COOH"_s, u"NH3"_s);
    t.type(w.edVol1, u"25"_s);
    t.type(w.edConc1, u"0.1"_s);
    t.type(w.edConc2, u"0.1"_s);
    t.tick(true);
    t.press();
    t.ticks(20);
    QVERIFY(w.Species().Shows() && w.Plot().Title().contains(u"CH₃COOH"_s));
    t.item(u"mOptionsTitrationBA"_s)->trigger();
    QVERIFY(w.Species().Shows());
    QVERIFY2(w.Plot().Title().contains(u"NH₃"_s), qPrintable(w.Plot().Title()));
}

void TestSpeciesWindow::keepsTheRunsPartnersWhenARunIsLeft_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a strong acid chosen") << u"HCl"_s;
    QTest::newRow("another weak acid chosen") << u"HCOOH"_s;
}

// The display a run leaves is of the run's partners: an acid chosen in the
// list during the run is not the one the plot shows.
void TestSpeciesWindow::keepsTheRunsPartnersWhenARunIsLeft()
{
    QFETCH(QString, chosen);
    TSpecies t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.startAceticRun();
    t.tick(true);
    t.ticks(20);
    t.choose(chosen, u"NaOH"_s);
    QCOMPARE(w.sAcid, u"CH3COOH"_s);
    t.item(u"mOptionsTitrationBA"_s)->trigger();
    QVERIFY(w.Plot().Kind() == TPlotView::TKind::Live);
    QVERIFY(w.Species().acShowSpecies->isEnabled());
    QVERIFY(w.Species().Shows());
    QVERIFY2(w.Plot().Title().contains(u"CH₃COOH"_s), qPrintable(w.Plot().Title()));
}

QTEST_MAIN(TestSpeciesWindow)
#include "tst_specieswindow.moc"

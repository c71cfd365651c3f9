// Every text that the window writes into the explanation box is shown whole
// there, in every language and at scale 1 and at the scale fitted to a
// 1366 x 768 screen: two lines at most, each within the box's width, no
// scroll bar. Each row of Writers() drives the real window to the box's texts
// of one writer; a new writer adds its row.
#include "app/editfield.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "common/geometry.h"
#include "common/texts.h"
#include "common/viewscale.h"
#include "simulation/setupfile.h"
#include "testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QStringList kLanguages = {u"en"_s, u"de"_s, u"fr"_s, u"es"_s};
constexpr int kShownLines = 2;

// A window in a language, as main() builds it: the translations first.
struct TLang : TWindowTest
{
    explicit TLang(const QString &language) : translations(language) {}
    QAction *item(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    // Empty texts leave their field as it is.
    void fill(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
    {
        const std::pair<TEdit *, QString> fields[] = {
            {w->edVol1, vol1}, {w->edConc1, conc1}, {w->edVol2, vol2}, {w->edConc2, conc2}};
        for (const auto &[field, text] : fields) {
            if (!text.isEmpty())
                type(field, text);
        }
    }
    void pH(const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
    {
        fill(vol1, conc1, vol2, conc2);
        press();
    }
    void answer(const QString &text) const
    {
        w->edConc1->selectAll();
        QTest::keyClicks(w->edConc1, text);
        QTest::keyClick(w->edConc1, Qt::Key_Return);
    }
    void tick(int ticks = 1) const
    {
        for (int i = 0; i < ticks && w->tiTitration->isActive(); ++i)
            w->tiTitrationTimer();
    }
    void runToEnd() const { tick(20000); }
    TTranslations translations;
};

// Measures what the box shows now; the text says where in the writer's course it is.
using TLook = std::function<void(const QString &where)>;
using TWriter = std::function<void(TLang &, const TLook &)>;

QStringList WeakAcids()
{
    return {u"CH3COOH"_s, u"HCOOH"_s, u"C6H5COOH"_s, u"HF"_s, u"HClO"_s};
}

QStringList WeakBases()
{
    return {u"NH3"_s, u"CH3NH2"_s, u"C5H5N"_s};
}

// The pH command for every weak acid with NaOH (or every weak base with HCl).
TWriter EveryWeak(bool acid, QStringList inputs)
{
    return [acid, inputs](TLang &t, const TLook &look) {
        for (const QString &weak : acid ? WeakAcids() : WeakBases()) {
            t.choose(acid ? weak : u"HCl"_s, acid ? u"NaOH"_s : weak);
            t.pH(inputs[0], inputs[1], inputs[2], inputs[3]);
            look(weak);
        }
    };
}

// A weak partner alone in the flask: the other's volume 0.
TWriter WeakAlone(bool acid)
{
    return [acid](TLang &t, const TLook &look) {
        // A base in the flask is titrated by the acid.
        if (!acid)
            t.item("mOptionsTitrationBA")->trigger();
        for (const QString &weak : acid ? WeakAcids() : WeakBases()) {
            t.choose(acid ? weak : u"HCl"_s, acid ? u"NaOH"_s : weak);
            t.pH(u"25"_s, u"0.1"_s, u"0"_s, u"0.1"_s);
            look(weak);
        }
    };
}

TWriter BothWeak(const QString &vol2)
{
    return [vol2](TLang &t, const TLook &look) {
        for (const QString &acid : WeakAcids()) {
            for (const QString &base : WeakBases()) {
                t.choose(acid, base);
                t.pH(u"25"_s, u"0.1"_s, vol2, u"0.1"_s);
                look(acid + u" with "_s + base);
            }
        }
    };
}

QStringList PolyproticAcids()
{
    return {u"H3PO4"_s, u"H2CO3"_s, u"H2C2O4"_s, u"C6H8O7"_s, u"H2SO4 (2nd proton weak)"_s};
}

// 25 ml of 0.1 M of every polyprotic acid with each of these volumes of
// 0.1 M NaOH, or of Na2CO3 in the flask with 0.1 M HCl; a thousandth of a
// millilitre gives the longest count of H+ per unit.
TWriter EveryPolyprotic(bool acid, const QStringList &volumes)
{
    return [acid, volumes](TLang &t, const TLook &look) {
        if (!acid)
            t.item("mOptionsTitrationBA")->trigger();
        for (const QString &poly : acid ? PolyproticAcids() : QStringList{u"Na2CO3"_s}) {
            t.choose(acid ? poly : u"HCl"_s, acid ? u"NaOH"_s : poly);
            for (const QString &volume : volumes) {
                t.pH(u"25"_s, u"0.1"_s, volume, u"0.1"_s);
                look(poly + u", "_s + volume + u" ml"_s);
            }
        }
    };
}

// A run of the exercise: 25 ml of the acid in the flask, the equivalence
// typed as 25 ml of 0.1 M NaOH, so that 0.1 M is hidden; by colour with
// phenolphthalein and no pH meter.
void StartExercise(TLang &t, const QString &acid, bool phMeter)
{
    t.w->mCalculationSimul->trigger();
    t.item("mOptionsSimulationUVol")->trigger();
    t.w->mOptionsSimulationExercise->trigger();
    if (!phMeter) {
        t.w->mOptionsIndicatorItems[1]->trigger();
        t.w->mOptionsSimulationPHMeter->trigger();
    }
    t.choose(acid, u"NaOH"_s);
    t.fill(u"25"_s, {}, u"25"_s, u"0.1"_s);
    t.w->rng.seed(7);
    t.press();
    t.tick();
}

// Where the answer field opens: at the equivalence point, or by colour
// paused where the colour has changed.
void ToTheAnswer(TLang &t, bool phMeter)
{
    if (phMeter) {
        t.runToEnd();
    } else {
        t.tick(260);
        t.press();
    }
}

// The exercise's answers in turn, the box measured after each; "show" asks for the answer.
TWriter Exercise(const QString &acid, bool phMeter, QStringList answers)
{
    return [acid, phMeter, answers](TLang &t, const TLook &look) {
        StartExercise(t, acid, phMeter);
        look(u"the task"_s);
        ToTheAnswer(t, phMeter);
        look(u"the answer asked for"_s);
        for (const QString &each : answers) {
            if (each == u"show"_s)
                t.w->acShowAnswer->trigger();
            else
                t.answer(each);
            look(u"after \""_s + each + u'"');
        }
    };
}

struct TWriterRow
{
    const char *name;
    TWriter writer;
};

const QList<TWriterRow> &Writers()
{
    static const QList<TWriterRow> writers = {
        // The designed strong pairs; long leftovers: all decimals taken, and hundreds of mol.
        {"strong acidic",
         [](TLang &t, const TLook &look) {
             t.pH(u"25"_s, u"0.1"_s, u"1"_s, u"0.00001"_s);
             look({});
         }},
        {"strong basic",
         [](TLang &t, const TLook &look) {
             t.pH(u"25"_s, u"0.1"_s, u"999"_s, u"1000"_s);
             look({});
         }},
        {"strong neutral",
         [](TLang &t, const TLook &look) {
             t.pH(u"25"_s, u"0.1"_s, u"25"_s, u"0.1"_s);
             look({});
         }},
        // A weak partner with a strong one, before, at and past the equivalence point.
        {"weak acid alone", WeakAlone(true)},
        {"weak acid, little base", EveryWeak(true, {u"999"_s, u"1000"_s, u"77.777"_s, u"999.999"_s})},
        {"weak acid, buffer", EveryWeak(true, {u"999"_s, u"1000"_s, u"321.987"_s, u"999.999"_s})},
        {"weak acid, half-equivalence", EveryWeak(true, {u"25"_s, u"0.1"_s, u"12.5"_s, u"0.1"_s})},
        {"weak acid, near the equivalence point", EveryWeak(true, {u"999"_s, u"1000"_s, u"987.654"_s, u"999.999"_s})},
        {"weak acid, equivalence point", EveryWeak(true, {u"25"_s, u"0.1"_s, u"25"_s, u"0.1"_s})},
        {"weak acid, past the equivalence point", EveryWeak(true, {u"1"_s, u"0.00001"_s, u"987.654"_s, u"999.999"_s})},
        {"weak base alone", WeakAlone(false)},
        {"weak base, little acid", EveryWeak(false, {u"77.777"_s, u"999.999"_s, u"999"_s, u"1000"_s})},
        {"weak base, buffer", EveryWeak(false, {u"321.987"_s, u"999.999"_s, u"999"_s, u"1000"_s})},
        {"weak base, half-equivalence", EveryWeak(false, {u"12.5"_s, u"0.1"_s, u"25"_s, u"0.1"_s})},
        {"weak base, near the equivalence point", EveryWeak(false, {u"987.654"_s, u"999.999"_s, u"999"_s, u"1000"_s})},
        {"weak base, equivalence point", EveryWeak(false, {u"25"_s, u"0.1"_s, u"25"_s, u"0.1"_s})},
        {"weak base, past the equivalence point", EveryWeak(false, {u"987.654"_s, u"999.999"_s, u"1"_s, u"0.00001"_s})},
        // Too dilute for pH = pKa at half-equivalence, and a fifth titrated at 10^-5 M.
        {"weak acid, dilute half-equivalence", EveryWeak(true, {u"25"_s, u"0.001"_s, u"12.5"_s, u"0.001"_s})},
        {"weak base, dilute half-equivalence", EveryWeak(false, {u"12.5"_s, u"0.01"_s, u"25"_s, u"0.01"_s})},
        {"weak acid, very dilute", EveryWeak(true, {u"25"_s, u"0.00001"_s, u"5"_s, u"0.00001"_s})},
        {"weak base, very dilute", EveryWeak(false, {u"12.5"_s, u"0.00001"_s, u"25"_s, u"0.00001"_s})},
        {"weak with weak, equal amounts", BothWeak(u"25"_s)},
        {"weak with weak, more acid", BothWeak(u"10"_s)},
        {"weak with weak, more base", BothWeak(u"40"_s)},
        // Polyprotic partners before, at and past each equivalence point, and with a weak partner.
        {"polyprotic acids",
         EveryPolyprotic(true, {u"0"_s, u"0.001"_s, u"12.5"_s, u"25"_s, u"37.5"_s, u"50"_s, u"62.5"_s, u"75"_s,
                                u"999"_s})},
        {"sodium carbonate", EveryPolyprotic(false, {u"0"_s, u"0.001"_s, u"12.5"_s, u"25"_s, u"37.5"_s, u"50"_s,
                                                     u"999"_s})},
        {"polyprotic with weak",
         [](TLang &t, const TLook &look) {
             for (const QString &acid : PolyproticAcids()) {
                 for (const QString &base : WeakBases() + QStringList{u"Na2CO3"_s}) {
                     t.choose(acid, base);
                     t.pH(u"25"_s, u"0.1"_s, u"25"_s, u"0.1"_s);
                     look(acid + u" with "_s + base);
                 }
             }
             for (const QString &acid : WeakAcids()) {
                 t.choose(acid, u"Na2CO3"_s);
                 t.pH(u"25"_s, u"0.1"_s, u"25"_s, u"0.1"_s);
                 look(acid + u" with Na2CO3"_s);
             }
         }},
        {"polyprotic curve",
         [](TLang &t, const TLook &look) {
             t.w->mCalculationCurve->trigger();
             for (const QString &acid : PolyproticAcids()) {
                 t.choose(acid, u"NaOH"_s);
                 t.pH(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
                 look(acid);
             }
         }},
        // The curve's values at the equivalence point, and a run to its stop.
        {"curve",
         [](TLang &t, const TLook &look) {
             t.w->mCalculationCurve->trigger();
             for (const QString &acid : WeakAcids()) {
                 t.choose(acid, u"NaOH"_s);
                 t.pH(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
                 look(acid);
             }
         }},
        {"simulation",
         [](TLang &t, const TLook &look) {
             t.w->mCalculationSimul->trigger();
             t.item("mOptionsSimulationUConc")->trigger();
             t.choose(u"HClO"_s, u"NaOH"_s);
             t.pH(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
             // The first millilitre: most of the acid is still there.
             t.tick(15);
             look(u"running"_s);
             t.runToEnd();
             look(u"stopped"_s);
         }},
        // The exercise: the task, the answer asked for, the verdicts; the hidden value is 0.1.
        {"exercise, not yet and no tries left", Exercise(u"HCl"_s, true, {u"0.1234567890123"_s, u"0.2"_s, u"0.45"_s})},
        {"exercise, right", Exercise(u"HClO"_s, true, {u"0.101"_s})},
        {"exercise, malformed answers", Exercise(u"HCl"_s, true, {u"abc"_s, u"0"_s, u" "_s})},
        {"exercise, answer shown", Exercise(u"HCl"_s, true, {u"0.2"_s, u"show"_s})},
        // A set-up that keeps the value hidden after the last try.
        {"exercise kept hidden, no tries left",
         [](TLang &t, const TLook &look) {
             simulation::TSetup lesson;
             lesson.Calculation = texts::kStart;
             lesson.Titration = texts::kAB;
             lesson.Acid = u"HCl"_s;
             lesson.Base = u"NaOH"_s;
             lesson.Source = simulation::TSetupSource::Volume;
             lesson.Inputs = {u"25"_s, {}, u"25"_s, u"0.1"_s};
             lesson.Exercise = true;
             lesson.Tries = 1;
             lesson.Reveal = simulation::TReveal::Never;
             t.dir.write(u"lesson.acidora"_s, simulation::WriteSetup(lesson));
             QVERIFY(t.w->OpenSetup(t.dir.file(u"lesson.acidora"_s)));
             t.press();
             t.runToEnd();
             t.answer(u"0.1234567890123"_s);
             look({});
         }},
        {"by colour, not yet and no tries left",
         Exercise(u"HCl"_s, false, {u"0.1234567890123"_s, u"0.2"_s, u"0.45"_s})},
        {"by colour, right", Exercise(u"HClO"_s, false, {u"0.1"_s})},
        {"by colour, malformed answers", Exercise(u"HCl"_s, false, {u"abc"_s, u"0"_s, u" "_s})},
        {"by colour, answer shown at once", Exercise(u"HCl"_s, false, {u"show"_s})},
        {"by colour, resumed",
         [](TLang &t, const TLook &look) {
             StartExercise(t, u"HCl"_s, false);
             ToTheAnswer(t, false);
             look(u"paused"_s);
             t.press();
             look(u"resumed"_s);
         }},
        {"exercise, to a full flask",
         [](TLang &t, const TLook &look) {
             // An equivalence volume between two millilitres: the run cannot stop there.
             t.w->mCalculationSimul->trigger();
             t.item("mOptionsSimulationUVol")->trigger();
             t.w->mOptionsSimulationExercise->trigger();
             t.choose(u"HCl"_s, u"NaOH"_s);
             t.fill(u"25"_s, {}, u"12.5"_s, u"0.1"_s);
             t.press();
             t.tick();
             look(u"the task"_s);
             t.runToEnd();
             look(u"full"_s);
             t.answer(u"0.2"_s);
             look(u"not yet"_s);
         }},
        {"by colour, full flask",
         [](TLang &t, const TLook &look) {
             t.item("mOptionsFlask100")->trigger();
             StartExercise(t, u"HCl"_s, false);
             t.runToEnd();
             look(u"full"_s);
             t.answer(u"0.2"_s);
             look(u"not yet"_s);
         }},
    };
    return writers;
}

// The scale at which the window opens on a 1366 x 768 screen, below a title
// bar and the menu bar.
double LaptopScale()
{
    return viewscale::ScreenScale(QRect(0, 0, 1366, 768), QMargins(1, 45, 1, 5),
                                  QSize(geometry::kClientWidth, geometry::kClientHeight));
}

// What of the box's text is not shown whole, each problem a line.
QStringList NotShownWhole(const QPlainTextEdit &box)
{
    QStringList problems;
    const QStringList lines = box.toPlainText().split(u'\n');
    if (lines.size() > kShownLines)
        problems << u"%1 lines"_s.arg(lines.size());
    // The room without scroll bars: a line too long brings them in.
    const int room = box.contentsRect().width() - 2 * static_cast<int>(box.document()->documentMargin());
    for (const QString &line : lines) {
        const int width = box.fontMetrics().horizontalAdvance(line);
        if (width > room)
            problems << u"\"%1\": %2 px in %3"_s.arg(line).arg(width).arg(room);
    }
    if (box.horizontalScrollBar()->maximum() > 0 || box.verticalScrollBar()->maximum() > 0)
        problems << u"a scroll bar"_s;
    return problems;
}

} // namespace

class TestExplanationFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { chemistry::SetRegional({u'.', u','}); }
    void everyTextFits_data();
    void everyTextFits();
};

void TestExplanationFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("writer");
    for (const QString &language : kLanguages) {
        for (const double scale : {1.0, LaptopScale()}) {
            for (qsizetype i = 0; i < Writers().size(); ++i)
                QTest::addRow("%s %.2f %s", qPrintable(language), scale, Writers()[i].name)
                    << language << scale << static_cast<int>(i);
        }
    }
}

void TestExplanationFit::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(double, scale);
    QFETCH(int, writer);
    TLang t(language);
    QVERIFY(t.open());
    t.w->Scaler().SetScale(scale);
    QApplication::processEvents();
    QCOMPARE(t.w->Scaler().Scale(), scale);
    QStringList problems;
    int looks = 0;
    const TLook look = [&](const QString &where) {
        QApplication::processEvents();
        ++looks;
        const QString shown = t.w->edDetails->toPlainText();
        if (shown.trimmed().isEmpty())
            problems << where + u": nothing shown"_s;
        for (const QString &problem : NotShownWhole(*t.w->edDetails))
            problems << where + u": "_s + problem;
    };
    Writers()[writer].writer(t, look);
    QVERIFY(looks > 0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestExplanationFit)
#include "tst_explanationfit.moc"

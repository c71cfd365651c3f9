#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "app/windowscaler.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "curve/report.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMenu>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;
using namespace chemistry;

// The tests call the timer step directly, as tst_simwindow does.

namespace {

// Keeps the texts that a painter draws: the printed page's words, whatever
// the printer does with them.
class TTextEngine final : public QPaintEngine
{
public:
    TTextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // The plot's lines and frames are of no interest; Qt's fallbacks call each other.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { Texts.append(item.text()); }
    Type type() const override { return QPaintEngine::User; }
    QStringList Texts;
};

class TTextDevice final : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList Texts() const { return m_engine.Texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 5000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    mutable TTextEngine m_engine;
};

// The page as it would be printed on A4, its texts one after the other.
QString PrintedText(const curve::TReportPage &page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(600);
    const curve::TPageLayout layout = curve::LayOutReportPage(page, pdf);
    TTextDevice device;
    QPainter painter(&device);
    curve::PaintReportPage(painter, page, layout);
    painter.end();
    return device.Texts().join(u'\n');
}

// What a screen reader is told to speak: the notification's name each time it
// appears, which is when Orca speaks it.
class TSpoken : public QObject
{
public:
    QStringList Texts;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            Texts << static_cast<QWidget *>(watched)->accessibleName();
        return QObject::eventFilter(watched, event);
    }
};

struct TExerciseTest : TWindowTest
{
    QAction *item(const QString &name) const { return w->findChild<QAction *>(name); }
    // Simulation mode with the exercise, a direction and a source; then the fields, empty ones untouched.
    // Without the pH meter, by colour, with phenolphthalein.
    void setUp(bool exercise, const QString &direction, const QString &source, const QString &vol1, const QString &vol2,
               const QString &conc2, bool phMeter = true)
    {
        w->mCalculationSimul->trigger();
        item(direction)->trigger();
        item(source)->trigger();
        if (exercise)
            w->mOptionsSimulationExercise->trigger();
        if (!phMeter) {
            w->mOptionsIndicatorItems[1]->trigger();
            w->mOptionsSimulationPHMeter->trigger();
        }
        const std::pair<TEdit *, QString> inputs[] = {{w->edVol1, vol1}, {w->edVol2, vol2}, {w->edConc2, conc2}};
        for (const auto &[field, text] : inputs) {
            if (!text.isEmpty())
                type(field, text);
        }
        w->rng.seed(7);
    }
    // 25 ml of 0.1 M HCl, 0.1 M NaOH, the equivalence typed as 25 ml: hidden 0.1 M.
    void standardRun()
    {
        setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, u"25"_s,
              FormatReal(0.1, 1, Regional().decimal));
        w->btAction->click();
        runToEnd();
    }
    int runToEnd(int limit = 20000) const
    {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            w->tiTitrationTimer();
            if (!w->tiTitration->isActive())
                return ticks;
        }
        return -1;
    }
    double hidden() const { return w->sTitration == u"ab"_s ? w->rConc1 : w->rConc2; }
    double analyteVolume() const { return w->sTitration == u"ab"_s ? w->rVol1 : w->rVol2; }
    // Everything the window shows or tells: the controls' texts, names,
    // descriptions and tooltips, the copied results and the printed page.
    QString everything()
    {
        QStringList all;
        for (QWidget *each : w->Scaler().Client()->findChildren<QWidget *>()) {
            all << each->accessibleName() << each->accessibleDescription() << each->toolTip();
            if (auto *field = qobject_cast<QLineEdit *>(each))
                all << field->displayText();
            else if (auto *label = qobject_cast<QLabel *>(each))
                all << label->text();
            else if (auto *box = qobject_cast<QPlainTextEdit *>(each))
                all << box->toPlainText();
        }
        all << w->windowTitle();
        const qsizetype copies = platform.copiedTexts.size();
        w->acCopyResults->trigger();
        if (platform.copiedTexts.size() > copies)
            all << platform.copiedTexts.last();
        all << PrintedText(w->ShownPage());
        return all.join(u'\n');
    }
    // The texts from which the hidden concentration follows at once, as the window would show them.
    QStringList giveaways() const
    {
        return {FormatReal(hidden(), -1), FormatReal(analyteVolume() / 1000 * hidden(), -1)};
    }
    // Whether any of them is shown as a number of its own; `what` names the first found.
    bool givesAway(QString &what)
    {
        static const QRegularExpression number(u"[0-9]+([.,][0-9]+)?"_s);
        QStringList shown;
        for (const QRegularExpressionMatch &each : number.globalMatch(everything()))
            shown << each.captured();
        for (const QString &each : giveaways()) {
            if (shown.contains(each)) {
                what = each;
                return true;
            }
        }
        return false;
    }
    // Whether `text` is shown as a number of its own.
    bool showsNumber(const QString &text)
    {
        static const QRegularExpression number(u"[0-9]+([.,][0-9]+)?"_s);
        for (const QRegularExpressionMatch &each : number.globalMatch(everything()))
            if (each.captured() == text)
                return true;
        return false;
    }
    void answer(const QString &text, bool byEnter)
    {
        w->edConc1->selectAll();
        QTest::keyClicks(w->edConc1, text);
        if (byEnter)
            QTest::keyClick(w->edConc1, Qt::Key_Return);
        else
            press();
    }
};

} // namespace

class TestExerciseWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { SetRegional({u'.', u','}); }
    void offByDefault();
    void nothingGivenAway_data();
    void nothingGivenAway();
    void check_data();
    void check();
    void toleranceAndTriesReadWhenChecking();
    void hiddenValuesNeverWritten_data();
    void hiddenValuesNeverWritten();
    void showTheAnswer();
    void answerOnlyAfterTheStop();
    void leavingClosesTheAnswer_data();
    void leavingClosesTheAnswer();
    void fullFlaskAsksKeepingItHidden();
    void byColourNoPHShown_data();
    void byColourNoPHShown();
    void byColourPauseAnswers_data();
    void byColourPauseAnswers();
    void byColourFullFlaskAsks();
    void byColourSpeedIsTheSetUps();
    void byColourToldToAScreenReader();
    void exerciseItemsKeepTheInputs_data();
    void exerciseItemsKeepTheInputs();
    void revealShowsTheTypedVolume_data();
    void revealShowsTheTypedVolume();
    void everyWrongAnswerAnnounced();
};

void TestExerciseWindow::offByDefault()
{
    TExerciseTest t;
    QVERIFY(t.open());
    QVERIFY(t.w->mOptionsSimulationExercise->isCheckable());
    QVERIFY(!t.w->mOptionsSimulationExercise->isChecked());
}

void TestExerciseWindow::nothingGivenAway_data()
{
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("vol2");
    for (const bool exercise : {true, false}) {
        for (const QString &direction : {u"mOptionsTitrationAB"_s, u"mOptionsTitrationBA"_s}) {
            for (const QString &source : {u"mOptionsSimulationUVol"_s, u"mOptionsSimulationRandom"_s}) {
                QTest::addRow("%s %s %s", exercise ? "exercise" : "no exercise", qPrintable(direction.mid(17)),
                              qPrintable(source.mid(18)))
                    << exercise << direction << source << (source.endsWith(u"UVol"_s) ? u"23"_s : QString());
            }
        }
    }
}

// During the run, paused and at the stop nothing shows the hidden value or
// the analyte's amount; without the exercise the run shows both, as designed.
void TestExerciseWindow::nothingGivenAway()
{
    QFETCH(bool, exercise);
    QFETCH(QString, direction);
    QFETCH(QString, source);
    QFETCH(QString, vol2);
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.setUp(exercise, direction, source, u"25"_s, vol2, u"0.1"_s);
    w.btAction->click();
    QVERIFY(w.tiTitration->isActive());
    QVERIFY(w.edConc1->isReadOnly());
    bool shownInRun = false;
    QString what;
    int ticks = 0;
    while (w.tiTitration->isActive() && ticks < 20000) {
        w.tiTitrationTimer();
        ++ticks;
        if (ticks == 55) {
            w.btAction->click();
            QCOMPARE(w.ButtonAction(), u"Resume"_s);
            shownInRun = shownInRun || t.givesAway(what);
            w.btAction->click();
        }
        if (ticks % 10 == 0 && w.tiTitration->isActive()) {
            // The shown values are there; the hidden ones are not.
            QVERIFY(!w.edTitVolTotal->text().isEmpty());
            QVERIFY(!w.edPH->text().isEmpty());
            QVERIFY(w.edConc1->isReadOnly());
            shownInRun = shownInRun || t.givesAway(what);
            // The typed equivalence volume tells the answer too: masked, also in the copied results.
            if (!vol2.isEmpty()) {
                QCOMPARE(w.edVol2->displayText() == vol2, !exercise);
                QCOMPARE(t.platform.copiedTexts.last().contains(u"\t"_s + vol2 + u"\tml"_s), !exercise);
            }
            if (exercise && shownInRun)
                QFAIL(qPrintable(u"shown after %1 ticks: %2"_s.arg(ticks).arg(what)));
        }
    }
    QVERIFY(!w.tiTitration->isActive());
    // The live curve's axis: as designed, the flask's solution and the
    // equivalence volume; in an exercise what the flask can take, whatever is hidden.
    QCOMPARE(w.rVolAxis, exercise ? 250.0 - 25.0 : 25.0 + (w.sTitration == u"ab"_s ? w.rVol2 : w.rVol1));
    // With fewer digits a pH or a volume could show the same number by chance.
    for (const QString &each : t.giveaways())
        QVERIFY2(each.size() >= 5, qPrintable(each));
    QCOMPARE(shownInRun, !exercise);
    QCOMPARE(w.edVol2->text(), vol2);
    if (!exercise) {
        QCOMPARE(w.edConc1->text(), FormatReal(t.hidden(), -1));
        QCOMPARE(w.ButtonAction(), u"Start"_s);
        return;
    }
    // Stopped at the equivalence point: the answer field is open, nothing revealed.
    QVERIFY2(!t.givesAway(what), qPrintable(what));
    QVERIFY(w.Exercise().AnswerOpen());
    QVERIFY(!w.edConc1->isReadOnly());
    QVERIFY(w.edConc1->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.edConc1);
    QCOMPARE(w.ButtonAction(), u"Check"_s);
    QCOMPARE(w.btAction->text(), u"Check"_s);
    QVERIFY(w.edTitQtyH->text().isEmpty());
    QVERIFY(!w.edTitVolTotal->text().isEmpty());
}

void TestExerciseWindow::check_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QStringList>("boxes");
    const QStringList none;
    // The hidden value is 0.1 M, the tolerance 2 %: 0.098 to 0.102 are right.
    QTest::newRow("on the upper bound") << QChar(u'.') << QStringList{u"0.102"_s} << true << u"right"_s << 1 << none;
    QTest::newRow("on the lower bound, by the button")
        << QChar(u'.') << QStringList{u"0.098"_s} << false << u"right"_s << 1 << none;
    QTest::newRow("just outside, then right")
        << QChar(u'.') << QStringList{u"0.1021"_s, u"0.1"_s} << true << u"right"_s << 2 << none;
    QTest::newRow("just outside below, by the button")
        << QChar(u'.') << QStringList{u"0.0979"_s} << false << u"not yet"_s << 1 << none;
    QTest::newRow("wrong on the last try")
        << QChar(u'.') << QStringList{u"0.2"_s, u"0.3"_s, u"0.25"_s} << true << u"no tries left"_s << 3 << none;
    QTest::newRow("right on the last try")
        << QChar(u'.') << QStringList{u"0.2"_s, u"0.3"_s, u"0.1"_s} << false << u"right"_s << 3 << none;
    QTest::newRow("the regional comma") << QChar(u',') << QStringList{u"0,102"_s} << true << u"right"_s << 1 << none;
    QTest::newRow("a point where the comma is the separator")
        << QChar(u',') << QStringList{u"0.1"_s} << true << u"not yet"_s << 0
        << QStringList{u"Write the concentration with a decimal comma: 0,1 instead of 0.1!"_s};
    QTest::newRow("letters where the comma is the separator")
        << QChar(u',') << QStringList{u"abc"_s} << true << u"not yet"_s << 0
        << QStringList{u"\"abc\" is not a number. Type the concentration in mol/L, for example 0,25!"_s};
    QTest::newRow("a bad number, then right")
        << QChar(u'.') << QStringList{u"0.1x"_s, u"0.1"_s} << true << u"right"_s << 1
        << QStringList{u"\"0.1x\" is not a number. Type the concentration in mol/L, for example 0.25!"_s};
    QTest::newRow("nothing typed") << QChar(u'.') << QStringList{QString()} << false << u"not yet"_s << 0
                                   << QStringList{u"Type the concentration first!"_s};
    QTest::newRow("zero and negative") << QChar(u'.') << QStringList{u"0"_s, u"-0.1"_s} << true << u"not yet"_s << 0
                                       << QStringList{u"The concentration must be greater than 0!"_s,
                                                      u"The concentration must be greater than 0!"_s};
}

void TestExerciseWindow::check()
{
    QFETCH(QChar, decimal);
    QFETCH(QStringList, answers);
    QFETCH(bool, byEnter);
    QFETCH(QString, verdict);
    QFETCH(int, tries);
    QFETCH(QStringList, boxes);
    SetRegional({decimal, decimal == u'.' ? u',' : u'.'});
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.standardRun();
    QVERIFY(w.Exercise().AnswerOpen());
    for (const QString &each : answers)
        t.answer(each, byEnter);
    const bool revealed = verdict != u"not yet"_s;
    QList<TRecordingPlatform::TBox> shown = t.platform.boxes;
    // Revealed, the verdict comes in a message of its own, the last one.
    const TRecordingPlatform::TBox verdictBox =
        revealed && !shown.isEmpty() ? shown.takeLast() : TRecordingPlatform::TBox{};
    QStringList shownBoxes;
    for (const TRecordingPlatform::TBox &box : shown) {
        QCOMPARE(box.caption, u"Data error"_s);
        shownBoxes << box.text;
    }
    QCOMPARE(shownBoxes, boxes);
    const QString hidden = FormatReal(0.1, -1, decimal);
    const QString details = w.edDetails->toPlainText();
    QCOMPARE(w.Exercise().AnswerOpen(), !revealed);
    if (revealed) {
        // As the designed stop shows it, its explanation in the box, and the verdict in its message.
        QCOMPARE(w.edConc1->text(), hidden);
        QVERIFY(w.edConc1->isReadOnly());
        QCOMPARE(w.edTitQtyAcid->text(), FormatReal(0.0025, -1, decimal));
        QCOMPARE(w.edTitQtyH->text(), FormatReal(0.0025, -1, decimal));
        QCOMPARE(w.ButtonAction(), u"Start"_s);
        QCOMPARE(QApplication::focusWidget(), w.edVol1);
        QCOMPARE(details,
                 u"All H\u207A ions combine with OH\u207B ions to give H\u2082O.\nThere are neither H\u207A, nor "
                 u"OH\u207B ions left. The solution is neutral."_s);
        QCOMPARE(verdictBox.caption, u"Acidora"_s);
        QCOMPARE(verdictBox.icon, TMsgIcon::Information);
        const QString said = verdictBox.text;
        QVERIFY2(said.contains(hidden + u" M"_s) && said.contains(answers.last() + u" M"_s), qPrintable(said));
        QVERIFY2(said.startsWith(verdict == u"right"_s ? u"Right!"_s : u"No tries left."_s), qPrintable(said));
    } else {
        // The text stays for correcting; the values stay hidden.
        QCOMPARE(w.edConc1->text(), answers.last());
        QVERIFY(!w.edConc1->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), w.edConc1);
        QCOMPARE(w.ButtonAction(), u"Check"_s);
        QVERIFY(w.edTitQtyAcid->text().isEmpty());
        QVERIFY2(!details.contains(hidden), qPrintable(details));
        if (tries > 0)
            QVERIFY2(details.contains(u"Tries left: %1."_s.arg(3 - tries)), qPrintable(details));
    }
    // The verdict, the answer and the tries in the copied results and on the page.
    w.acCopyResults->trigger();
    const QString copied = t.platform.copiedTexts.value(0);
    const QString page = PrintedText(w.ShownPage());
    if (tries == 0) {
        QVERIFY2(!copied.contains(u"Verdict"_s), qPrintable(copied));
        return;
    }
    for (const QString &line :
         {u"Your answer\t%1\tM"_s.arg(answers.last()), u"Tries\t%1 of 3"_s.arg(tries), u"Verdict\t"_s + verdict}) {
        QVERIFY2(copied.contains(line), qPrintable(copied));
        QVERIFY2(page.contains(line.section(u'\t', 1, 1)), qPrintable(page));
    }
}

// The set-up may change both; the check takes them as they are when it is made.
void TestExerciseWindow::toleranceAndTriesReadWhenChecking()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.standardRun();
    w.aOptions.Tolerance = 5;
    w.aOptions.Tries = 2;
    t.answer(u"0.106"_s, true);
    QVERIFY(w.edDetails->toPlainText().contains(u"Tries left: 1."_s));
    t.answer(u"0.105"_s, true);
    QVERIFY(!w.Exercise().AnswerOpen());
    w.acCopyResults->trigger();
    QVERIFY2(t.platform.copiedTexts.value(0).contains(u"Tries\t2 of 2"_s), qPrintable(t.platform.copiedTexts.value(0)));
    QVERIFY(t.platform.copiedTexts.value(0).contains(u"Verdict\tright"_s));
}

// The window leaves empty what the exercise hides: a hidden value is never
// written, not for a moment (a screen reader is told of every text a field
// gets), until the answer is revealed.
void TestExerciseWindow::hiddenValuesNeverWritten_data()
{
    QTest::addColumn<bool>("phMeter");
    QTest::newRow("with the pH meter: the amounts") << true;
    QTest::newRow("by colour: the pH and pOH too") << false;
}

void TestExerciseWindow::hiddenValuesNeverWritten()
{
    QFETCH(bool, phMeter);
    QStringList written;
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, u"25"_s,
            FormatReal(0.1, 1, Regional().decimal), phMeter);
    QList<TEdit *> hidden{w.edTitQtyAcid, w.edTitQtyBase, w.edTitQtyH, w.edTitQtyOH, w.edTitConcH, w.edTitConcOH};
    if (!phMeter)
        hidden << w.edPH << w.edPOH;
    for (TEdit *field : hidden)
        QObject::connect(field, &QLineEdit::textChanged, field, [&written, field](const QString &text) {
            if (!text.isEmpty())
                written << field->objectName() + u'=' + text;
        });
    w.btAction->click();
    QVERIFY(t.runToEnd() > 0);
    QVERIFY(w.Exercise().AnswerOpen());
    QVERIFY2(written.isEmpty(), qPrintable(written.join(u", "_s)));
    w.Exercise().ShowAnswer();
    QVERIFY(written.contains(u"edTitQtyAcid="_s + w.edTitQtyAcid->text()));
}

// The answer field's own menu offers the answer: it shows beside the last try.
void TestExerciseWindow::showTheAnswer()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.standardRun();
    t.answer(u"0.2"_s, true);
    QCOMPARE(w.edConc1->contextMenuPolicy(), Qt::CustomContextMenu);
    Q_EMIT w.edConc1->customContextMenuRequested(QPoint(5, 5));
    QMenu *menu = nullptr;
    for (QWidget *each : QApplication::topLevelWidgets()) {
        if (each->objectName() == u"mAnswerMenu"_s && each->isVisible())
            menu = qobject_cast<QMenu *>(each);
    }
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(w.acShowAnswer));
    QCOMPARE(w.acShowAnswer->text(), u"Show the answer"_s);
    menu->close();
    // The menu key opens it too, where it would open the plot's menu elsewhere.
    QTest::keyClick(w.edConc1, Qt::Key_Menu);
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), u"mAnswerMenu"_s);
    QApplication::activePopupWidget()->close();
    w.acShowAnswer->trigger();
    QVERIFY(!w.Exercise().AnswerOpen());
    QCOMPARE(w.edConc1->text(), u"0.1"_s);
    // The field's own menu now offers the hand-in.
    QCOMPARE(w.edConc1->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, u"The concentration is 0.1 M; your last answer: 0.2 M."_s);
    QVERIFY(w.edDetails->toPlainText().startsWith(u"All H\u207A ions combine"_s));
    QCOMPARE(w.edTitQtyAcid->text(), u"0.0025"_s);
    w.acCopyResults->trigger();
    const QString copied = t.platform.copiedTexts.value(0);
    QVERIFY2(copied.contains(u"Verdict\tanswer shown"_s) && copied.contains(u"Tries\t1 of 3"_s), qPrintable(copied));
    // Revealed once: the action does nothing more.
    w.acShowAnswer->trigger();
    QCOMPARE(w.ButtonAction(), u"Start"_s);
}

// Pausing keeps the field closed; edits meanwhile do not clear the display,
// nor does leaving the answer field.
void TestExerciseWindow::answerOnlyAfterTheStop()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, u"25"_s, u"0.1"_s);
    w.btAction->click();
    for (int i = 0; i < 30; ++i)
        w.tiTitrationTimer();
    w.btAction->click();
    QCOMPARE(w.ButtonAction(), u"Resume"_s);
    QVERIFY(!w.Exercise().AnswerOpen());
    QVERIFY(w.edConc1->isReadOnly());
    QCOMPARE(w.edConc1->text(), u"?"_s);
    w.Exercise().Check();
    QCOMPARE(w.ButtonAction(), u"Resume"_s);
    w.btAction->click();
    t.runToEnd();
    QVERIFY(w.Exercise().AnswerOpen());
    const QString total = w.edTitVolTotal->text();
    t.type(w.edConc1, u"0.3"_s);
    t.type(w.edVol1, u"30"_s);
    QVERIFY(w.Exercise().AnswerOpen());
    QCOMPARE(w.edTitVolTotal->text(), total);
    QCOMPARE(w.edConc1->text(), u"0.3"_s);
    QVERIFY(t.platform.boxes.isEmpty());
}

void TestExerciseWindow::leavingClosesTheAnswer_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("the other direction") << u"mOptionsTitrationBA"_s << u"Start"_s << true;
    QTest::newRow("the random source") << u"mOptionsSimulationRandom"_s << u"Start"_s << true;
    QTest::newRow("the typed concentration") << u"mOptionsSimulationUConc"_s << u"Start"_s << false;
    QTest::newRow("the exercise off") << u"mOptionsSimulationExercise"_s << u"Start"_s << true;
    QTest::newRow("the pH calculation") << u"mCalculationPH"_s << u"pH"_s << false;
    QTest::newRow("the curve") << u"mCalculationCurve"_s << u"Curve"_s << false;
}

void TestExerciseWindow::leavingClosesTheAnswer()
{
    QFETCH(QString, chosen);
    QFETCH(QString, action);
    QFETCH(bool, readOnly);
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.standardRun();
    t.answer(u"0.3"_s, true);
    QVERIFY(w.Exercise().AnswerOpen());
    t.item(chosen)->trigger();
    QVERIFY(!w.Exercise().AnswerOpen());
    QCOMPARE(w.ButtonAction(), action);
    QCOMPARE(w.edConc1->isReadOnly(), readOnly);
    QCOMPARE(w.edConc1->contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(w.edConc1->text(), readOnly ? u"?"_s : QString());
    QVERIFY(w.edDetails->toPlainText().isEmpty());
    w.acCopyResults->trigger();
    QVERIFY(t.platform.copiedTexts.isEmpty());
    // A new run in the simulation mode begins afresh.
    if (!readOnly)
        return;
    t.type(w.edVol1, u"25"_s);
    if (w.edVol2->isEnabled())
        t.type(w.edVol2, u"25"_s);
    t.type(w.edConc2, u"0.1"_s);
    w.btAction->click();
    QVERIFY(w.tiTitration->isActive());
    QVERIFY(w.edConc1->isReadOnly());
}

// A run that overflows the flask ends without an answer and keeps the values hidden.
// An equivalence point beyond the flask: Start says that the run ends at a
// full flask, and there the answer is asked for, nothing given away.
void TestExerciseWindow::fullFlaskAsksKeepingItHidden()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.w->mOptionsFlask100->trigger();
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"50"_s, u"60"_s, u"0.1"_s);
    w.btAction->click();
    QCOMPARE(t.platform.boxes.size(), 1);
    QVERIFY(t.platform.boxes[0].text.startsWith(u"This run cannot stop at the equivalence point"_s));
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Warning);
    QVERIFY(w.tiTitration->isActive());
    QVERIFY(t.runToEnd() > 0);
    QCOMPARE(t.platform.boxes.size(), 2);
    QCOMPARE(t.platform.boxes[1].text, u"Flask full - Simulation terminated!"_s);
    QVERIFY(w.Exercise().AnswerOpen());
    QCOMPARE(w.ButtonAction(), u"Check"_s);
    QString what;
    QVERIFY2(!t.givesAway(what), qPrintable(what));
    QVERIFY(!w.edTitVolTotal->text().isEmpty());
}

void TestExerciseWindow::byColourNoPHShown_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("vol2");
    for (const QString &direction : {u"mOptionsTitrationAB"_s, u"mOptionsTitrationBA"_s}) {
        for (const QString &source : {u"mOptionsSimulationUVol"_s, u"mOptionsSimulationRandom"_s}) {
            QTest::addRow("%s %s", qPrintable(direction.mid(17)), qPrintable(source.mid(18)))
                << direction << source << (source.endsWith(u"UVol"_s) ? u"23"_s : QString());
        }
    }
}

// Tick for tick beside the same exercise with the pH meter: by colour no pH
// that the meter shows is shown or told anywhere, no curve is drawn, and the
// run goes on past the meter's stop at the equivalence point.
void TestExerciseWindow::byColourNoPHShown()
{
    QFETCH(QString, direction);
    QFETCH(QString, source);
    QFETCH(QString, vol2);
    TExerciseTest meter;
    TExerciseTest colour;
    QVERIFY(meter.open());
    QVERIFY(colour.open());
    meter.setUp(true, direction, source, u"25"_s, vol2, u"0.1"_s);
    colour.setUp(true, direction, source, u"25"_s, vol2, u"0.1"_s, false);
    TfTitration &m = *meter.w;
    TfTitration &c = *colour.w;
    m.btAction->click();
    c.btAction->click();
    QCOMPARE(c.rConc1, m.rConc1);
    QCOMPARE(c.rConc2, m.rConc2);
    int ticks = 0;
    int checked = 0;
    while (m.tiTitration->isActive() && ticks < 20000) {
        m.tiTitrationTimer();
        c.tiTitrationTimer();
        ++ticks;
        QVERIFY(c.tiTitration->isActive());
        if (ticks % 20 != 0 || m.edPH->text().isEmpty())
            continue;
        QCOMPARE(c.edTitVolTotal->text(), m.edTitVolTotal->text());
        QVERIFY(c.edPH->isHidden() && c.laPH->isHidden());
        QVERIFY(c.edPH->text().isEmpty() && c.edPOH->text().isEmpty());
        QVERIFY(c.imCurve->Canvas().Blank());
        QVERIFY(c.Plot().Plotted().Points.empty());
        QVERIFY2(!colour.showsNumber(m.edPH->text()),
                 qPrintable(u"pH %1 shown after %2 ticks"_s.arg(m.edPH->text()).arg(ticks)));
        ++checked;
    }
    QVERIFY(checked > 5);
    // The meter's run stopped at the equivalence point; by colour it goes on, the liquid coloured by the indicator.
    QVERIFY(m.Exercise().AnswerOpen());
    QVERIFY(!c.Exercise().AnswerOpen());
    QCOMPARE(c.ButtonAction(), u"Pause"_s);
    for (int i = 0; i < 100; ++i)
        c.tiTitrationTimer();
    QVERIFY(c.tiTitration->isActive());
    QCOMPARE(c.iLiquidColour, IndicatorColour(TIndicator::Phenolphthalein, c.rPH));
    // Paused past the equivalence point: nothing of the pH either, nor of the hidden value.
    c.btAction->click();
    QVERIFY(c.Exercise().AnswerOpen());
    QString what;
    QVERIFY2(!colour.givesAway(what), qPrintable(what));
    QVERIFY(c.imCurve->Canvas().Blank());
    QVERIFY(c.edPH->isHidden());
}

void TestExerciseWindow::byColourPauseAnswers_data()
{
    QTest::addColumn<QStringList>("answers"); // "resume": the button; "hidden", "twice": the hidden value, doubled
    QTest::addColumn<QString>("verdict");     // empty: none yet
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("tries");
    QTest::addColumn<int>("boxes");
    QTest::newRow("right at once") << QStringList{u"hidden"_s} << u"right"_s << u"Start"_s << 1 << 0;
    QTest::newRow("resumed, paused again, right")
        << QStringList{u"resume"_s, u"hidden"_s} << u"right"_s << u"Start"_s << 1 << 0;
    QTest::newRow("not yet: the run is over, the answer field stays")
        << QStringList{u"twice"_s} << QString() << u"Check"_s << 1 << 0;
    QTest::newRow("not yet, then right by Check")
        << QStringList{u"twice"_s, u"check hidden"_s} << u"right"_s << u"Start"_s << 2 << 0;
    QTest::newRow("a malformed answer counts nothing, Resume still offered")
        << QStringList{u"abc"_s} << QString() << u"Resume"_s << 0 << 1;
    QTest::newRow("malformed, resumed, then right")
        << QStringList{u"abc"_s, u"resume"_s, u"hidden"_s} << u"right"_s << u"Start"_s << 1 << 1;
    QTest::newRow("out of tries") << QStringList{u"twice"_s, u"check twice"_s, u"check twice"_s} << u"no tries left"_s
                                  << u"Start"_s << 3 << 0;
}

// Pause opens the answer field while the button offers Resume; Resume closes
// it with nothing counted; Enter checks, and the first answer ends the run.
void TestExerciseWindow::byColourPauseAnswers()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, verdict);
    QFETCH(QString, button);
    QFETCH(int, tries);
    QFETCH(int, boxes);
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, u"25"_s, u"0.1"_s, false);
    w.btAction->click();
    const QString hidden = FormatReal(0.1, -1);
    const QString twice = FormatReal(0.2, -1);
    // Paused where the colour changes: 25 ml of titrant and a little more.
    auto pauseLater = [&w](int ticks) {
        for (int i = 0; i < ticks; ++i)
            w.tiTitrationTimer();
        QVERIFY(w.tiTitration->isActive());
        w.btAction->click();
        QVERIFY(!w.tiTitration->isActive());
        QVERIFY(w.Exercise().AnswerOpen());
        QCOMPARE(w.ButtonAction(), u"Resume"_s);
        QVERIFY(!w.edConc1->isReadOnly());
        QVERIFY(w.edConc1->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.edConc1);
    };
    pauseLater(260);
    for (const QString &each : answers) {
        if (each == u"resume"_s) {
            w.btAction->click();
            QVERIFY(w.tiTitration->isActive());
            QVERIFY(!w.Exercise().AnswerOpen());
            QVERIFY(w.edConc1->isReadOnly());
            QCOMPARE(w.edConc1->text(), u"?"_s);
            QCOMPARE(w.Exercise().Tries(), 0);
            QCOMPARE(w.ButtonAction(), u"Pause"_s);
            pauseLater(30);
        } else if (each.startsWith(u"check "_s)) {
            t.answer(each.mid(6) == u"hidden"_s ? hidden : twice, false);
        } else {
            t.answer(each == u"hidden"_s ? hidden : each == u"twice"_s ? twice : each, true);
        }
    }
    // The malformed answers' boxes, and once revealed the verdict's.
    QCOMPARE(t.platform.boxes.size(), boxes + (verdict.isEmpty() ? 0 : 1));
    QCOMPARE(w.Exercise().Tries(), tries);
    QCOMPARE(w.ButtonAction(), button);
    QVERIFY(!w.tiTitration->isActive());
    // Answered, the run is over: no drop, no resuming.
    if (tries > 0)
        QVERIFY(!w.shDrop->Visible());
    if (verdict.isEmpty()) {
        QVERIFY(w.Exercise().AnswerOpen());
        QVERIFY(w.edPH->isHidden());
        QVERIFY(w.imCurve->Canvas().Blank());
        return;
    }
    // Revealed: the pH meter and the curve it would have drawn are back, as the designed stop shows them.
    QVERIFY(!w.Exercise().AnswerOpen());
    QCOMPARE(w.edConc1->text(), hidden);
    QVERIFY(!w.edPH->isHidden() && !w.laPH->isHidden());
    QVERIFY(!w.edPH->text().isEmpty());
    QVERIFY(!w.imCurve->Canvas().Blank());
    QVERIFY(w.Plot().Plotted().Points.size() > 250);
    w.acCopyResults->trigger();
    QVERIFY2(t.platform.copiedTexts.value(0).contains(u"Verdict\t"_s + verdict),
             qPrintable(t.platform.copiedTexts.value(0)));
    // A new run is by colour again.
    w.btAction->click();
    w.tiTitrationTimer();
    QVERIFY(w.edPH->isHidden());
    QVERIFY(w.imCurve->Canvas().Blank());
}

// The student never paused: at the full flask the answer is still asked for.
void TestExerciseWindow::byColourFullFlaskAsks()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mOptionsFlask100->trigger();
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"40"_s, u"20"_s, u"0.1"_s, false);
    w.btAction->click();
    // Past the equivalence point at 20 ml up to the brim.
    QVERIFY(t.runToEnd() > 500);
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, u"Flask full - Simulation terminated!"_s);
    QVERIFY(w.Exercise().AnswerOpen());
    QCOMPARE(w.ButtonAction(), u"Check"_s);
    QCOMPARE(QApplication::focusWidget(), w.edConc1);
    QString what;
    QVERIFY2(!t.givesAway(what), qPrintable(what));
    QVERIFY(w.edPH->isHidden());
    t.answer(FormatReal(w.rConc1, -1), false);
    QVERIFY(!w.Exercise().AnswerOpen());
    QCOMPARE(t.platform.boxes.size(), 2);
    QVERIFY2(t.platform.boxes[1].text.startsWith(u"Right!"_s), qPrintable(t.platform.boxes[1].text));
}

// By colour the set-up's speed holds: the items are disabled while the
// exercise and the pH meter off are chosen, free again when either is left.
void TestExerciseWindow::byColourSpeedIsTheSetUps()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    const QList<QAction *> speeds = {w.mOptionsSimulationSpeed1, w.mOptionsSimulationSpeed2, w.mOptionsSimulationSpeed5,
                                     w.mOptionsSimulationSpeed10};
    auto enabled = [&speeds] {
        QList<bool> each;
        for (const QAction *item : speeds)
            each << item->isEnabled();
        return each;
    };
    const QList<bool> free{true, true, true, true};
    const QList<bool> locked{false, false, false, false};
    QVERIFY(!w.mOptionsSimulationPHMeter->isEnabled());
    QVERIFY(w.mOptionsSimulationPHMeter->isChecked());
    w.mOptionsSimulationSpeed5->trigger();
    w.mOptionsSimulationExercise->trigger();
    QCOMPARE(enabled(), free);
    QVERIFY(w.mOptionsSimulationPHMeter->isEnabled());
    w.mOptionsSimulationPHMeter->trigger();
    QVERIFY(!w.mOptionsSimulationPHMeter->isChecked());
    QCOMPARE(enabled(), locked);
    w.mOptionsSimulationSpeed10->trigger();
    QCOMPARE(w.SimulationSpeed(), 5);
    QCOMPARE(w.tiTitration->interval(), 20);
    // Left: the exercise off.
    w.mOptionsSimulationExercise->trigger();
    QCOMPARE(enabled(), free);
    QVERIFY(!w.mOptionsSimulationPHMeter->isEnabled());
    w.mOptionsSimulationExercise->trigger();
    QCOMPARE(enabled(), locked);
    // Left: the pH meter on.
    w.mOptionsSimulationPHMeter->trigger();
    QCOMPARE(enabled(), free);
    w.mOptionsSimulationSpeed10->trigger();
    QCOMPARE(w.SimulationSpeed(), 10);
}

// A student who cannot see the screen can do the exercise by colour: the
// flask names the indicator's colour, Resume while paused says what it does,
// and the masked volume is named for what it holds.
void TestExerciseWindow::byColourToldToAScreenReader()
{
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, u"25"_s, u"0.1"_s, false);
    QWidget *flask = w.findChild<QWidget *>(u"shapes"_s);
    QVERIFY(flask);
    w.btAction->click();
    QCOMPARE(w.edVol2->echoMode(), QLineEdit::Password);
    QCOMPARE(w.edVol2->accessibleName(), u"Base equivalence point volume, ml"_s);
    for (int i = 0; i < 10; ++i)
        w.tiTitrationTimer();
    QCOMPARE(flask->accessibleDescription(), u"Holds 26 ml; colourless"_s);
    for (int i = 0; i < 250; ++i)
        w.tiTitrationTimer();
    w.btAction->click();
    QVERIFY(w.Exercise().AnswerOpen());
    QCOMPARE(w.ButtonAction(), u"Resume"_s);
    QCOMPARE(flask->accessibleDescription(), u"Holds 51 ml; pink"_s);
    QCOMPARE(w.btAction->accessibleDescription(),
             u"Resumes the titration; Enter in the answer field checks your answer"_s);
    // The first answer ends the run: the button checks from then on.
    t.answer(FormatReal(0.2, -1), true);
    QCOMPARE(w.ButtonAction(), u"Check"_s);
    QCOMPARE(w.btAction->accessibleDescription(), u"Checks your answer"_s);
}

void TestExerciseWindow::exerciseItemsKeepTheInputs_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("exercise");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("kept");
    const QString volume = u"mOptionsSimulationUVol"_s;
    const QString concentration = u"mOptionsSimulationUConc"_s;
    QTest::newRow("exercise off") << volume << true << u"mOptionsSimulationExercise"_s << true;
    QTest::newRow("exercise on") << volume << false << u"mOptionsSimulationExercise"_s << true;
    QTest::newRow("exercise on, typed concentration")
        << concentration << false << u"mOptionsSimulationExercise"_s << true;
    QTest::newRow("pH meter off") << volume << true << u"mOptionsSimulationPHMeter"_s << true;
    // The designed items clear them, as designed.
    QTest::newRow("designed: a source") << volume << true << u"mOptionsSimulationRandom"_s << false;
    QTest::newRow("designed: the direction") << concentration << false << u"mOptionsTitrationBA"_s << false;
}

// The exercise and the pH meter set the simulation anew as a change of the
// source does, but what is typed stays.
void TestExerciseWindow::exerciseItemsKeepTheInputs()
{
    QFETCH(QString, source);
    QFETCH(bool, exercise);
    QFETCH(QString, chosen);
    QFETCH(bool, kept);
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    const bool typedConcentration = source.endsWith(u"UConc"_s);
    t.setUp(exercise, u"mOptionsTitrationAB"_s, source, u"25"_s, typedConcentration ? QString() : u"23"_s, u"0.1"_s);
    if (typedConcentration)
        t.type(w.edConc1, u"0.2"_s);
    t.item(chosen)->trigger();
    QCOMPARE(w.edVol1->text(), kept ? u"25"_s : QString());
    QCOMPARE(w.edConc2->text(), kept ? u"0.1"_s : QString());
    QCOMPARE(w.edVol2->text(), kept && !typedConcentration ? u"23"_s : QString());
    QCOMPARE(w.edConc1->text(), typedConcentration ? (kept ? u"0.2"_s : QString()) : u"?"_s);
    QCOMPARE(w.rFlaskContent, kept ? 25.0 : 0.0);
    QCOMPARE(t.visibleRows() > 0, kept);
    QCOMPARE(t.platform.boxes.size(), 0);
    // The run starts again from what is typed.
    if (!kept)
        return;
    w.btAction->click();
    QVERIFY(w.tiTitration->isActive());
}

void TestExerciseWindow::revealShowsTheTypedVolume_data()
{
    QTest::addColumn<bool>("phMeter");
    QTest::addColumn<QStringList>("answers"); // "show": the answer shown
    QTest::newRow("right") << true << QStringList{u"0.1"_s};
    QTest::newRow("no tries left") << true << QStringList{u"0.2"_s, u"0.2"_s, u"0.2"_s};
    QTest::newRow("the answer shown") << true << QStringList{u"0.2"_s, u"show"_s};
    QTest::newRow("by colour, right") << false << QStringList{u"0.1"_s};
}

// The typed equivalence volume gives the answer away: masked until the reveal, shown after it.
void TestExerciseWindow::revealShowsTheTypedVolume()
{
    QFETCH(bool, phMeter);
    QFETCH(QStringList, answers);
    TExerciseTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    t.setUp(true, u"mOptionsTitrationAB"_s, u"mOptionsSimulationUVol"_s, u"25"_s, u"25"_s, u"0.1"_s, phMeter);
    w.btAction->click();
    if (phMeter) {
        QVERIFY(t.runToEnd() > 0);
    } else {
        for (int i = 0; i < 260; ++i)
            w.tiTitrationTimer();
        w.btAction->click();
    }
    QVERIFY(w.Exercise().AnswerOpen());
    QCOMPARE(w.edVol2->echoMode(), QLineEdit::Password);
    for (const QString &each : answers) {
        if (each == u"show"_s)
            w.acShowAnswer->trigger();
        else
            t.answer(each, true);
    }
    QVERIFY(!w.Exercise().AnswerOpen());
    QCOMPARE(w.edVol2->echoMode(), QLineEdit::Normal);
    QCOMPARE(w.edVol2->displayText(), u"25"_s);
    w.acCopyResults->trigger();
    QVERIFY2(t.platform.copiedTexts.value(0).contains(u"\t25\tml"_s), qPrintable(t.platform.copiedTexts.value(0)));
    // The next run hides it again.
    w.btAction->click();
    QCOMPARE(w.edVol2->echoMode(), QLineEdit::Password);
}

// Each wrong answer is spoken, also a second one in a row and the same one again.
void TestExerciseWindow::everyWrongAnswerAnnounced()
{
    TExerciseTest t;
    QVERIFY(t.open());
    t.standardRun();
    QWidget *announcement = t.w->findChild<QWidget *>(u"announcement"_s);
    QVERIFY(announcement && announcement->isVisible());
    TSpoken spoken;
    announcement->installEventFilter(&spoken);
    t.answer(u"0.2"_s, true);
    t.answer(u"0.2"_s, false);
    t.answer(u"0.1"_s, true);
    QCOMPARE(spoken.Texts, (QStringList{u"Not yet: more than 2% off. Tries left: 2."_s,
                                        u"Not yet: more than 2% off. Tries left: 1."_s}));
    // The right answer comes in a message box, which a screen reader reads itself.
    QCOMPARE(t.platform.boxes.size(), 1);
    QCOMPARE(t.platform.boxes[0].text, u"Right! The concentration is 0.1 M; your answer 0.1 M is 0% off."_s);
}

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercisewindow.moc"

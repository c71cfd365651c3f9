/*
 * Drives the real titration window in English and in each translation, and checks that language
 * changes the words and nothing else: not the numbers, the curve, the state behind the button or
 * the place of a label. Data slots supply rows; a test slot builds a TLang, opens it, brings the
 * window into a state and then compares it with literal texts or with the same state in English.
 * Snapshots are plain values, so the English window is gone before the translated one is built.
 * The regional number format is shared by the whole process, so it is set before a window is
 * driven and put back after each row. A few tests do without a window: they check the loading of
 * translations or start the program itself.
 */
#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "app/windowscaler.h"
#include "chemistry/numconv.h"
#include "common/language.h"
#include "common/texts.h"
#include "testsupport.h"
#include "version.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

using namespace Qt::StringLiterals;
using namespace chemistry;

// QTest keeps row values by meta type; this lets a RegionalFormat be a column of
// numbersAndDateInSentences. It has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(chemistry::RegionalFormat)

namespace {

// The languages besides English. Most row loops run over this list, but the tables of literal
// texts do not: a language added here also needs its entry in the same-words map of
// everyTextTranslated_data(), its file name in translationsAreBuiltIn() and its own rows in the
// handwritten tables.
const QStringList kTranslated = {u"de"_s, u"fr"_s, u"es"_s};

// A window in a language, as main() builds it: the translations first
// (those compiled into the program).
struct TLang : TWindowTest
{
    // C++ constructs the base before the member, so the translations are in place only when this
    // constructor is done. Tests therefore call open() afterwards, and before they touch w. The
    // names in leaveOut go on to the base; helpPage() uses them to take a page away.
    explicit TLang(const QString &language, const QStringList &leaveOut = {})
        : TWindowTest(leaveOut), translations(language)
    {}
    // Finds a menu item by its object name, which stays the same in all languages, unlike its
    // text. The result is null for an unknown name, and callers trigger it unchecked, so a renamed
    // item has to be renamed in the tests too.
    QAction *item(const char *name) const { return w->findChild<QAction *>(QLatin1String(name)); }
    TTranslations translations;
};

// The window states in which the tests look at what is shown.
using TState = std::function<void(TLang &)>;

// Types the four inputs in a fixed order: first solution, then second. Callers write numbers with
// a point whatever the region; with a comma as decimal separator, "0.1" is typed as "0,1".
// SetRegional() must therefore have been called before this.
void Inputs(TLang &t, const QString &vol1, const QString &conc1, const QString &vol2, const QString &conc2)
{
    const std::pair<TEdit *, QString> fields[] = {
        {t.w->edVol1, vol1}, {t.w->edConc1, conc1}, {t.w->edVol2, vol2}, {t.w->edConc2, conc2}};
    // Typed with the region's decimal separator.
    for (const auto &[field, text] : fields) {
        // An empty text means the field is not touched, not that it is cleared. The curve and
        // simulation states use this for the second volume. The copy is needed because replace()
        // changes the string in place.
        if (!text.isEmpty())
            t.type(field, QString(text).replace(u'.', Regional().decimal));
    }
}

// Named recipes that bring a freshly opened window into a state. Each relies on the defaults of a
// new window and not on another recipe having run. The names double as row tags and as keys for
// StateNamed(), so a name changed here must also change in the list in sameNumbers_data().
const QList<std::pair<const char *, TState>> &States()
{
    // The first entry does nothing on purpose: it stands for the window just as it opens.
    static const QList<std::pair<const char *, TState>> states = {
        {"pH", [](TLang &) {}},
        {"pH basic result",
         [](TLang &t) {
             // 25 ml of 0.1 acid hold 2.5 mmol, 30 ml of 0.1 base 3.0 mmol. The 0.5 mmol of base
             // left over makes the result basic.
             Inputs(t, u"25"_s, u"0.1"_s, u"30"_s, u"0.1"_s);
             t.press();
         }},
        {"amounts in mMol",
         [](TLang &t) {
             Inputs(t, u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
             t.press();
             // Switched after the calculation, so the amounts already on show have to be
             // converted, not just computed in the new unit.
             t.w->mOptionsMMol->trigger();
         }},
        {"curve base by acid", [](TLang &t) { t.item("mOptionsTitrationBA")->trigger(); }},
        {"curve result",
         [](TLang &t) {
             t.w->mCalculationCurve->trigger();
             Inputs(t, u"25"_s, u"0.1"_s, {}, u"0.1"_s);
             t.press();
         }},
        {"simulation random", [](TLang &t) { t.w->mCalculationSimul->trigger(); }},
        {"simulation equivalence volume",
         [](TLang &t) {
             t.w->mCalculationSimul->trigger();
             t.item("mOptionsSimulationUVol")->trigger();
         }},
        {"simulation paused",
         [](TLang &t) {
             t.w->mCalculationSimul->trigger();
             t.item("mOptionsSimulationUConc")->trigger();
             Inputs(t, u"25"_s, u"0.1"_s, {}, u"0.1"_s);
             t.press();
             // The ticks are called directly, so the test does not wait for the timer. Ten of them
             // add 1 ml, the first point at which a run fills in its results; the press after them
             // pauses the run with those results on show.
             for (int tick = 0; tick < 10; ++tick)
                 t.w->tiTitrationTimer();
             t.press();
         }},
    };
    return states;
}

// A translation in which two captions, or the two units, are written alike.
class TAlikeTexts : public QTranslator
{
public:
    // Every source text in the list, within the one context, is shown as the same word. Other
    // texts are left to the next translator or to the source.
    TAlikeTexts(const char *context, QStringList sources, const QString &shown)
        : m_context(context), m_sources(std::move(sources)), m_shown(shown)
    {}
    // A QTranslator that has loaded no file counts as empty, and installTranslator() then reports
    // failure and sends no language change. This one has its texts in code, so it must say
    // otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The null string for all other texts matters: Qt takes it as "not translated here" and
        // goes on, ending with the source text itself.
        const bool alike = m_context == context && m_sources.contains(QLatin1String(source));
        return alike ? m_shown : QString();
    }

private:
    QByteArray m_context;
    QStringList m_sources;
    QString m_shown;
};

// Looks a recipe up by its exact name. An unknown name gives an empty function, and calling that
// throws std::bad_function_call, so a misspelt row does not pass unnoticed.
TState StateNamed(const QString &name)
{
    for (const auto &[each, state] : States()) {
        if (name == QLatin1String(each))
            return state;
    }
    return {};
}

// What the window shows: texts by the name of the control or menu item, and
// the labels' places.
struct TShown
{
    // A QMap keeps its keys sorted, so the key lists of two languages can be compared directly.
    QMap<QString, QString> texts;
    // Holds hidden labels as well, while texts takes only labels that are visible and not empty.
    QMap<QString, QRect> labels;
};

// Copies everything out of the window, so the result stays valid after the window is destroyed.
// Object names are the keys because they do not change with the language; a name used twice would
// keep only its last text.
TShown Shown(const TfTitration &w)
{
    TShown shown;
    shown.texts[u"window"_s] = w.windowTitle();
    // Direct children only: a label that belongs to the inside of another control is not one of
    // the window's own.
    for (const QLabel *label : w.Scaler().Client()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && !label->text().isEmpty())
            shown.texts[label->objectName()] = label->text();
        shown.labels[label->objectName()] = label->geometry();
    }
    shown.texts[u"btAction"_s] = w.btAction->text();
    // What a screen reader is told is shown too.
    for (const QWidget *each : w.Scaler().Client()->findChildren<QWidget *>()) {
        // The suffixes " name" and " description" keep these entries from overwriting the text
        // stored under the bare object name.
        if (!each->accessibleName().isEmpty())
            shown.texts[each->objectName() + u" name"_s] = each->accessibleName();
        if (!each->accessibleDescription().isEmpty())
            shown.texts[each->objectName() + u" description"_s] = each->accessibleDescription();
    }
    for (const QMenu *menu : w.menuBar()->findChildren<QMenu *>()) {
        // Menus without an object name would all land under the same empty key, so they are passed
        // over; the same goes for the actions below.
        if (!menu->objectName().isEmpty())
            shown.texts[menu->objectName()] = menu->title();
    }
    for (const QAction *action : w.findChildren<QAction *>()) {
        if (!action->objectName().isEmpty() && !action->text().isEmpty())
            shown.texts[action->objectName()] = action->text();
    }
    return shown;
}

// Opens a window, applies the state and lets the window go before returning. If it does not open,
// the result is empty, which callers must notice themselves; everyTextTranslated() does so by
// asking for more than 40 texts.
TShown ShownIn(const QString &language, const TState &state)
{
    TLang t(language);
    if (!t.open())
        return {};
    state(t);
    return Shown(*t.w);
}

// The numbers a window shows and holds after a calculation.
struct TNumbers
{
    // Texts and not values, so that the decimal separator and the rounding are compared too.
    QStringList fields;
    QStringList detailNumbers;
    QList<double> curve;
    double flaskContent = 0;
    std::int32_t liquidColour = 0;
    QImage graph;
    bool operator==(const TNumbers &) const = default;
};

// Reads the result fields in a fixed order, then the figures behind them. Two runs can be compared
// only because this order does not depend on the language.
TNumbers Numbers(const TfTitration &w)
{
    TNumbers numbers;
    for (const TEdit *field : {w.edTitVolAcid, w.edTitVolBase, w.edTitVolTotal, w.edTitQtyAcid, w.edTitQtyBase,
                               w.edTitQtyH, w.edTitQtyOH, w.edTitConcH, w.edTitConcOH, w.edPH, w.edPOH, w.edConc1})
        numbers.fields.append(field->text());
    // Picks the figures out of the details and drops the words, which differ by language. At most
    // one separator belongs to a match: "11.11" is one entry, while "100,000.5" would give
    // "100,000" and "5". Both languages are cut up the same way, so equal numbers still give equal
    // lists.
    static const QRegularExpression number(u"\\d+([.,]\\d+)?"_s);
    for (const QRegularExpressionMatch &match : number.globalMatch(w.edDetails->toPlainText()))
        numbers.detailNumbers.append(match.captured());
    // Each point is flattened into volume and then pH, so the whole curve is one list of doubles.
    for (const curve::TTitrationValue &point : w.Plot().Curve())
        numbers.curve << point.Volume << point.PH;
    numbers.flaskContent = w.rFlaskContent;
    numbers.liquidColour = w.iLiquidColour;
    // The picture is compared as an image, so a word drawn into the curve in the window's language
    // would make sameNumbers() fail.
    numbers.graph = w.imCurve->Picture();
    return numbers;
}

// The flask warning: 150 ml in the 100 ml flask.
void OverfillFlask(TLang &t)
{
    t.item("mOptionsFlask100")->trigger();
    t.type(t.w->edVol1, u"150"_s);
}

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name with _data adds; a slot
// without one runs once. QFETCH reads a column by its name and type, so the two slots must agree
// on both.
class TestLanguageWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Decimal separator first, then the grouping sign. Fixing them here keeps the machine's own
    // locale out of the results.
    void initTestCase() { SetRegional({u'.', u','}); }
    // Runs after each row, also after one that failed, so a comma set by one row cannot reach the
    // next test, where "0.1" is typed literally.
    void cleanup() { SetRegional({u'.', u','}); }
    void titlesAndCaptions_data();
    void titlesAndCaptions();
    void messages_data();
    void messages();
    void sameNumbers_data();
    void sameNumbers();
    void numbersAndDateInSentences_data();
    void numbersAndDateInSentences();
    void dispatchOnTranslatedCaptions_data();
    void dispatchOnTranslatedCaptions();
    void amountUnits_data();
    void amountUnits();
    void captionsWrittenAlike();
    void unitsWrittenAlike();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void labelsFit_data();
    void labelsFit();
    void accessibleNames_data();
    void accessibleNames();
    void helpPage_data();
    void helpPage();
    void helpPageNamesWhatTheWindowShows_data();
    void helpPageNamesWhatTheWindowShows();
    void standardButtons_data();
    void standardButtons();
    void programChoosesItsLanguage_data();
    void programChoosesItsLanguage();
    void translationsAreBuiltIn();
    void translationNotLoaded_data();
    void translationNotLoaded();
};

void TestLanguageWindow::titlesAndCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("baseByAcid");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");

    // Plain char pointers keep the table short. Titles and captions hold accents, hence fromUtf8
    // below. The no-break space before the French colon is written as an escape because QCOMPARE
    // tells it from an ordinary blank.
    const struct
    {
        const char *language, *mode;
        bool ba;
        const char *title, *caption;
    } rows[] = {
        {"en", "mCalculationPH", false, "pH calculation: Strong acid-base solution.", "pH"},
        {"en", "mCalculationCurve", true, "Titration curve: Strong base by strong acid.", "Curve"},
        {"de", "mCalculationPH", false, "pH-Berechnung: Lösung aus starker Säure und starker Base.", "pH"},
        {"de", "mCalculationCurve", false, "Titrationskurve: Starke Säure mit starker Base.", "Kurve"},
        {"de", "mCalculationSimul", true, "Titrationssimulation: Starke Base mit starker Säure.", "Start"},
        {"fr", "mCalculationPH", false, "Calcul du pH\u00a0: mélange d'un acide fort et d'une base forte.", "pH"},
        {"fr", "mCalculationCurve", true, "Courbe de titrage\u00a0: base forte par acide fort.", "Courbe"},
        {"fr", "mCalculationSimul", false, "Simulation de titrage\u00a0: acide fort par base forte.", "Démarrer"},
        {"es", "mCalculationPH", true, "Cálculo del pH: disolución de ácido fuerte y base fuerte.", "pH"},
        {"es", "mCalculationCurve", false, "Curva de valoración: ácido fuerte con base fuerte.", "Curva"},
        {"es", "mCalculationSimul", true, "Simulación de valoración: base fuerte con ácido fuerte.", "Iniciar"},
    };
    // The tag is made of language, mode and direction, for example "de mCalculationSimul ba".
    for (const auto &r : rows)
        QTest::addRow("%s %s%s", r.language, r.mode, r.ba ? " ba" : "")
            << QString::fromLatin1(r.language) << QString::fromLatin1(r.mode) << r.ba << QString::fromUtf8(r.title)
            << QString::fromUtf8(r.caption);
}

void TestLanguageWindow::titlesAndCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, mode);
    QFETCH(bool, baseByAcid);
    QFETCH(QString, title);
    QFETCH(QString, caption);
    TLang t(language);
    QVERIFY(t.open());
    // English is the language of the source texts, so nothing is installed for it.
    QCOMPARE(t.translations.Installed(), language != texts::kEnglish);
    // The direction is chosen before the mode, so the test also shows that changing the mode keeps
    // the direction.
    if (baseByAcid)
        t.item("mOptionsTitrationBA")->trigger();
    t.w->findChild<QAction *>(mode)->trigger();
    QCOMPARE(t.w->stTitle->text(), title);
    QCOMPARE(t.w->btAction->text(), caption);
    // The state behind the texts is the same in every language.
    const QString calculation = mode == "mCalculationPH"_L1      ? texts::kPH
                                : mode == "mCalculationCurve"_L1 ? texts::kCurve
                                                                 : texts::kStart;
    QCOMPARE(t.w->sCalculation, calculation);
    QCOMPARE(t.w->sTitration, baseByAcid ? texts::kBA : texts::kAB);
}

void TestLanguageWindow::messages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("flaskWarning");
    QTest::addColumn<QString>("dataErrorCaption");
    QTest::addColumn<QString>("noAcid");
    QTest::addColumn<QString>("aboutCaption");

    QTest::newRow("en") << u"en"_s << u"Flask to small for actual solution volume"_s << u"Data error"_s
                        << u"No acid in the flask!"_s << u"About \"Acidora\""_s;
    QTest::newRow("de") << u"de"_s << u"Kolben zu klein für das Volumen der Lösung"_s << u"Eingabefehler"_s
                        << u"Keine Säure im Kolben!"_s << u"Über „Acidora“"_s;
    QTest::newRow("fr") << u"fr"_s << u"Erlenmeyer trop petit pour le volume de la solution"_s << u"Erreur de saisie"_s
                        << u"Pas d'acide dans l'erlenmeyer\u202f!"_s << u"À propos de «\u00a0Acidora\u00a0»"_s;
    QTest::newRow("es") << u"es"_s << u"Matraz demasiado pequeño para el volumen de la disolución"_s
                        << u"Error en los datos"_s << u"¡No hay ácido en el matraz!"_s << u"Acerca de «Acidora»"_s;
}

// The test platform records message boxes instead of showing them, so they are checked by their
// position: first the flask warning, then the error from the press, then the About box. A further
// box anywhere before would shift the indexes, which is why the size is compared first.
void TestLanguageWindow::messages()
{
    QFETCH(QString, language);
    QFETCH(QString, flaskWarning);
    QFETCH(QString, dataErrorCaption);
    QFETCH(QString, noAcid);
    QFETCH(QString, aboutCaption);
    TLang t(language);
    QVERIFY(t.open());
    OverfillFlask(t);
    t.press();
    t.w->mHelpAbout->trigger();
    QCOMPARE(t.platform.boxes.size(), 3);
    // The warning is titled with the program's name, which is the same in each language.
    QCOMPARE(t.platform.boxes[0].caption, texts::kAppName);
    QCOMPARE(t.platform.boxes[0].text, flaskWarning);
    QCOMPARE(t.platform.boxes[0].icon, TMsgIcon::Warning);
    // The pH command after the warning: the flask's volume is there, its concentration not.
    QCOMPARE(t.platform.boxes[1].caption, dataErrorCaption);
    QCOMPARE(t.platform.boxes[1].icon, TMsgIcon::Error);
    QCOMPARE(t.platform.boxes[2].caption, aboutCaption);
    // The error box of an empty flask.
    t.w->mCalculationPH->trigger();
    t.press();
    QCOMPARE(t.platform.boxes.size(), 4);
    QCOMPARE(t.platform.boxes[3].caption, dataErrorCaption);
    QCOMPARE(t.platform.boxes[3].text, noAcid);
    // The error also moves the focus to the acid volume, where the missing input belongs.
    QCOMPARE(QApplication::focusWidget(), t.w->edVol1);
}

void TestLanguageWindow::sameNumbers_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("state");

    // The decimal separator is the region's whatever the language.
    const QStringList calculations = {u"pH basic result"_s, u"amounts in mMol"_s, u"curve result"_s,
                                      u"simulation paused"_s};
    for (const QString &language : kTranslated) {
        for (const QChar decimal : {QChar(u'.'), QChar(u',')}) {
            for (const QString &state : calculations)
                QTest::addRow("%s %c %s", qPrintable(language), decimal.toLatin1(), qPrintable(state))
                    << language << decimal << state;
        }
    }
}

void TestLanguageWindow::sameNumbers()
{
    QFETCH(QString, language);
    QFETCH(QChar, decimal);
    QFETCH(QString, state);
    // The grouping sign is whichever of the two is not the decimal one, so they never coincide.
    // Set before the runs, because Inputs() reads it while typing.
    SetRegional({decimal, decimal == u'.' ? u',' : u'.'});
    const TState apply = StateNamed(state);
    // The window and its translations live only inside this lambda, so the English run leaves
    // nothing installed when the translated run starts.
    const auto run = [&apply](const QString &lang) {
        TLang t(lang);
        if (!t.open())
            return TNumbers{};
        apply(t);
        return Numbers(*t.w);
    };
    const TNumbers english = run(texts::kEnglish);
    // A window that failed to open gives empty fields. Without this check two failed runs would
    // compare as equal.
    QVERIFY(!english.fields.join(QString()).isEmpty());
    // Shows that the region really reached the results; otherwise the comma rows could pass with
    // numbers still written with a point.
    QVERIFY(english.fields.join(QString()).contains(decimal));
    const TNumbers translated = run(language);
    // Compared part by part, so that a failure tells which kind of number went astray.
    QCOMPARE(translated.fields, english.fields);
    QCOMPARE(translated.detailNumbers, english.detailNumbers);
    QCOMPARE(translated.curve, english.curve);
    QCOMPARE(translated.flaskContent, english.flaskContent);
    QCOMPARE(translated.liquidColour, english.liquidColour);
    QCOMPARE(translated.graph, english.graph);
}

void TestLanguageWindow::numbersAndDateInSentences_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<RegionalFormat>("region");
    QTest::addColumn<QString>("passes");

    // The third value turns digit grouping on. Left out, the volume reads "100000"; with it,
    // "100.000", or in the French format "100", a narrow no-break space and "000".
    const RegionalFormat dot{u'.', u','};
    const RegionalFormat french{u',', QChar(0x202F), true};
    const RegionalFormat comma{u',', u'.', true};
    // French keeps the number and its unit together with a no-break space.
    QTest::newRow("en .") << u"en"_s << dot << u"100000 ml"_s;
    QTest::newRow("en ,") << u"en"_s << comma << u"100.000 ml"_s;
    QTest::newRow("fr .") << u"fr"_s << dot << u"100000\u00A0ml"_s;
    QTest::newRow("fr ,") << u"fr"_s << french << u"100\u202F000\u00A0ml"_s;
    QTest::newRow("de ,") << u"de"_s << comma << u"100.000 ml"_s;
    QTest::newRow("es ,") << u"es"_s << comma << u"100.000 ml"_s;
}

void TestLanguageWindow::numbersAndDateInSentences()
{
    QFETCH(QString, language);
    QFETCH(RegionalFormat, region);
    QFETCH(QString, passes);
    SetRegional(region);
    TLang t(language);
    QVERIFY(t.open());
    // A titrant too dilute for the pH to reach 7: the message names the volume tried.
    t.w->mCalculationCurve->trigger();
    // 25 ml of 0.1 acid need 2.5 mmol of base. At 0.0000001 mol/L, 100000 ml of titrant bring only
    // 0.01 mmol, so the pH stays far from 7 and the curve is refused with a message.
    Inputs(t, u"25"_s, u"0.1"_s, {}, u"0.0000001"_s);
    t.press();
    QCOMPARE(t.platform.boxes.size(), 1);
    const QString tooDilute = t.platform.boxes[0].text;
    QVERIFY2(tooDilute.contains(passes), qPrintable(tooDilute));
    // The full sentence is checked in one row only; the others check just the volume with its
    // unit.
    if (language == texts::kEnglish && region.decimal == u'.')
        QCOMPARE(tooDilute, u"The titrant is too dilute: the pH does not pass 7 within 100000 ml of titrant. No "
                            u"titration curve can be drawn."_s);

    // The About box's release date as the language writes dates; English keeps the ISO form.
    t.w->mHelpAbout->trigger();
    QCOMPARE(t.platform.boxes.size(), 2);
    // The version and date stand on the last line of the About text, whose lines end in carriage
    // return and line feed.
    const QString line = t.platform.boxes[1].text.split(u"\r\n"_s).last();
    const QDate released = QDate::fromString(QLatin1String(ACIDORA_RELEASE_DATE), Qt::ISODate);
    QVERIFY(released.isValid());
    if (language == texts::kEnglish) {
        QCOMPARE(line,
                 u"Version %1, released %2"_s.arg(QLatin1String(ACIDORA_VERSION), QLatin1String(ACIDORA_RELEASE_DATE)));
    } else {
        QVERIFY2(!line.contains(QLatin1String(ACIDORA_RELEASE_DATE)), qPrintable(line));
        // Day, month name, year and version are looked for separately, because their order and the
        // words between them differ from language to language.
        for (const QString &part : {QString::number(released.day()), QLocale(language).monthName(released.month()),
                                    QString::number(released.year()), QString::fromLatin1(ACIDORA_VERSION)})
            QVERIFY2(line.contains(part), qPrintable(line + u" lacks "_s + part));
    }
}

void TestLanguageWindow::dispatchOnTranslatedCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pause");
    QTest::addColumn<QString>("resume");
    QTest::addColumn<QString>("start");
    QTest::newRow("de") << u"de"_s << u"Pause"_s << u"Weiter"_s << u"Start"_s;
    QTest::newRow("fr") << u"fr"_s << u"Pause"_s << u"Reprendre"_s << u"Démarrer"_s;
    QTest::newRow("es") << u"es"_s << u"Pausa"_s << u"Reanudar"_s << u"Iniciar"_s;
}

// Walks the button through start, pause and resume, checking after each press both the caption and
// the timer. If the window chose its action by comparing the caption with an English word, the
// translated rows would fail here.
void TestLanguageWindow::dispatchOnTranslatedCaptions()
{
    QFETCH(QString, language);
    QFETCH(QString, pause);
    QFETCH(QString, resume);
    QFETCH(QString, start);
    TLang t(language);
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    t.item("mOptionsSimulationUConc")->trigger();
    Inputs(t, u"25"_s, u"0.1"_s, {}, u"0.1"_s);
    QCOMPARE(w.btAction->text(), start);
    t.press();
    QCOMPARE(w.btAction->text(), pause);
    QVERIFY(w.tiTitration->isActive());
    t.press();
    QCOMPARE(w.btAction->text(), resume);
    QVERIFY(!w.tiTitration->isActive());
    // The guard of the reset knows a paused run by its translated caption.
    t.type(w.edConc2, u"0.2"_s);
    // Typing into a field may clear old results and inputs, but not while a run is paused: the
    // first concentration has to survive the change of the second.
    QCOMPARE(w.edConc1->text(), u"0.1"_s);
    t.press();
    QCOMPARE(w.btAction->text(), pause);
    QVERIFY(w.tiTitration->isActive());
    // A tick between the whole millilitres leaves the results as they were.
    w.tiTitrationTimer();
    QVERIFY(w.edPH->text().isEmpty());
    // With the tick above, these nine make ten, which is the first whole millilitre, and the pH
    // appears.
    for (int tick = 1; tick < 10; ++tick)
        w.tiTitrationTimer();
    QVERIFY(!w.edPH->text().isEmpty());
    // The mode stays kStart while the button offers a pause; only the button's own action moves
    // on.
    QCOMPARE(w.sCalculation, texts::kStart);
    // The run was resumed, so the real timer is still active and is stopped before the window
    // goes.
    w.tiTitration->stop();
}

void TestLanguageWindow::amountUnits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mol");
    QTest::addColumn<QString>("mmol");
    QTest::newRow("en") << u"en"_s << u"Mol"_s << u"mMol"_s;
    // The translations write the units in lower case, unlike the English texts.
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language << u"mol"_s << u"mmol"_s;
}

void TestLanguageWindow::amountUnits()
{
    QFETCH(QString, language);
    QFETCH(QString, mol);
    QFETCH(QString, mmol);
    TLang t(language);
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    // Reads the labels anew at each call: four amounts, then two concentrations, which carry the
    // same unit with "/L" added.
    const auto units = [&w] {
        return QStringList{w.laTitUQtyAcid->text(), w.laTitUQtyBase->text(), w.laTitUQtyH->text(),
                           w.laTitUQtyOH->text(),   w.laTitUConcH->text(),   w.laTitUConcOH->text()};
    };
    const QStringList inMol = {mol, mol, mol, mol, mol + u"/L"_s, mol + u"/L"_s};
    const QStringList inMMol = {mmol, mmol, mmol, mmol, mmol + u"/L"_s, mmol + u"/L"_s};
    QCOMPARE(units(), inMol);
    w.mOptionsMMol->trigger();
    QCOMPARE(units(), inMMol);
    // A calculation under mMol shows the amounts converted: the unit label is recognised.
    Inputs(t, u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    t.press();
    // 25 ml of 0.1 acid are 2.5 mmol. The base takes 2.0 of them, and the 0.5 mmol left in 45 ml
    // give 11.11 mmol/L.
    QCOMPARE(w.edTitQtyAcid->text(), u"2.5"_s);
    QCOMPARE(w.edTitConcH->text(), u"11.11"_s);
    // The same menu item switches back, and the amount on show is converted again, from 2.5 to
    // 0.0025, without another press.
    w.mOptionsMMol->trigger();
    QCOMPARE(units(), inMol);
    QCOMPARE(w.edTitQtyAcid->text(), u"0.0025"_s);
}

// The button's action and the amount unit are state: a language that writes
// two of them alike still tells them apart.
void TestLanguageWindow::captionsWrittenAlike()
{
    // Declared before the window, so it outlives it; its destructor then takes it out of the
    // application. TWindowTest is used without TLang, so this is the only translation the test
    // installs.
    TAlikeTexts alike("texts", {u"Start"_s, u"Resume"_s}, u"Go"_s);
    QCoreApplication::installTranslator(&alike);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    w.mCalculationSimul->trigger();
    w.findChild<QAction *>(u"mOptionsSimulationUConc"_s)->trigger();
    t.typeAll(u"25"_s, u"0.1"_s, {}, u"0.1"_s);
    QCOMPARE(w.btAction->text(), u"Go"_s);
    t.press();
    for (int tick = 0; tick < 10; ++tick)
        w.tiTitrationTimer();
    // Ten ticks of 0.1 ml have added 1 ml of titrant.
    QCOMPARE(w.edTitVolBase->text(), u"1"_s);
    t.press();
    QCOMPARE(w.btAction->text(), u"Go"_s);
    QVERIFY(!w.tiTitration->isActive());
    // Resumed, not started again: the titrant added so far stays.
    t.press();
    QVERIFY(w.tiTitration->isActive());
    QCOMPARE(w.btAction->text(), u"Pause"_s);
    QCOMPARE(w.edTitVolBase->text(), u"1"_s);
    // A lower bound, not an exact value, since ten steps of 0.1 need not add up to exactly 1 in
    // floating point. A run started afresh would stand near zero.
    QVERIFY(w.rVol2 > 0.95);
    w.tiTitration->stop();
}

void TestLanguageWindow::unitsWrittenAlike()
{
    // With both units shown as "mol", the label no longer tells which one is in use, so the
    // numbers below have to come from the window's state.
    TAlikeTexts alike("TfTitration", {u"Mol"_s, u"mMol"_s}, u"mol"_s);
    QCoreApplication::installTranslator(&alike);
    TWindowTest t;
    QVERIFY(t.open());
    TfTitration &w = *t.w;
    QCOMPARE(w.laTitUQtyAcid->text(), u"mol"_s);
    t.typeAll(u"25"_s, u"0.1"_s, u"20"_s, u"0.1"_s);
    t.press();
    QCOMPARE(w.edTitQtyAcid->text(), u"0.0025"_s);
    w.mOptionsMMol->trigger();
    QCOMPARE(w.edTitQtyAcid->text(), u"2.5"_s);
    // A second calculation with the unit switched: had the unit been read from the label, the
    // amount would fall back to 0.0025.
    t.press();
    QCOMPARE(w.edTitQtyAcid->text(), u"2.5"_s);
    QCOMPARE(w.laTitUQtyAcid->text(), u"mol"_s);
}

void TestLanguageWindow::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("sameWords");
    // Texts that may stay as they are in any language: units, flask sizes, factors and a few
    // common words.
    const QStringList everywhere = {u"ml"_s,     u"pH"_s,     u"Base"_s,    u"100 ml"_s,  u"250 ml"_s,
                                    u"500 ml"_s, u"750 ml"_s, u"\u00D72"_s, u"\u00D75"_s, u"\u00D710"_s};
    // Words that a language rightly shares with English. A text that stays English and is not
    // listed fails the test, so a new caption spelled alike must be added here. A language without
    // an entry gets an empty list.
    const QMap<QString, QStringList> same = {
        {u"de"_s, everywhere + QStringList{u"Titration"_s, u"Simulation"_s, u"Base:"_s, u"Start"_s, u"Pause"_s,
                                           u"Normal"_s, u"Phenolphthalein"_s}},
        {u"fr"_s, everywhere + QStringList{u"Volume"_s, u"Concentration"_s, u"Options"_s, u"Simulation"_s, u"Pause"_s}},
        {u"es"_s, everywhere + QStringList{u"Base:"_s, u"Normal"_s}},
    };
    for (const QString &language : kTranslated) {
        for (const auto &[state, apply] : States())
            QTest::addRow("%s %s", qPrintable(language), state)
                << language << QString::fromLatin1(state) << same[language];
    }
}

void TestLanguageWindow::everyTextTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, state);
    QFETCH(QStringList, sameWords);
    const TShown english = ShownIn(texts::kEnglish, StateNamed(state));
    const TShown translated = ShownIn(language, StateNamed(state));
    // Guards against a comparison that passes because hardly any text was collected, for instance
    // when the window did not open.
    QVERIFY(english.texts.size() > 40);
    QVERIFY(!english.labels.isEmpty());
    // Both windows must show the same set of controls. This also catches a text translated to
    // nothing, since Shown() leaves empty texts out, and it makes the lookup in the loop certain
    // to find its key.
    QCOMPARE(translated.texts.keys(), english.texts.keys());
    for (auto it = english.texts.cbegin(); it != english.texts.cend(); ++it) {
        const QString shown = translated.texts.value(it.key());
        if (shown == it.value())
            QVERIFY2(sameWords.contains(shown), qPrintable(it.key() + u": "_s + shown));
    }
}

void TestLanguageWindow::labelsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("state");
    // English is included: its own labels must fit as well.
    for (const QString &language : QStringList{texts::kEnglish} + kTranslated) {
        for (const auto &[state, apply] : States())
            QTest::addRow("%s %s", qPrintable(language), state) << language << QString::fromLatin1(state);
    }
}

void TestLanguageWindow::labelsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, state);
    // Supplies the designed places. Taken first, so that the English window and its texts are gone
    // before the translated window is built.
    const TShown english = ShownIn(texts::kEnglish, StateNamed(state));
    TLang t(language);
    QVERIFY(t.open());
    StateNamed(state)(t);
    const QWidget *client = t.w->Scaler().Client();
    // Every control a label could run into, shown or not: hidden ones appear in other states.
    QList<const QWidget *> controls;
    for (const QWidget *each : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Only these kinds count as obstacles; other widgets on the client area are ignored.
        if (qobject_cast<const QLabel *>(each) || qobject_cast<const QLineEdit *>(each) ||
            qobject_cast<const QComboBox *>(each) || qobject_cast<const QPushButton *>(each) ||
            qobject_cast<const QPlainTextEdit *>(each) || qobject_cast<const TImage *>(each))
            controls.append(each);
    }
    // Makes sure the search found the controls, as an empty list would let each label pass.
    QVERIFY(controls.size() > 50);
    for (const QLabel *label : client->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        // The object name together with the text shown, so that a failure names the label and the
        // wording that is too long.
        const QByteArray name = (label->objectName() + u" \""_s + label->text() + u'"').toUtf8();
        // The whole text is shown, from the designed place on.
        QVERIFY2(label->sizeHint().width() <= label->width(), name.constData());
        // A translated label may be wider than the English one, but it has to start at the same
        // point.
        QVERIFY2(label->pos() == english.labels.value(label->objectName()).topLeft(), name.constData());
        // right() is the last column inside the label: at x 10 with a width of 30 it is 39. Hence
        // strictly less than the client's width.
        QVERIFY2(label->geometry().right() < client->width(), name.constData());
        for (const QWidget *other : controls) {
            if (other != label)
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         (name + " runs into " + other->objectName().toUtf8()).constData());
        }
    }
}

void TestLanguageWindow::accessibleNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("inFlask");
    QTest::addColumn<QString>("flask");
    QTest::newRow("en") << u"en"_s << u"Acid volume, ml"_s << u"In the flask"_s << u"Flask, 250 ml"_s;
    QTest::newRow("de") << u"de"_s << u"Säure: Volumen, ml"_s << u"Im Kolben"_s << u"Kolben, 250 ml"_s;
    QTest::newRow("fr") << u"fr"_s << u"Acide\u00a0: Volume, ml"_s << u"Dans l'erlenmeyer"_s
                        << u"Erlenmeyer, 250\u00a0ml"_s;
    QTest::newRow("es") << u"es"_s << u"Ácido: Volumen, ml"_s << u"En el matraz"_s << u"Matraz, 250 ml"_s;
}

void TestLanguageWindow::accessibleNames()
{
    QFETCH(QString, language);
    QFETCH(QString, volume);
    QFETCH(QString, inFlask);
    QFETCH(QString, flask);
    TLang t(language);
    QVERIFY(t.open());
    QCOMPARE(t.w->edVol1->accessibleName(), volume);
    QCOMPARE(t.w->cobAcids->accessibleDescription(), inFlask);
    // The drawing of the flask has no text of its own, so its accessible name has to tell the
    // size. No flask is chosen here; 250 ml is what the window opens with.
    const QWidget *shapes = t.w->findChild<QWidget *>(u"shapes"_s);
    QVERIFY(shapes);
    QCOMPARE(shapes->accessibleName(), flask);
}

void TestLanguageWindow::helpPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QString>("document");
    QTest::newRow("en") << u"en"_s << QString() << u"help.html"_s;
    for (const QString &language : kTranslated) {
        const QString page = u"help_%1.html"_s.arg(language);
        QTest::addRow("%s", qPrintable(language)) << language << QString() << page;
        // When the page of a language is not there, the English one is to be opened instead.
        QTest::addRow("%s without its page", qPrintable(language)) << language << page << u"help.html"_s;
    }
}

void TestLanguageWindow::helpPage()
{
    QFETCH(QString, language);
    QFETCH(QString, leftOut);
    QFETCH(QString, document);
    TLang t(language, {leftOut});
    QVERIFY(t.open());
    t.w->mHelpHelp->trigger();
    // Compares the whole list, so opening a second document would fail too.
    QCOMPARE(t.platform.documents, QStringList{document});
}

void TestLanguageWindow::helpPageNamesWhatTheWindowShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("en") << u"en"_s << u"help.html"_s;
    for (const QString &language : kTranslated)
        QTest::addRow("%s", qPrintable(language)) << language << u"help_%1.html"_s.arg(language);
}

// Ties the help pages to the interface: a caption reworded in the window or a translation fails
// here until the page uses the same words.
void TestLanguageWindow::helpPageNamesWhatTheWindowShows()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    TLang t(language);
    QVERIFY(t.open());
    QFile file(t.dir.file(page));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The page's text as a reader sees it: no tags, every run of blanks one space.
    static const QRegularExpression tag(u"<[^>]*>"_s);
    // The two no-break spaces are named because \s does not cover them by default in this kind of
    // expression.
    static const QRegularExpression blanks(u"[\\s\\x{00A0}\\x{202F}]+"_s);
    const auto plain = [](QString text) { return text.replace(u"&nbsp;"_s, u" "_s).replace(blanks, u" "_s); };
    // Tags become a blank, not nothing, so that words in neighbouring cells do not run together.
    // It follows that a tag inside a caption splits it: "pH" in bold followed by a colon reads "pH
    // :" and no longer matches "pH:". The names are put through plain() too, so both sides have
    // the same blanks.
    const QString text = plain(QString::fromUtf8(file.readAll()).replace(tag, u" "_s));
    // The page names every menu item, label and caption, and the messages, as the window shows them.
    QStringList names;
    for (const QAction *action : t.w->findChildren<QAction *>()) {
        if (!action->objectName().isEmpty())
            names << action->text();
    }
    const QList<QLabel *> labels = t.w->Scaler().Client()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!labels.isEmpty());
    for (const QLabel *label : labels)
        names << label->text();
    // The button shows only one of these at a time, so the captions are asked for directly, in the
    // language now installed.
    for (const QString &state : {texts::kPH, texts::kCurve, texts::kStart, texts::kPause, texts::kResume})
        names << texts::ActionCaption(state);
    t.w->mCalculationSimul->trigger();
    t.item("mOptionsSimulationUVol")->trigger();
    // Read again, since the label of the second volume is to be checked as this mode words it.
    names << t.w->laVol2->text();
    OverfillFlask(t);
    t.press();
    for (const TRecordingPlatform::TBox &box : t.platform.boxes)
        names << box.caption << box.text;
    // The flask warning and the error from the press; with fewer boxes, some messages would go
    // unchecked.
    QCOMPARE(t.platform.boxes.size(), 2);
    // An item or label without text adds an empty name, which any page contains.
    for (const QString &name : names)
        QVERIFY2(text.contains(plain(name)), qPrintable(name));
}

void TestLanguageWindow::standardButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("en") << u"en"_s << u"Cancel"_s;
    QTest::newRow("de") << u"de"_s << u"Abbrechen"_s;
    QTest::newRow("fr") << u"fr"_s << u"Annuler"_s;
    QTest::newRow("es") << u"es"_s << u"Cancelar"_s;
}

void TestLanguageWindow::standardButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    // Not used by name, but it has to live until the end of the test: the text looked up below
    // belongs to Qt, not to the program, and comes translated only while these translations are
    // installed.
    const TTranslations translations(language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void TestLanguageWindow::programChoosesItsLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    // A file of this name in the working directory, which is never read.
    QTest::addColumn<QString>("planted");

    // Without volsh.dat the program stops at its first file, saying so in its language.
    const QString german = u"Acidora: volsh.dat kann nicht gelesen werden: "_s;
    const QString french = u"Acidora: Impossible de lire volsh.dat\u00a0: "_s;
    const QString english = u"Acidora: Cannot read volsh.dat: "_s;
    QTest::newRow("the desktop's language")
        << QStringList() << u"de_DE.UTF-8"_s << QString() << QStringList{german} << QString();
    // LANGUAGE is a list in order of preference and goes before LANG: Dutch is not spoken, so
    // French, the next one, wins over the German of LANG.
    QTest::newRow("the first of the desktop's languages spoken")
        << QStringList() << u"de_DE.UTF-8"_s << u"nl:fr:de"_s << QStringList{french} << QString();
    QTest::newRow("a language the program does not speak")
        << QStringList() << u"nl_NL.UTF-8"_s << QString() << QStringList{english} << QString();
    QTest::newRow("--lang over the desktop")
        << QStringList{u"--lang"_s, u"fr"_s} << u"de_DE.UTF-8"_s << QString() << QStringList{french} << QString();
    QTest::newRow("--lang=en over the desktop")
        << QStringList{u"--lang=en"_s} << u"de_DE.UTF-8"_s << QString() << QStringList{english} << QString();
    // The complaint itself is already in German, because the desktop's language takes over when
    // the option is of no use.
    QTest::newRow("an unknown --lang: one line, then the desktop's language")
        << QStringList{u"--lang"_s, u"xx"_s} << u"de_DE.UTF-8"_s << QString()
        << QStringList{u"acidora: unbekannte Sprache „xx“ für --lang; zur Wahl stehen en, de, fr, es. Die Sprache "
                       u"des Desktops wird verwendet."_s,
                       german}
        << QString();
    QTest::newRow("a damaged acidora_de.qm beside the program is not read")
        << QStringList() << u"de_DE.UTF-8"_s << QString() << QStringList{german} << u"acidora_de.qm"_s;
}

// Runs the real program in a directory without volsh.dat, so it reports its first missing file and
// gets no further. The language of that line shows which translation was chosen.
void TestLanguageWindow::programChoosesItsLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    QFETCH(QString, planted);
    const TDataDir dir({u"volsh.dat"_s});
    if (!planted.isEmpty()) {
        QFile file(dir.file(planted));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, '\x3c')) == 4096);
    }

    QProcess program;
    // Starts from the system's environment, which the program may need to run at all, and changes
    // only the display platform and the language settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // These take precedence over LANG, so a value inherited from the machine would decide the
    // test. LANGUAGE is set again below only for rows that give one.
    for (const QString &name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, lang);
    if (!language.isEmpty())
        environment.insert(u"LANGUAGE"_s, language);
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(ACIDORA_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // Headless, the error box waits for a click: the lines come before it.
    const QStringList own = ReadOwnLines(program, lines.size()).lines;
    // Compared before the loop, which indexes own by the expected count. The program may still be
    // waiting at its error box by then; QProcess kills it when it goes out of scope.
    QCOMPARE(own.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(own[i].startsWith(lines[i]), qPrintable(own[i]));
}

// Each language's translation is in the program, and nothing else is.
void TestLanguageWindow::translationsAreBuiltIn()
{
    const QDir built(TTranslations::kResources);
    // The directory is listed by name, so the files come as de, es, fr and not in the order of
    // kTranslated.
    QCOMPARE(built.entryList(QDir::Files, QDir::Name),
             (QStringList{u"acidora_de.qm"_s, u"acidora_es.qm"_s, u"acidora_fr.qm"_s}));
    for (const QString &language : kTranslated) {
        const TTranslations translations(language);
        QVERIFY(translations.Installed());
        QVERIFY(translations.Problem().isEmpty());
    }
}

void TestLanguageWindow::translationNotLoaded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("problem");
    // For English no file is looked for, so a missing directory is no problem to report.
    QTest::newRow("en: nothing to load") << u"en"_s << QString();
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language))
            << language
            << u"acidora: the translation for \"%1\" cannot be loaded; the texts are shown in English."_s.arg(language);
}

// Where the compiled translation is missing, the one line says so, and the
// texts are English.
void TestLanguageWindow::translationNotLoaded()
{
    QFETCH(QString, language);
    QFETCH(QString, problem);
    // A resource directory that does not exist stands for the missing translation. Construction
    // must still succeed, with the failure told only through Installed() and Problem().
    const TTranslations translations(language, u":/nowhere"_s);
    QCOMPARE(translations.Installed(), false);
    QCOMPARE(translations.Problem(), problem);
    // With no translation installed, Qt returns the source text itself, which is English.
    QCOMPARE(QCoreApplication::translate("TfTitration", "Exit"), u"Exit"_s);
}

// Creates the application object that the widgets need and runs all the slots. The class with
// Q_OBJECT is defined in a source file, not in a header, so its generated code has to be included
// after it.
QTEST_MAIN(TestLanguageWindow)
#include "tst_languagewindow.moc"

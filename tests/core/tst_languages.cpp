/*
 * Tests the choice of interface language and checks the shipped translations, with no GUI.
 * Data-driven slots feed command lines, locale lists and texts to the language functions, and each
 * _data slot fills the table that its namesake fetches, so column names and types must agree
 * between the two. Helpers in the unnamed namespace first reduce .ts and HTML files to plain text;
 * the French spacing rule then runs over that text and over the desktop files. The folders come
 * from the ACIDORA_*_DIR macros, which the build has to define.
 */
#include "common/language.h"
#include "common/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

using namespace Qt::StringLiterals;
using namespace texts;

namespace {

// English is absent because it has no catalogue to load; captionsRoundTrip_data adds its row by
// hand. A language added here gets caption and file rows at once, but the choices message and the
// French rows are spelled out separately.
const QStringList kTranslated = {u"de"_s, u"fr"_s, u"es"_s};
// The order counts only for English, where the collected captions are compared with this list as a
// whole.
const QStringList kStates = {kPH, kCurve, kStart, kPause, kResume};

// One message of a .ts file.
struct TMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Walks the XML as a stream and collects one record per translation element. A file that cannot be
// opened gives an empty list, which translationFiles reports as a failure. The loop also ends on
// malformed XML, because atEnd() is then true.
QList<TMessage> ReadTs(const QString &path)
{
    QList<TMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The context name comes before its messages, so it is kept and copied into every message
        // until the next name element.
        if (xml.name() == "name"_L1) {
            context = xml.readElementText();
        } else if (xml.name() == "message"_L1) {
            // Starting from a fresh record keeps the source or type of the previous message from
            // leaking into this one.
            message = {context, {}, {}, {}};
        } else if (xml.name() == "source"_L1) {
            message.source = xml.readElementText();
        } else if (xml.name() == "translation"_L1) {
            // The attributes have to be taken first: readElementText() moves the reader on to the
            // end tag, where they are gone.
            message.type = xml.attributes().value("type"_L1).toString();
            message.translation = xml.readElementText();
            // The translation follows the source inside a message, so the record is complete here.
            messages.append(message);
        }
    }
    return messages;
}

// The placeholders %1, %2 ... of a text, sorted, each once.
QStringList Placeholders(const QString &text)
{
    // The digits are matched greedily, so %10 is one placeholder and not %1 followed by a zero.
    static const QRegularExpression placeholder(u"%\\d+"_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    // A translation may reorder or repeat the values: "%2: %1 (%2)" gives %1, %2, just as "%1 %2"
    // does.
    found.sort();
    found.removeDuplicates();
    return found;
}

// A help page's prose: no style sheet, no tags, the entities decoded, and
// nothing of what <code> and <kbd> quote as the program shows it or as it is
// typed (a lone "?" there is the unknown value, not a question).
QString PageProse(const QString &path)
{
    QFile file(path);
    // The empty result for an unreadable page is caught later, because frenchSpacing refuses an
    // empty text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(file.readAll());
    // The back reference \1 pairs the closing tag with its own opening tag, and the lazy .*? stops
    // at the first one. The dot has to match line breaks too, since a style sheet runs over many
    // lines.
    static const QRegularExpression quoted(u"<(style|code|kbd)\\b[^>]*>.*?</\\1>"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    // The order matters. With the tags removed first, the style sheet's colons and semicolons
    // would stay behind as prose. Both removals come before the decoding, or a decoded &lt; could
    // be taken for the start of a tag.
    html.remove(quoted).remove(tag);
    static const QRegularExpression entity(u"&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);"_s);
    // A name missing from this table stays in the text as written, semicolon included, and the
    // spacing rule then reports that semicolon. A page that uses a new entity therefore needs an
    // entry here.
    const QMap<QString, QString> named = {{u"nbsp"_s, u"\u00A0"_s}, {u"minus"_s, u"\u2212"_s}, {u"amp"_s, u"&"_s},
                                          {u"lt"_s, u"<"_s},        {u"gt"_s, u">"_s},         {u"quot"_s, u"\""_s}};
    QString text;
    qsizetype from = 0;
    // The scan runs over html and not over the growing text, so a decoded "&" cannot start another
    // entity: "&amp;lt;" becomes "&lt;" and stays so.
    for (const QRegularExpressionMatch &match : entity.globalMatch(html)) {
        text += QStringView(html).mid(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        // The hexadecimal form is tested first because it begins with "#" as well. "#x202F" loses
        // two characters and is read in base 16. Both numeric forms pass through 16 bits, so they
        // cover characters up to U+FFFF.
        if (name.startsWith(u"#x"_s))
            text += QChar(name.mid(2).toUShort(nullptr, 16));
        else if (name.startsWith(u'#'))
            text += QChar(name.mid(1).toUShort());
        else
            text += named.value(name, match.captured());
        from = match.capturedEnd();
    }
    // Adds what follows the last entity, or the whole page if there was none.
    return text + html.mid(from);
}

// Where a French text lacks the no-break space (U+00A0 or the narrow U+202F)
// that French puts before : ; ! ? and » and after «: each slip with a few
// characters around it.
QStringList FrenchSpacingSlips(const QString &text)
{
    // Both look-arounds are negative, so they also succeed where there is no character: a mark at
    // the very start or a « at the very end counts as a slip.
    static const QRegularExpression slip(u"(?<![\\x{00A0}\\x{202F}])[:;!?»]|«(?![\\x{00A0}\\x{202F}])"_s);
    QStringList slips;
    // An excerpt starts 12 characters before the slip and is 24 long. The start is held at 0, so a
    // slip at position 5 shows characters 0 to 23.
    for (const QRegularExpressionMatch &match : slip.globalMatch(text))
        slips << text.mid(std::max<qsizetype>(match.capturedStart() - 12, 0), 24);
    return slips;
}

} // namespace

// Qt Test finds the slots by name, so a test and its _data slot have to be renamed together or the
// test loses its rows.
class TestLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseOption_data();
    void parseOption();
    void unknownMessageListsTheChoices();
    void chooseLanguage_data();
    void chooseLanguage();
    void captionsRoundTrip_data();
    void captionsRoundTrip();
    void translationFiles_data();
    void translationFiles();
    void frenchSpacing_data();
    void frenchSpacing();
};

// The columns tell three outcomes apart: no option (empty language, not unknown), a valid choice,
// and an option whose value is no choice (empty language, unknown). The value column keeps what
// was typed, for use in a message.
void TestLanguages::parseOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<QString>("value");

    const QString program = u"acidora"_s;
    QTest::newRow("no arguments") << QStringList{program} << QString() << false << QString();
    QTest::newRow("separate value") << QStringList{program, u"--lang"_s, u"de"_s} << u"de"_s << false << u"de"_s;
    QTest::newRow("joined value") << QStringList{program, u"--lang=fr"_s} << u"fr"_s << false << u"fr"_s;
    QTest::newRow("English") << QStringList{program, u"--lang"_s, u"en"_s} << u"en"_s << false << u"en"_s;
    // The language is folded to lower case while the value keeps the typed "ES".
    QTest::newRow("upper case") << QStringList{program, u"--lang"_s, u"ES"_s} << u"es"_s << false << u"ES"_s;
    QTest::newRow("unknown") << QStringList{program, u"--lang"_s, u"nl"_s} << QString() << true << u"nl"_s;
    QTest::newRow("a region is not a language")
        << QStringList{program, u"--lang=de-DE"_s} << QString() << true << u"de-DE"_s;
    QTest::newRow("no value at the end") << QStringList{program, u"--lang"_s} << QString() << true << QString();
    QTest::newRow("empty joined value") << QStringList{program, u"--lang="_s} << QString() << true << QString();
    // The earlier "xx" leaves no trace: neither the unknown flag nor the value survives a later
    // valid option.
    QTest::newRow("the last one counts") << QStringList{program, u"--lang"_s, u"xx"_s, u"--lang=de"_s} << u"de"_s
                                         << false << u"de"_s;
    QTest::newRow("an unknown last one") << QStringList{program, u"--lang=de"_s, u"--lang=xx"_s} << QString() << true
                                         << u"xx"_s;
    // The first argument is skipped even when it looks exactly like the option.
    QTest::newRow("the program name is no option") << QStringList{u"--lang=de"_s} << QString() << false << QString();
    QTest::newRow("other arguments are left alone")
        << QStringList{program, u"--language"_s, u"de"_s, u"-lang"_s, u"fr"_s} << QString() << false << QString();
    // The first --lang does not swallow the next option as its value, so --lang=fr is still parsed
    // and, being last, decides.
    QTest::newRow("an option is never the value")
        << QStringList{program, u"--lang"_s, u"--lang=fr"_s} << u"fr"_s << false << u"fr"_s;
    QTest::newRow("an option after it leaves it empty")
        << QStringList{program, u"--lang"_s, u"--scale"_s, u"de"_s} << QString() << true << QString();
}

void TestLanguages::parseOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, unknown);
    QFETCH(QString, value);
    const TLanguageOption option = ParseLanguageOption(arguments);
    QCOMPARE(option.Language, language);
    QCOMPARE(option.Unknown, unknown);
    QCOMPARE(option.Value, value);
}

void TestLanguages::unknownMessageListsTheChoices()
{
    const QString message = UnknownLanguageMessage(u"nl"_s);
    // The whole wording is compared, so the choices listed here have to change together with the
    // languages on offer.
    QCOMPARE(message, u"acidora: unknown language \"nl\" for --lang; the choices are en, de, fr, es. The desktop's "
                      u"language is used."_s);
    QVERIFY(!message.contains(u'\n'));
}

// The lists are in order of preference. "en" is expected both when English is reached first and
// when nothing in the list is spoken.
void TestLanguages::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("nothing") << QStringList{} << u"en"_s;
    QTest::newRow("C locale") << QStringList{u"C"_s} << u"en"_s;
    QTest::newRow("English") << QStringList{u"en-US"_s, u"en"_s} << u"en"_s;
    QTest::newRow("German of Austria") << QStringList{u"de-AT"_s, u"de"_s} << u"de"_s;
    QTest::newRow("underscore form") << QStringList{u"fr_CA"_s} << u"fr"_s;
    QTest::newRow("bare language") << QStringList{u"es"_s} << u"es"_s;
    QTest::newRow("Latin American Spanish") << QStringList{u"es-419"_s} << u"es"_s;
    QTest::newRow("script and region") << QStringList{u"de-Latn-CH"_s} << u"de"_s;
    QTest::newRow("case") << QStringList{u"FR-fr"_s} << u"fr"_s;
    // The whole language part has to match: "deu" begins with "de" but is not taken for it.
    QTest::newRow("three letters are another language") << QStringList{u"deu"_s, u"fra"_s} << u"en"_s;
    QTest::newRow("first one spoken wins") << QStringList{u"nl-NL"_s, u"fr-FR"_s, u"de-DE"_s} << u"fr"_s;
    // English counts as spoken, so it ends the search before German is reached.
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"de-DE"_s} << u"en"_s;
    QTest::newRow("none spoken") << QStringList{u"pt-BR"_s, u"it"_s} << u"en"_s;
}

void TestLanguages::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(uiLanguages), language);
}

void TestLanguages::captionsRoundTrip_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::captionsRoundTrip()
{
    QFETCH(QString, language);
    // Local to the row, so one language's catalogue cannot serve the next. The last line removes
    // it, and after a failed check returns early the destructor does.
    QTranslator translator;
    if (language != kEnglish) {
        QVERIFY(translator.load(u"acidora_"_s + language, QStringLiteral(ACIDORA_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    QStringList captions;
    for (const QString &state : kStates) {
        const QString caption = ActionCaption(state);
        QVERIFY(!caption.isEmpty());
        QCOMPARE(ActionState(caption), state);
        captions.append(caption);
    }
    // The dispatch tells the states apart by their captions.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), kStates.size());
    // English captions equal the state keys. For the others, one caption that must differ proves
    // that the catalogue is in effect; without it, untranslated captions would pass the round trip
    // as well.
    if (language == kEnglish)
        QCOMPARE(captions, kStates);
    else
        QCOMPARE(ActionCaption(kCurve) == kCurve, false);
    // Anything else stands for itself.
    QCOMPARE(ActionState(u"Something else"_s), u"Something else"_s);
    QCOMPARE(ActionCaption(u"Something else"_s), u"Something else"_s);
    QCoreApplication::removeTranslator(&translator);
}

void TestLanguages::translationFiles_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::translationFiles()
{
    QFETCH(QString, language);
    const QList<TMessage> messages =
        ReadTs(QDir(QStringLiteral(ACIDORA_TS_DIR)).filePath(u"acidora_%1.ts"_s.arg(language)));
    // Without this check a missing file would pass, as the loop below would have nothing to look
    // at.
    QVERIFY(!messages.isEmpty());
    for (const TMessage &m : messages) {
        const QByteArray where = (m.context + u": "_s + m.source).toUtf8();
        // Any type at all is refused, so unfinished entries and leftovers of removed texts both
        // fail.
        QVERIFY2(m.type.isEmpty(), where.constData());
        QVERIFY2(!m.translation.isEmpty(), where.constData());
        // Every value put into the text still has its place.
        QVERIFY2(Placeholders(m.translation) == Placeholders(m.source), where.constData());
        // Line breaks, and the pieces of the About text that end in a blank.
        QVERIFY2(m.translation.count(u"\r\n"_s) == m.source.count(u"\r\n"_s), where.constData());
        QVERIFY2(m.translation.endsWith(u' ') == m.source.endsWith(u' '), where.constData());
        // The charge signs are raised where they follow the ion's formula.
        for (const QString &ion : {u"H+"_s, u"OH-"_s})
            QVERIFY2(m.translation.contains(ion) == m.source.contains(ion), where.constData());
    }
}

void TestLanguages::frenchSpacing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slips");

    // The rule on its own, where a slip is and where none is.
    QTest::newRow("ordinary space before a colon") << u"Acide : base"_s << 1;
    QTest::newRow("no space before an exclamation mark") << u"Erlenmeyer plein!"_s << 1;
    // The ordinary space after « is one slip and the one before » is the other.
    QTest::newRow("ordinary spaces inside guillemets") << u"« pH »"_s << 2;
    QTest::newRow("ordinary space before a question mark, one before a semicolon") << u"Quoi ? Rien ; fin"_s << 2;
    // All five marks have a no-break neighbour on the side that counts. The ordinary space between
    // the colon and « is allowed, because the rule looks only after «.
    QTest::newRow("no-break spaces") << u"Acide\u00A0: «\u00A0pH\u00A0»\u202F; fin\u202F!"_s << 0;

    // The messages are joined with line breaks, so a no-break space ending one message cannot
    // excuse a mark that begins the next.
    QString translations;
    for (const TMessage &m : ReadTs(QDir(QStringLiteral(ACIDORA_TS_DIR)).filePath(u"acidora_fr.ts"_s)))
        translations += m.translation + u'\n';
    QTest::newRow("the French translations") << translations << 0;
    QTest::newRow("the French help page")
        << PageProse(QDir(QStringLiteral(ACIDORA_DATA_DIR)).filePath(u"help_fr.html"_s)) << 0;

    // What the desktop's menu and software centre show.
    QString packaging;
    const QDir folder(QStringLiteral(ACIDORA_DATA_DIR "/../packaging"));
    QFile desktop(folder.filePath(u"org.acidora.Acidora.desktop"_s));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QString keywords;
    // section() with start 1 drops the key and keeps everything after the first "=", even if the
    // text holds further ones.
    for (const QString &line : QString::fromUtf8(desktop.readAll()).split(u'\n')) {
        // The keywords are a list with ";" between them, not a sentence.
        if (line.startsWith(u"Keywords[fr]="_s))
            keywords = line;
        else if (line.contains(u"[fr]="_s))
            packaging += line.section(u'=', 1) + u'\n';
    }
    // The word French teachers search for.
    QVERIFY(keywords.contains(u";dosage;"_s));
    QFile metainfo(folder.filePath(u"org.acidora.Acidora.metainfo.xml"_s));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    // The language is looked up on the element itself and not inherited from a parent. It has to
    // stand on elements that hold text only, since a child element would make readElementText()
    // raise an error and end the loop.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(u"xml:lang"_s) == u"fr"_s)
            packaging += xml.readElementText() + u'\n';
    }
    QTest::newRow("the French desktop entry and software centre texts") << packaging << 0;
}

void TestLanguages::frenchSpacing()
{
    QFETCH(QString, text);
    QFETCH(int, slips);
    // An empty text has no slips and would pass the rows that expect 0, hiding a file that could
    // not be read.
    QVERIFY(!text.isEmpty());
    const QStringList found = FrenchSpacingSlips(text);
    QVERIFY2(found.size() == slips, qPrintable(found.join(u" | "_s)));
}

// A QCoreApplication without a GUI is enough, and installTranslator() needs one. The .moc include
// has to follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"

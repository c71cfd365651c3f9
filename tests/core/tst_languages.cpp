#include "chemistry/indicators.h"
#include "chemistry/neutralise.h"
#include "chemistry/weakpartners.h"
#include "common/language.h"
#include "common/texts.h"
#include "curve/plotmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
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

// An element's text, with the characters that lupdate writes as
// <byte value="xd"/> (a carriage return) put back.
QString ElementText(QXmlStreamReader &xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == "byte"_L1)
            text += QChar(xml.attributes().value("value"_L1).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != "byte"_L1)
            break;
    }
    return text;
}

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
        if (xml.name() == "name"_L1) {
            context = xml.readElementText();
        } else if (xml.name() == "message"_L1) {
            message = {context, {}, {}, {}};
        } else if (xml.name() == "source"_L1) {
            message.source = ElementText(xml);
        } else if (xml.name() == "translation"_L1) {
            message.type = xml.attributes().value("type"_L1).toString();
            message.translation = ElementText(xml);
            messages.append(message);
        }
    }
    // A file that cannot be read whole counts as none.
    return xml.hasError() ? QList<TMessage>{} : messages;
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
QString Prose(QString html)
{
    static const QRegularExpression quoted(u"<(style|code|kbd)\\b[^>]*>.*?</\\1>"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    html.remove(quoted).remove(tag);
    static const QRegularExpression entity(u"&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);"_s);
    const QMap<QString, QString> named = {{u"nbsp"_s, u"\u00A0"_s}, {u"minus"_s, u"\u2212"_s}, {u"amp"_s, u"&"_s},
                                          {u"lt"_s, u"<"_s},        {u"gt"_s, u">"_s},         {u"quot"_s, u"\""_s}};
    QString text;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : entity.globalMatch(html)) {
        text += QStringView(html).mid(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        if (name.startsWith(u"#x"_s))
            text += QChar(name.mid(2).toUShort(nullptr, 16));
        else if (name.startsWith(u'#'))
            text += QChar(name.mid(1).toUShort());
        else
            text += named.value(name, match.captured());
        from = match.capturedEnd();
    }
    return text + html.mid(from);
}

QString ReadPage(const QString &name)
{
    QFile file(QDir(QStringLiteral(ACIDORA_DATA_DIR)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString PageProse(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Prose(QString::fromUtf8(file.readAll()));
}

QString HelpPage(const QString &language)
{
    return language == kEnglish ? u"help.html"_s : u"help_%1.html"_s.arg(language);
}

QString Translations(const QString &language)
{
    QString translations;
    for (const TMessage &m : ReadTs(QDir(QStringLiteral(ACIDORA_TS_DIR)).filePath(u"acidora_%1.ts"_s.arg(language))))
        translations += m.translation + u'\n';
    return translations;
}

// What each pattern finds in a text, with a few characters around it.
QStringList Found(const QString &text, const QStringList &patterns)
{
    QStringList found;
    for (const QString &pattern : patterns) {
        const QRegularExpression expression(pattern, QRegularExpression::UseUnicodePropertiesOption);
        if (!expression.isValid())
            found << u"%1: %2"_s.arg(pattern, expression.errorString());
        for (const QRegularExpressionMatch &match : expression.globalMatch(text))
            found << u"%1: \u2026%2\u2026"_s.arg(
                pattern,
                text.mid(std::max<qsizetype>(match.capturedStart() - 20, 0), match.capturedLength() + 40).simplified());
    }
    return found;
}

// The prose of a help page's sections for the students or for the teachers
// ("Tips for teachers", "Set-up files for a lesson"), each list item on a
// line of its own after a bullet.
QString Sections(const QString &html, bool teachers)
{
    static const QRegularExpression heading(u"<h2 id=\"([a-z-]+)\""_s);
    const QStringList teachersSections = {u"tips"_s, u"setups"_s};
    QString text;
    qsizetype from = -1;
    QString id;
    auto take = [&](qsizetype to) {
        if (from >= 0 && teachersSections.contains(id) == teachers) {
            QString section = html.mid(from, to - from);
            section.replace(u"<li>"_s, u"\n\u2022 "_s);
            text += Prose(section) + u'\n';
        }
    };
    for (const QRegularExpressionMatch &match : heading.globalMatch(html)) {
        take(match.capturedStart());
        from = match.capturedStart();
        id = match.captured(1);
    }
    take(html.indexOf(u"</body>"_s));
    return text;
}

// Every sentence of the core that puts a weak partner's or an indicator's
// name into a translated text: the explanations of every situation for
// every partner, the lists' tooltips and the plot's indicator band.
QStringList SentencesWithNames()
{
    using namespace chemistry;
    QStringList sentences;
    auto explain = [&sentences](const QString &acid, const QString &base) {
        // Alone, mostly the weak partner, buffers 10 : 1 and 1 : 1, near, at and past the equivalence,
        // with the weak partner in the flask and in the burette.
        const QList<std::pair<double, double>> volumes = {{25, 0},    {0, 25},  {24, 2},  {22, 2}, {25, 12.5},
                                                          {25, 24},   {25, 25}, {25, 30}, {2, 24}, {2, 22},
                                                          {12.5, 25}, {24, 25}, {30, 25}};
        for (const auto &[volAcid, volBase] : volumes)
            sentences += ReportNeutralisation(ComputeNeutralisation(acid, base, volAcid, volBase, 0.1, 0.1), u',')
                             .Details.split(u"\r\n"_s);
    };
    for (const TWeakPartner &acid : WeakAcids()) {
        explain(QString::fromUtf16(acid.Formula), u"NaOH"_s);
        for (const TWeakPartner &base : WeakBases())
            explain(QString::fromUtf16(acid.Formula), QString::fromUtf16(base.Formula));
        sentences += PartnerSummary(acid, u',');
    }
    for (const TWeakPartner &base : WeakBases()) {
        explain(u"HCl"_s, QString::fromUtf16(base.Formula));
        sentences += PartnerSummary(base, u',');
    }
    for (const TIndicator indicator : kIndicators)
        sentences += curve::BandDescription(indicator, {}, 0, u',');
    sentences.removeDuplicates();
    return sentences;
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

class TestLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseOption_data();
    void parseOption();
    void unknownMessageListsTheChoices();
    void chooseLanguage_data();
    void chooseLanguage();
    void actionCaptions_data();
    void actionCaptions();
    void translationFiles_data();
    void translationFiles();
    void frenchSpacing_data();
    void frenchSpacing();
    void frenchUnits_data();
    void frenchUnits();
    void terminology_data();
    void terminology();
    void formsOfAddress_data();
    void formsOfAddress();
    void namesInSentences_data();
    void namesInSentences();
    void helpShortcuts_data();
    void helpShortcuts();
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

void TestLanguages::actionCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::actionCaptions()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language != kEnglish) {
        QVERIFY(translator.load(u"acidora_"_s + language, QStringLiteral(ACIDORA_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    QStringList captions;
    for (const QString &state : kStates) {
        const QString caption = ActionCaption(state);
        QVERIFY(!caption.isEmpty());
        captions.append(caption);
    }
    // The user tells the states apart by their captions.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), kStates.size());
    if (language == kEnglish)
        QCOMPARE(captions, kStates);
    else
        QCOMPARE(ActionCaption(kCurve) == kCurve, false);
    // Anything else stands for itself.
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

// French keeps a number and its unit on one line: "25 ml", with a no-break space.
const QString kFrenchUnitSlip = u"(?:%\\d+|\\d) (?=(?:ml|mmol|mol|M|octets|%(?!\\d))(?!\\p{L}))"_s;

void TestLanguages::frenchUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slips");
    QTest::newRow("a placeholder and ml") << u"après %1 ml de solution"_s << 1;
    QTest::newRow("a number and mol/L") << u"à 0,1 mol/L"_s << 1;
    QTest::newRow("a per cent and octets") << u"%1 % ; %2 octets"_s << 2;
    QTest::newRow("no-break spaces") << u"%1\u00A0ml, %2\u202F%, 3\u00A0mmol"_s << 0;
    QTest::newRow("no unit") << u"pH %1 à %2 millilitres, 3 moles, 2 Mo"_s << 0;
    QTest::newRow("the French translations") << Translations(u"fr"_s) << 0;
}

void TestLanguages::frenchUnits()
{
    QFETCH(QString, text);
    QFETCH(int, slips);
    const QStringList found = Found(text, {kFrenchUnitSlip});
    QVERIFY2(found.size() == slips, qPrintable(found.join(u" | "_s)));
}

void TestLanguages::terminology_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wrong");
    // A concentration is written in mol/L, as every field says.
    const QString molar = u"\\d\\s?M\\b"_s;
    const QMap<QString, QStringList> wrong = {
        // The titrant is the Maßlösung (a Titrator is a device); pKS, KS and the Halbäquivalenzpunkt;
        // "Lösung" is the results' header, not the answer; one word for the button and the plot.
        {u"de"_s,
         {u"\\bTitrator"_s, u"\\bpK[ab]\\b"_s, u"\\bK[abw]\\b"_s, u"\\bhalbe[nr]?\\s+Äquivalenz"_s,
          u"\\bLösung\\s+(?:zeigen|gezeigt)"_s, u"\\bKnopf"_s, u"(?:ver|ent)schlüssel"_s, u"\\bGrafik"_s,
          u"\\bPartner"_s}},
        // The solution titrante, l'équivalence or la fin du titrage, the menu's name of methyl orange.
        {u"fr"_s,
         {u"\\btitrant\\b"_s, u"\\bpoint\\s+(?:de\\s+fin|final)\\b"_s, u"hélianthine"_s, u"partenaire"_s,
          u"(?i)\\bplus d'essai\\b"_s}},
        // Disolución; la gráfica, and the sentido of a titration.
        {u"es"_s,
         {u"compañer[oa]"_s, u"\\bsoluci(?:ón|ones)\\b"_s, u"\\bdirecci(?:ón|ones)\\b"_s,
          u"\\b(?:el|del|al|un|los|unos)\\s+gráficos?\\b"_s}},
    };
    for (const QString &language : kTranslated) {
        QTest::addRow("%s translations", qPrintable(language)) << Translations(language) << wrong[language];
        QTest::addRow("%s help", qPrintable(language))
            << PageProse(QDir(QStringLiteral(ACIDORA_DATA_DIR)).filePath(HelpPage(language)))
            << wrong[language] + QStringList{molar};
    }
}

void TestLanguages::terminology()
{
    QFETCH(QString, text);
    QFETCH(QStringList, wrong);
    QVERIFY(text.size() > 1000);
    const QStringList found = Found(text, wrong);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
}

void TestLanguages::formsOfAddress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("teachers");
    QTest::addColumn<QStringList>("wrong");
    // The students are told du, tu, tú; the teachers' sections say Sie, vous, usted, and a
    // step of theirs is an order, not an infinitive.
    const QString frenchInfinitive = u"(?m)^\u2022\\s*\\p{Lu}\\p{Ll}*(?:er|ir|re)\\b"_s;
    const QString spanishInfinitive = u"(?m)^\u2022\\s*\\p{Lu}\\p{Ll}*(?:ar|er|ir)\\b"_s;
    QTest::newRow("de students") << u"de"_s << false << QStringList{u"(?<=[\\p{Ll},] )(?:Sie|Ihnen|Ihre?[mnrs]?)\\b"_s};
    QTest::newRow("de teachers") << u"de"_s << true
                                 << QStringList{u"(?i)\\b(?:du|dich|dir|dein\\p{L}*|euch|euer|eure[mnrs]?)\\b"_s};
    QTest::newRow("fr students") << u"fr"_s << false
                                 << QStringList{u"(?i)\\b(?:vous|votre|vos)\\b"_s,
                                                u"\\b(?!(?:assez|chez)\\b)\\p{L}+ez\\b"_s};
    QTest::newRow("fr teachers") << u"fr"_s << true
                                 << QStringList{u"(?i)\\b(?:tu|te|toi|ton|ta|tes)\\b|\\bt['’]"_s, frenchInfinitive};
    QTest::newRow("es students") << u"es"_s << false << QStringList{u"(?i)\\bustede?s?\\b"_s};
    QTest::newRow("es teachers") << u"es"_s << true
                                 << QStringList{u"(?i)\\b(?:tú|te|ti|tu|tus|contigo)\\b"_s, spanishInfinitive};
}

void TestLanguages::formsOfAddress()
{
    QFETCH(QString, language);
    QFETCH(bool, teachers);
    QFETCH(QStringList, wrong);
    const QString text = Sections(ReadPage(HelpPage(language)), teachers);
    QVERIFY(text.size() > 2000);
    const QStringList found = Found(text, wrong);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
}

void TestLanguages::namesInSentences_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("wrong");
    // German: an adjective after a preposition or a dative or genitive article is declined ("von hypochloriger
    // Säure"), which a name put in as it stands is not.
    QTest::newRow("de") << u"de"_s
                        << QStringList{u"\\b(?:von|mit|aus|bei|nach|zu|seit|dem|den|des|einem|eines|einer)\\s+"
                                       u"\\p{Ll}+e\\s+\\p{Lu}"_s};
    // French: "de" before a vowel or a mute h is "d'", and "d'" never comes before a consonant.
    QTest::newRow("fr") << u"fr"_s
                        << QStringList{
                               u"\\b(?:de|que|le|la|ne|se|ce|je|me|te) (?!OH)[aeiouyhàâéèêëîïôûAEIOUYÀÂÉÈÊÎÔÛ]"_s,
                               u"\\b(?:[dlnsjmtc]|qu)['’](?=[bcdfgjklmnpqrstvwxzBCDFGJKLMNPQRSTVWXZ])"_s};
    // Spanish: the article agrees with the name (la metilamina, el amoníaco; "el" also goes before agua and a few
    // masculine words in -a such as el naranja de metilo), and "de el" is "del".
    QTest::newRow("es")
        << u"es"_s
        << QStringList{u"\\b(?:el|del|al|un|todo el)\\s+(?!(?:agua|naranja|programa|sistema|idioma)\\b)\\p{Ll}+a\\b"_s,
                       u"\\b(?:la|una|toda la)\\s+\\p{Ll}+o\\b"_s, u"\\b(?:de|a) el\\b"_s};
}

void TestLanguages::namesInSentences()
{
    QFETCH(QString, language);
    QFETCH(QStringList, wrong);
    QTranslator translator;
    QVERIFY(translator.load(u"acidora_"_s + language, QStringLiteral(ACIDORA_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList sentences = SentencesWithNames();
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(sentences.size() > 100);
    const QStringList found = Found(sentences.join(u'\n'), wrong);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n"_s)));
}

void TestLanguages::helpShortcuts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << u"en"_s;
    for (const QString &language : kTranslated)
        QTest::newRow(qPrintable(language)) << language;
}

// The help writes a key combination as the menus show it, in the words of Qt's own translation.
void TestLanguages::helpShortcuts()
{
    QFETCH(QString, language);
    QTranslator qt;
    if (language != kEnglish) {
        if (!qt.load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's own translations are not installed");
        QVERIFY(QCoreApplication::installTranslator(&qt));
    }
    const QStringList modifiers =
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_C).toString(QKeySequence::NativeText).split(u'+');
    QCoreApplication::removeTranslator(&qt);
    QCOMPARE(modifiers.size(), 4);
    QString html = ReadPage(HelpPage(language));
    html.replace(u"</kbd>+<kbd>"_s, u"+"_s);
    static const QRegularExpression key(u"<(kbd|b)>([^<]*)</\\1>"_s);
    static const QRegularExpression modifier(u"([^+]+)\\+(?=.)"_s);
    int combinations = 0;
    QStringList wrong;
    for (const QRegularExpressionMatch &match : key.globalMatch(html)) {
        const QString keys = match.captured(2);
        for (const QRegularExpressionMatch &each : modifier.globalMatch(keys)) {
            ++combinations;
            if (!modifiers.contains(each.captured(1)))
                wrong << keys;
        }
    }
    QVERIFY(combinations > 20);
    QVERIFY2(wrong.isEmpty(), qPrintable(modifiers.join(u", "_s) + u": "_s + wrong.join(u" | "_s)));
}

// A QCoreApplication without a GUI is enough, and installTranslator() needs one. The .moc include
// has to follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"

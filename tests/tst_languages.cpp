/*
 * Checks how the program picks its language and whether its translations are complete. The --lang
 * parser and the choice from the desktop's languages are run against tables of inputs, the button
 * captions against the compiled translations, and the .ts files message by message through ReadTs
 * and Placeholders. Qt Test calls a test slot once for each row that its _data slot adds. An
 * installed translator acts on the whole process, so the caption test has to take its own out
 * again before the next row.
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

// English is left out because the source texts are English; the caption test adds it as a row of
// its own. Each language named here needs both a .qm and a .ts file.
const QStringList kTranslated = {u"de"_s, u"fr"_s, u"es"_s};
// The order counts: the English captions are compared with this list as a whole.
const QStringList kStates = {kPH, kCurve, kStart, kPause, kResume};

// One message of a .ts file.
struct TMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Walks the file once and relies on its order: a context's name comes before its messages, and a
// source before its translation. A file that can't be opened gives an empty list, which the caller
// must reject.
QList<TMessage> ReadTs(const QString &path)
{
    QList<TMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    // atEnd() is also true after an XML error, so a malformed file ends the loop with the messages
    // read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == "name"_L1) {
            // Kept until the next name, so it applies to all the messages that follow in this
            // context.
            context = xml.readElementText();
        } else if (xml.name() == "message"_L1) {
            // Starts from empty fields, so nothing is carried over from the message before.
            message = {context, {}, {}, {}};
        } else if (xml.name() == "source"_L1) {
            message.source = xml.readElementText();
        } else if (xml.name() == "translation"_L1) {
            // The attributes must be read first, because readElementText() moves the reader on to
            // the end tag.
            message.type = xml.attributes().value("type"_L1).toString();
            message.translation = xml.readElementText();
            // The translation completes a message, so one without that element never enters the
            // list.
            messages.append(message);
        }
    }
    return messages;
}

// The placeholders %1, %2 ... of a text, sorted, each once.
QStringList Placeholders(const QString &text)
{
    // Takes all the digits together, so %10 is one placeholder and not %1 followed by a 0.
    static const QRegularExpression placeholder(u"%\\d+"_s);
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    // A translation may put the values in another order: "%2 of %1" and "%1: %2" both give %1, %2.
    found.sort();
    found.removeDuplicates();
    return found;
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
    void captionsRoundTrip_data();
    void captionsRoundTrip();
    void translationFiles_data();
    void translationFiles();
};

void TestLanguages::parseOption_data()
{
    // `language` is the usable choice or empty, `unknown` says that the option was given without a
    // usable value, and `value` is the text as typed. Each row must fill the columns in this order
    // and with these types.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("unknown");
    QTest::addColumn<QString>("value");

    const QString program = u"acidora"_s;
    QTest::newRow("no arguments") << QStringList{program} << QString() << false << QString();
    QTest::newRow("separate value") << QStringList{program, u"--lang"_s, u"de"_s} << u"de"_s << false << u"de"_s;
    QTest::newRow("joined value") << QStringList{program, u"--lang=fr"_s} << u"fr"_s << false << u"fr"_s;
    QTest::newRow("English") << QStringList{program, u"--lang"_s, u"en"_s} << u"en"_s << false << u"en"_s;
    // The code is matched without regard to case, but `value` keeps the user's spelling.
    QTest::newRow("upper case") << QStringList{program, u"--lang"_s, u"ES"_s} << u"es"_s << false << u"ES"_s;
    QTest::newRow("unknown") << QStringList{program, u"--lang"_s, u"nl"_s} << QString() << true << u"nl"_s;
    // Stricter than ChooseLanguage, which takes de-AT as German.
    QTest::newRow("a region is not a language")
        << QStringList{program, u"--lang=de-DE"_s} << QString() << true << u"de-DE"_s;
    // `value` is empty here as it is without the option; only `unknown` tells the two apart.
    QTest::newRow("no value at the end") << QStringList{program, u"--lang"_s} << QString() << true << QString();
    QTest::newRow("empty joined value") << QStringList{program, u"--lang="_s} << QString() << true << QString();
    // The bad xx leaves no trace once a later option is good; the next row shows the reverse.
    QTest::newRow("the last one counts") << QStringList{program, u"--lang"_s, u"xx"_s, u"--lang=de"_s} << u"de"_s
                                         << false << u"de"_s;
    QTest::newRow("an unknown last one") << QStringList{program, u"--lang=de"_s, u"--lang=xx"_s} << QString() << true
                                         << u"xx"_s;
    // The first argument is skipped even when it looks like the option.
    QTest::newRow("the program name is no option") << QStringList{u"--lang=de"_s} << QString() << false << QString();
    QTest::newRow("other arguments are left alone")
        << QStringList{program, u"--language"_s, u"de"_s, u"-lang"_s, u"fr"_s} << QString() << false << QString();
    // The first --lang gets no value, and the argument after it is then read as an option of its
    // own, which wins with fr.
    QTest::newRow("an option is never the value")
        << QStringList{program, u"--lang"_s, u"--lang=fr"_s} << u"fr"_s << false << u"fr"_s;
    // The parser does not look past --scale for a value, so de is not picked up.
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
    // Compared in full, so a new language or another order of the choices has to be entered here
    // too.
    QCOMPARE(message, u"acidora: unknown language \"nl\" for --lang; the choices are en, de, fr, es. The desktop's "
                      u"language is used."_s);
    // OwnLines in the test support keeps only lines that begin with the program's name, so a
    // second line would be lost there.
    QVERIFY(!message.contains(u'\n'));
}

void TestLanguages::chooseLanguage_data()
{
    // The languages stand in order of preference. There is no failure result: when none fits, the
    // answer is en.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("nothing") << QStringList{} << u"en"_s;
    QTest::newRow("C locale") << QStringList{u"C"_s} << u"en"_s;
    QTest::newRow("English") << QStringList{u"en-US"_s, u"en"_s} << u"en"_s;
    QTest::newRow("German of Austria") << QStringList{u"de-AT"_s, u"de"_s} << u"de"_s;
    QTest::newRow("underscore form") << QStringList{u"fr_CA"_s} << u"fr"_s;
    QTest::newRow("bare language") << QStringList{u"es"_s} << u"es"_s;
    QTest::newRow("Latin American Spanish") << QStringList{u"es-419"_s} << u"es"_s;
    // Only the part before the first separator decides, so script and region both drop away.
    QTest::newRow("script and region") << QStringList{u"de-Latn-CH"_s} << u"de"_s;
    QTest::newRow("case") << QStringList{u"FR-fr"_s} << u"fr"_s;
    // That part is compared whole: deu is not cut down to de.
    QTest::newRow("three letters are another language") << QStringList{u"deu"_s, u"fra"_s} << u"en"_s;
    QTest::newRow("first one spoken wins") << QStringList{u"nl-NL"_s, u"fr-FR"_s, u"de-DE"_s} << u"fr"_s;
    // English is a match in its own place and not just the fallback; otherwise de would win here.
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
    QTranslator translator;
    // English runs without a translator and so checks the source texts themselves.
    if (language != kEnglish) {
        QVERIFY(translator.load(u"acidora_"_s + language, QStringLiteral(ACIDORA_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    QStringList captions;
    for (const QString &state : kStates) {
        const QString caption = ActionCaption(state);
        QVERIFY(!caption.isEmpty());
        // The two functions must undo each other: the state goes to a translated caption and back
        // to the same constant.
        QCOMPARE(ActionState(caption), state);
        captions.append(caption);
    }
    // The dispatch tells the states apart by their captions.
    QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), kStates.size());
    // An untranslated caption would pass the round trip as well, so a caption that differs from
    // its English text shows that the translation took effect.
    if (language == kEnglish)
        QCOMPARE(captions, kStates);
    else
        QCOMPARE(ActionCaption(kCurve) == kCurve, false);
    // Anything else stands for itself.
    QCOMPARE(ActionState(u"Something else"_s), u"Something else"_s);
    QCOMPARE(ActionCaption(u"Something else"_s), u"Something else"_s);
    // Has no effect in the English row, where nothing was installed. If a check above fails and
    // returns early, the translator's destructor removes it.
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
    // Without this, an unreadable file would pass, as the loop would have nothing to check.
    QVERIFY(!messages.isEmpty());
    for (const TMessage &m : messages) {
        // Names the failing message, since one row covers a whole file.
        const QByteArray where = (m.context + u": "_s + m.source).toUtf8();
        // A finished message has no type, so an unfinished entry fails, and so does a leftover
        // one.
        QVERIFY2(m.type.isEmpty(), where.constData());
        QVERIFY2(!m.translation.isEmpty(), where.constData());
        // Every value put into the text still has its place.
        QVERIFY2(Placeholders(m.translation) == Placeholders(m.source), where.constData());
        // Line breaks, and the pieces of the About text that end in a blank.
        QVERIFY2(m.translation.count(u"\r\n"_s) == m.source.count(u"\r\n"_s), where.constData());
        // Compared both ways: a blank that the translation adds fails just like one it drops.
        QVERIFY2(m.translation.endsWith(u' ') == m.source.endsWith(u' '), where.constData());
        // The charge signs are raised where they follow the ion's formula.
        for (const QString &ion : {u"H+"_s, u"OH-"_s})
            QVERIFY2(m.translation.contains(ion) == m.source.contains(ion), where.constData());
    }
}

// Creates a QCoreApplication without a GUI, which is enough to install translators and needs no
// display.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"

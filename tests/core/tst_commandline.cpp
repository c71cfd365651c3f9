// The command line: which words are options, which are values, what is
// unknown, and what --help prints; what the program says it is there and to
// the desktop.

#include "common/commandline.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <optional>

using namespace Qt::StringLiterals;
using namespace options;

// Lets std::optional<double> travel as a test data column: readCommandLine() has a "scale" column
// of this type, where an empty optional stands for "no usable scale" and so differs from a scale
// of zero.
Q_DECLARE_METATYPE(std::optional<double>)

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the slots by name: a slot ending in _data fills a table first, then the slot
    // without that ending runs once for each row. Renaming one of a pair without the other breaks
    // the link.
    void readCommandLine_data();
    void readCommandLine();
    void usageNamesEveryOption_data();
    void usageNamesEveryOption();
    void optionsInOneMood();
    void saysWhatItIs_data();
    void saysWhatItIs();
    void setupFile_data();
    void setupFile();
    void tasks_data();
    void tasks();
};

// Each row holds a whole argument list, the program's name included, and the result expected from
// it. The values of a row must follow the order and the types of the columns declared here, since
// they are streamed in without names.
void TestCommandLine::readCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<double>>("scale");
    QTest::addColumn<QStringList>("unknown");
    // The lines on standard error, by their beginnings.
    QTest::addColumn<QStringList>("messages");
    // The first element of an argument list is the program's name. The rows put it in themselves
    // here, unlike those of setupFile_data() and tasks_data(), whose tests add it.
    const QString p = u"acidora"_s;
    const QChar dot = u'.';
    // Ends in an open quotation mark, so that a row can append the refused value and the closing
    // mark: badScale + "-1\"" gives the beginning acidora: --scale "-1".
    const QString badScale = u"acidora: --scale \""_s;
    const QString badLanguage = u"acidora: unknown language"_s;
    const QString unknown = u"acidora: unknown option \""_s;
    // A typed empty optional, because the "scale" column takes std::optional<double> and not a
    // bare std::nullopt.
    const std::optional<double> none;

    QTest::newRow("nothing") << QStringList{p} << dot << false << false << QString() << none << QStringList()
                             << QStringList();
    QTest::newRow("--help") << QStringList{p, u"--help"_s} << dot << true << false << QString() << none << QStringList()
                            << QStringList();
    QTest::newRow("-h, with a language") << QStringList{p, u"-h"_s, u"--lang"_s, u"de"_s} << dot << true << false
                                         << u"de"_s << none << QStringList() << QStringList();
    QTest::newRow("--version") << QStringList{p, u"--version"_s} << dot << false << true << QString() << none
                               << QStringList() << QStringList();
    // The reader passes over the first element whatever it looks like, so "--help" in that place
    // does not ask for help.
    QTest::newRow("the program's name is no option")
        << QStringList{u"--help"_s} << dot << false << false << QString() << none << QStringList() << QStringList();
    // "--scale" finds another option behind it and is left without a value, which the message
    // shows as an empty pair of quotation marks. "--lang de" is still read in full: a missing
    // value must not swallow the next option.
    QTest::newRow("an option is never the scale's value")
        << QStringList{p, u"--scale"_s, u"--lang"_s, u"de"_s} << dot << false << false << u"de"_s << none
        << QStringList() << QStringList{badScale + u"\" is not"_s};
    // The same rule the other way round: "--lang" has no value and is reported, while "--scale 2"
    // behind it still gives 2.0.
    QTest::newRow("nor the language's") << QStringList{p, u"--lang"_s, u"--scale"_s, u"2"_s} << dot << false << false
                                        << QString() << std::optional<double>(2.0) << QStringList()
                                        << QStringList{badLanguage};
    QTest::newRow("nor a flag's value: --help stays a flag")
        << QStringList{p, u"--scale"_s, u"--help"_s} << dot << true << false << QString() << none << QStringList()
        << QStringList{badScale};
    // A leading dash alone does not make an option. "-1" goes to --scale and is refused there as a
    // scale, so it is quoted in the scale's message and does not turn up among the unknown words.
    QTest::newRow("a negative number is a value")
        << QStringList{p, u"--scale"_s, u"-1"_s} << dot << false << false << QString() << none << QStringList()
        << QStringList{badScale + u"-1\""_s};
    QTest::newRow("\"-\" alone is a value") << QStringList{p, u"--scale"_s, u"-"_s} << dot << false << false
                                            << QString() << none << QStringList() << QStringList{badScale + u"-\""_s};
    // With a comma as the decimal sign both "1,5" and "1.5" mean 1.5. With a dot only "1.5" does,
    // and "1,5" is refused, as the third of these rows shows.
    QTest::newRow("1,5 in a comma region") << QStringList{p, u"--scale"_s, u"1,5"_s} << QChar(u',') << false << false
                                           << QString() << std::optional<double>(1.5) << QStringList() << QStringList();
    QTest::newRow("1.5 in a comma region") << QStringList{p, u"--scale=1.5"_s} << QChar(u',') << false << false
                                           << QString() << std::optional<double>(1.5) << QStringList() << QStringList();
    QTest::newRow("1,5 in a dot region") << QStringList{p, u"--scale=1,5"_s} << dot << false << false << QString()
                                         << none << QStringList() << QStringList{badScale + u"1,5\""_s};
    // The messages do not simply follow the command line: the language comes first although
    // "--lang=xx" is the last argument, then the unknown words in their own order. "2" is missing
    // from them because --scale took it, and "--help=yes" is unknown because a flag takes no
    // value.
    QTest::newRow("unknown ones, each in its turn")
        << QStringList{p, u"--foo"_s, u"bar"_s, u"--scale"_s, u"2"_s, u"-x"_s, u"--help=yes"_s, u"--lang=xx"_s} << dot
        << false << false << QString() << std::optional<double>(2.0)
        << QStringList{u"--foo"_s, u"bar"_s, u"-x"_s, u"--help=yes"_s}
        << QStringList{badLanguage, unknown + u"--foo\""_s, unknown + u"bar\""_s, unknown + u"-x\""_s,
                       unknown + u"--help=yes\""_s};
    // The list of unknown words keeps the argument as it was typed, tab and line separator
    // included. Only the messages replace such characters, each by a blank: "d\re" is written as
    // "d e". This row also fixes the order of the three kinds: language, scale, unknown words.
    QTest::newRow("control characters in arguments: each still one line")
        << QStringList{p, u"--scale"_s, u"x\ny"_s, u"a\tb\u2028c"_s, u"--lang=d\re"_s} << dot << false << false
        << QString() << none << QStringList{u"a\tb\u2028c"_s}
        << QStringList{u"acidora: unknown language \"d e\""_s, badScale + u"x y\""_s, unknown + u"a b c\""_s};
    QTest::newRow("\"--\" alone: nothing to say")
        << QStringList{p, u"--"_s} << dot << false << false << QString() << none << QStringList() << QStringList();
    // Behind "--" nothing is read as an option, so "--lang" and "de" are two separate words and
    // "--scale=2" sets no scale.
    QTest::newRow("an option after \"--\" is a word")
        << QStringList{p, u"--"_s, u"--help"_s, u"--lang"_s, u"de"_s, u"--scale=2"_s} << dot << false << false
        << QString() << none << QStringList{u"--help"_s, u"--lang"_s, u"de"_s, u"--scale=2"_s}
        << QStringList{unknown + u"--help\""_s, unknown + u"--lang\""_s, unknown + u"de\""_s,
                       unknown + u"--scale=2\""_s};
    // Only the first "--" ends the options and vanishes. The second is an ordinary word and is
    // listed as unknown.
    QTest::newRow("options before \"--\" count; a second \"--\" is a word")
        << QStringList{p, u"--lang=de"_s, u"-h"_s, u"--"_s, u"--"_s} << dot << true << false << u"de"_s << none
        << QStringList{u"--"_s} << QStringList{unknown + u"--\""_s};
    // "--" keeps its meaning even where a value is expected: --scale stays without one, and "2" is
    // a word behind the end of the options rather than the scale.
    QTest::newRow("\"--\" is no option's value")
        << QStringList{p, u"--scale"_s, u"--"_s, u"2"_s} << dot << false << false << QString() << none
        << QStringList{u"2"_s} << QStringList{badScale + u"\" is not"_s, unknown + u"2\""_s};
    // An option has to be spelled exactly. One dash is not enough for "--lang", so "de" is left
    // over as a word too, and "--scale2" is not read as a scale of 2.
    QTest::newRow("a near spelling is unknown")
        << QStringList{p, u"-lang"_s, u"de"_s, u"--scale2"_s} << dot << false << false << QString() << none
        << QStringList{u"-lang"_s, u"de"_s, u"--scale2"_s}
        << QStringList{unknown + u"-lang\""_s, unknown + u"de\""_s, unknown + u"--scale2\""_s};
}

// Checks the two stages one after the other: ReadCommandLine() sorts the arguments into fields,
// then OptionMessages() turns those fields into the lines for standard error.
void TestCommandLine::readCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QChar, decimal);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, language);
    QFETCH(std::optional<double>, scale);
    QFETCH(QStringList, unknown);
    QFETCH(QStringList, messages);
    const TCommandLine line = ReadCommandLine(arguments, decimal);
    QCOMPARE(line.Help, help);
    QCOMPARE(line.Version, version);
    QCOMPARE(line.Language.Language, language);
    QCOMPARE(line.Scale.Scale, scale);
    QCOMPARE(line.Unknown, unknown);
    const QStringList written = OptionMessages(line);
    // The sizes must agree before the loop, which uses one index for both lists. QCOMPARE leaves
    // the function when it fails, so no index can run past the end of the written lines.
    QCOMPARE(written.size(), messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // Only the beginning is compared, so a row need not repeat a message's whole wording. An
        // empty beginning would match anything, therefore each row gives at least the fixed part.
        QVERIFY2(written[i].startsWith(messages[i]), qPrintable(written[i]));
        // Every message has to stay on one line, whatever the arguments held: no character below
        // 0x20, which covers tab, line feed and carriage return, and no U+2028.
        for (const QChar c : written[i])
            QVERIFY(c.unicode() >= 0x20 && c != QChar::LineSeparator);
    }
}

// The lower limit of the scale is printed with the region's decimal sign, "0.5" or "0,5". The
// upper limit, 3, has no fraction and looks the same in both.
void TestCommandLine::usageNamesEveryOption_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("range");
    QTest::newRow("dot") << QChar(u'.') << u"from 0.5 to 3"_s;
    QTest::newRow("comma") << QChar(u',') << u"from 0,5 to 3"_s;
}

// Compares the help and the reader in both directions. First, the expected options must be in the
// text. Then each word of the text that starts with a dash is given to the reader with "1" behind
// it: a value option takes the "1" and leaves no unknown word, a flag leaves one, and an option
// the reader does not know leaves two, which fails.
void TestCommandLine::usageNamesEveryOption()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, range);
    const QString usage = UsageText(decimal);
    for (const QString &option :
         {u"--lang en|de|fr|es"_s, u"--scale F"_s, u"-h, --help"_s, u"--version"_s, range, u"Usage: acidora"_s})
        QVERIFY2(usage.contains(option), qPrintable(option));
    QVERIFY(usage.endsWith(u'\n'));
    // Every option that the reader knows is in it.
    for (const QString &word : usage.split(QRegularExpression(u"[\\s,]+"_s)))
        if (word.startsWith(u'-'))
            QVERIFY2(ReadCommandLine({u"acidora"_s, word, u"1"_s}, decimal).Unknown.size() <= 1, qPrintable(word));
}

// Each option's meaning is a command, as "print this help and exit" is: not
// the name of a thing ("the language …") beside it, nor a statement ("opens …").
void TestCommandLine::optionsInOneMood()
{
    // Counts the lines that were really checked. Without it the test would pass when a changed
    // layout made the loop skip every line.
    int options = 0;
    for (const QString &line : UsageText(u'.').split(u'\n')) {
        // Option lines are recognised by their indent of two blanks alone, so any other line of
        // the help indented like this has to meet the rule below as well.
        if (!line.startsWith(u"  "_s))
            continue;
        // The meaning starts after two blanks and the option's 22 columns.
        const QString verb = line.mid(24).section(u' ', 0, 0);
        // The check goes by spelling, not by grammar: the first word must start with a small
        // letter, must not end in "s" and must not be one of these four. A line with nothing from
        // column 24 on gives an empty word and fails too. The wording of a new option has to fit
        // this.
        const QStringList noVerbs = {u"the"_s, u"a"_s, u"an"_s, u"this"_s};
        QVERIFY2(!verb.isEmpty() && verb[0].isLower() && !verb.endsWith(u's') && !noVerbs.contains(verb),
                 qPrintable(line));
        ++options;
    }
    QVERIFY(options > 0);
}

namespace {

// The desktop entry's value of a key in a language ("" for the untranslated one).
QString DesktopEntry(const QString &key, const QString &language)
{
    // ACIDORA_PACKAGING_DIR has to be defined as a string literal, since it is joined to the
    // file's name by writing the two literals side by side.
    QFile file(QStringLiteral(ACIDORA_PACKAGING_DIR "/org.acidora.Acidora.desktop"));
    // A file that cannot be opened gives an empty string, as a missing key does. The test that
    // uses it then fails, because an empty text contains neither of its words.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // For "Comment" and "de" this is "Comment[de]=", for the untranslated value "Comment=". The
    // equals sign belongs to it: without it, "Comment" would also match the translated lines.
    const QString start = key + (language.isEmpty() ? QString() : u'[' + language + u']') + u'=';
    // The first matching line wins, and the groups of the desktop file are not told apart.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(start))
            return line.mid(start.size());
    return {};
}

// The AppStream description's paragraphs in a language, joined.
QString AppStreamDescription(const QString &language)
{
    QFile file(QStringLiteral(ACIDORA_PACKAGING_DIR "/org.acidora.Acidora.metainfo.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString text;
    // Paragraphs count only between the start and the end of a description element, so a "p"
    // elsewhere in the file is left out.
    bool inDescription = false;
    // A paragraph without xml:lang has an empty attribute value, which equals the empty language
    // and so picks the untranslated text. readElementText() reads up to the paragraph's end tag.
    // It accepts plain text only: an element inside the paragraph raises an error, which ends this
    // loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"description")
            inDescription = true;
        else if (xml.isEndElement() && xml.name() == u"description")
            inDescription = false;
        else if (inDescription && xml.isStartElement() && xml.name() == u"p" &&
                 xml.attributes().value(u"xml:lang"_s) == language)
            text += xml.readElementText() + u'\n';
    }
    // After an error the text gathered so far is dropped, so a broken file cannot pass on the
    // strength of its first paragraphs.
    return xml.hasError() ? QString() : text;
}

} // namespace

// The words are searched for as parts of the text, so the German stem "schwach" also finds
// inflected forms such as "schwache".
void TestCommandLine::saysWhatItIs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("weak");
    QTest::addColumn<QString>("strong");
    // The empty language means the source texts: no translator is loaded, and the desktop and
    // AppStream entries are those without a language mark.
    QTest::newRow("en") << QString() << u"weak"_s << u"strong"_s;
    QTest::newRow("de") << u"de"_s << u"schwach"_s << u"stark"_s;
    QTest::newRow("fr") << u"fr"_s << u"faible"_s << u"fort"_s;
    QTest::newRow("es") << u"es"_s << u"débil"_s << u"fuerte"_s;
}

// "acidora --help", the desktop entry's comment and the AppStream description
// name the weak acids and bases beside the strong ones, in every language.
void TestCommandLine::saysWhatItIs()
{
    QFETCH(QString, language);
    QFETCH(QString, weak);
    QFETCH(QString, strong);
    QTranslator translator;
    if (!language.isEmpty()) {
        // Loading comes before installing, so a missing translation file ends the row with nothing
        // installed.
        QVERIFY(translator.load(u"acidora_"_s + language, QStringLiteral(ACIDORA_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // The second line of the help, index 1, is the one expected to say what the program is. It has
    // to be fetched while the translator is installed and is kept as a string, because the
    // translator is removed before the checks. A failing check therefore leaves no language behind
    // for the next row.
    const QString usage = UsageText(u'.').section(u'\n', 1, 1);
    QCoreApplication::removeTranslator(&translator);
    const QString comment = DesktopEntry(u"Comment"_s, language);
    const QString description = AppStreamDescription(language);
    // Each text carries the name of its source, so that a failure says which of the three lacks a
    // word.
    const std::pair<const char *, QString> texts[] = {
        {"--help", usage}, {"desktop entry", comment}, {"AppStream", description}};
    // Case is ignored because the word may stand at the start of a sentence.
    for (const auto &[where, text] : texts)
        QVERIFY2(text.contains(weak, Qt::CaseInsensitive) && text.contains(strong, Qt::CaseInsensitive),
                 qPrintable(QLatin1String(where) + u": "_s + text));
}

// Shows which words count as a set-up file: those ending in ".acidora" with a name before it, that
// are neither an option nor an option's value.
void TestCommandLine::setupFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("ignored");
    QTest::addColumn<QStringList>("unknown");
    const QStringList none;
    QTest::newRow("a set-up") << QStringList{u"lesson.acidora"_s} << u"lesson.acidora"_s << none << none;
    // The suffix is matched without regard to case, and the path is passed on as typed, with its
    // blank and capitals. The options around it do not disturb it.
    QTest::newRow("with a path, among options")
        << QStringList{u"--lang"_s, u"de"_s, u"/home/t/Lesson 4.ACIDORA"_s, u"--scale=2"_s}
        << u"/home/t/Lesson 4.ACIDORA"_s << none << none;
    QTest::newRow("the shortest name") << QStringList{u"a.acidora"_s} << u"a.acidora"_s << none << none;
    // The name is judged behind the last slash: "dir/.acidora" has characters before the suffix,
    // but its file name has none, so both words are unknown.
    QTest::newRow("a suffix alone is no name") << QStringList{u".acidora"_s, u"dir/.acidora"_s} << QString() << none
                                               << QStringList{u".acidora"_s, u"dir/.acidora"_s};
    QTest::newRow("two set-ups: the second ignored")
        << QStringList{u"a.acidora"_s, u"b.acidora"_s} << u"a.acidora"_s << QStringList{u"b.acidora"_s} << none;
    // Traced: "x" is unknown, "a.acidora" becomes the set-up, "--" ends the options, "b.acidora"
    // is ignored as a second set-up, "y" is unknown, and "-c.acidora" is a file name despite its
    // dash because it stands behind "--".
    QTest::newRow("three, among other words: each after the first ignored")
        << QStringList{u"x"_s, u"a.acidora"_s, u"--"_s, u"b.acidora"_s, u"y"_s, u"-c.acidora"_s} << u"a.acidora"_s
        << QStringList{u"b.acidora"_s, u"-c.acidora"_s} << QStringList{u"x"_s, u"y"_s};
    QTest::newRow("another suffix is unknown") << QStringList{u"lesson.acidora.txt"_s, u"lesson.acidor"_s} << QString()
                                               << none << QStringList{u"lesson.acidora.txt"_s, u"lesson.acidor"_s};
    // "--lang" takes the word as its value, so it is an unknown language and not a file. This is
    // the row that needs the language message in setupFile().
    QTest::newRow("an option's value is no set-up")
        << QStringList{u"--lang"_s, u"x.acidora"_s} << QString() << none << none;
    QTest::newRow("an option is no set-up")
        << QStringList{u"--x.acidora"_s} << QString() << none << QStringList{u"--x.acidora"_s};
    // Before "--" a leading dash outweighs the suffix. The next row has the same name behind "--",
    // where it is a file.
    QTest::newRow("a name like an option, without \"--\"")
        << QStringList{u"-lesson.acidora"_s} << QString() << none << QStringList{u"-lesson.acidora"_s};
    QTest::newRow("\"--\" then a name like an option")
        << QStringList{u"--"_s, u"-lesson.acidora"_s} << u"-lesson.acidora"_s << none << none;
    QTest::newRow("\"--\" then a name like a value option")
        << QStringList{u"--"_s, u"--lang=x.acidora"_s} << u"--lang=x.acidora"_s << none << none;
    QTest::newRow("\"--\" alone") << QStringList{u"--"_s} << QString() << none << none;
}

// Builds the expected messages in full and compares them whole, where readCommandLine() looks at
// their beginnings only. The order in which they are added is thus part of what is tested.
void TestCommandLine::setupFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QStringList, ignored);
    QFETCH(QStringList, unknown);
    const TCommandLine line = ReadCommandLine(QStringList{u"acidora"_s} + arguments, u'.');
    QCOMPARE(line.SetupFile, file);
    QCOMPARE(line.IgnoredSetupFiles, ignored);
    QCOMPARE(line.Unknown, unknown);
    // The unknown ones are said on standard error, then the set-ups ignored.
    QStringList messages;
    // The language message comes before the unknown words, as in OptionMessages(). No row here
    // gives a scale that would be refused, so no scale message is expected.
    if (line.Language.Unknown)
        messages << texts::UnknownLanguageMessage(line.Language.Value);
    for (const QString &word : unknown)
        messages << UnknownOptionMessage(word);
    for (const QString &name : ignored)
        messages << u"acidora: \"%1\" ignored: one set-up at a time"_s.arg(name);
    QCOMPARE(OptionMessages(line), messages);
}

// Needed for the "task" column, as for the optional scale. The macro has to stand outside any
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(options::TTask)

void TestCommandLine::tasks_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<options::TTask>("task");
    // "lesson|students|names|out" or "key|hand-in|hand-in..."
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("refusal");
    const QString lesson = u"--class-set"_s;
    const QString l = u"l.acidora"_s;
    const QString students = u"--students"_s;
    const QString out = u"--out"_s;
    const QString mark = u"--mark"_s;
    const TTask set = TTask::ClassSet;
    // Builds the refusal for a number of students. It quotes the value as the message shows it,
    // which may differ from what was typed, as in the row with a line feed.
    auto notANumber = [](const QString &value) {
        return u"acidora: --students \"%1\" is not a whole number from 1 to 200"_s.arg(value);
    };
    const QString noLesson = u"acidora: --class-set needs the lesson, a set-up file"_s;
    const QString noClass = u"acidora: --class-set needs --students N or --names FILE"_s;
    const QString noOut = u"acidora: --class-set needs --out FOLDER, the folder to write into"_s;
    const QString noHandIns = u"acidora: --mark needs the hand-ins after the answer key: files, or folders of them"_s;

    // For the window the four fields are empty or 0, which reads "|0||". The set-up file goes into
    // SetupFile and not into Lesson.
    QTest::newRow("a set-up alone: the window") << QStringList{l} << TTask::Window << u"|0||"_s << QString();
    QTest::newRow("a class of 30") << QStringList{lesson, l, students, u"30"_s, out, u"d"_s} << set
                                   << u"l.acidora|30||d"_s << QString();
    QTest::newRow("a class of 1, joined values")
        << QStringList{u"--out=d"_s, u"--students=1"_s, u"--class-set=l.acidora"_s} << set << u"l.acidora|1||d"_s
        << QString();
    // Leading zeros do not count towards the size: "0200" is 200 and accepted, "0001000" is 1000
    // and refused.
    QTest::newRow("a class of 200, with leading zeros")
        << QStringList{lesson, l, students, u"0200"_s, out, u"d"_s} << set << u"l.acidora|200||d"_s << QString();
    // A refused number leaves Students at 0, the same as no number at all. Only the refusal tells
    // the two apart.
    QTest::newRow("a class of 0") << QStringList{lesson, l, students, u"0"_s, out, u"d"_s} << set << u"l.acidora|0||d"_s
                                  << notANumber(u"0"_s);
    QTest::newRow("a class of 201") << QStringList{lesson, l, students, u"201"_s, out, u"d"_s} << set
                                    << u"l.acidora|0||d"_s << notANumber(u"201"_s);
    QTest::newRow("a class of 1000, with leading zeros") << QStringList{lesson, l, students, u"0001000"_s, out, u"d"_s}
                                                         << set << u"l.acidora|0||d"_s << notANumber(u"0001000"_s);
    // Only the digits 0 to 9 are taken: no sign, decimal point, exponent, blank or digit of
    // another script, and zeros alone are still 0. The value is part of the row's name to keep the
    // names different.
    for (const QString &value : {u"-1"_s, u"+5"_s, u"3.0"_s, u"1e2"_s, u" 5"_s, u"\u0665"_s, u"00"_s})
        QTest::addRow("a class of \"%s\"", qPrintable(value))
            << QStringList{lesson, l, students, value, out, u"d"_s} << set << u"l.acidora|0||d"_s << notANumber(value);
    // Given without a value, --students still counts as given: the refusal quotes an empty value.
    // --names without its file, further down, counts as not given and leads to the refusal for a
    // missing class.
    QTest::newRow("--students at the end, the others' order checked first")
        << QStringList{out, u"d"_s, lesson, l, students} << set << u"l.acidora|0||d"_s << notANumber(QString());
    QTest::newRow("names") << QStringList{lesson, l, u"--names"_s, u"n.txt"_s, out, u"d"_s} << set
                           << u"l.acidora|0|n.txt|d"_s << QString();
    QTest::newRow("students and names") << QStringList{lesson,   l,      u"--names"_s, u"n.txt"_s,
                                                       students, u"3"_s, out,          u"d"_s}
                                        << set << u"l.acidora|3|n.txt|d"_s
                                        << u"acidora: --students and --names cannot be given together"_s;
    QTest::newRow("neither") << QStringList{lesson, l, out, u"d"_s} << set << u"l.acidora|0||d"_s << noClass;
    QTest::newRow("--names without its file")
        << QStringList{lesson, l, out, u"d"_s, u"--names"_s} << set << u"l.acidora|0||d"_s << noClass;
    QTest::newRow("no folder") << QStringList{lesson, l, students, u"3"_s} << set << u"l.acidora|3||"_s << noOut;
    // "--out=" with nothing behind it is treated like no --out.
    QTest::newRow("an empty folder's name")
        << QStringList{lesson, l, students, u"3"_s, u"--out="_s} << set << u"l.acidora|3||"_s << noOut;
    // One option of the class set is enough to choose that task. Both the lesson and the class are
    // missing here, and the lesson is named because it is checked first.
    QTest::newRow("--out alone: the lesson is said first") << QStringList{out, u"d"_s} << set << u"|0||d"_s << noLesson;
    QTest::newRow("an option is never the lesson")
        << QStringList{lesson, students, u"3"_s, out, u"d"_s} << set << u"|3||d"_s << noLesson;
    // With a class set, a set-up file's name is not opened as the window's set-up. It is one word
    // too many and is refused.
    QTest::newRow("a word more") << QStringList{lesson, l, students, u"3"_s, out, u"d"_s, u"m.acidora"_s} << set
                                 << u"l.acidora|3||d"_s << u"acidora: \"m.acidora\" is not taken with --class-set"_s;
    // Behind "--" the "-x" is a word, so it is refused as not taken and not as an unknown option.
    QTest::newRow("a word more, after \"--\"")
        << QStringList{lesson, l, students, u"3"_s, out, u"d"_s, u"--"_s, u"-x"_s} << set << u"l.acidora|3||d"_s
        << u"acidora: \"-x\" is not taken with --class-set"_s;
    // The class, the folder and the stray "3" would each give a reason as well. The unknown option
    // comes first, because a misspelled name is the likely cause of the rest.
    QTest::newRow("an unknown option, said before what is missing")
        << QStringList{lesson, l, u"--student"_s, u"3"_s} << set << u"l.acidora|0||"_s
        << u"acidora: unknown option \"--student\""_s;
    QTest::newRow("a control character stays on one line") << QStringList{lesson, l, students, u"3\n4"_s, out, u"d"_s}
                                                           << set << u"l.acidora|0||d"_s << notANumber(u"3 4"_s);

    QTest::newRow("marking") << QStringList{mark, u"key.csv"_s, u"a.acidora-answer"_s, u"folder"_s} << TTask::Mark
                             << u"key.csv|a.acidora-answer|folder"_s << QString();
    // Hand-ins are gathered from both sides of --mark: "x" stands before it, and "-y" and the
    // second "--lang" count as files because of "--". The first "--lang de" is still read as an
    // option.
    QTest::newRow("marking, with a language and hand-ins after \"--\"")
        << QStringList{u"x"_s, u"--mark=key.csv"_s, u"--lang"_s, u"de"_s, u"--"_s, u"-y"_s, u"--lang"_s} << TTask::Mark
        << u"key.csv|x|-y|--lang"_s << QString();
    QTest::newRow("marking nothing") << QStringList{mark, u"key.csv"_s} << TTask::Mark << u"key.csv"_s << noHandIns;
    // The word behind --mark is the key whatever its suffix, so a forgotten key shows up as
    // missing hand-ins.
    QTest::newRow("no key: the hand-in is its value")
        << QStringList{mark, u"a.acidora-answer"_s} << TTask::Mark << u"a.acidora-answer"_s << noHandIns;
    QTest::newRow("an option is never the key") << QStringList{mark, u"--lang=de"_s, u"a"_s} << TTask::Mark << u"|a"_s
                                                << u"acidora: --mark needs the answer key, a file"_s;
    // --mark decides the task even beside an option of the class set. "d" belongs to --out and
    // does not become a hand-in.
    QTest::newRow("marking and a class set")
        << QStringList{mark, u"key.csv"_s, u"a"_s, out, u"d"_s} << TTask::Mark << u"key.csv|a"_s
        << u"acidora: --mark cannot be given with --class-set, --students, --names or --out"_s;
    QTest::newRow("marking with an unknown option") << QStringList{mark, u"key.csv"_s, u"a"_s, u"-v"_s} << TTask::Mark
                                                    << u"key.csv|a"_s << u"acidora: unknown option \"-v\""_s;
    // A dash and a digit of another script: no number, so an option.
    QTest::newRow("a dash and a digit not ASCII")
        << QStringList{mark, u"key.csv"_s, u"a"_s, u"-\u0660"_s} << TTask::Mark << u"key.csv|a"_s
        << u"acidora: unknown option \"-\u0660\""_s;
}

// The tasks without a window: their values, and the first refusal in the
// order of the checks; the window's set-up and scale are not read then.
void TestCommandLine::tasks()
{
    QFETCH(QStringList, arguments);
    QFETCH(options::TTask, task);
    QFETCH(QString, values);
    QFETCH(QString, refusal);
    // Every row gets "--scale 9" in front, which lies outside the range of 0.5 to 3 named in the
    // help. For the tasks without a window no message about it may appear, which the last checks
    // confirm.
    const TCommandLine line = ReadCommandLine(QStringList{u"acidora"_s, u"--scale"_s, u"9"_s} + arguments, u'.');
    QCOMPARE(line.Task, task);
    // Joins the fields in the form of the "values" column: the key and the hand-ins for marking,
    // otherwise lesson, students, names and folder. The other task's fields are not looked at.
    const QString read =
        task == TTask::Mark
            ? QStringList(QStringList{line.AnswerKey} + line.HandIns).join(u'|')
            : QStringList{line.Lesson, QString::number(line.Students), line.NamesFile, line.OutFolder}.join(u'|');
    QCOMPARE(read, values);
    QCOMPARE(line.Refusal, refusal);
    if (task != TTask::Window) {
        QVERIFY(line.SetupFile.isEmpty() && line.IgnoredSetupFiles.isEmpty() && line.Unknown.isEmpty());
        QVERIFY(line.Scale.Message.isEmpty() && !line.Scale.Scale);
    }
}

// Runs the tests with a QCoreApplication and no display, which is enough for the translator. The
// moc output is included below because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

// The command line: which words are options, which are values, what is
// unknown, and what --help prints.

#include "common/commandline.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace options;

// QTest stores table cells by meta-type, so the optional is declared to the meta-type system here,
// at file scope and ahead of the addColumn and QFETCH calls that use it.
Q_DECLARE_METATYPE(std::optional<double>)

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs slots by name: it calls the one ending in _data first to fill a table, then
    // runs its partner once per row. Renaming one of a pair means renaming the other.
    void readCommandLine_data();
    void readCommandLine();
    void usageNamesEveryOption_data();
    void usageNamesEveryOption();
    void setupFile_data();
    void setupFile();
};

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
    const QString p = u"acidora"_s;
    const QChar dot = u'.';
    // Ends in an open quote, so a row can append the refused value: badScale + "-1\"" matches a
    // message that begins acidora: --scale "-1".
    const QString badScale = u"acidora: --scale \""_s;
    // Stops before any quote, so it matches whether or not a row goes on to name the refused
    // language.
    const QString badLanguage = u"acidora: unknown language"_s;
    const QString unknown = u"acidora: unknown option \""_s;
    // Has the column's exact type. QTest checks each streamed cell against its column, so a bare
    // std::nullopt would not do.
    const std::optional<double> none;

    QTest::newRow("nothing") << QStringList{p} << dot << false << false << QString() << none << QStringList()
                             << QStringList();
    QTest::newRow("--help") << QStringList{p, u"--help"_s} << dot << true << false << QString() << none << QStringList()
                            << QStringList();
    QTest::newRow("-h, with a language") << QStringList{p, u"-h"_s, u"--lang"_s, u"de"_s} << dot << true << false
                                         << u"de"_s << none << QStringList() << QStringList();
    QTest::newRow("--version") << QStringList{p, u"--version"_s} << dot << false << true << QString() << none
                               << QStringList() << QStringList();
    QTest::newRow("the program's name is no option")
        << QStringList{u"--help"_s} << dot << false << false << QString() << none << QStringList() << QStringList();
    // --scale finds no value here: the message quotes an empty one, and --lang de is still read as
    // an option with its value.
    QTest::newRow("an option is never the scale's value")
        << QStringList{p, u"--scale"_s, u"--lang"_s, u"de"_s} << dot << false << false << u"de"_s << none
        << QStringList() << QStringList{badScale + u"\" is not"_s};
    // The mirror case: --lang is left without a value and gets its message, while --scale 2 still
    // gives 2.0.
    QTest::newRow("nor the language's") << QStringList{p, u"--lang"_s, u"--scale"_s, u"2"_s} << dot << false << false
                                        << QString() << std::optional<double>(2.0) << QStringList()
                                        << QStringList{badLanguage};
    QTest::newRow("nor a flag's value: --help stays a flag")
        << QStringList{p, u"--scale"_s, u"--help"_s} << dot << true << false << QString() << none << QStringList()
        << QStringList{badScale};
    // A leading dash does not by itself make a word an option. -1 is taken as the scale's value
    // and then refused, so it shows up in the scale message and not among the unknown words.
    QTest::newRow("a negative number is a value")
        << QStringList{p, u"--scale"_s, u"-1"_s} << dot << false << false << QString() << none << QStringList()
        << QStringList{badScale + u"-1\""_s};
    QTest::newRow("\"-\" alone is a value") << QStringList{p, u"--scale"_s, u"-"_s} << dot << false << false
                                            << QString() << none << QStringList() << QStringList{badScale + u"-\""_s};
    // The next three rows fix the decimal rule: a comma region accepts both 1,5 and 1.5, but a dot
    // region refuses 1,5.
    QTest::newRow("1,5 in a comma region") << QStringList{p, u"--scale"_s, u"1,5"_s} << QChar(u',') << false << false
                                           << QString() << std::optional<double>(1.5) << QStringList() << QStringList();
    QTest::newRow("1.5 in a comma region") << QStringList{p, u"--scale=1.5"_s} << QChar(u',') << false << false
                                           << QString() << std::optional<double>(1.5) << QStringList() << QStringList();
    QTest::newRow("1,5 in a dot region") << QStringList{p, u"--scale=1,5"_s} << dot << false << false << QString()
                                         << none << QStringList() << QStringList{badScale + u"1,5\""_s};
    // Unknown words keep the order of the arguments, and reading goes on past them, so --scale 2
    // still counts. The messages have their own order: the language comes first although --lang=xx
    // is the last argument. A flag with a value, --help=yes, is unknown and does not set Help.
    QTest::newRow("unknown ones, each in its turn")
        << QStringList{p, u"--foo"_s, u"bar"_s, u"--scale"_s, u"2"_s, u"-x"_s, u"--help=yes"_s, u"--lang=xx"_s} << dot
        << false << false << QString() << std::optional<double>(2.0)
        << QStringList{u"--foo"_s, u"bar"_s, u"-x"_s, u"--help=yes"_s}
        << QStringList{badLanguage, unknown + u"--foo\""_s, unknown + u"bar\""_s, unknown + u"-x\""_s,
                       unknown + u"--help=yes\""_s};
    // Unknown keeps the word as it was typed, tab and U+2028 included; in the message each such
    // character has become a space. This row also shows the full order of messages: language,
    // scale, unknown words.
    QTest::newRow("control characters in arguments: each still one line")
        << QStringList{p, u"--scale"_s, u"x\ny"_s, u"a\tb\u2028c"_s, u"--lang=d\re"_s} << dot << false << false
        << QString() << none << QStringList{u"a\tb\u2028c"_s}
        << QStringList{u"acidora: unknown language \"d e\""_s, badScale + u"x y\""_s, unknown + u"a b c\""_s};
    // Names must match whole. Since -lang is not --lang, it takes no value, and de becomes an
    // unknown word of its own.
    QTest::newRow("a near spelling is unknown")
        << QStringList{p, u"-lang"_s, u"de"_s, u"--scale2"_s} << dot << false << false << QString() << none
        << QStringList{u"-lang"_s, u"de"_s, u"--scale2"_s}
        << QStringList{unknown + u"-lang\""_s, unknown + u"de\""_s, unknown + u"--scale2\""_s};
}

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
    // Must come before the loop: QCOMPARE leaves the function on a mismatch, so written[i] cannot
    // run past the end.
    QCOMPARE(written.size(), messages.size());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        QVERIFY2(written[i].startsWith(messages[i]), qPrintable(written[i]));
        // A message holds no line break at all, not even at its end.
        for (const QChar c : written[i])
            QVERIFY(c.unicode() >= 0x20 && c != QChar::LineSeparator);
    }
}

void TestCommandLine::usageNamesEveryOption_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("range");
    // The range in the usage text is written with the region's own decimal sign, 0.5 or 0,5.
    QTest::newRow("dot") << QChar(u'.') << u"from 0.5 to 3"_s;
    QTest::newRow("comma") << QChar(u',') << u"from 0,5 to 3"_s;
}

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

void TestCommandLine::setupFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("unknown");
    QTest::newRow("a set-up") << QStringList{u"lesson.acidora"_s} << u"lesson.acidora"_s << QStringList();
    // The suffix matches in any case, and the path is kept as given, space included. The set-up
    // may stand anywhere among the options.
    QTest::newRow("with a path, among options")
        << QStringList{u"--lang"_s, u"de"_s, u"/home/t/Lesson 4.ACIDORA"_s, u"--scale=2"_s}
        << u"/home/t/Lesson 4.ACIDORA"_s << QStringList();
    QTest::newRow("the shortest name") << QStringList{u"a.acidora"_s} << u"a.acidora"_s << QStringList();
    // Something must stand before the suffix in the last part of the path, so a directory in front
    // does not help.
    QTest::newRow("a suffix alone is no name")
        << QStringList{u".acidora"_s, u"dir/.acidora"_s} << QString() << QStringList{u".acidora"_s, u"dir/.acidora"_s};
    QTest::newRow("only the first; a second is unknown")
        << QStringList{u"a.acidora"_s, u"b.acidora"_s} << u"a.acidora"_s << QStringList{u"b.acidora"_s};
    QTest::newRow("another suffix is unknown") << QStringList{u"lesson.acidora.txt"_s, u"lesson.acidor"_s} << QString()
                                               << QStringList{u"lesson.acidora.txt"_s, u"lesson.acidor"_s};
    // --lang takes x.acidora as its value, so the word is neither the set-up nor unknown. It is an
    // unknown language, which the last check of setupFile counts.
    QTest::newRow("an option's value is no set-up")
        << QStringList{u"--lang"_s, u"x.acidora"_s} << QString() << QStringList();
    QTest::newRow("an option is no set-up")
        << QStringList{u"--x.acidora"_s} << QString() << QStringList{u"--x.acidora"_s};
}

void TestCommandLine::setupFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QStringList, unknown);
    // The rows leave out the program's name, and the reader skips the first argument, so without
    // this prefix the first word of each row would be lost.
    const TCommandLine line = ReadCommandLine(QStringList{u"acidora"_s} + arguments, u'.');
    QCOMPARE(line.SetupFile, file);
    QCOMPARE(line.Unknown, unknown);
    // Only the unknown ones are said on standard error.
    QCOMPARE(OptionMessages(line).size(), unknown.size() + (line.Language.Unknown ? 1 : 0));
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

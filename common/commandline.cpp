/*
 * Sorts the program's arguments into options, one set-up file and unknown words, and writes the
 * texts about them. ReadCommandLine gathers everything into a TCommandLine, from which
 * OptionMessages later makes its warnings, so a bad argument yields a message instead of stopping
 * the reading. UsageText stands alone and takes its languages and scale limits from the shared
 * constants.
 */
#include "common/commandline.h"

#include "common/options.h"
#include "common/tr.h"

using namespace Qt::StringLiterals;

namespace options {

namespace {

const QStringList kHelp = {u"--help"_s, u"-h"_s};
const QStringList kVersion = {u"--version"_s};
// These options take a value, unlike the flags above; both groups are handed to Unknown so that it
// can tell the program's own options from the rest.
const QStringList kValueOptions = {u"--lang"_s, u"--scale"_s};

} // namespace

bool IsSetupFileName(const QString &word)
{
    // The suffix in any case of its ASCII letters, after a name of at least one character.
    const QString suffix = u".acidora"_s;
    // Only the part after the last slash counts. "dir/.acidora" leaves ".acidora", which is no
    // longer than the suffix and is refused; "dir/a.acidora" passes.
    const QString name = word.section(u'/', -1);
    if (IsOption(word) || name.size() <= suffix.size())
        return false;
    QString tail = name.right(suffix.size());
    // Shifts A to Z only and leaves other letters alone, so the comparison does not depend on
    // language or Unicode case rules.
    for (QChar &c : tail)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return tail == suffix;
}

TCommandLine ReadCommandLine(const QStringList &arguments, QChar decimal)
{
    TCommandLine line;
    line.Help = HasFlag(arguments, kHelp);
    line.Version = HasFlag(arguments, kVersion);
    line.Language = texts::ParseLanguageOption(arguments);
    line.Scale = viewscale::ReadScaleOption(arguments, decimal);
    line.Unknown = Unknown(arguments, kHelp + kVersion, kValueOptions);
    // Needs the finished list of unknown words, since a file name is first counted among them.
    // Only the first match is taken out; further set-up names stay and are reported as unknown.
    // The loop ends right after takeAt, which shifts the later indices.
    for (qsizetype i = 0; i < line.Unknown.size(); ++i) {
        if (IsSetupFileName(line.Unknown[i])) {
            line.SetupFile = line.Unknown.takeAt(i);
            break;
        }
    }
    return line;
}

namespace {

// An argument may hold a line break or any other control character: written
// as a space, so that each message stays one line.
QString OneLine(QString message)
{
    // Each character is replaced by one space, so CR LF becomes two and the length stays the same.
    for (QChar &c : message)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return message;
}

} // namespace

QStringList OptionMessages(const TCommandLine &line)
{
    QStringList messages;
    if (line.Language.Unknown)
        messages << texts::UnknownLanguageMessage(line.Language.Value);
    if (!line.Scale.Message.isEmpty())
        messages << line.Scale.Message;
    for (const QString &argument : line.Unknown)
        messages << UnknownOptionMessage(argument);
    // Cleans the complete messages, so text from the user's arguments is covered in whichever
    // message quotes it.
    for (QString &message : messages)
        message = OneLine(message);
    return messages;
}

QString UnknownOptionMessage(const QString &argument)
{
    return Tr::tr("acidora: unknown option \"%1\"; starting without it").arg(argument);
}

QString UsageText(QChar decimal)
{
    const QString low = viewscale::ScaleText(viewscale::kMinScale, decimal);
    const QString high = viewscale::ScaleText(viewscale::kMaxScale, decimal);
    // Pads the spelling to 22 characters after an indent of two, so the meanings line up at the
    // same column. A longer spelling is not cut; its meaning then follows without a gap.
    auto option = [](const QString &spelling, const QString &meaning) {
        return u"  "_s + spelling.leftJustified(22) + meaning + u'\n';
    };
    return Tr::tr("Usage: acidora [option]... [FILE.acidora]") + u'\n' +
           Tr::tr("Titration of a strong acid by a strong base, and of a strong base by a strong acid.") + u"\n\n"_s +
           option(u"--lang "_s + texts::kLanguages.join(u'|'),
                  Tr::tr("the language of the window (by default the desktop's)")) +
           option(u"--scale F"_s, Tr::tr("the window's scale, a number from %1 to %2 (by default fitted to the "
                                         "screen; at most the largest that fits)")
                                      .arg(low, high)) +
           option(u"FILE.acidora"_s, Tr::tr("opens this lesson set-up")) +
           option(u"-h, --help"_s, Tr::tr("print this help and exit")) +
           option(u"--version"_s, Tr::tr("print the version and exit"));
}

} // namespace options

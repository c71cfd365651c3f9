#include "common/commandline.h"

#include "common/options.h"
#include "common/tr.h"

using namespace Qt::StringLiterals;

namespace options {

namespace {

const QStringList kHelp = {u"--help"_s, u"-h"_s};
const QStringList kVersion = {u"--version"_s};
const QStringList kValueOptions = {u"--lang"_s, u"--scale"_s};
const QString kEndOfOptions = u"--"_s;

// The suffix in any case of its ASCII letters, after a name of at least one character.
bool HasSetupSuffix(const QString &word)
{
    const QString suffix = u".acidora"_s;
    const QString name = word.section(u'/', -1);
    if (name.size() <= suffix.size())
        return false;
    QString tail = name.right(suffix.size());
    for (QChar &c : tail)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return tail == suffix;
}

} // namespace

bool IsSetupFileName(const QString &word)
{
    return !IsOption(word) && HasSetupSuffix(word);
}

TCommandLine ReadCommandLine(const QStringList &arguments, QChar decimal)
{
    // Everything after the first "--" is a name, whatever it begins with.
    const qsizetype end = arguments.indexOf(kEndOfOptions, 1);
    const QStringList words = end < 0 ? arguments : arguments.first(end);
    const QStringList names = end < 0 ? QStringList() : arguments.sliced(end + 1);
    TCommandLine line;
    line.Help = HasFlag(words, kHelp);
    line.Version = HasFlag(words, kVersion);
    line.Language = texts::ParseLanguageOption(words);
    line.Scale = viewscale::ReadScaleOption(words, decimal);
    const auto take = [&line](const QString &word, bool setup) {
        if (!setup)
            line.Unknown << word;
        else if (line.SetupFile.isEmpty())
            line.SetupFile = word;
        else
            line.IgnoredSetupFiles << word;
    };
    for (const QString &word : Unknown(words, kHelp + kVersion, kValueOptions))
        take(word, IsSetupFileName(word));
    for (const QString &name : names)
        take(name, HasSetupSuffix(name));
    return line;
}

namespace {

// An argument may hold a line break or any other control character: written
// as a space, so that each message stays one line.
QString OneLine(QString message)
{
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
    for (const QString &file : line.IgnoredSetupFiles)
        messages << IgnoredSetupMessage(file);
    for (QString &message : messages)
        message = OneLine(message);
    return messages;
}

QString UnknownOptionMessage(const QString &argument)
{
    return Tr::tr("acidora: unknown option \"%1\"; starting without it").arg(argument);
}

QString IgnoredSetupMessage(const QString &file)
{
    return Tr::tr("acidora: \"%1\" ignored: one set-up at a time").arg(file);
}

QString UsageText(QChar decimal)
{
    const QString low = viewscale::ScaleText(viewscale::kMinScale, decimal);
    const QString high = viewscale::ScaleText(viewscale::kMaxScale, decimal);
    auto option = [](const QString &spelling, const QString &meaning) {
        return u"  "_s + spelling.leftJustified(22) + meaning + u'\n';
    };
    return Tr::tr("Usage: acidora [option]... [[--] FILE.acidora]") + u'\n' +
           Tr::tr("Titration of an acid by a base, and of a base by an acid, each strong or weak.") + u"\n\n"_s +
           option(u"--lang "_s + texts::kLanguages.join(u'|'),
                  Tr::tr("choose the language of the window (by default the desktop's)")) +
           option(u"--scale F"_s, Tr::tr("set the window's scale, a number from %1 to %2 (by default fitted to the "
                                         "screen; at most the largest that fits)")
                                      .arg(low, high)) +
           option(u"FILE.acidora"_s, Tr::tr("open this lesson set-up (one at a time)")) +
           option(kEndOfOptions, Tr::tr("end the options: a set-up named after it may begin with \"-\"")) +
           option(u"-h, --help"_s, Tr::tr("print this help and exit")) +
           option(u"--version"_s, Tr::tr("print the version and exit"));
}

} // namespace options

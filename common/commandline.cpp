/*
 * Turns the argument list into a TCommandLine and builds the texts that report on it.
 * ReadCommandLine splits the list at the first "--", reads the flags, language and scale, then
 * hands the left-over words to ReadTask. If that finds a class set or a marking, the result
 * carries the task's fields and perhaps a Refusal, and the sorting of words into set-up files and
 * unknown arguments is skipped. Otherwise that sorting follows, and OptionMessages can turn its
 * findings into lines. Problems are recorded in the structure, not thrown.
 */
#include "common/commandline.h"

#include "common/options.h"
#include "common/tr.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace options {

namespace {

const QStringList kHelp = {u"--help"_s, u"-h"_s};
const QStringList kVersion = {u"--version"_s};
const QString kClassSet = u"--class-set"_s;
const QString kStudents = u"--students"_s;
const QString kNames = u"--names"_s;
const QString kOut = u"--out"_s;
const QString kMark = u"--mark"_s;
// Any one of these selects the class-set task, even without --class-set itself; ReadTask then
// refuses it for the missing lesson.
const QStringList kClassSetOptions = {kClassSet, kStudents, kNames, kOut};
// Built from kMark and kClassSetOptions, so it must stay below them: constants in one source file
// are initialised from top to bottom.
const QStringList kValueOptions = QStringList{u"--lang"_s, u"--scale"_s, kMark} + kClassSetOptions;
const QString kEndOfOptions = u"--"_s;

// The suffix in any case of its ASCII letters, after a name of at least one character.
bool HasSetupSuffix(const QString &word)
{
    // Does not ask whether the word is an option, so that ReadCommandLine can use it for names
    // after "--", which may begin with "-".
    const QString suffix = u".acidora"_s;
    // Only the last part of a path counts: "lessons/.acidora" has no name before the suffix and is
    // turned down by the size test.
    const QString name = word.section(u'/', -1);
    if (name.size() <= suffix.size())
        return false;
    QString tail = name.right(suffix.size());
    // Folds A to Z by hand, so other letters, such as a dotted capital I, are left alone and do
    // not match.
    for (QChar &c : tail)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return tail == suffix;
}

// 1 to kMaxClass in decimal digits (leading zeros allowed); 0 for anything else.
int ClassSize(const QString &text)
{
    // "007" is cut to "7", while "000" becomes empty and is refused as zero.
    QString digits = text;
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    // Without leading zeros, four digits mean at least 1000, which is over kMaxClass. The limit
    // also keeps the sum below from overflowing.
    if (digits.isEmpty() || digits.size() > 3)
        return 0;
    int size = 0;
    for (const QChar c : digits) {
        // ASCII digits only, so "-5", "1.5" and digits of other scripts give 0.
        if (c < u'0' || c > u'9')
            return 0;
        size = size * 10 + (c.unicode() - u'0');
    }
    // "200" is taken and "201" gives 0, the value that ReadTask treats as a refusal.
    return size <= kMaxClass ? size : 0;
}

// The task's options and words: the first refusal found, in the order of the checks.
void ReadTask(TCommandLine &line, const QStringList &words, const QStringList &rest, const QStringList &names)
{
    // An optional that holds an empty text still counts as given: it selects the task, and the
    // checks below refuse it.
    auto given = [&words](const QString &option) { return LastValue(words, option); };
    const bool classSet = std::any_of(kClassSetOptions.begin(), kClassSetOptions.end(),
                                      [&given](const QString &option) { return given(option).has_value(); });
    const std::optional<QString> mark = given(kMark);
    // Task stays Window, which tells ReadCommandLine to go on with set-up files and unknown words.
    if (!classSet && !mark)
        return;
    // Later calls change nothing once a refusal is set, so the order of the checks decides which
    // one the user sees.
    auto refuse = [&line](const QString &message) {
        if (line.Refusal.isEmpty())
            line.Refusal = message;
    };
    QStringList positional;
    for (const QString &word : rest) {
        if (IsOption(word))
            refuse(UnknownTaskOptionMessage(word));
        else
            positional << word;
    }
    // Names after "--" join without the option test, so a hand-in called "-a.acidora" can be
    // marked.
    positional += names;
    // Tested before the class set: with both given, the task is Mark and carries the refusal.
    if (mark) {
        line.Task = TTask::Mark;
        line.AnswerKey = *mark;
        line.HandIns = positional;
        if (classSet)
            refuse(Tr::tr("acidora: --mark cannot be given with --class-set, --students, --names or --out"));
        if (line.AnswerKey.isEmpty())
            refuse(Tr::tr("acidora: --mark needs the answer key, a file"));
        if (line.HandIns.isEmpty())
            refuse(Tr::tr("acidora: --mark needs the hand-ins after the answer key: files, or folders of them"));
        return;
    }
    line.Task = TTask::ClassSet;
    line.Lesson = given(kClassSet).value_or(QString());
    line.NamesFile = given(kNames).value_or(QString());
    line.OutFolder = given(kOut).value_or(QString());
    const std::optional<QString> students = given(kStudents);
    if (line.Lesson.isEmpty())
        refuse(Tr::tr("acidora: --class-set needs the lesson, a set-up file"));
    if (students && given(kNames))
        refuse(Tr::tr("acidora: --students and --names cannot be given together"));
    else if (!students && line.NamesFile.isEmpty())
        refuse(Tr::tr("acidora: --class-set needs --students N or --names FILE"));
    // Without --students the count stays 0, which goes with a names file.
    if (students) {
        line.Students = ClassSize(*students);
        if (line.Students == 0)
            refuse(Tr::tr("acidora: --students \"%1\" is not a whole number from %2 to %3")
                       .arg(*students)
                       .arg(1)
                       .arg(kMaxClass));
    }
    if (line.OutFolder.isEmpty())
        refuse(Tr::tr("acidora: --class-set needs --out FOLDER, the folder to write into"));
    // Comes last, so a missing lesson or folder is reported before a stray word; of several stray
    // words the first is named.
    for (const QString &word : positional)
        refuse(Tr::tr("acidora: \"%1\" is not taken with --class-set").arg(word));
}

} // namespace

QString OneLine(QString message)
{
    // The line and paragraph separators have Unicode categories of their own, so the control test
    // alone would miss them. Each character is replaced one for one: a CR LF pair becomes two
    // spaces.
    for (QChar &c : message)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return message;
}

bool IsSetupFileName(const QString &word)
{
    return !IsOption(word) && HasSetupSuffix(word);
}

TCommandLine ReadCommandLine(const QStringList &arguments, QChar decimal)
{
    // Everything after the first "--" is a name, whatever it begins with.
    const qsizetype end = arguments.indexOf(kEndOfOptions, 1);
    // The search began at index 1, past the program name. For "acidora --lang fr -- -x.acidora"
    // words holds the first three entries and names holds "-x.acidora"; the "--" itself is in
    // neither.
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
    const QStringList rest = Unknown(words, kHelp + kVersion, kValueOptions);
    // Must run before the words are sorted below, since with --mark the same words are hand-ins.
    ReadTask(line, words, rest, names);
    // Clearing the scale also drops its message, so OptionMessages says nothing about it for a
    // task. The refusal may quote arguments, hence OneLine.
    if (line.Task != TTask::Window) {
        line.Scale = {};
        line.Refusal = OneLine(line.Refusal);
        return line;
    }
    for (const QString &word : rest)
        take(word, IsSetupFileName(word));
    // Uses the suffix test alone, as IsSetupFileName would reject a name that begins with "-".
    for (const QString &name : names)
        take(name, HasSetupSuffix(name));
    return line;
}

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
    // Cleaned once at the end, because the messages above quote arguments as typed.
    for (QString &message : messages)
        message = OneLine(message);
    return messages;
}

QString UnknownOptionMessage(const QString &argument)
{
    return Tr::tr("acidora: unknown option \"%1\"; starting without it").arg(argument);
}

QString UnknownTaskOptionMessage(const QString &argument)
{
    return Tr::tr("acidora: unknown option \"%1\"").arg(argument);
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
        // Pads the spelling to 22 columns: "--scale F" gets 13 blanks. A spelling must stay
        // shorter than that to keep a gap before its meaning.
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
           option(u"--class-set FILE"_s, Tr::tr("write a class set from this lesson set-up, without the window: a "
                                                "set-up for every student, each with an unknown of its own, and "
                                                "%1 beside them")
                                             .arg(u"answer-key.csv"_s)) +
           option(u"--students N"_s, Tr::tr("make the class set for N students, from 1 to %1").arg(kMaxClass)) +
           option(u"--names FILE"_s, Tr::tr("make the class set for the students named in this file, one a line")) +
           option(u"--out FOLDER"_s, Tr::tr("write the class set into this folder; refuse if any of its files is "
                                            "there already")) +
           option(u"--mark KEY"_s, Tr::tr("mark the hand-ins named after it (files, or folders of them) against "
                                          "this answer key, without the window, and print the table as CSV")) +
           option(u"-h, --help"_s, Tr::tr("print this help and exit")) +
           option(u"--version"_s, Tr::tr("print the version and exit")) + u'\n' +
           Tr::tr("A class set and its marking, without the window:") + u'\n' +
           Tr::tr("acidora --class-set FILE.acidora --students N|--names FILE --out FOLDER") + u'\n' +
           Tr::tr("acidora --mark answer-key.csv HAND-IN|FOLDER...") + u'\n';
}

} // namespace options

// Holds the command line's reader against the plain rules in ref_options.h:
// the input's first byte chooses a "." or a "," region, the rest is the
// arguments, separated by zero bytes. The same flags, language, scale,
// set-ups and unknown words, and one line on standard error for each refusal;
// the same task, its values and its first refusal.
#include "common/commandline.h"
#include "ref_options.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Shows each argument in its own brackets, so that an empty one is still seen, as in "[acidora]
// []".
[[noreturn]] void Mismatch(const QStringList &arguments, const char *what)
{
    std::fprintf(stderr, "options differ from the rules for [%s]: %s\n",
                 qPrintable(arguments.join(QStringLiteral("] ["))), what);
    std::abort();
}

// Copies the UTF-16 units by length, not up to a terminator, so zeros and unpaired surrogates
// reach the comparison unchanged.
std::u16string Plain(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Without a first byte there is no region to choose, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    const QChar decimal = (data[0] & 1) ? u',' : u'.';
    // The program's name stands first, as in argv; both readers get the list with it.
    QStringList arguments{QStringLiteral("acidora")};
    const char *text = reinterpret_cast<const char *>(data + 1);
    const char *end = text + (size - 1);
    // The loop runs once more when text equals end, so a closing zero byte yields a last, empty
    // argument: "a" and a zero give "a" and "". An input of one byte gives a single empty
    // argument. After the last piece, text is end + 1 and the loop stops.
    while (text <= end) {
        const char *zero = static_cast<const char *>(std::memchr(text, 0, std::size_t(end - text)));
        const char *stop = zero ? zero : end;
        // Bytes that are no valid UTF-8 are replaced here, before either reader sees them, so both
        // work on the same text.
        arguments << QString::fromUtf8(text, stop - text);
        text = stop + 1;
    }
    std::vector<std::u16string> words;
    for (const QString &argument : arguments)
        words.push_back(Plain(argument));

    const options::TCommandLine line = options::ReadCommandLine(arguments, decimal);
    const ref::TOptions expected = ref::Read(words, decimal.unicode());
    if (line.Help != expected.help)
        Mismatch(arguments, "--help");
    if (line.Version != expected.version)
        Mismatch(arguments, "--version");
    // A language that was not given is not an unknown one.
    if (line.Language.Unknown != (expected.language && !expected.languageKnown))
        Mismatch(arguments, "unknown language");
    // The program's language is expected in lower case, so a rule's "DE" is held against "de";
    // with no language given, both must be empty.
    if (!line.Language.Unknown &&
        line.Language.Language != QString::fromStdU16String(expected.language.value_or(u"")).toLower())
        Mismatch(arguments, "the language");
    if (line.Scale.Scale != expected.scale)
        Mismatch(arguments, "the scale");
    // There must be a message exactly when a scale was given but none came of it.
    if (line.Scale.Message.isEmpty() != (!expected.scaleText || expected.scale))
        Mismatch(arguments, "the scale's message");
    if (Plain(line.SetupFile) != expected.setupFile.value_or(u""))
        Mismatch(arguments, "the set-up file");
    if (line.Unknown.size() != qsizetype(expected.unknown.size()))
        Mismatch(arguments, "the number of unknown words");
    for (std::size_t i = 0; i < expected.unknown.size(); ++i)
        if (Plain(line.Unknown[qsizetype(i)]) != expected.unknown[i])
            Mismatch(arguments, "an unknown word");
    if (line.IgnoredSetupFiles.size() != qsizetype(expected.ignoredSetups.size()))
        Mismatch(arguments, "the number of set-ups ignored");
    for (std::size_t i = 0; i < expected.ignoredSetups.size(); ++i)
        if (Plain(line.IgnoredSetupFiles[qsizetype(i)]) != expected.ignoredSetups[i])
            Mismatch(arguments, "a set-up ignored");
    // Puts the program's task in the rules' numbers: 0 for the window, 1 for the class set, 2 for
    // any other.
    const int task = line.Task == options::TTask::Window ? 0 : line.Task == options::TTask::ClassSet ? 1 : 2;
    if (task != expected.task)
        Mismatch(arguments, "the task");
    // Held for every task, the plain window included, so a value set without its task must agree
    // as well.
    if (Plain(line.Lesson) != expected.lesson || Plain(line.NamesFile) != expected.namesFile ||
        Plain(line.OutFolder) != expected.out || Plain(line.AnswerKey) != expected.key ||
        line.Students != expected.students)
        Mismatch(arguments, "a task's value");
    if (line.HandIns.size() != qsizetype(expected.handIns.size()))
        Mismatch(arguments, "the number of hand-ins");
    for (std::size_t i = 0; i < expected.handIns.size(); ++i)
        if (Plain(line.HandIns[qsizetype(i)]) != expected.handIns[i])
            Mismatch(arguments, "a hand-in");
    // Each refusal by a part of its text that no other has.
    static const std::pair<const char *, const char *> kRefusals[] = {
        {"unknown", "acidora: unknown option \""},
        {"conflict", "acidora: --mark cannot be given with"},
        {"key", "acidora: --mark needs the answer key"},
        {"hand-ins", "acidora: --mark needs the hand-ins"},
        {"lesson", "acidora: --class-set needs the lesson"},
        {"both", "acidora: --students and --names cannot"},
        {"neither", "acidora: --class-set needs --students"},
        {"students", "acidora: --students \""},
        {"out", "acidora: --class-set needs --out"},
        {"word", "\" is not taken with --class-set"}};
    if (line.Refusal.isEmpty() != expected.refusal.empty())
        Mismatch(arguments, "whether the task is refused");
    // The text for "word" follows the quoted word and is looked for at the end; the others stand
    // at the start. The opening quote in the row for "students" keeps it apart from "both", which
    // goes on with "and". A new kind needs its own row, as only kinds in the table are compared
    // here.
    for (const auto &[kind, text] : kRefusals)
        if (expected.refusal == kind && !(expected.refusal == "word" ? line.Refusal.endsWith(QLatin1String(text))
                                                                     : line.Refusal.startsWith(QLatin1String(text))))
            Mismatch(arguments, "the refusal");
    // Neither control characters (below 0x20, 0x7F to 0x9F) nor the line and paragraph separators
    // U+2028 and U+2029 may appear: an argument can hold a line break, and quoted as it is, it
    // would split the refusal.
    for (const QChar c : line.Refusal)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.unicode() == 0x2028 ||
            c.unicode() == 0x2029)
            Mismatch(arguments, "a refusal that is more than one line");
    // One line each for an unknown language, a scale's message, every unknown word and every
    // ignored set-up: an unknown language and two unknown words make three. The refusal is not
    // counted.
    const qsizetype lines = (line.Language.Unknown ? 1 : 0) + (line.Scale.Message.isEmpty() ? 0 : 1) +
                            line.Unknown.size() + line.IgnoredSetupFiles.size();
    const QStringList messages = options::OptionMessages(line);
    if (messages.size() != lines)
        Mismatch(arguments, "the number of lines");
    for (const QString &message : messages) {
        if (!message.startsWith(QStringLiteral("acidora: ")))
            Mismatch(arguments, "a line's start");
        for (const QChar c : message)
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c.unicode() == 0x2028 ||
                c.unicode() == 0x2029)
                Mismatch(arguments, "a line that is more than one");
    }
    return 0;
}

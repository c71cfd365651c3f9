// Holds the hand-in reader against the plain rules in ref_handin.h: the input
// is the file's text. The same hand-in or the same fault on the same line and
// key, a message that names the file (and the line, where there is one), and
// a hand-in read is written and read back unchanged.
#include "ref_handin.h"
#include "simulation/handin.h"
#include "simulation/keyedcheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kName = QStringLiteral("K7RD-Anna.acidora-answer");

[[noreturn]] void Mismatch(const QByteArray &text, const char *what, const QString &message = {})
{
    std::fprintf(stderr, "the hand-in reader differs from the rules (%s) for:\n%s\nmessage: %s\n", what,
                 text.constData(), qPrintable(message));
    std::abort();
}

std::u16string Plain(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString TimeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::vector<std::u16string> lines;
    for (const QByteArray &line : text.split('\n'))
        lines.push_back(Plain(QString::fromUtf8(line)));
    const refhandin::TResult expected = refhandin::Parse(lines, [](const std::u16string &sealed) {
        return Plain(simulation::KeyedCheck(QString::fromStdU16String(sealed).toUtf8()));
    });
    const simulation::THandInRead read = simulation::ParseHandIn(text, kName);

    // The same faults in the same order; the program's list has Unreadable second, for files.
    const auto fault = expected.fault == refhandin::TFault::None
                           ? simulation::TClassFault::None
                           : static_cast<simulation::TClassFault>(static_cast<int>(expected.fault) + 1);
    if (read.Fault.Fault != fault)
        Mismatch(text, "the fault", read.Fault.Message);
    if (read.Fault.Line != expected.line || Plain(read.Fault.Key) != expected.key)
        Mismatch(text, "the line or the key", read.Fault.Message);
    if (!read.HandIn) {
        const QString where = expected.line > 0 ? kName + QStringLiteral(", line %1").arg(expected.line) : kName;
        if (!read.Fault.Message.startsWith(where))
            Mismatch(text, "the message's start", read.Fault.Message);
        return 0;
    }
    const simulation::THandIn &h = *read.HandIn;
    const char16_t *verdicts[] = {u"right", u"not-yet", u"out-of-tries"};
    if (Plain(h.ClassCode) != expected.classCode || Plain(h.Student) != expected.student ||
        Plain(h.SetupFile) != expected.setup || Plain(TimeText(h.Saved)) != expected.saved ||
        h.Tries != expected.tries || h.TriesAllowed != expected.triesAllowed ||
        verdicts[static_cast<int>(h.Verdict)] != expected.verdict || (h.Shown ? u"yes" : u"no") != expected.shown ||
        Plain(h.Version) != expected.version)
        Mismatch(text, "a value");
    if (static_cast<std::size_t>(h.Answers.size()) != expected.answers.size())
        Mismatch(text, "the number of answers");
    for (std::size_t i = 0; i < expected.answers.size(); ++i)
        if (h.Answers[static_cast<qsizetype>(i)].Value != expected.answers[i].value ||
            Plain(TimeText(h.Answers[static_cast<qsizetype>(i)].Time)) != expected.answers[i].time)
            Mismatch(text, "an answer");
    const simulation::THandInRead again = simulation::ParseHandIn(simulation::WriteHandIn(h), kName);
    if (!again.HandIn || !(*again.HandIn == h))
        Mismatch(text, "written and read back", again.Fault.Message);
    return 0;
}

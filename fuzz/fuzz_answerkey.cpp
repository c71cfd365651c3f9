// Holds the answer-key reader against the plain rules in ref_answerkey.h: the
// input is the file's text. The same rows or the same fault on the same line
// and field, a message that names the file (and the line, where there is
// one), and a key read is written and read back unchanged in either region.
#include "ref_answerkey.h"
#include "simulation/classset.h"
#include "simulation/keyedcheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kName = QStringLiteral("answer-key.csv");

// Aborting makes the fuzzer keep the input as a crash. The text is printed only up to its first
// NUL byte, where %s stops.
[[noreturn]] void Mismatch(const QByteArray &text, const char *what, const QString &message = {})
{
    std::fprintf(stderr, "the answer-key reader differs from the rules (%s) for:\n%s\nmessage: %s\n", what,
                 text.constData(), qPrintable(message));
    std::abort();
}

// The length is passed along so that NUL characters inside the text take part in the comparison.
std::u16string Plain(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    std::vector<std::u16string> lines;
    std::vector<std::size_t> bytes;
    // Lengths are taken from the raw bytes before decoding, as the two forms differ in size: "é"
    // is two bytes in UTF-8 but one UTF-16 unit.
    for (const QByteArray &line : text.split('\n')) {
        lines.push_back(Plain(QString::fromUtf8(line)));
        bytes.push_back(static_cast<std::size_t>(line.size()));
    }
    // The rules get the check over the first n bytes from the program's own KeyedCheck, so its
    // computation is not held against a second one here.
    const refkey::TResult expected = refkey::Parse(lines, bytes, [&text](std::size_t n) {
        return Plain(simulation::KeyedCheck(text.left(static_cast<qsizetype>(n))));
    });
    const simulation::TAnswerKeyRead read = simulation::ParseAnswerKey(text, kName);

    // Relies on each fault but None standing one place further on in TClassFault than in
    // refkey::TFault, so that 3 becomes 4; a change to either enum has to keep that.
    const auto fault = expected.fault == refkey::TFault::None
                           ? simulation::TClassFault::None
                           : static_cast<simulation::TClassFault>(static_cast<int>(expected.fault) + 1);
    if (read.Fault.Fault != fault)
        Mismatch(text, "the fault", read.Fault.Message);
    if (read.Fault.Line != expected.line || Plain(read.Fault.Key) != expected.key)
        Mismatch(text, "the line or the field", read.Fault.Message);
    if (!read.Key) {
        const QString where = expected.line > 0 ? kName + QStringLiteral(", line %1").arg(expected.line) : kName;
        if (!read.Fault.Message.startsWith(where))
            Mismatch(text, "the message's start", read.Fault.Message);
        return 0;
    }
    // Compared before the loop, which counts over the expected rows and would index past the end
    // of a shorter list.
    if (static_cast<std::size_t>(read.Key->Rows.size()) != expected.rows.size())
        Mismatch(text, "the number of rows");
    for (std::size_t i = 0; i < expected.rows.size(); ++i) {
        const simulation::TKeyRow &row = read.Key->Rows[static_cast<qsizetype>(i)];
        const refkey::TRow &want = expected.rows[i];
        if (Plain(row.File) != want.file || Plain(row.Student) != want.student ||
            Plain(row.ClassCode) != want.classCode || row.Unknown != want.unknown ||
            row.EquivalenceVolume != want.volume || row.Tolerance != want.tolerance || row.Tries != want.tries)
            Mismatch(text, "a row");
    }
    // The reader is not told which decimal sign was written, so both forms must give the same rows
    // from the text alone.
    for (const QChar decimal : {QChar(u'.'), QChar(u',')}) {
        const simulation::TAnswerKeyRead again =
            simulation::ParseAnswerKey(simulation::AnswerKeyCsv(read.Key->Rows, decimal), kName);
        if (!again.Key || !(again.Key->Rows == read.Key->Rows))
            Mismatch(text, "written and read back", again.Fault.Message);
    }
    return 0;
}

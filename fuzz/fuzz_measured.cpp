// Holds the reader of measured titrations against the plain rules in
// ref_measured.h: the first byte chooses the region's decimal separator ("."
// or ","), the rest is the text. The same fault on the same line and column,
// a message that names the source and the place, or the same runs, points
// and notes.
#include "measured/reader.h"
#include "ref_measured.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Given to the reader as the source's name; messages and notes must start with it.
const QString kName = QStringLiteral("data.csv");

// Ends the process with abort, which libFuzzer reports as a crash, so callers need no return after
// it. The text is printed as a C string, up to its first zero byte.
[[noreturn]] void Mismatch(const QByteArray &text, const char *what, const QString &message = {})
{
    std::fprintf(stderr, "the measured-data reader differs from the rules (%s) for:\n%s\nmessage: %s\n", what,
                 text.constData(), qPrintable(message));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // An even first byte gives the point, an odd one the comma: 0x30 means ".", 0x31 means ",".
    const char16_t decimal = data[0] % 2 == 0 ? u'.' : u',';
    const QByteArray text(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const refmeasured::TResult expected = refmeasured::Parse(text.toStdString(), decimal);
    // The second sign is the one not chosen as the decimal, so the two always differ. The format
    // is set anew for each input, since one process runs many and the region may change between
    // them.
    const chemistry::RegionalFormat format{QChar(decimal), decimal == u'.' ? u',' : u'.', false};
    chemistry::SetRegional(format);
    const measured::TRead read = measured::ParseMeasured(text, kName, format);

    // The program's list has Unreadable and TooLarge first, for files and large texts.
    const auto fault = expected.fault == refmeasured::TFault::None
                           ? measured::TFault::None
                           : static_cast<measured::TFault>(static_cast<int>(expected.fault) + 2);
    // None is mapped by itself; the other faults move by two, so a rule's fault of value 1 must
    // come back as 3. A new fault needs the matching place in both lists.
    if (read.Fault != fault)
        Mismatch(text, "the fault", read.Message);
    if (read.Line != expected.line || read.Column != expected.column)
        Mismatch(text, "the line or the column", read.Message);
    if (fault != measured::TFault::None) {
        QString where = kName;
        if (read.Line > 0)
            where += QStringLiteral(", line %1").arg(read.Line);
        if (read.Column > 0)
            where += QStringLiteral(", column %1").arg(read.Column);
        if (!read.Message.startsWith(where) || !read.Runs.isEmpty())
            Mismatch(text, "the message's start, or runs beside a refusal", read.Message);
        return 0;
    }
    // The sizes are compared before the loop, so that its index stays inside the program's list.
    if (read.Runs.size() != qsizetype(expected.runs.size()))
        Mismatch(text, "the number of runs");
    for (std::size_t r = 0; r < expected.runs.size(); ++r) {
        const measured::TRun &run = read.Runs[qsizetype(r)];
        const refmeasured::TRun &want = expected.runs[r];
        if (run.Name.toStdU16String() != want.name || run.VolumeColumn != want.volumeColumn ||
            run.PHColumn != want.phColumn)
            Mismatch(text, "a run's name or columns");
        if (run.Points.size() != qsizetype(want.points.size()))
            Mismatch(text, "the number of points");
        for (std::size_t i = 0; i < want.points.size(); ++i) {
            const measured::TPoint &p = run.Points[qsizetype(i)];
            // Compared with no tolerance: both readers must reach the very same values from the
            // text.
            if (p.Volume != want.points[i].volume || p.PH != want.points[i].ph || p.Line != want.points[i].line)
                Mismatch(text, "a point");
        }
        if (run.Notes.size() != qsizetype(want.notes.size()))
            Mismatch(text, "the number of notes");
        for (std::size_t i = 0; i < want.notes.size(); ++i) {
            const measured::TNote &n = run.Notes[qsizetype(i)];
            // Only Sorted is told apart from the other kinds.
            const bool sorted = n.Kind == measured::TNoteKind::Sorted;
            if (sorted != want.notes[i].sorted || n.Line != want.notes[i].line ||
                n.OtherLine != want.notes[i].otherLine || n.Column != run.VolumeColumn || !n.Message.startsWith(kName))
                Mismatch(text, "a note", n.Message);
        }
    }
    return 0;
}

// Holds the set-up file's reader against the plain rules in ref_setupfile.h:
// the input is the file's text. The same set-up or the same fault on the same
// line and key, a message that names the file (and the line, where there is
// one), and a set-up read is written and read back unchanged.
#include "common/texts.h"
#include "ref_setupfile.h"
#include "simulation/keyedcheck.h"
#include "simulation/setupfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Both readers get these same lists, so a difference can't come from the names they were given.
const QStringList kAcids = {QStringLiteral("HCl"), QStringLiteral("H2SO4"), QStringLiteral("HClO4")};
const QStringList kBases = {QStringLiteral("NaOH"), QStringLiteral("Ca(OH)2")};
// Messages must start with this name, and the reading back uses it too.
const QString kName = QStringLiteral("lesson.acidora");

[[noreturn]] void Mismatch(const QByteArray &text, const char *what, const QString &message = {})
{
    std::fprintf(stderr, "the set-up reader differs from the rules (%s) for:\n%s\nmessage: %s\n", what,
                 text.constData(), qPrintable(message));
    std::abort();
}

std::u16string Plain(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Lets the lists of acids and bases be handed to the rules, which take no Qt types.
std::vector<std::u16string> Plain(const QStringList &list)
{
    std::vector<std::u16string> words;
    for (const QString &each : list)
        words.push_back(Plain(each));
    return words;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Splitting before decoding is sound because the byte of a line feed is never part of a longer
    // UTF-8 character. A text with two line feeds gives three lines, the last one empty if the
    // text ends in a line feed; a carriage return stays in its line.
    std::vector<std::u16string> lines;
    for (const QByteArray &line : text.split('\n'))
        lines.push_back(Plain(QString::fromUtf8(line)));
    // The rules borrow the program's own DecodeHidden and KeyedCheck through these two functions.
    // What is compared is therefore how their results are used, not the results themselves: a
    // change in either shows on both sides alike.
    const refsetup::TResult expected = refsetup::Parse(
        lines, Plain(kAcids), Plain(kBases),
        [](const std::u16string &encoded) {
            // A text that can't be decoded is passed on as no value, which leaves it to the rules
            // to name the fault.
            const std::optional<QString> plain = simulation::DecodeHidden(QString::fromStdU16String(encoded));
            return plain ? std::optional<std::u16string>(Plain(*plain)) : std::nullopt;
        },
        [](const std::u16string &text) {
            return Plain(simulation::KeyedCheck(QString::fromStdU16String(text).toUtf8()));
        });
    const simulation::TSetupRead read = simulation::ParseSetup(text, kName, kAcids, kBases);

    // The same faults in the same order; the program's list has Unreadable second, for files.
    const auto fault = expected.fault == refsetup::TFault::None
                           ? simulation::TSetupFault::None
                           : static_cast<simulation::TSetupFault>(static_cast<int>(expected.fault) + 1);
    // Apart from None, a rule's fault of value 2 must come back as 3; the order of both lists has
    // to stay in step.
    if (read.Fault != fault)
        Mismatch(text, "the fault", read.Message);
    // Also held when the text reads well, so a line or key left behind without a fault is a
    // difference.
    if (read.Line != expected.line || Plain(read.Key) != expected.key)
        Mismatch(text, "the line or the key", read.Message);
    if (!read.Setup) {
        const QString where = expected.line > 0 ? kName + QStringLiteral(", line %1").arg(expected.line) : kName;
        if (!read.Message.startsWith(where))
            Mismatch(text, "the message's start", read.Message);
        // A missing key's hint names the line of the unknown key like it.
        const bool hinted = read.Message.contains(QStringLiteral("meant to be it?"));
        if (hinted != (expected.hint > 0) ||
            (hinted && !read.Message.contains(QStringLiteral(" on line %1 ").arg(expected.hint))))
            Mismatch(text, "the missing key's hint", read.Message);
        return 0;
    }
    const simulation::TSetup &s = *read.Setup;
    const QString mode = s.Calculation == texts::kPH      ? QStringLiteral("ph")
                         : s.Calculation == texts::kCurve ? QStringLiteral("curve")
                                                          : QStringLiteral("simulation");
    // Any titration other than kAB counts as base-by-acid.
    if (Plain(mode) != expected.mode ||
        Plain(s.Titration == texts::kAB ? QStringLiteral("acid-by-base") : QStringLiteral("base-by-acid")) !=
            expected.direction ||
        Plain(s.Acid) != expected.acid || Plain(s.Base) != expected.base)
        Mismatch(text, "mode, direction, acid or base");
    // The four inputs are compared as text, not as numbers, so "0.10" and "0.1" would differ.
    for (std::size_t i = 0; i < 4; ++i)
        if (Plain(s.Inputs[i]) != expected.inputs[i])
            Mismatch(text, "an input");
    // Indexed by the value of Source, so the order of these words must follow that enumeration:
    // value 1 has to be "volume".
    const char16_t *sources[] = {u"concentration", u"volume", u"random"};
    if (Plain(QString::number(static_cast<int>(s.FlaskVolume))) != expected.flask ||
        (s.MMol ? u"mmol" : u"mol") != expected.amounts || sources[static_cast<int>(s.Source)] != expected.source ||
        s.Seed != expected.seed || s.Exercise != expected.exercise || s.Tolerance != expected.tolerance ||
        s.Tries != expected.tries)
        Mismatch(text, "flask, amounts, source, seed or the exercise");
    if (Plain(chemistry::IndicatorKey(s.Indicator)) != expected.indicator ||
        Plain(QString::number(s.Speed)) != expected.speed || (s.PHMeter ? u"on" : u"off") != expected.phMeter)
        Mismatch(text, "indicator, speed or pH meter");
    // Any Reveal other than Never counts as after-last-try; a third choice would need its own word
    // here.
    if ((s.ShowAnswer ? u"yes" : u"no") != expected.showAnswer ||
        (s.Reveal == simulation::TReveal::Never ? u"never" : u"after-last-try") != expected.reveal ||
        (s.Locked ? u"yes" : u"no") != expected.locked || Plain(s.ClassCode) != expected.classCode ||
        Plain(s.Student) != expected.student)
        Mismatch(text, "the locks, the class or the student");
    // Reached only once the set-up agrees with the rules, so a difference here points to the
    // writing or the second reading. The set-ups are compared, not the texts: the written file may
    // differ from the input in its bytes.
    const simulation::TSetupRead again = simulation::ParseSetup(simulation::WriteSetup(s), kName, kAcids, kBases);
    if (!again.Setup || !(*again.Setup == s))
        Mismatch(text, "written and read back", again.Message);
    return 0;
}

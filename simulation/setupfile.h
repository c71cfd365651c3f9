#pragma once

#include "simulation/options.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// A lesson's set-up, as a small text file a teacher can read and edit: one
// "key = value" a line, "#" or ";" begins a comment line, blank lines are
// skipped. "acidora-setup = <format>" comes first. Keys this program does not
// know are ignored, so that a newer program's extra keys do not stop it;
// one that resembles a known key is a misspelling, and refused.
namespace simulation {

inline constexpr int kSetupFormat = 1;
inline constexpr qint64 kMaxSetupFileSize = 64 * 1024;
inline constexpr const char *kSetupSuffix = "acidora";
inline constexpr const char *kFormatKey = "acidora-setup";

// The four input fields, in the window's tab order: the flask solution's
// volume and concentration, the titrant's volume and concentration.
enum TSetupInput { kFlaskVolume, kFlaskConcentration, kTitrantVolume, kTitrantConcentration };

// A lesson's set-up: its options and the inputs typed.
struct TSetup : TLessonOptions
{
    // As in the file: empty, or a number with "." as its decimal separator.
    std::array<QString, 4> Inputs;

    bool operator==(const TSetup &) const = default;
};

// Whether the mode and the source take this field as an input; the others
// are left as choosing the mode leaves them, and are saved empty.
bool TakesInput(const TSetup &setup, TSetupInput input);

enum class TSetupFault {
    None,
    Unreadable,
    NotASetup,
    NotKeyValue,
    NewerFormat,
    UnknownItem,
    OutOfRange,
    Twice,
    MissingKey,
    LoneCr,
    // An unknown key that resembles a known one: a misspelling, not a newer key.
    Misspelt,
    Changed // a file with a check that no longer matches its lines
};

struct TSetupRead
{
    std::optional<TSetup> Setup;
    TSetupFault Fault = TSetupFault::None;
    int Line = 0; // 1-based; 0 where the fault has no line
    QString Key;
    // Names the file and, where there is one, the line and the key.
    QString Message;
};

// An input whose value lies beyond the limits a typed one has: the input and
// what it allows.
struct TInputRefusal
{
    TSetupInput Input = kFlaskVolume;
    bool ZeroAllowed = false; // from 0, else above 0; at most kMaxInputValue
    QString Allowed;          // as a set-up file's message says it
};

// The inputs held against the limits that the input checks set a typed value
// (Open and Save set-up refuse the same values): not negative, at most
// chemistry::kMaxInputValue, and above 0 where a value cannot be 0 whatever
// else is typed (the flask's solution, the concentrations, a typed
// equivalence volume); empty is always allowed. The first refused, in the
// order of TSetupInput.
std::optional<TInputRefusal> CheckInputs(const TSetup &setup);

// The set-up as its file: the format first, then every key (the class code and
// the student only when there is one, and then a check last). The input that
// the simulation source takes from the user (the hidden concentration or
// equivalence volume) is written encoded, so that a glance does not give it away.
QByteArray WriteSetup(const TSetup &setup);

// Reads a whole set-up, checking every value; `acids` and `bases` are the
// lists' formulas. The first fault in the file decides, then the first
// missing key in the order they are written, then the limits of an input that
// depend on the mode and the source (CheckInputs). A line that holds a CR
// other than the one before its LF is refused. A key this program does not
// know is skipped, unless it resembles a known one: at most a quarter of the
// known key's length in edits (a character inserted, removed or changed, or
// two neighbours swapped); then it is refused as misspelt. A missing key's
// message names the unknown key most like it within half its length, where
// there is one. A file with a class code or a check is refused as Changed
// unless the check matches its lines.
TSetupRead ParseSetup(const QByteArray &text, const QString &fileName, const QStringList &acids,
                      const QStringList &bases);

// Reads the file (a regular file of at most kMaxSetupFileSize bytes), then
// parses it; a file that cannot be read, is no regular file or is larger is
// Unreadable, with no line.
TSetupRead ReadSetupFile(const QString &fileName, const QStringList &acids, const QStringList &bases);

// The tolerance a set-up may give, per cent of the hidden value, inclusive.
inline constexpr double kMinTolerance = 0.1;
inline constexpr double kMaxTolerance = 50;

// The encoding of a hidden input, and back; nothing when it is no encoding.
QString EncodeHidden(const QString &text);
std::optional<QString> DecodeHidden(const QString &encoded);

} // namespace simulation

/*
 * Turns a set-up into "key = value" text and back, with the table kKeys driving both directions.
 * ParseSetup goes through the lines once: the format line must come first, a known key's Read
 * stores its value, and an unknown key is refused as a slip or set aside. What needs the whole
 * file waits until the last line: the check, the defaults, missing keys, and the inputs against
 * mode and source. The first fault ends the reading and is returned in place of the set-up.
 * WriteSetup goes through the same table, so its order is the order of the lines.
 */
#include "simulation/setupfile.h"

#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "chemistry/readdata.h"
#include "common/errors.h"
#include "common/texts.h"
#include "common/tr.h"
#include "simulation/classnames.h"
#include "simulation/flask.h"
#include "simulation/keyedcheck.h"
#include "simulation/speed.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

// A value refused: how, and what the key allows.
struct TRefusal
{
    // None means accepted, which is what a reader's plain `return {}` gives.
    TSetupFault Fault = TSetupFault::None;
    QString Allowed;
};

struct TLists
{
    // References to the caller's lists: a TLists must not outlive the call it is made for.
    const QStringList &Acids;
    const QStringList &Bases;
};

// Keys, words and formulas match in any case of their ASCII letters (no other
// folding: a file reads the same everywhere).
QString AsciiLower(QString text)
{
    for (QChar &c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return text;
}

// Both sides are folded, so "HCL" equals "hcl", while an accented capital and its small letter
// stay different.
bool SameWord(const QString &a, const QString &b)
{
    return AsciiLower(a) == AsciiLower(b);
}

// A value that is one of a few words, each standing for a value; and the word for a value.
template <class T> using TChoices = std::initializer_list<std::pair<const char *, T>>;

// Stores the meaning of the matching word. On a refusal `target` keeps what it held, and the words
// gathered on the way become the text of what is allowed.
template <class T> TRefusal ReadChoice(const QString &value, TChoices<T> choices, T &target)
{
    QStringList spelled;
    for (const auto &[word, meaning] : choices) {
        if (SameWord(value, QLatin1String(word))) {
            target = meaning;
            return {};
        }
        spelled << QLatin1String(word);
    }
    return {TSetupFault::OutOfRange, Tr::tr("one of %1").arg(spelled.join(u", "_s))};
}

// The inverse of ReadChoice. It compares with ==, so a flask volume has to be exactly one of the
// listed numbers; a value without a word gives an empty text.
template <class T> QString ChoiceWord(const T &value, TChoices<T> choices)
{
    for (const auto &[word, meaning] : choices)
        if (meaning == value)
            return QLatin1String(word);
    return {};
}

// Stores the list's own spelling, not the file's, so that a formula typed in another case still
// equals the list's item in later exact comparisons.
TRefusal ReadItem(const QString &value, const QStringList &list, QString &target)
{
    for (const QString &item : list) {
        if (SameWord(value, item)) {
            target = item;
            return {};
        }
    }
    return {TSetupFault::UnknownItem, list.join(u", "_s)};
}

// An initializer_list does not own its elements; as constants at namespace scope, these keep their
// arrays alive for the whole program. A word changed here no longer matches the files already
// written with it.
const TChoices<QString> kModes = {{"ph", texts::kPH}, {"curve", texts::kCurve}, {"simulation", texts::kStart}};
const TChoices<QString> kDirections = {{"acid-by-base", texts::kAB}, {"base-by-acid", texts::kBA}};
const TChoices<double> kFlasks = {{"100", 100.0}, {"250", 250.0}, {"500", 500.0}, {"750", 750.0}};
const TChoices<bool> kUnits = {{"mol", false}, {"mmol", true}};
const TChoices<TSetupSource> kSources = {
    {"concentration", TSetupSource::Concentration}, {"volume", TSetupSource::Volume}, {"random", TSetupSource::Random}};
const TChoices<bool> kYesNo = {{"yes", true}, {"no", false}};
const TChoices<bool> kOnOff = {{"on", true}, {"off", false}};
const TChoices<int> kSpeedWords = {{"1", 1}, {"2", 2}, {"5", 5}, {"10", 10}};
// A speed added to kSpeeds alone stops the build here, since ChoiceWord would have no word to
// write for it.
static_assert(simulation::kSpeeds == std::array<int, 4>{1, 2, 5, 10}, "the speed key's words are the speeds");
const TChoices<TReveal> kReveals = {{"after-last-try", TReveal::AfterLastTry}, {"never", TReveal::Never}};
const char *const kCheck = "check";
const char *const kEncoded = "encoded:";
const char *const kPerStart = "per-start";

// Fixed here and not taken from the system's settings, so that a file saved on one computer reads
// the same on another.
const chemistry::RegionalFormat kFileNumbers{u'.', u',', false};

// Turns the exception of StrToFloat into an answer. Callers ask this first and then convert the
// text a second time for its value.
bool IsNumber(const QString &text)
{
    try {
        chemistry::StrToFloat(text, kFileNumbers);
        return true;
    } catch (const EConvertError &) {
        return false;
    }
}

// The shortest digits that read back as the same double: 0.1 is written "0.1", without a tail of
// rounding digits, and saving a file again does not shift the value.
QString NumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Digits alone, as a whole number up to `high`; nothing for anything else.
bool AllDigits(const QString &text)
{
    // The test for empty text is needed because all_of is true for an empty range. Comparing with
    // '0' and '9' keeps out the digits of other scripts.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digits without their leading zeros ("0" for zero).
QString Significant(const QString &digits)
{
    qsizetype first = 0;
    // Stops before the last digit, so "000" gives "0" and not an empty text; "007" gives "7".
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

std::optional<qulonglong> WholeNumber(const QString &text, qulonglong high)
{
    // The largest 64-bit number, 18446744073709551615, has 20 digits. Leading zeros do not count
    // towards that length, and a 20-digit number above it is caught by `ok` below.
    if (!AllDigits(text) || Significant(text).size() > 20)
        return std::nullopt;
    bool ok = false;
    const qulonglong number = Significant(text).toULongLong(&ok);
    if (!ok || number > high)
        return std::nullopt;
    return number;
}

// Empty, or a number within the limits of a typed one; what is allowed when it is not.
std::optional<QString> BeyondInputLimits(const QString &text, bool zeroAllowed)
{
    if (text.isEmpty())
        return std::nullopt;
    // Text that is not a number becomes -1, so the range test below refuses it along with the
    // negative numbers.
    const double value = IsNumber(text) ? chemistry::StrToFloat(text, kFileNumbers) : -1.0;
    // A typed -0 is 0, as in the input checks.
    if (value < 0 || value > chemistry::kMaxInputValue || (!zeroAllowed && value == 0))
        return (zeroAllowed ? Tr::tr("a number from %1 to %2 written with \".\", or nothing")
                            : Tr::tr("a number above %1 and at most %2 written with \".\", or nothing"))
            .arg(0)
            .arg(NumberText(chemistry::kMaxInputValue));
    return std::nullopt;
}

// In a pH calculation the titrant's volume may be 0; the other inputs never.
// Where the titrant's volume is the typed equivalence volume, CheckInputs
// refuses its 0 once the mode and the source are known.
bool ZeroAllowed(TSetupInput input)
{
    return input == kTitrantVolume;
}

// Reads a plain or an encoded input. Both forms pass the same limits, and the set-up is changed
// only once the text has passed them.
TRefusal ReadInput(const QString &value, TSetupInput input, TSetup &setup)
{
    QString text = value;
    if (value.startsWith(QLatin1String(kEncoded))) {
        const std::optional<QString> decoded = DecodeHidden(value);
        // Text that cannot be decoded becomes "?", which is not a number, so the limits below
        // refuse it. An empty text would not do: it counts as an input left blank and would be
        // accepted.
        text = decoded ? decoded->trimmed() : u"?"_s;
    }
    if (const std::optional<QString> allowed = BeyondInputLimits(text, ZeroAllowed(input)))
        return {TSetupFault::OutOfRange, *allowed};
    // The text is kept, not its number, so "0.10" comes back as "0.10" and a blank input stays
    // blank.
    setup.Inputs[input] = text;
    return {};
}

TRefusal ReadIndicator(const QString &value, chemistry::TIndicator &target)
{
    // The keys are written in lower case.
    if (const std::optional<chemistry::TIndicator> indicator = chemistry::IndicatorFromKey(AsciiLower(value))) {
        target = *indicator;
        return {};
    }
    // The refusal lists the keys of all indicators, taken from the same table as the indicators
    // themselves, so a new one shows up here by itself.
    QStringList keys;
    for (const chemistry::TIndicator each : chemistry::kIndicators)
        keys << chemistry::IndicatorKey(each);
    return {TSetupFault::UnknownItem, keys.join(u", "_s)};
}

QString WriteInput(const TSetup &setup, TSetupInput input)
{
    const QString &text = setup.Inputs[input];
    // The quantity that the source settles the run from is the one a student has to find: the
    // flask concentration or the equivalence volume. With a random source neither is typed, and
    // neither is encoded. The mode plays no part here.
    const bool hidden = (input == kFlaskConcentration && setup.Source == TSetupSource::Concentration) ||
                        (input == kTitrantVolume && setup.Source == TSetupSource::Volume);
    // An empty text is written as it is, so that ParseSetup reads a blank input and not an encoded
    // nothing.
    return hidden && !text.isEmpty() ? EncodeHidden(text) : text;
}

// The inputs' keys, in the order of TSetupInput.
constexpr const char *kInputKeys[] = {"flask-volume", "flask-concentration", "titrant-volume", "titrant-concentration"};

// One row a key: its name, how its value is written and read, and the value
// a file without it gets (none: the key must be given). A key added later
// gets a default, so that the files written before it still open.
struct TKey
{
    // ParseSetup compares this exactly with a key already turned to lower case, so a name with a
    // capital would not be found.
    const char *Name;
    QString (*Write)(const TSetup &);
    TRefusal (*Read)(const QString &, TSetup &, const TLists &);
    // Null and "" differ: null makes the key required, while "" lets a file leave it out and lets
    // WriteSetup drop it when there is no value.
    const char *Default = nullptr;
};

// The order matters beyond the look of the file: the first of several missing keys in this order
// is the one reported, and NearestKey settles ties by it. The name and its two functions must stay
// paired, above all in the four input rows, where kInputKeys is indexed by number and the
// functions by TSetupInput.
const TKey kKeys[] = {
    {"mode", [](const TSetup &s) { return ChoiceWord(s.Calculation, kModes); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kModes, s.Calculation); }},
    {"direction", [](const TSetup &s) { return ChoiceWord(s.Titration, kDirections); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kDirections, s.Titration); }},
    {"acid", [](const TSetup &s) { return s.Acid; },
     [](const QString &v, TSetup &s, const TLists &l) { return ReadItem(v, l.Acids, s.Acid); }},
    {"base", [](const TSetup &s) { return s.Base; },
     [](const QString &v, TSetup &s, const TLists &l) { return ReadItem(v, l.Bases, s.Base); }},
    {kInputKeys[0], [](const TSetup &s) { return WriteInput(s, kFlaskVolume); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadInput(v, kFlaskVolume, s); }},
    {kInputKeys[1], [](const TSetup &s) { return WriteInput(s, kFlaskConcentration); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadInput(v, kFlaskConcentration, s); }},
    {kInputKeys[2], [](const TSetup &s) { return WriteInput(s, kTitrantVolume); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadInput(v, kTitrantVolume, s); }},
    {kInputKeys[3], [](const TSetup &s) { return WriteInput(s, kTitrantConcentration); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadInput(v, kTitrantConcentration, s); }},
    {"flask", [](const TSetup &s) { return ChoiceWord(s.FlaskVolume, kFlasks); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kFlasks, s.FlaskVolume); }},
    {"amounts", [](const TSetup &s) { return ChoiceWord(s.MMol, kUnits); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kUnits, s.MMol); }},
    {"source", [](const TSetup &s) { return ChoiceWord(s.Source, kSources); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kSources, s.Source); }},
    {"seed", [](const TSetup &s) { return s.Seed ? QString::number(*s.Seed) : QString::fromLatin1(kPerStart); },
     [](const QString &v, TSetup &s, const TLists &) {
         constexpr auto kHigh = std::numeric_limits<std::uint32_t>::max();
         if (SameWord(v, QLatin1String(kPerStart))) {
             // No stored seed is what the Write of this row turns back into "per-start".
             s.Seed.reset();
             return TRefusal{};
         }
         if (const std::optional<qulonglong> seed = WholeNumber(v, kHigh)) {
             // The cast loses nothing, as WholeNumber has refused what is above 4294967295.
             s.Seed = static_cast<std::uint32_t>(*seed);
             return TRefusal{};
         }
         return TRefusal{TSetupFault::OutOfRange, Tr::tr("\"%1\" or a whole number from %2 to %3")
                                                      .arg(QLatin1String(kPerStart), u"0"_s, QString::number(kHigh))};
     }},
    {"exercise", [](const TSetup &s) { return ChoiceWord(s.Exercise, kYesNo); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kYesNo, s.Exercise); }},
    {"tolerance", [](const TSetup &s) { return NumberText(s.Tolerance); },
     [](const QString &v, TSetup &s, const TLists &) {
         const double tolerance = IsNumber(v) ? chemistry::StrToFloat(v, kFileNumbers) : -1.0;
         // Written as a negated "within" so that a NaN, for which both comparisons are false, is
         // refused too. The -1 for text that is not a number is refused as long as kMinTolerance
         // lies above it.
         if (!(tolerance >= kMinTolerance && tolerance <= kMaxTolerance))
             return TRefusal{
                 TSetupFault::OutOfRange,
                 Tr::tr("a number from %1 to %2").arg(NumberText(kMinTolerance), NumberText(kMaxTolerance))};
         s.Tolerance = tolerance;
         return TRefusal{};
     }},
    {"tries", [](const TSetup &s) { return QString::number(s.Tries); },
     [](const QString &v, TSetup &s, const TLists &) {
         // Leading zeros are accepted, so "05" is 5. Zero passes WholeNumber, which has only an
         // upper limit, and is refused by the next test.
         const std::optional<qulonglong> tries = WholeNumber(v, 99);
         if (!tries || *tries < 1)
             return TRefusal{TSetupFault::OutOfRange, Tr::tr("a whole number from %1 to %2").arg(1).arg(99)};
         s.Tries = static_cast<int>(*tries);
         return TRefusal{};
     }},
    {"indicator", [](const TSetup &s) { return chemistry::IndicatorKey(s.Indicator); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadIndicator(v, s.Indicator); }, "none"},
    {"speed", [](const TSetup &s) { return ChoiceWord(s.Speed, kSpeedWords); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kSpeedWords, s.Speed); }, "1"},
    {"ph-meter", [](const TSetup &s) { return ChoiceWord(s.PHMeter, kOnOff); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kOnOff, s.PHMeter); }, "on"},
    {"show-answer", [](const TSetup &s) { return ChoiceWord(s.ShowAnswer, kYesNo); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kYesNo, s.ShowAnswer); }, "yes"},
    {"reveal", [](const TSetup &s) { return ChoiceWord(s.Reveal, kReveals); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kReveals, s.Reveal); }, "after-last-try"},
    {"locked", [](const TSetup &s) { return ChoiceWord(s.Locked, kYesNo); },
     [](const QString &v, TSetup &s, const TLists &) { return ReadChoice(v, kYesNo, s.Locked); }, "no"},
    // A class set's file.
    {"class", [](const TSetup &s) { return s.ClassCode; },
     [](const QString &v, TSetup &s, const TLists &) {
         // ClassCodeOf gives an empty code for text that is not one, so an empty result is a
         // refusal only where the value itself held something.
         s.ClassCode = ClassCodeOf(v);
         if (v.isEmpty() || !s.ClassCode.isEmpty())
             return TRefusal{};
         return TRefusal{TSetupFault::OutOfRange, Tr::tr("%1 to %2 of the letters and digits %3, or nothing")
                                                      .arg(kClassCodeLength)
                                                      .arg(kMaxClassCodeLength)
                                                      .arg(QLatin1String(kClassCodeLetters))};
     },
     ""},
    {"student", [](const TSetup &s) { return s.Student; },
     [](const QString &v, TSetup &s, const TLists &) {
         // The value is tested for emptiness here as well, because no name is allowed in a file
         // while NameProblem may object to one.
         if (const QString problem = NameProblem(v); !v.isEmpty() && !problem.isEmpty())
             return TRefusal{TSetupFault::OutOfRange, Tr::tr("a name of at most %1 characters without \"/\", \"\\\", "
                                                             "\":\" or a control character, or nothing")
                                                          .arg(kMaxNameLength)};
         s.Student = v;
         return TRefusal{};
     },
     ""},
    // Read apart, over the lines before it: see ParseSetup.
    {kCheck, [](const TSetup &) { return QString(); },
     [](const QString &, TSetup &, const TLists &) { return TRefusal{}; }, ""},
};

QString LineText(int line)
{
    return chemistry::FormatInText(line);
}

QString FormatLine()
{
    return u"%1 = %2"_s.arg(QLatin1String(kFormatKey)).arg(kSetupFormat);
}

TSetupRead Fault(TSetupFault fault, int line, const QString &key, QString message)
{
    TSetupRead read;
    read.Fault = fault;
    // 0 where the fault belongs to no single line, as for a missing key or a file that cannot be
    // read.
    read.Line = line;
    read.Key = key;
    read.Message = std::move(message);
    return read;
}

// Edits that turn `a` into `b` (a character inserted, removed or changed, or
// two neighbours swapped, each edited once), or limit + 1 where there are more.
int Edits(const QString &a, const QString &b, int limit)
{
    // Each edit changes the length by at most one, so the difference in length is the least number
    // of edits. With limit 1, "ph" against "speed" needs at least 3 and returns 2 without filling
    // a row.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    const auto columns = static_cast<std::size_t>(b.size() + 1);
    // Only three rows of the edit table are kept. `back` holds the edits from the part of `a`
    // before the current character to each beginning of `b`; `twoBack`, one character earlier, is
    // there for the swaps.
    std::vector<int> twoBack(columns), back(columns), row(columns);
    // From an empty `a`, the first j characters of `b` take j insertions.
    for (std::size_t j = 0; j < columns; ++j)
        back[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const auto at = static_cast<std::size_t>(j);
            const int changed = a[i - 1] == b[j - 1] ? 0 : 1;
            // The cheapest of removing a character of `a`, inserting one of `b`, and going on
            // diagonally, which costs nothing where the two characters are equal.
            row[at] = std::min({back[at] + 1, row[at - 1] + 1, back[at - 1] + changed});
            // Two neighbours in reverse order cost one edit on top of the beginnings before both:
            // "sede" is one edit from "seed", where two single changes would count as two.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[at] = std::min(row[at], twoBack[at - 2] + 1);
        }
        // Moves the rows on by one without copying: `back` becomes `twoBack`, the new row becomes
        // `back`, and the oldest is left in `row` to be overwritten. After the loop the answer
        // therefore stands in `back`.
        std::swap(twoBack, back);
        std::swap(back, row);
    }
    return std::min(back[columns - 1], limit + 1);
}

// The edits from an unknown key to a known one where they are at most
// 1 / `share` of the known key's length.
std::optional<int> EditsWithin(const QString &unknown, const QString &known, qsizetype share)
{
    // Whole-number division: with a share of 4, "seed" allows one edit and "tolerance", nine
    // letters long, allows two. The known key's length counts, so a long unknown key gets no extra
    // room.
    const int limit = static_cast<int>(known.size() / share);
    const int edits = Edits(unknown, known, limit);
    if (edits > 0 && edits <= limit)
        return edits;
    return std::nullopt;
}

// The known key that an unknown one is nearest to, within `share` of its
// length; the first in the table where two are as near.
const char *NearestKey(const QString &unknown, qsizetype share)
{
    const char *nearest = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (const TKey &each : kKeys) {
        const std::optional<int> edits = EditsWithin(unknown, QLatin1String(each.Name), share);
        // Strictly fewer, so a later key that is equally near does not replace an earlier one.
        if (edits && *edits < fewest) {
            nearest = each.Name;
            fewest = *edits;
        }
    }
    return nearest;
}

constexpr qsizetype kResembles = 4; // a quarter of the known key's length
// Wider than kResembles because it only adds a hint to the message about a key that is already
// missing, whereas a match within kResembles refuses the file. For "seed" that is two edits
// against one.
constexpr qsizetype kMayBe = 2;     // half of it

// A key or value in a message is shown by its beginning.
QString Shown(const QString &text)
{
    return text.left(40);
}

// A value refused, in the message for its fault; a long value is shown by its beginning.
TSetupRead Refused(const QString &fileName, int line, const QString &key, const QString &value, const TRefusal &refusal)
{
    const QString shown = Shown(value);
    QString message;
    // This message names the two formats and leaves refusal.Allowed out, which is why the caller
    // may pass it empty.
    if (refusal.Fault == TSetupFault::NewerFormat)
        message = Tr::tr("%1, line %2, key \"%3\": set-up format %4 is newer than this Acidora reads (format %5)")
                      .arg(fileName, LineText(line), key, shown)
                      .arg(kSetupFormat);
    else if (refusal.Fault == TSetupFault::UnknownItem)
        message = Tr::tr("%1, line %2, key \"%3\": \"%4\" is not in the list (%5)")
                      .arg(fileName, LineText(line), key, shown, refusal.Allowed);
    else
        message = Tr::tr("%1, line %2, key \"%3\": \"%4\" is not allowed; it must be %5")
                      .arg(fileName, LineText(line), key, shown, refusal.Allowed);
    return Fault(refusal.Fault, line, key, message);
}

} // namespace

std::optional<TInputRefusal> CheckInputs(const TSetup &setup)
{
    // Only in a simulation settled from the volume is the titrant's volume an equivalence volume,
    // so only there is its 0 refused. A blank input passes in any mode.
    const bool equivalenceVolume = setup.Calculation == texts::kStart && setup.Source == TSetupSource::Volume;
    // Goes through the inputs in a fixed order and stops at the first one refused, so one problem
    // is reported at a time.
    for (const TSetupInput input : {kFlaskVolume, kFlaskConcentration, kTitrantVolume, kTitrantConcentration}) {
        const bool zeroAllowed = ZeroAllowed(input) && !(input == kTitrantVolume && equivalenceVolume);
        if (const std::optional<QString> allowed = BeyondInputLimits(setup.Inputs[input], zeroAllowed))
            return TInputRefusal{input, zeroAllowed, *allowed};
    }
    return std::nullopt;
}

bool TakesInput(const TSetup &setup, TSetupInput input)
{
    // A pH calculation takes both of the inputs below, a curve takes the concentration but not the
    // titrant's volume, and a simulation takes the one its source names; with a random source it
    // takes neither.
    const bool simulation = setup.Calculation == texts::kStart;
    switch (input) {
    case kFlaskConcentration:
        return !simulation || setup.Source == TSetupSource::Concentration;
    case kTitrantVolume:
        return setup.Calculation == texts::kPH || (simulation && setup.Source == TSetupSource::Volume);
    default:
        return true;
    }
}

QByteArray WriteSetup(const TSetup &setup)
{
    // ParseSetup accepts a file only if this line comes first. It also puts the line through
    // CheckedLine when it rebuilds the checked text, so what is written here has to match
    // CheckedLine's layout character for character, or the check of a class set's file would fail.
    QString text = FormatLine() + u'\n';
    for (const TKey &key : kKeys)
        // A key whose default is nothing is written only when it holds something.
        if (const QString value = key.Write(setup); !value.isEmpty() || !key.Default || *key.Default)
            text += CheckedLine(QLatin1String(key.Name), value);
    // Added last, since the check covers the text built so far, format line included. The row for
    // it in kKeys writes nothing, so the line appears once.
    if (!setup.ClassCode.isEmpty())
        text += CheckedLine(QLatin1String(kCheck), KeyedCheck(text.toUtf8()));
    return text.toUtf8();
}

TSetupRead ParseSetup(const QByteArray &text, const QString &fileName, const QStringList &acids,
                      const QStringList &bases)
{
    const TLists lists{acids, bases};
    TSetup setup;
    // Each key's line number, to find keys given twice and to name the line in a refusal after the
    // loop.
    QHash<QString, int> seen;
    // The values as the file has them, for the refusal by CheckInputs at the end.
    QHash<QString, QString> values;
    // Unknown keys and their lines, for a missing key's message.
    QList<std::pair<QString, int>> unknown;
    bool formatSeen = false;
    // The lines the check covers, and the check.
    QString checked;
    QString check;
    int checkLine = 0;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const QByteArray &raw = lines[i];
        // A '\r' at the end of the line belongs to a Windows line ending and is let through.
        // Anywhere else it is refused, even inside a comment, since this is tested before comments
        // are skipped.
        if (raw.left(raw.endsWith('\r') ? raw.size() - 1 : raw.size()).contains('\r'))
            return Fault(TSetupFault::LoneCr, number, {}, LoneCrMessage(fileName, number));
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        // The first '=' divides the line, so a value may hold more of them. A line that starts
        // with '=' has no key and is treated like one without any '='.
        const qsizetype equals = line.indexOf(u'=');
        const QString key = equals > 0 ? AsciiLower(line.left(equals).trimmed()) : QString();
        const QString value = equals > 0 ? line.mid(equals + 1).trimmed() : QString();
        // The check cannot cover itself, so its first line is left out of `checked`. A second one
        // is refused further down as given twice.
        if (key == QLatin1String(kCheck) && !checkLine) {
            check = value;
            checkLine = number;
        } else if (!key.isEmpty()) {
            // Rebuilt from the trimmed value and the key in lower case, so spacing, blank lines
            // and comments may change without upsetting the check. Unknown keys are covered too.
            checked += CheckedLine(key, value);
        }
        // Comments and blank lines have been skipped by now, so they may stand before the format
        // line; anything else may not.
        if (!formatSeen) {
            if (key != QLatin1String(kFormatKey))
                return Fault(TSetupFault::NotASetup, number, key,
                             Tr::tr("%1, line %2: not an Acidora set-up; a set-up begins with \"%3\"")
                                 .arg(fileName, LineText(number), FormatLine()));
            formatSeen = true;
            seen.insert(key, number);
            // Any number of digits, however long.
            if (!AllDigits(value) || Significant(value) == u"0"_s)
                return Refused(fileName, number, key, value, {TSetupFault::OutOfRange, QString::number(kSetupFormat)});
            const QString format = Significant(value);
            const QString current = QString::number(kSetupFormat);
            // Compared as text so that no length can overflow: more digits mean a larger number,
            // and digits of equal length sort like the numbers they stand for. Formats up to the
            // current one go on to be read.
            if (format.size() > current.size() || (format.size() == current.size() && format > current))
                return Refused(fileName, number, key, value, {TSetupFault::NewerFormat, {}});
            continue;
        }
        if (key.isEmpty())
            return Fault(TSetupFault::NotKeyValue, number, {},
                         Tr::tr("%1, line %2: not \"key = value\"").arg(fileName, LineText(number)));
        const TKey *row = nullptr;
        for (const TKey &each : kKeys)
            if (key == QLatin1String(each.Name))
                row = &each;
        // A repeated format key has no row in the table, but must not count as unknown: it goes on
        // to the test for keys given twice.
        if (!row && key != QLatin1String(kFormatKey)) {
            // Skipped, as a newer program's key; one that resembles a known key is a slip of the pen.
            if (const char *meant = NearestKey(key, kResembles))
                return Fault(TSetupFault::Misspelt, number, key,
                             Tr::tr("%1, line %2: unknown key \"%3\" \u2014 did you mean \"%4\"?")
                                 .arg(fileName, LineText(number), Shown(key), QLatin1String(meant)));
            unknown.append({key, number});
            continue;
        }
        if (const auto first = seen.constFind(key); first != seen.constEnd())
            return Fault(TSetupFault::Twice, number, key,
                         Tr::tr("%1, line %2: the key \"%3\" is given twice (first on line %4)")
                             .arg(fileName, LineText(number), key, LineText(*first)));
        seen.insert(key, number);
        values.insert(key, value);
        // `row` cannot be null here: the one key let through without a row is the format key, and
        // that is already in `seen`, so it was returned as given twice.
        if (const TRefusal refusal = row->Read(value, setup, lists); refusal.Fault != TSetupFault::None)
            return Refused(fileName, number, key, value, refusal);
    }
    // Reached by a file that is empty or holds nothing but blank lines and comments.
    if (!formatSeen)
        return Fault(TSetupFault::NotASetup, 0, {},
                     Tr::tr("%1: not an Acidora set-up; a set-up begins with \"%2\"").arg(fileName, FormatLine()));
    // A file with a class code must carry a check, and a check that is present must match whether
    // or not there is a class code. Tested before the missing keys, so a line removed from such a
    // file is reported as a change and not as a missing key.
    if ((checkLine || !setup.ClassCode.isEmpty()) && (!checkLine || check != KeyedCheck(checked.toUtf8())))
        return Fault(TSetupFault::Changed, 0, QLatin1String(kCheck),
                     Tr::tr("%1: This set-up was changed after it was saved.").arg(fileName));
    for (const TKey &row : kKeys) {
        const QString name = QLatin1String(row.Name);
        if (seen.contains(name))
            continue;
        if (row.Default) {
            // A default passes through the same reader as a typed value. Its refusal is not looked
            // at, so a default in kKeys has to be one that its own Read accepts.
            row.Read(QLatin1String(row.Default), setup, lists);
            continue;
        }
        QString message = Tr::tr("%1: the key \"%2\" is missing").arg(fileName, name);
        // The unknown key most like it, first in the file where two are as like it.
        const std::pair<QString, int> *likeIt = nullptr;
        int fewest = std::numeric_limits<int>::max();
        for (const std::pair<QString, int> &each : std::as_const(unknown)) {
            // The roles are turned round here: the missing key is the known one, and the keys set
            // aside earlier are measured against it.
            const std::optional<int> edits = EditsWithin(each.first, name, kMayBe);
            if (edits && *edits < fewest) {
                likeIt = &each;
                fewest = *edits;
            }
        }
        if (likeIt)
            message = Tr::tr("%1: the key \"%2\" is missing; is \"%3\" on line %4 meant to be it?")
                          .arg(fileName, name, Shown(likeIt->first), LineText(likeIt->second));
        return Fault(TSetupFault::MissingKey, 0, name, message);
    }
    // What a typed equivalence volume may be is known only now.
    if (const std::optional<TInputRefusal> refused = CheckInputs(setup)) {
        const QString key = QLatin1String(kInputKeys[refused->Input]);
        // The input keys have no default, so each was found in the file and has a line number. The
        // value is shown as the file has it, so an encoded volume stays encoded in the message.
        return Refused(fileName, seen.value(key), key, values.value(key), {TSetupFault::OutOfRange, refused->Allowed});
    }
    TSetupRead read;
    read.Setup = setup;
    return read;
}

TSetupRead ReadSetupFile(const QString &fileName, const QStringList &acids, const QStringList &bases)
{
    QByteArray text;
    try {
        // The size limit is handed to the reader, and its own error message is passed on unchanged
        // as the fault's text.
        text = ReadDataFile(fileName, kMaxSetupFileSize);
    } catch (const EAcidoraError &error) {
        return Fault(TSetupFault::Unreadable, 0, {}, error.Message());
    }
    return ParseSetup(text, fileName, acids, bases);
}

namespace {

// Not a cipher: only so that the digits do not show at a glance.
QByteArray Scrambled(QByteArray bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(0x5C + 29 * i));
    return bytes;
}

// Shared by both directions, so that they cannot drift apart. This alphabet uses '-' and '_' for
// '+' and '/', and leaves out the '=' at the end.
constexpr auto kBase64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString EncodeHidden(const QString &text)
{
    return QLatin1String(kEncoded) + QString::fromLatin1(Scrambled(text.toUtf8()).toBase64(kBase64));
}

std::optional<QString> DecodeHidden(const QString &encoded)
{
    if (!encoded.startsWith(QLatin1String(kEncoded)))
        return std::nullopt;
    // Skips the prefix by its own length, so a changed kEncoded needs no number changed here.
    const QString body = encoded.mid(qsizetype(std::char_traits<char>::length(kEncoded)));
    // toLatin1 below cannot represent characters beyond Latin-1, so what is not ASCII is refused
    // before the conversion could replace it.
    for (const QChar c : body)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    // Without the abort flag Qt skips characters outside the alphabet, and a damaged text would
    // decode to some other value instead of being refused.
    const auto decoded =
        QByteArray::fromBase64Encoding(body.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // The steps of EncodeHidden in reverse: Base64 first, then the mask, then UTF-8. Whether the
    // result is a number is left to ReadInput.
    return QString::fromUtf8(Scrambled(*decoded));
}

} // namespace simulation

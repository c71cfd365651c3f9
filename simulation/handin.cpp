/*
 * Turns a hand-in into "key = value" text and back, and refuses text whose form, values or check
 * do not hold. WriteHandIn builds the lines in a fixed order and seals them with KeyedCheck.
 * ParseHandIn takes the split lines from ReadKeyValueText, validates them one by one, and only
 * then looks for truncation, missing keys, gaps between the answers and a wrong check. Times and
 * numbers each have a writer and a reader here that must agree on the form, so a change to one
 * needs the other.
 */
#include "simulation/handin.h"

#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "chemistry/readfile.h"
#include "common/errors.h"
#include "common/tr.h"
#include "simulation/classnames.h"
#include "simulation/keyedcheck.h"

#include <QHash>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

// Fixed, not taken from the user's region, so that a file reads the same on every machine; it has
// to match the point that NumberText writes.
const chemistry::RegionalFormat kFileNumbers{u'.', u',', false};

// The keys in the order they are written; "answer-N" come after "saved".
const char *const kKeys[] = {"class",         "student", "setup", "saved",  "tries",
                             "tries-allowed", "verdict", "shown", "version"};
const char *const kAnswerKey = "answer-";

// These words belong to the file format and are not translated. ParseHandIn recognises a verdict
// by comparing with what this returns, so reading follows writing by itself.
QString VerdictKey(TVerdict verdict)
{
    switch (verdict) {
    case TVerdict::Right:
        return u"right"_s;
    case TVerdict::OutOfTries:
        return u"out-of-tries"_s;
    case TVerdict::NotYet:
        break;
    }
    return u"not-yet"_s;
}

// Qt::ISODate carries no milliseconds, so they are dropped here, and UTC gives the closing "Z".
QString TimeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// A time only as the program writes it: "2026-05-04T10:15:00Z".
std::optional<QDateTime> ReadTime(const QString &text)
{
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // Writing the time back refuses other spellings that Qt can read: "2026-05-04T12:15:00+02:00"
    // is valid but comes back as "2026-05-04T10:15:00Z", which differs.
    if (!time.isValid() || TimeText(time) != text)
        return std::nullopt;
    return time.toUTC();
}

// The fewest digits that read back as the same double, so 0.524 stays "0.524" and no precision is
// lost between writing and reading.
QString NumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// StrToFloat reports bad text by throwing; here that becomes an empty result, as does an infinity
// or a NaN, so ParseHandIn can refuse the line with its own message.
std::optional<double> ReadNumber(const QString &text)
{
    try {
        const double value = chemistry::StrToFloat(text, kFileNumbers);
        if (std::isfinite(value))
            return value;
    } catch (const EConvertError &) {
    }
    return std::nullopt;
}

std::optional<int> WholeNumber(const QString &text, int low, int high)
{
    // Three digits at most, so toInt cannot overflow, and no sign or blank gets through. Leading
    // zeros do: "007" gives 7.
    if (text.isEmpty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int number = text.toInt();
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace

QString HandInFileName(const THandIn &handIn)
{
    QString student = SafeFileNamePart(handIn.Student);
    // The fallback is chosen before the class code is joined on, so a name of which nothing is
    // left still keeps its code: "<code>-hand-in".
    if (student.isEmpty())
        student = u"hand-in"_s;
    const QString name = handIn.ClassCode.isEmpty() ? student : handIn.ClassCode + u'-' + student;
    return name + u'.' + QLatin1String(kHandInSuffix);
}

QByteArray WriteHandIn(const THandIn &h)
{
    QString text = CheckedLine(QLatin1String(kHandInFormatKey), QString::number(kHandInFormat));
    text += CheckedLine(u"class"_s, h.ClassCode);
    text += CheckedLine(u"student"_s, h.Student);
    text += CheckedLine(u"setup"_s, h.SetupFile);
    text += CheckedLine(u"saved"_s, TimeText(h.Saved));
    // Numbered from 1 in list order. ParseHandIn splits each value at its first blank, so the
    // number must come first and hold none.
    for (qsizetype i = 0; i < h.Answers.size(); ++i)
        text += CheckedLine(QLatin1String(kAnswerKey) + QString::number(i + 1),
                            NumberText(h.Answers[i].Value) + u' ' + TimeText(h.Answers[i].Time));
    text += CheckedLine(u"tries"_s, QString::number(h.Tries));
    text += CheckedLine(u"tries-allowed"_s, QString::number(h.TriesAllowed));
    text += CheckedLine(u"verdict"_s, VerdictKey(h.Verdict));
    text += CheckedLine(u"shown"_s, h.Shown ? u"yes"_s : u"no"_s);
    text += CheckedLine(u"version"_s, h.Version);
    // The check covers the text built so far, the format line included, and so has to be worked
    // out before its own line is added. A new key belongs above this line, and in kKeys.
    text += CheckedLine(u"check"_s, KeyedCheck(text.toUtf8()));
    return text.toUtf8();
}

THandInRead ParseHandIn(const QByteArray &text, const QString &fileName)
{
    THandInRead read;
    const TKeyValueText lines = ReadKeyValueText(text, fileName, QLatin1String(kHandInFormatKey), kHandInFormat,
                                                 Tr::tr("not an Acidora hand-in"));
    // A truncated text goes on: the lines it still has are checked first, so that a bad value
    // among them is reported ahead of the truncation.
    if (lines.Fault.Fault != TClassFault::None && lines.Fault.Fault != TClassFault::Truncated) {
        read.Fault = lines.Fault;
        return read;
    }
    THandIn h;
    // Each key with the line it first stood on: it finds keys given twice, names that line in the
    // message, and later shows which keys are missing.
    QHash<QString, int> seen;
    // Kept by number, since the lines may come in any order; they are put in sequence after the
    // loop.
    QHash<int, THandInAnswer> answers;
    for (const TKeyValueLine &line : lines.Lines) {
        const QString &key = line.Key;
        const QString &v = line.Value;
        // Records the fault for the current line and hands back `read`, so that "return
        // refuse(...)" leaves ParseHandIn with HandIn still empty.
        auto refuse = [&](const QString &allowed) {
            read.Fault = LineFault(TClassFault::OutOfRange, fileName, line.Line, key, v, allowed);
            return read;
        };
        std::optional<int> answer;
        if (key.startsWith(QLatin1String(kAnswerKey))) {
            answer = WholeNumber(key.mid(qsizetype(std::char_traits<char>::length(kAnswerKey))), 1, kMaxAnswers);
            // The number must be spelt as WriteHandIn spells it: "answer-07" gives 7, is rewritten
            // as "answer-7" and differs, so it is passed over like an unknown key. So is
            // "answer-100", which is above kMaxAnswers.
            if (!answer || key != QLatin1String(kAnswerKey) + QString::number(*answer))
                continue;
        } else if (std::none_of(std::begin(kKeys), std::end(kKeys),
                                [&key](const char *k) { return key == QLatin1String(k); })) {
            // A newer program's key; the check covers it.
            continue;
        }
        if (const auto first = seen.constFind(key); first != seen.constEnd()) {
            read.Fault = LineFault(TClassFault::Twice, fileName, line.Line, key, v, chemistry::FormatInText(*first));
            return read;
        }
        seen.insert(key, line.Line);
        if (answer) {
            // Without a blank the index is -1: left(-1) is then the whole text and the time stays
            // empty, so the line is refused.
            const qsizetype blank = v.indexOf(u' ');
            const std::optional<double> value = ReadNumber(v.left(blank));
            const std::optional<QDateTime> time = blank > 0 ? ReadTime(v.mid(blank + 1)) : std::nullopt;
            if (!value || !time)
                return refuse(Tr::tr("a number written with \".\", a blank and the time (such as %1)")
                                  .arg(u"0.524 2026-05-04T10:15:00Z"_s));
            answers.insert(*answer, {*value, *time});
        } else if (key == u"class"_s) {
            h.ClassCode = ClassCodeOf(v);
            // Empty text is a hand-in of no class set; text that yields no code is a fault.
            if (!v.isEmpty() && h.ClassCode.isEmpty())
                return refuse(Tr::tr("%1 to %2 of the letters and digits %3, or nothing")
                                  .arg(kClassCodeLength)
                                  .arg(kMaxClassCodeLength)
                                  .arg(QLatin1String(kClassCodeLetters)));
        } else if (key == u"student"_s) {
            if (!NameProblem(v).isEmpty())
                return refuse(
                    Tr::tr("a name of at most %1 characters without \"/\", \"\\\", \":\" or a control character")
                        .arg(kMaxNameLength));
            h.Student = v;
        } else if (key == u"setup"_s) {
            if (!v.isEmpty() && !IsPlainFileName(v))
                return refuse(Tr::tr("a file name without its folder, or nothing"));
            h.SetupFile = v;
        } else if (key == u"saved"_s) {
            const std::optional<QDateTime> time = ReadTime(v);
            if (!time)
                return refuse(Tr::tr("a time such as %1").arg(u"2026-05-04T10:15:00Z"_s));
            h.Saved = *time;
        } else if (key == u"tries"_s || key == u"tries-allowed"_s) {
            // A hand-in may have used no try at all, but at least one must have been allowed.
            const int low = key == u"tries"_s ? 0 : 1;
            const std::optional<int> tries = WholeNumber(v, low, 99);
            if (!tries)
                return refuse(Tr::tr("a whole number from %1 to %2").arg(low).arg(99));
            (key == u"tries"_s ? h.Tries : h.TriesAllowed) = *tries;
        } else if (key == u"verdict"_s) {
            bool known = false;
            for (const TVerdict each : {TVerdict::Right, TVerdict::NotYet, TVerdict::OutOfTries})
                if (v == VerdictKey(each)) {
                    h.Verdict = each;
                    known = true;
                }
            if (!known)
                return refuse(Tr::tr("one of %1").arg(u"right, not-yet, out-of-tries"_s));
        } else if (key == u"shown"_s) {
            if (v != u"yes"_s && v != u"no"_s)
                return refuse(Tr::tr("one of %1").arg(u"yes, no"_s));
            h.Shown = v == u"yes"_s;
        } else if (key == u"version"_s) {
            if (v.isEmpty() || v.size() > 40 || HoldsControl(v))
                return refuse(Tr::tr("the program's version"));
            h.Version = v;
        }
    }
    // Reported before any missing key, because a text that was cut short lacks its last keys for
    // that very reason.
    if (lines.Fault.Fault == TClassFault::Truncated) {
        read.Fault = lines.Fault;
        return read;
    }
    // The order of kKeys decides which missing key is named. Answers are not among them, so a
    // hand-in without one is accepted.
    for (const char *key : kKeys) {
        if (!seen.contains(QLatin1String(key))) {
            read.Fault = FileFault(TClassFault::MissingKey,
                                   Tr::tr("%1: the key \"%2\" is missing").arg(fileName, QLatin1String(key)),
                                   QLatin1String(key));
            return read;
        }
    }
    // The answers must run from 1 without a gap. With answer-1 and answer-3 the size is 2, 2 is
    // not found, and "answer-2" is reported as missing.
    for (int i = 1; i <= static_cast<int>(answers.size()); ++i) {
        if (!answers.contains(i)) {
            const QString key = QLatin1String(kAnswerKey) + QString::number(i);
            read.Fault =
                FileFault(TClassFault::MissingKey, Tr::tr("%1: the key \"%2\" is missing").arg(fileName, key), key);
            return read;
        }
        h.Answers.append(answers.value(i));
    }
    // Compared last, so that a more exact fault is named where there is one. A file sealed under
    // another key than the one now set by UseCheckKey also ends here.
    if (lines.Check != KeyedCheck(lines.Checked.toUtf8())) {
        read.Fault = FileFault(TClassFault::Changed,
                               Tr::tr("%1: This hand-in was changed after it was saved.").arg(fileName), u"check"_s);
        return read;
    }
    read.HandIn = h;
    return read;
}

THandInRead ReadHandInFile(const QString &fileName)
{
    return ReadClassFile<THandInRead>(fileName, ParseHandIn);
}

} // namespace simulation

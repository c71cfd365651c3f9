#pragma once

// A second, plain statement of what a hand-in file is, written apart from
// simulation/handin.cpp and simulation/classfile.cpp, for the fuzzer:
//   - The text is split at LF; what follows the last LF is a cut line unless
//     it is empty. Each line is stripped (ref_setupfile.h's blanks); empty
//     lines and lines beginning with "#" or ";" are skipped.
//   - A line is "key = value" as in a set-up file. The first is
//     "acidora-answer = N": another key there is "not ours" (at that line,
//     with that key); N not digits or all zeros is out of range; N above 1
//     is newer. A cut line after the format line is Truncated at its line.
//   - After the line "check = ...", only skipped lines: any other is "not key
//     = value" at its line, with its key. Before it, a line without a key is
//     "not key = value" with no key.
//   - No format line: "not ours", line 0. Then a cut last line: Truncated at
//     the number of lines; no check line: Truncated, line 0, key "check" --
//     but the values of the lines read come first, then this.
//   - Keys: class, student, setup, saved, tries, tries-allowed, verdict,
//     shown, version, and answer-1 ... answer-99 (spelt without leading
//     zeros); any other key is skipped. A key given twice is a fault at its
//     second line. Values, each checked as it comes (out of range):
//     class: nothing or a class code (ref_classnames.h), kept in upper case;
//     student: a name; setup: nothing or 1 to 255 units without "/", "\",
//     ":" or a control; saved: a time "YYYY-MM-DDTHH:MM:SSZ" (years 0001 to
//     9999, a real date, hours to 23, minutes and seconds to 59); tries: 0 to
//     99, tries-allowed: 1 to 99, 1 to 3 digits; verdict: right, not-yet or
//     out-of-tries; shown: yes or no (exactly so); version: 1 to 40 units
//     without a control; answer-N: a number with "." (ref_numconv.h, finite),
//     one blank, a time.
//   - Then the first missing key of the list above in its order, then the
//     first missing answer-i for i from 1 to the number of answers; then the
//     check: the keyed check of the format line and every other line before
//     the check, each "key = value\n" as stripped, the key lower-cased.
// Written for clarity, not speed.

#include "ref_classnames.h"
#include "ref_numconv.h"
#include "ref_setupfile.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace refhandin {

enum class TFault { None, NotOurs, NotKeyValue, NewerFormat, OutOfRange, Twice, MissingKey, Truncated, Changed };

struct TAnswer
{
    double value = 0;
    std::u16string time;
};

struct TResult
{
    TFault fault = TFault::None;
    int line = 0;
    std::u16string key;
    std::u16string classCode, student, setup, saved, verdict, shown, version;
    int tries = -1, triesAllowed = -1;
    std::vector<TAnswer> answers;
};

inline bool Digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

inline int Number(const std::u16string &s, std::size_t at, std::size_t n)
{
    int v = 0;
    for (std::size_t i = at; i < at + n; i++)
        v = v * 10 + (s[i] - u'0');
    return v;
}

inline bool Time(const std::u16string &t)
{
    const std::u16string shape = u"dddd-dd-ddTdd:dd:ddZ";
    if (t.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < t.size(); i++)
        if (shape[i] == u'd' ? !Digit(t[i]) : t[i] != shape[i])
            return false;
    const int year = Number(t, 0, 4), month = Number(t, 5, 2), day = Number(t, 8, 2);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= days[month - 1] && Number(t, 11, 2) <= 23 &&
           Number(t, 14, 2) <= 59 && Number(t, 17, 2) <= 59;
}

inline std::optional<int> Whole(const std::u16string &s, int low, int high)
{
    if (s.empty() || s.size() > 3)
        return std::nullopt;
    for (char16_t c : s)
        if (!Digit(c))
            return std::nullopt;
    const int n = Number(s, 0, s.size());
    if (n < low || n > high)
        return std::nullopt;
    return n;
}

// `lines`: the text split at LF (the last element after the last LF).
// `seal`: the keyed check of a text.
template <class Seal> inline TResult Parse(const std::vector<std::u16string> &lines, Seal seal)
{
    using refsetup::Lower;
    using refsetup::Strip;
    TResult r;
    auto fault = [&r](TFault f, int line, const std::u16string &key) {
        r.fault = f;
        r.line = line;
        r.key = key;
        return r;
    };
    const bool cut = !lines.back().empty();
    bool format = false;
    bool checked = false;
    std::u16string check, sealed;
    struct TLine
    {
        int n;
        std::u16string key, value;
    };
    std::vector<TLine> read;
    std::optional<TResult> later;
    for (std::size_t i = 0; i < lines.size(); i++) {
        const int n = int(i + 1);
        if (cut && i + 1 == lines.size() && format) {
            later = fault(TFault::Truncated, n, u"");
            break;
        }
        const std::u16string t = Strip(lines[i]);
        if (t.empty() || t[0] == u'#' || t[0] == u';')
            continue;
        const std::size_t eq = t.find(u'=');
        const std::u16string key = eq == std::u16string::npos || eq == 0 ? u"" : Lower(Strip(t.substr(0, eq)));
        const std::u16string v = eq == std::u16string::npos || eq == 0 ? u"" : Strip(t.substr(eq + 1));
        if (!format) {
            if (key != u"acidora-answer")
                return fault(TFault::NotOurs, n, key);
            format = true;
            if (!refsetup::Digits(v) || v.find_first_not_of(u'0') == std::u16string::npos)
                return fault(TFault::OutOfRange, n, key);
            if (v.substr(v.find_first_not_of(u'0')) != u"1")
                return fault(TFault::NewerFormat, n, key);
            sealed += key + u" = " + v + u"\n";
            continue;
        }
        if (checked)
            return fault(TFault::NotKeyValue, n, key);
        if (key.empty())
            return fault(TFault::NotKeyValue, n, u"");
        if (key == u"check") {
            checked = true;
            check = v;
            continue;
        }
        sealed += key + u" = " + v + u"\n";
        read.push_back({n, key, v});
    }
    if (!later && !format)
        return fault(TFault::NotOurs, 0, u"");
    if (!later && cut)
        later = fault(TFault::Truncated, int(lines.size()), u"");
    if (!later && !checked)
        later = fault(TFault::Truncated, 0, u"check");

    const std::vector<std::u16string> keys = {u"class",         u"student", u"setup", u"saved",  u"tries",
                                              u"tries-allowed", u"verdict", u"shown", u"version"};
    std::map<std::u16string, int> seen;
    std::map<int, TAnswer> answers;
    for (const TLine &l : read) {
        int answer = 0;
        bool known = false;
        for (const std::u16string &k : keys)
            known = known || k == l.key;
        if (!known) {
            if (l.key.compare(0, 7, u"answer-") != 0)
                continue;
            const std::u16string digits = l.key.substr(7);
            const std::optional<int> a = Whole(digits, 1, 99);
            if (!a || digits[0] == u'0')
                continue;
            answer = *a;
        }
        if (seen.count(l.key))
            return fault(TFault::Twice, l.n, l.key);
        seen[l.key] = l.n;
        const std::u16string &v = l.value;
        bool ok = true;
        if (answer) {
            const std::size_t blank = v.find(u' ');
            const std::optional<double> x = ref::StrToFloat(v.substr(0, blank), u'.').value;
            ok = blank != std::u16string::npos && blank > 0 && x && std::isfinite(*x) && Time(v.substr(blank + 1));
            if (ok)
                answers[answer] = {*x, v.substr(blank + 1)};
        } else if (l.key == u"class") {
            ok = v.empty() || refnames::ClassCode(v);
            r.classCode = refnames::Upper(v);
        } else if (l.key == u"student") {
            ok = refnames::Name(v);
            r.student = v;
        } else if (l.key == u"setup") {
            ok = v.empty() ||
                 (v.size() <= 255 && !refnames::HoldsControl(v) && v.find_first_of(u"/\\:") == std::u16string::npos);
            r.setup = v;
        } else if (l.key == u"saved") {
            ok = Time(v);
            r.saved = v;
        } else if (l.key == u"tries" || l.key == u"tries-allowed") {
            const std::optional<int> x = Whole(v, l.key == u"tries" ? 0 : 1, 99);
            ok = x.has_value();
            (l.key == u"tries" ? r.tries : r.triesAllowed) = x.value_or(-1);
        } else if (l.key == u"verdict") {
            ok = v == u"right" || v == u"not-yet" || v == u"out-of-tries";
            r.verdict = v;
        } else if (l.key == u"shown") {
            ok = v == u"yes" || v == u"no";
            r.shown = v;
        } else if (l.key == u"version") {
            ok = !v.empty() && v.size() <= 40 && !refnames::HoldsControl(v);
            r.version = v;
        }
        if (!ok)
            return fault(TFault::OutOfRange, l.n, l.key);
    }
    if (later)
        return *later;
    for (const std::u16string &k : keys)
        if (!seen.count(k))
            return fault(TFault::MissingKey, 0, k);
    for (int i = 1; i <= int(answers.size()); i++) {
        if (!answers.count(i)) {
            std::u16string key = u"answer-";
            for (char c : std::to_string(i))
                key += char16_t(c);
            return fault(TFault::MissingKey, 0, key);
        }
        r.answers.push_back(answers[i]);
    }
    if (check != seal(sealed))
        return fault(TFault::Changed, 0, u"check");
    return r;
}

} // namespace refhandin

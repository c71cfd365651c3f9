#pragma once

// A second, deliberately plain statement of what a set-up file is, written
// apart from simulation/setupfile.cpp, so that a fuzzer can hold the two
// against each other:
//   - Lines end in LF; a line that still holds a CR once the one before its
//     LF is dropped is a fault (CR alone ends it), whatever the line. Each
//     line is stripped of white space (Unicode's) at both ends; empty lines
//     and lines beginning with "#" or ";" are skipped.
//   - A line is "key = value": the key before the first "=", stripped and
//     lower-cased in ASCII, never empty; the value after it, stripped.
//   - The first such line is "acidora-setup = N", N digits for 1 (leading
//     zeros allowed); another key there, or a line without a key, is "not a
//     set-up"; N of 0 or no digits is out of range; N above 1 is newer.
//   - Then every known key once (twice is a fault), each value checked as it
//     comes; the first fault decides. An unknown key is skipped, unless it
//     lies within a quarter of a known key's length (rounded down) in edits:
//     a character inserted, removed or replaced, or two neighbours swapped
//     (each place edited once); that is a misspelling. At the end the first
//     missing key, in the order of kKeys, with the first unknown key within
//     half its length in edits, fewest edits first, as a hint;
//     "indicator", "speed" and "ph-meter" came later and are "none", "1" and
//     "on" when missing. Then, in a simulation with the source "volume", a
//     titrant volume of 0 is out of range at its line.
//   - An input is empty or a number from 0 (the titrant's volume) or above 0
//     (the others) to 1e15; the tolerance from 0.1 to 50; tries 1 to 99.
//   - "show-answer", "reveal", "locked", "class", "student" and "check" came
//     later still: "yes", "after-last-try", "no" and nothing when missing. A
//     class code is 4 to 8 of "23456789ABCDEFGHJKMNPQRSTUVWXYZ" in any case;
//     a student nothing or a name (ref_classnames.h). A file with a class code
//     or a "check" line is Changed (line 0, key "check") unless it has a check
//     equal to the keyed check of its other "key = value" lines, each written
//     "key = value\n" as stripped (the key lower-cased), in their order; that
//     comes after "not a set-up" and before the missing keys.
//   - Words match in any case of their ASCII letters; numbers are typed
//     numbers (ref_numconv.h) with ".". An input value "encoded:..." is
//     decoded by the program's own DecodeHidden (its round trip is checked
//     apart), then stripped.
// Written for clarity, not speed.

#include "ref_classnames.h"
#include "ref_numconv.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace refsetup {

enum class TFault {
    None,
    NotASetup,
    NotKeyValue,
    NewerFormat,
    UnknownItem,
    OutOfRange,
    Twice,
    MissingKey,
    LoneCr,
    Misspelt,
    Changed
};

struct TResult
{
    TFault fault = TFault::None;
    int line = 0;
    std::u16string key;
    int hint = 0; // a missing key: the line of the unknown key like it, 0 for none
    std::u16string mode, direction, acid, base;
    std::array<std::u16string, 4> inputs;
    std::u16string flask, amounts, source;
    std::optional<std::uint32_t> seed;
    bool exercise = false;
    double tolerance = 0;
    int tries = 0;
    std::u16string indicator = u"none", speed = u"1", phMeter = u"on";
    std::u16string showAnswer = u"yes", reveal = u"after-last-try", locked = u"no", classCode, student;
};

inline const std::vector<std::u16string> kIndicatorKeys = {
    u"none", u"phenolphthalein", u"bromothymol-blue", u"methyl-orange", u"methyl-red", u"litmus", u"universal"};

inline const std::vector<std::u16string> kKeys = {u"mode",           u"direction",
                                                  u"acid",           u"base",
                                                  u"flask-volume",   u"flask-concentration",
                                                  u"titrant-volume", u"titrant-concentration",
                                                  u"flask",          u"amounts",
                                                  u"source",         u"seed",
                                                  u"exercise",       u"tolerance",
                                                  u"tries",          u"indicator",
                                                  u"speed",          u"ph-meter",
                                                  u"show-answer",    u"reveal",
                                                  u"locked",         u"class",
                                                  u"student",        u"check"};

inline bool IsSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

inline std::u16string Strip(const std::u16string &s)
{
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && IsSpace(s[a]))
        a++;
    while (b > a && IsSpace(s[b - 1]))
        b--;
    return s.substr(a, b - a);
}

inline std::u16string Lower(std::u16string s)
{
    for (char16_t &c : s)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    return s;
}

inline bool Same(const std::u16string &a, const std::u16string &b)
{
    return Lower(a) == Lower(b);
}

inline bool Digits(const std::u16string &s)
{
    if (s.empty())
        return false;
    for (char16_t c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A whole number of digits within [low, high]; nothing otherwise.
inline std::optional<std::uint64_t> Whole(const std::u16string &s, std::uint64_t low, std::uint64_t high)
{
    if (!Digits(s))
        return std::nullopt;
    std::uint64_t n = 0;
    for (char16_t c : s) {
        n = n * 10 + std::uint64_t(c - u'0');
        if (n > high)
            return std::nullopt;
    }
    if (n < low)
        return std::nullopt;
    return n;
}

inline bool Number(const std::u16string &s)
{
    return ref::StrToFloat(s, u'.').value.has_value();
}

// Edits from a to b, or a number above `most` when there are surely more.
inline std::size_t Edits(const std::u16string &a, const std::u16string &b, std::size_t most)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    if ((n > m ? n - m : m - n) > most)
        return most + 1;
    std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = 0; i <= n; i++)
        d[i][0] = i;
    for (std::size_t j = 0; j <= m; j++)
        d[0][j] = j;
    for (std::size_t i = 1; i <= n; i++)
        for (std::size_t j = 1; j <= m; j++) {
            std::size_t best = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            if (d[i - 1][j] + 1 < best)
                best = d[i - 1][j] + 1;
            if (d[i][j - 1] + 1 < best)
                best = d[i][j - 1] + 1;
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && d[i - 2][j - 2] + 1 < best)
                best = d[i - 2][j - 2] + 1;
            d[i][j] = best;
        }
    return d[n][m];
}

// An input's text within its limits (empty is).
inline bool InputAllowed(const std::u16string &text, bool zero)
{
    if (text.empty())
        return true;
    const std::optional<double> x = ref::StrToFloat(text, u'.').value;
    return x && *x >= 0 && *x <= 1e15 && (zero || *x != 0);
}

// `decode` gives the decoded text of "encoded:...", or nothing; `seal` the
// keyed check of a text.
template <class Decode, class Seal>
inline TResult Parse(const std::vector<std::u16string> &lines, const std::vector<std::u16string> &acids,
                     const std::vector<std::u16string> &bases, Decode decode, Seal seal)
{
    TResult r;
    std::u16string sealed;
    std::optional<std::u16string> check;
    std::vector<std::u16string> seen;
    std::vector<std::pair<std::u16string, int>> unknown;
    int titrantVolumeLine = 0;
    bool format = false;
    auto fault = [&r](TFault f, int line, const std::u16string &key) {
        r.fault = f;
        r.line = line;
        r.key = key;
        return r;
    };
    auto oneOf = [](const std::u16string &v, std::vector<std::u16string> words, std::u16string &into) {
        for (const std::u16string &w : words)
            if (Same(v, w)) {
                into = w;
                return true;
            }
        return false;
    };
    for (std::size_t i = 0; i < lines.size(); i++) {
        const int n = int(i + 1);
        std::u16string whole = lines[i];
        if (!whole.empty() && whole.back() == u'\r')
            whole.pop_back();
        if (whole.find(u'\r') != std::u16string::npos)
            return fault(TFault::LoneCr, n, u"");
        const std::u16string t = Strip(lines[i]);
        if (t.empty() || t[0] == u'#' || t[0] == u';')
            continue;
        const std::size_t eq = t.find(u'=');
        if (eq == std::u16string::npos || eq == 0)
            return fault(format ? TFault::NotKeyValue : TFault::NotASetup, n, u"");
        const std::u16string key = Lower(Strip(t.substr(0, eq)));
        const std::u16string v = Strip(t.substr(eq + 1));
        if (key == u"check" && !check)
            check = v;
        else
            sealed += key + u" = " + v + u"\n";
        if (!format) {
            if (key != u"acidora-setup")
                return fault(TFault::NotASetup, n, key);
            format = true;
            seen.push_back(key);
            if (!Digits(v) || v.find_first_not_of(u'0') == std::u16string::npos)
                return fault(TFault::OutOfRange, n, key);
            if (v.substr(v.find_first_not_of(u'0')) != u"1")
                return fault(TFault::NewerFormat, n, key);
            continue;
        }
        bool known = key == u"acidora-setup";
        for (const std::u16string &k : kKeys)
            known = known || k == key;
        if (!known) {
            for (const std::u16string &k : kKeys) {
                const std::size_t e = Edits(key, k, k.size() / 4);
                if (e >= 1 && e <= k.size() / 4)
                    return fault(TFault::Misspelt, n, key);
            }
            unknown.push_back({key, n});
            continue;
        }
        for (const std::u16string &s : seen)
            if (s == key)
                return fault(TFault::Twice, n, key);
        seen.push_back(key);
        bool ok = true;
        if (key == u"mode")
            ok = oneOf(v, {u"ph", u"curve", u"simulation"}, r.mode);
        else if (key == u"direction")
            ok = oneOf(v, {u"acid-by-base", u"base-by-acid"}, r.direction);
        else if (key == u"acid" || key == u"base") {
            if (!oneOf(v, key == u"acid" ? acids : bases, key == u"acid" ? r.acid : r.base))
                return fault(TFault::UnknownItem, n, key);
        } else if (key == u"flask")
            ok = oneOf(v, {u"100", u"250", u"500", u"750"}, r.flask);
        else if (key == u"amounts")
            ok = oneOf(v, {u"mol", u"mmol"}, r.amounts);
        else if (key == u"source")
            ok = oneOf(v, {u"concentration", u"volume", u"random"}, r.source);
        else if (key == u"exercise") {
            std::u16string yes;
            ok = oneOf(v, {u"yes", u"no"}, yes);
            r.exercise = yes == u"yes";
        } else if (key == u"seed") {
            if (Same(v, u"per-start")) {
                r.seed.reset();
            } else if (const auto s = Whole(v, 0, 4294967295u)) {
                r.seed = std::uint32_t(*s);
            } else {
                ok = false;
            }
        } else if (key == u"tolerance") {
            const std::optional<double> x = ref::StrToFloat(v, u'.').value;
            ok = x && *x >= 0.1 && *x <= 50;
            if (ok)
                r.tolerance = *x;
        } else if (key == u"tries") {
            const auto x = Whole(v, 1, 99);
            ok = x.has_value();
            if (ok)
                r.tries = int(*x);
        } else if (key == u"indicator") {
            if (!oneOf(v, kIndicatorKeys, r.indicator))
                return fault(TFault::UnknownItem, n, key);
        } else if (key == u"speed")
            ok = oneOf(v, {u"1", u"2", u"5", u"10"}, r.speed);
        else if (key == u"ph-meter")
            ok = oneOf(v, {u"on", u"off"}, r.phMeter);
        else if (key == u"show-answer")
            ok = oneOf(v, {u"yes", u"no"}, r.showAnswer);
        else if (key == u"reveal")
            ok = oneOf(v, {u"after-last-try", u"never"}, r.reveal);
        else if (key == u"locked")
            ok = oneOf(v, {u"yes", u"no"}, r.locked);
        else if (key == u"class") {
            ok = v.empty() || refnames::ClassCode(v);
            r.classCode = ok ? refnames::Upper(v) : u"";
        } else if (key == u"student") {
            ok = v.empty() || refnames::Name(v);
            if (ok)
                r.student = v;
        } else if (key == u"check") {
            // compared at the end
        } else if (key == u"acidora-setup") {
            // only once, and that was first
        } else {
            std::size_t at = 0;
            while (kKeys[at] != key)
                at++;
            std::u16string text = v;
            if (v.compare(0, 8, u"encoded:") == 0) {
                const std::optional<std::u16string> plain = decode(v);
                text = plain ? Strip(*plain) : u"?";
            }
            ok = InputAllowed(text, key == u"titrant-volume");
            if (ok)
                r.inputs[at - 4] = text;
            if (key == u"titrant-volume")
                titrantVolumeLine = n;
        }
        if (!ok)
            return fault(TFault::OutOfRange, n, key);
    }
    if (!format)
        return fault(TFault::NotASetup, 0, u"");
    if ((check || !r.classCode.empty()) && (!check || *check != seal(sealed)))
        return fault(TFault::Changed, 0, u"check");
    for (const std::u16string &k : kKeys) {
        bool was = false;
        for (const std::u16string &s : seen)
            was = was || s == k;
        const bool later = k == u"indicator" || k == u"speed" || k == u"ph-meter" || k == u"show-answer" ||
                           k == u"reveal" || k == u"locked" || k == u"class" || k == u"student" || k == u"check";
        if (!was && !later) {
            std::size_t fewest = k.size() / 2 + 1;
            for (const auto &[name, line] : unknown) {
                const std::size_t e = Edits(name, k, k.size() / 2);
                if (e >= 1 && e < fewest) {
                    fewest = e;
                    r.hint = line;
                }
            }
            return fault(TFault::MissingKey, 0, k);
        }
    }
    if (r.mode == u"simulation" && r.source == u"volume" && !InputAllowed(r.inputs[2], false))
        return fault(TFault::OutOfRange, titrantVolumeLine, u"titrant-volume");
    return r;
}

} // namespace refsetup

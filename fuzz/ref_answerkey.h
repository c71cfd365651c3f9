#pragma once

// A second, plain statement of what an answer key is, written apart from
// simulation/classset.cpp, for the fuzzer:
//   - The text is split at LF; one CR at the end of a line is dropped. What
//     follows the last LF is a cut line unless it is empty: Truncated there.
//   - The first line begins with "acidora-answer-key" and then "," or ";":
//     that is the separator between fields, and the decimal separator is
//     "." or "," with it; otherwise it is "not ours", line 1.
//   - Fields: split at the separator outside double quotes; a quote opens a
//     quoted stretch anywhere, where "" stands for a quote and a lone quote
//     closes it; a stretch not closed makes the line "not key = value".
//   - Line 1 has two fields, the second digits not all zeros (else out of
//     range, field 2), at most 1 (else newer, field 2).
//   - A line of two fields with "check" first is the check; after it only
//     blank lines, any other line is "not key = value". Line 2 is the header,
//     whatever it holds. Every other line is a row of 7 fields (else "not key
//     = value"), checked field by field (out of range, the field's number):
//     1 a file name ending in ".acidora", 1 to 255 units without "/", "\",
//     ":" or a control, not given before (else twice, field 1); 2 a name
//     (ref_classnames.h); 3 a class code, the same on every row; 4 a number
//     above 0; 5 a number of at least 0; 6 a number from 0.1 to 50
//     (numbers as typed, ref_numconv.h, finite); 7 one or two digits, not 0.
//     A 201st row is out of range, with no field.
//   - No check line: Truncated, line 0, key "check"; then the check must be the
//     keyed check of the bytes of every line before the check line, LF
//     included (else Changed, line 0, key "check"); then no row is a missing
//     key, line 0.
// Written for clarity, not speed.

#include "ref_classnames.h"
#include "ref_numconv.h"
#include "ref_setupfile.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace refkey {

enum class TFault { None, NotOurs, NotKeyValue, NewerFormat, OutOfRange, Twice, MissingKey, Truncated, Changed };

struct TRow
{
    std::u16string file, student, classCode;
    double unknown = 0, volume = 0, tolerance = 0;
    int tries = 0;
};

struct TResult
{
    TFault fault = TFault::None;
    int line = 0;
    std::u16string key;
    std::vector<TRow> rows;
};

inline std::optional<std::vector<std::u16string>> Fields(const std::u16string &line, char16_t separator)
{
    std::vector<std::u16string> fields(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); i++) {
        const char16_t c = line[i];
        if (inQuotes && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            fields.back() += u'"';
            i++;
        } else if (c == u'"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (inQuotes)
        return std::nullopt;
    return fields;
}

// `lines`: the text split at LF, each line decoded; `bytes`: the byte length
// of each; `seal`: the keyed check of the first n bytes of the text.
template <class Seal>
inline TResult Parse(const std::vector<std::u16string> &lines, const std::vector<std::size_t> &bytes, Seal seal)
{
    TResult r;
    auto fault = [&r](TFault f, int line, const std::u16string &key) {
        r.fault = f;
        r.line = line;
        r.key = key;
        return r;
    };
    const std::u16string format = u"acidora-answer-key";
    const std::u16string &first = lines[0];
    const char16_t separator =
        first.compare(0, format.size(), format) == 0 && first.size() > format.size() ? first[format.size()] : u'\0';
    if (separator != u',' && separator != u';')
        return fault(TFault::NotOurs, 1, u"");
    const char16_t decimal = separator == u';' ? u',' : u'.';
    auto number = [decimal](const std::u16string &s) -> std::optional<double> {
        const std::optional<double> x = ref::StrToFloat(s, decimal).value;
        if (x && std::isfinite(*x))
            return x;
        return std::nullopt;
    };
    std::set<std::u16string> files;
    std::size_t sealedBytes = 0;
    bool checked = false;
    std::u16string check;
    for (std::size_t i = 0; i < lines.size(); i++) {
        const int n = int(i + 1);
        if (i + 1 == lines.size()) {
            if (!lines[i].empty())
                return fault(TFault::Truncated, n, u"");
            break;
        }
        std::u16string line = lines[i];
        if (!line.empty() && line.back() == u'\r')
            line.pop_back();
        if (checked) {
            if (refsetup::Strip(line).empty())
                continue;
            return fault(TFault::NotKeyValue, n, u"");
        }
        const auto f = Fields(line, separator);
        if (!f)
            return fault(TFault::NotKeyValue, n, u"");
        if (i == 0) {
            const std::u16string v = f->size() > 1 ? (*f)[1] : u"";
            if (f->size() != 2 || !refsetup::Digits(v) || v.find_first_not_of(u'0') == std::u16string::npos)
                return fault(TFault::OutOfRange, n, u"2");
            if (v.substr(v.find_first_not_of(u'0')) != u"1")
                return fault(TFault::NewerFormat, n, u"2");
        } else if (f->size() == 2 && (*f)[0] == u"check") {
            checked = true;
            check = (*f)[1];
            continue;
        } else if (i > 1) {
            if (f->size() != 7)
                return fault(TFault::NotKeyValue, n, u"");
            const std::vector<std::u16string> &c = *f;
            TRow row;
            row.file = c[0];
            const std::u16string suffix = u".acidora";
            const bool ends = row.file.size() >= suffix.size() &&
                              row.file.compare(row.file.size() - suffix.size(), suffix.size(), suffix) == 0;
            if (!ends || row.file.size() > 255 || refnames::HoldsControl(row.file) ||
                row.file.find_first_of(u"/\\:") != std::u16string::npos)
                return fault(TFault::OutOfRange, n, u"1");
            if (files.count(row.file))
                return fault(TFault::Twice, n, u"1");
            files.insert(row.file);
            row.student = c[1];
            if (!refnames::Name(row.student))
                return fault(TFault::OutOfRange, n, u"2");
            if (!refnames::ClassCode(c[2]) || (!r.rows.empty() && refnames::Upper(c[2]) != r.rows[0].classCode))
                return fault(TFault::OutOfRange, n, u"3");
            row.classCode = refnames::Upper(c[2]);
            const auto unknown = number(c[3]);
            if (!unknown || !(*unknown > 0))
                return fault(TFault::OutOfRange, n, u"4");
            const auto volume = number(c[4]);
            if (!volume || !(*volume >= 0))
                return fault(TFault::OutOfRange, n, u"5");
            const auto tolerance = number(c[5]);
            if (!tolerance || !(*tolerance >= 0.1 && *tolerance <= 50))
                return fault(TFault::OutOfRange, n, u"6");
            const std::u16string &t = c[6];
            if (t.empty() || t.size() > 2 || !refsetup::Digits(t) || t == u"0" || t == u"00")
                return fault(TFault::OutOfRange, n, u"7");
            row.unknown = *unknown;
            row.volume = *volume;
            row.tolerance = *tolerance;
            row.tries = t.size() == 1 ? t[0] - u'0' : (t[0] - u'0') * 10 + (t[1] - u'0');
            if (r.rows.size() == 200)
                return fault(TFault::OutOfRange, n, u"");
            r.rows.push_back(row);
        }
        sealedBytes += bytes[i] + 1;
    }
    if (!checked)
        return fault(TFault::Truncated, 0, u"check");
    if (check != seal(sealedBytes))
        return fault(TFault::Changed, 0, u"check");
    if (r.rows.empty())
        return fault(TFault::MissingKey, 0, u"");
    return r;
}

} // namespace refkey

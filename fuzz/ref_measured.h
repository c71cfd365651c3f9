#pragma once

// A second, deliberately plain statement of how a measured titration is read
// from a text, written apart from measured/reader.cpp, so that a fuzzer can
// hold the two against each other:
//   - Bytes: FF FE or FE FF first is UTF-16 (little or big end first), taken
//     unit by unit, an odd last byte read as a NUL; otherwise, after an
//     optional EF BB BF, well-formed UTF-8, or else every byte a Latin-1
//     character.
//   - Lines end at CR LF, LF or CR. A character below U+0020 other than tab,
//     LF, CR and FF, or U+007F, makes the text binary, at its line.
//   - A line is cut at the separator into cells. A cell that begins (after
//     blanks, U+0000 to U+0020) with a double quote is quoted up to the next
//     quote that is not doubled ("" inside is one quote); what follows it up
//     to the separator is taken as it is. Each cell is then stripped of blanks.
//   - Numbers: typed numbers (ref_numconv.h) with the region's decimal or ".".
//     A volume in another unit is the same digits with the exponent moved.
//   - The first data line: for each line in turn, the first of tab, ";", ","
//     that cuts it into two cells or more decides; with two numbers or more
//     among them the line is the first data line and that is the separator.
//   - Header lines are those before it. Words: runs of a-z, A-Z (lowered),
//     0-9, µ, μ, ³. "ph" makes a pH cell; else "volume", "volumen", "vol",
//     "v" or a unit word a volume cell. The column header: the first header
//     line of two non-empty cells or more naming a pH and a volume cell, else
//     the last such line naming either; no volume cell, no pH cell refused in
//     that order. A label is the cell's other words, joined by one blank.
//   - A pH cell's volume: the first volume cell of equal label, else the last
//     one to its left, else the first. The unit: the volume cell's first unit
//     word, else the first in the same column of the header lines below.
//   - No column header: the first two number cells of the first data line.
//   - Rows: every non-blank line from the first data line on; the row after
//     10 000 is refused. The used columns, left to right, each once: an empty
//     volume cell where a run on it has a pH is refused; a filled cell must be
//     a number, a volume at least 0, a pH from -2 to 16.
//   - A run has a point where its pH cell is filled. Runs without points are
//     left out; none left is "no data". A run whose volumes fall somewhere is
//     noted at the first fall and sorted, keeping the order of equal ones;
//     then the first two neighbours of one volume and two pH values are noted.
// Written for clarity, not speed.

#include "ref_numconv.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace refmeasured {

enum class TFault {
    None,
    Binary,
    NoData,
    NoPHColumn,
    NoVolumeColumn,
    TooManyRows,
    NotANumber,
    NegativeVolume,
    PHOutOfRange,
    MissingVolume
};

struct TPoint
{
    double volume = 0;
    double ph = 0;
    int line = 0;
};

struct TNote
{
    bool sorted = true; // else: the same volume
    int line = 0;
    int otherLine = 0;
};

struct TRun
{
    std::u16string name;
    int volumeColumn = 0;
    int phColumn = 0;
    std::vector<TPoint> points;
    std::vector<TNote> notes;
};

struct TResult
{
    TFault fault = TFault::None;
    int line = 0;
    int column = 0;
    std::vector<TRun> runs;
};

inline bool WellFormedUtf8(const std::string &b, std::u16string &out)
{
    std::size_t i = 0;
    while (i < b.size()) {
        const unsigned c = static_cast<unsigned char>(b[i]);
        unsigned code = 0;
        std::size_t n = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            code = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            code = c & 0x0F;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            code = c & 0x07;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= b.size())
                return false;
            const unsigned t = static_cast<unsigned char>(b[i + k]);
            if (t < (k == 1 ? lo : 0x80u) || t > (k == 1 ? hi : 0xBFu))
                return false;
            code = code << 6 | (t & 0x3F);
        }
        if (code >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
        i += n + 1;
    }
    return true;
}

inline std::u16string Decode(const std::string &bytes)
{
    std::u16string text;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF))) {
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            text += at(0) == 0xFF ? static_cast<char16_t>(at(i) + 256 * at(i + 1))
                                  : static_cast<char16_t>(256 * at(i) + at(i + 1));
        if (bytes.size() % 2 == 1)
            text += u'\0';
        return text;
    }
    std::string body = bytes;
    if (body.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        body = body.substr(3);
    if (WellFormedUtf8(body, text))
        return text;
    text.clear();
    for (const char c : body)
        text += static_cast<char16_t>(static_cast<unsigned char>(c));
    return text;
}

inline std::vector<std::u16string> Lines(const std::u16string &text)
{
    std::vector<std::u16string> lines;
    std::u16string line;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.push_back(line);
            line.clear();
            any = false;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            line += text[i];
            any = true;
        }
    }
    if (any)
        lines.push_back(line);
    return lines;
}

inline std::u16string Strip(const std::u16string &s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] <= 0x20)
        ++a;
    while (b > a && s[b - 1] <= 0x20)
        --b;
    return s.substr(a, b - a);
}

inline std::vector<std::u16string> Split(const std::u16string &line, char16_t sep)
{
    enum { Start, Plain, Quoted, After } state = Start;
    std::vector<std::u16string> cells;
    std::u16string cell;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (state == Quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                state = After;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == sep) {
            cells.push_back(Strip(cell));
            cell.clear();
            state = Start;
            continue;
        }
        if (state == Start && c == u'"') {
            cell.clear();
            state = Quoted;
            continue;
        }
        if (state == Start && c > 0x20)
            state = Plain;
        cell += c;
    }
    cells.push_back(Strip(cell));
    return cells;
}

// The grammar of a typed number (ref_numconv.h), whatever its size.
inline bool Typed(const std::u16string &cell, char16_t decimal)
{
    const std::u16string s = Strip(cell);
    std::size_t i = 0, digits = 0;
    const auto isDigit = [&](std::size_t k) { return k < s.size() && s[k] >= u'0' && s[k] <= u'9'; };
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    for (; isDigit(i); ++i)
        ++digits;
    if (i < s.size() && s[i] == decimal)
        for (++i; isDigit(i); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            ++i;
    }
    return i == s.size();
}

inline std::optional<double> Number(const std::u16string &cell, char16_t decimal, int shift)
{
    for (const char16_t used : {decimal, u'.'}) {
        if (!Typed(cell, used))
            continue;
        if (shift == 0) {
            if (const std::optional<double> value = ref::StrToFloat(cell, used).value)
                return value;
            continue;
        }
        // The same digits, the exponent moved by the shift.
        std::string c;
        for (const char16_t ch : Strip(cell))
            c += ch == used ? '.' : static_cast<char>(ch);
        long exponent = 0;
        const std::size_t e = c.find_first_of("eE");
        if (e != std::string::npos) {
            errno = 0;
            exponent = std::strtol(c.c_str() + e + 1, nullptr, 10);
            if (errno == ERANGE || exponent > 1000000 || exponent < -1000000)
                exponent = c[e + 1] == '-' ? -1000000 : 1000000;
            c.resize(e);
        }
        c += "e" + std::to_string(exponent + shift);
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        const double value = strtod_l(c.c_str(), nullptr, cLocale);
        if (!std::isinf(value))
            return value;
    }
    return std::nullopt;
}

inline std::vector<std::u16string> Words(const std::u16string &cell)
{
    std::vector<std::u16string> words(1);
    for (const char16_t c : cell) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'µ' || c == u'μ' || c == u'³')
            words.back() += c;
        else if (c >= u'A' && c <= u'Z')
            words.back() += static_cast<char16_t>(c + 32);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

inline std::optional<int> Unit(const std::u16string &w)
{
    for (const char16_t *ml : {u"ml", u"millilitre", u"milliliter", u"millilitres", u"milliliters", u"cm3", u"cm³"})
        if (w == ml)
            return 0;
    for (const char16_t *l : {u"l", u"litre", u"liter", u"litres", u"liters", u"dm3", u"dm³"})
        if (w == l)
            return 3;
    for (const char16_t *ul : {u"µl", u"μl", u"ul", u"microlitre", u"microliter", u"microlitres", u"microliters"})
        if (w == ul)
            return -3;
    return std::nullopt;
}

struct THeader
{
    bool ph = false;
    bool volume = false;
    std::optional<int> unit;
    std::u16string label;
};

inline THeader Header(const std::u16string &cell)
{
    THeader h;
    bool volumeWord = false;
    for (const std::u16string &w : Words(cell)) {
        if (w == u"ph") {
            h.ph = true;
        } else if (Unit(w)) {
            volumeWord = true;
            if (!h.unit)
                h.unit = Unit(w);
        } else if (w == u"volume" || w == u"volumen" || w == u"vol" || w == u"v") {
            volumeWord = true;
        } else {
            h.label += (h.label.empty() ? u"" : u" ") + w;
        }
    }
    h.volume = !h.ph && volumeWord;
    return h;
}

inline TResult Refuse(TFault fault, int line, int column)
{
    TResult r;
    r.fault = fault;
    r.line = line;
    r.column = column;
    return r;
}

inline TResult Parse(const std::string &bytes, char16_t decimal)
{
    const std::vector<std::u16string> lines = Lines(Decode(bytes));
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const char16_t c : lines[i])
            if ((c < 0x20 && c != u'\t' && c != u'\f') || c == 0x7F)
                return Refuse(TFault::Binary, int(i + 1), 0);

    std::size_t first = lines.size();
    char16_t sep = 0;
    for (std::size_t i = 0; i < lines.size() && first == lines.size(); ++i) {
        for (const char16_t candidate : {u'\t', u';', u','}) {
            const std::vector<std::u16string> cells = Split(lines[i], candidate);
            if (cells.size() < 2)
                continue;
            int numbers = 0;
            for (const std::u16string &cell : cells)
                numbers += Number(cell, decimal, 0) ? 1 : 0;
            if (numbers >= 2) {
                first = i;
                sep = candidate;
            }
            break;
        }
    }
    if (first == lines.size())
        return Refuse(TFault::NoData, 0, 0);

    int both = -1, either = -1;
    for (std::size_t i = 0; i < first; ++i) {
        int filled = 0;
        bool ph = false, volume = false;
        for (const std::u16string &cell : Split(lines[i], sep)) {
            filled += cell.empty() ? 0 : 1;
            ph = ph || Header(cell).ph;
            volume = volume || Header(cell).volume;
        }
        if (filled >= 2 && ph && volume && both < 0)
            both = int(i);
        if (filled >= 2 && (ph || volume) && both < 0)
            either = int(i);
    }
    const int headerLine = both >= 0 ? both : either;

    std::vector<TRun> runs;
    std::vector<int> shifts;
    const auto cellAt = [](const std::vector<std::u16string> &cells, int column) {
        return column <= int(cells.size()) ? cells[column - 1] : std::u16string();
    };
    if (headerLine >= 0) {
        const std::vector<std::u16string> cells = Split(lines[headerLine], sep);
        std::vector<THeader> h;
        for (const std::u16string &cell : cells)
            h.push_back(Header(cell));
        std::vector<int> volumes;
        for (int c = 0; c < int(h.size()); ++c)
            if (h[c].volume)
                volumes.push_back(c);
        if (volumes.empty())
            return Refuse(TFault::NoVolumeColumn, headerLine + 1, 0);
        for (int c = 0; c < int(h.size()); ++c) {
            if (!h[c].ph)
                continue;
            int v = -1;
            for (const int w : volumes)
                if (v < 0 && h[w].label == h[c].label)
                    v = w;
            if (v < 0)
                for (const int w : volumes)
                    if (w < c)
                        v = w;
            if (v < 0)
                v = volumes[0];
            std::optional<int> unit = h[v].unit;
            for (std::size_t below = headerLine + 1; below < first && !unit; ++below)
                for (const std::u16string &w : Words(cellAt(Split(lines[below], sep), v + 1)))
                    if (!unit)
                        unit = Unit(w);
            TRun run;
            run.name = cells[c];
            run.phColumn = c + 1;
            run.volumeColumn = v + 1;
            runs.push_back(run);
            shifts.push_back(unit.value_or(0));
        }
        if (runs.empty())
            return Refuse(TFault::NoPHColumn, headerLine + 1, 0);
    } else {
        TRun run;
        const std::vector<std::u16string> cells = Split(lines[first], sep);
        std::vector<int> numbered;
        for (int c = 0; c < int(cells.size()); ++c)
            if (Number(cells[c], decimal, 0))
                numbered.push_back(c + 1);
        run.volumeColumn = numbered[0];
        run.phColumn = numbered[1];
        runs.push_back(run);
        shifts.push_back(0);
    }

    int rows = 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (Strip(lines[i]).empty())
            continue;
        const int line = int(i + 1);
        if (++rows > 10000)
            return Refuse(TFault::TooManyRows, line, 0);
        const std::vector<std::u16string> cells = Split(lines[i], sep);
        int maxColumn = 0;
        for (const TRun &run : runs)
            maxColumn = std::max({maxColumn, run.volumeColumn, run.phColumn});
        for (int c = 1; c <= maxColumn; ++c) {
            bool isVolume = false, isPH = false;
            int shift = 0;
            bool phBeside = false;
            for (std::size_t r = 0; r < runs.size(); ++r) {
                if (runs[r].volumeColumn == c) {
                    isVolume = true;
                    shift = shifts[r];
                    phBeside = phBeside || !cellAt(cells, runs[r].phColumn).empty();
                }
                isPH = isPH || runs[r].phColumn == c;
            }
            if (!isVolume && !isPH)
                continue;
            const std::u16string cell = cellAt(cells, c);
            if (cell.empty()) {
                if (isVolume && phBeside)
                    return Refuse(TFault::MissingVolume, line, c);
                continue;
            }
            const std::optional<double> value = Number(cell, decimal, isVolume ? shift : 0);
            if (!value)
                return Refuse(TFault::NotANumber, line, c);
            if (isVolume && *value < 0)
                return Refuse(TFault::NegativeVolume, line, c);
            if (isPH && !(*value >= -2 && *value <= 16))
                return Refuse(TFault::PHOutOfRange, line, c);
        }
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const std::u16string ph = cellAt(cells, runs[r].phColumn);
            if (ph.empty())
                continue;
            const double v = *Number(cellAt(cells, runs[r].volumeColumn), decimal, shifts[r]);
            runs[r].points.push_back({v + 0.0, *Number(ph, decimal, 0) + 0.0, line});
        }
    }

    TResult result;
    for (TRun &run : runs) {
        if (run.points.empty())
            continue;
        std::vector<TPoint> &p = run.points;
        for (std::size_t i = 1; i < p.size(); ++i)
            if (p[i].volume < p[i - 1].volume) {
                run.notes.push_back({true, p[i].line, p[i - 1].line});
                std::stable_sort(p.begin(), p.end(),
                                 [](const TPoint &a, const TPoint &b) { return a.volume < b.volume; });
                break;
            }
        for (std::size_t i = 1; i < p.size(); ++i)
            if (p[i].volume == p[i - 1].volume && p[i].ph != p[i - 1].ph) {
                run.notes.push_back({false, p[i].line, p[i - 1].line});
                break;
            }
        result.runs.push_back(run);
    }
    if (result.runs.empty())
        return Refuse(TFault::NoData, 0, 0);
    return result;
}

} // namespace refmeasured

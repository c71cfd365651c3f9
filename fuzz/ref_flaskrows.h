#pragma once

// A second, deliberately plain reader of the flask rows file, written apart
// from simulation/flask.cpp so that a fuzzer can hold the two against each
// other: lines split at LF with one CR before it dropped, empty lines
// skipped, Left in columns 1-3 and Width in 5-7, each stripped of bytes 0 to
// 32 at both ends and read as at most one sign and then decimal digits only.
// Refused: an empty file; in a line, a bad left, a bad width, a negative
// width, then any CR left in it; a 302nd row; at the end, fewer than 301
// rows, then widths that are all 0. The first fault decides.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace ref {

inline constexpr std::size_t kRows = 301;

struct TRow
{
    long left = 0;
    long width = 0;
};

struct TFlaskFile
{
    std::array<TRow, kRows> rows{};
    // Empty when the file is accepted.
    std::string error;
};

inline std::string_view Column(std::string_view line, std::size_t first, std::size_t count)
{
    std::string_view field = first < line.size() ? line.substr(first, count) : std::string_view();
    while (!field.empty() && static_cast<unsigned char>(field.front()) <= 32)
        field.remove_prefix(1);
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= 32)
        field.remove_suffix(1);
    return field;
}

inline std::optional<long> Integer(std::string_view field)
{
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty())
        return std::nullopt;
    long value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

inline TFlaskFile ReadFlaskFile(std::string_view text, const std::string &name)
{
    TFlaskFile file;
    if (text.empty()) {
        file.error = name + " is empty";
        return file;
    }
    std::size_t count = 0;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const std::string where = name + ", line " + std::to_string(lineNumber) + ": ";
        if (count == kRows) {
            file.error = where + "more than " + std::to_string(kRows) + " rows";
            return file;
        }
        TRow row;
        for (const auto &[column, what, value] :
             {std::tuple{std::size_t{0}, "left", &row.left}, std::tuple{std::size_t{4}, "width", &row.width}}) {
            const std::string_view field = Column(line, column, 3);
            const std::optional<long> read = Integer(field);
            if (!read) {
                file.error = where + "the " + what + " \"" + std::string(field) + "\" is not an integer";
                return file;
            }
            *value = *read;
        }
        if (row.width < 0) {
            file.error = where + "the width " + std::to_string(row.width) + " is negative";
            return file;
        }
        if (line.find('\r') != std::string_view::npos) {
            file.error = where + "a line ends in CR alone; lines end in LF or CR LF";
            return file;
        }
        file.rows[count++] = row;
    }
    if (count < kRows) {
        file.error = name + ": " + std::to_string(kRows) + " rows expected, " + std::to_string(count) + " found";
        return file;
    }
    bool anyWidth = false;
    for (const TRow &row : file.rows)
        anyWidth = anyWidth || row.width != 0;
    if (!anyWidth)
        file.error = name + ": every width is 0, so the flask never shows liquid";
    return file;
}

} // namespace ref

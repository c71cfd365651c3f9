#pragma once

// A second, deliberately plain statement of the command line's rules,
// written apart from common/options.cpp, common/commandline.cpp and
// common/viewscale.cpp, so that a fuzzer can hold the two against each other.
//   - A word is an option when it starts with "-" and its second character
//     is none of a digit, "." and ",". An option is never a value.
//   - "--lang" and "--scale" take the next word as their value unless it is
//     an option (then, and at the end, the value is empty), or "=value"
//     joined; the last one given counts.
//   - The first "--" ends the options: no word after it is an option, a flag
//     or a value, and "--" itself is none of the words below.
//   - "--help", "-h" and "--version" are flags. A word that is no option (or
//     comes after "--") and whose name after its last "/" is
//     "<something>.acidora" (the suffix in any case of ASCII letters) names a
//     set-up: the first is the set-up file, every later one is ignored; every
//     other word is unknown.
//   - A language is one of en, de, fr, es, in any case.
//   - A scale is blanks (space, tab), a sign, digits with one "." or the
//     region's separator, an exponent, blanks; from 0.5 to 3.

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

namespace ref {

struct TOptions
{
    bool help = false;
    bool version = false;
    std::optional<std::u16string> language; // the value given, as written
    bool languageKnown = false;
    std::optional<std::u16string> scaleText;
    std::optional<double> scale;
    std::vector<std::u16string> unknown;
    std::optional<std::u16string> setupFile;
    std::vector<std::u16string> ignoredSetups;
};

inline bool IsOptionWord(const std::u16string &w)
{
    if (w.size() < 2 || w[0] != u'-')
        return false;
    const char16_t c = w[1];
    return !((c >= u'0' && c <= u'9') || c == u'.' || c == u',');
}

inline bool StartsWith(const std::u16string &w, const std::u16string &prefix)
{
    return w.compare(0, prefix.size(), prefix) == 0;
}

inline std::optional<double> Scale(const std::u16string &text, char16_t decimal)
{
    std::size_t a = 0;
    std::size_t b = text.size();
    while (a < b && (text[a] == u' ' || text[a] == u'\t'))
        a++;
    while (b > a && (text[b - 1] == u' ' || text[b - 1] == u'\t'))
        b--;
    std::string c;
    std::size_t i = a;
    int mantissa = 0;
    if (i < b && (text[i] == u'+' || text[i] == u'-'))
        c += char(text[i++]);
    for (; i < b && text[i] >= u'0' && text[i] <= u'9'; i++, mantissa++)
        c += char(text[i]);
    if (i < b && (text[i] == u'.' || text[i] == decimal)) {
        c += '.';
        for (i++; i < b && text[i] >= u'0' && text[i] <= u'9'; i++, mantissa++)
            c += char(text[i]);
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < b && (text[i] == u'e' || text[i] == u'E')) {
        c += 'e';
        i++;
        if (i < b && (text[i] == u'+' || text[i] == u'-'))
            c += char(text[i++]);
        int exponent = 0;
        for (; i < b && text[i] >= u'0' && text[i] <= u'9'; i++, exponent++)
            c += char(text[i]);
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != b)
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(c.c_str(), nullptr, cLocale);
    if (!std::isfinite(value) || value < 0.5 || value > 3.0)
        return std::nullopt;
    return value;
}

inline bool IsSetupName(const std::u16string &w, bool afterOptions)
{
    const std::u16string suffix = u".acidora";
    const std::size_t slash = w.rfind(u'/');
    const std::u16string name = slash == std::u16string::npos ? w : w.substr(slash + 1);
    if ((IsOptionWord(w) && !afterOptions) || name.size() <= suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); i++) {
        char16_t c = name[name.size() - suffix.size() + i];
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

// words[0] is the program's name.
inline TOptions Read(const std::vector<std::u16string> &words, char16_t decimal)
{
    TOptions o;
    const std::u16string lang = u"--lang";
    const std::u16string scale = u"--scale";
    bool afterOptions = false;
    for (std::size_t i = 1; i < words.size(); i++) {
        const std::u16string &w = words[i];
        std::optional<std::u16string> *value = nullptr;
        if (!afterOptions && w == u"--") {
            afterOptions = true;
        } else if (afterOptions || IsSetupName(w, false)) {
            if (!IsSetupName(w, true))
                o.unknown.push_back(w);
            else if (!o.setupFile)
                o.setupFile = w;
            else
                o.ignoredSetups.push_back(w);
        } else if (w == u"--help" || w == u"-h") {
            o.help = true;
        } else if (w == u"--version") {
            o.version = true;
        } else if (w == lang || w == scale) {
            value = w == lang ? &o.language : &o.scaleText;
            if (i + 1 < words.size() && !IsOptionWord(words[i + 1]))
                *value = words[++i];
            else
                *value = std::u16string();
        } else if (StartsWith(w, lang + u"=")) {
            o.language = w.substr(lang.size() + 1);
        } else if (StartsWith(w, scale + u"=")) {
            o.scaleText = w.substr(scale.size() + 1);
        } else {
            o.unknown.push_back(w);
        }
    }
    if (o.language) {
        std::u16string lower = *o.language;
        for (char16_t &c : lower)
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c - u'A' + u'a');
        o.languageKnown = lower == u"en" || lower == u"de" || lower == u"fr" || lower == u"es";
    }
    if (o.scaleText)
        o.scale = Scale(*o.scaleText, decimal);
    return o;
}

} // namespace ref

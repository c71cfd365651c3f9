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
//   - "--class-set", "--students", "--names", "--out" and "--mark" take
//     values as "--lang" does. Any of them given makes a task without the
//     window, "--mark" the marking, the others a class set; then there is no
//     set-up file, no scale and nothing unknown, and every word that is no
//     option (before "--") or comes after "--" is a hand-in. The first of
//     these refusals counts:
//       marking: an unknown option (in order), a class set's option given,
//       an empty key, no hand-in;
//       class set: an unknown option, an empty lesson, --students and
//       --names both given (--names given even empty) or neither
//       (--names empty counts as not given), --students not 1 to 200 in
//       ASCII digits (leading zeros allowed), an empty --out, a hand-in word.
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
    // The task: 0 the window, 1 a class set, 2 the marking.
    int task = 0;
    std::u16string lesson, namesFile, out, key;
    int students = 0;
    std::vector<std::u16string> handIns;
    // The first refusal: "", "unknown", "conflict", "key", "hand-ins",
    // "lesson", "both", "neither", "students", "out" or "word".
    std::string refusal;
};

inline int ClassSize(const std::u16string &text)
{
    if (text.empty())
        return 0;
    long value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c - u'0');
        if (value > 200)
            return 0;
    }
    return int(value);
}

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
    std::optional<std::u16string> taskValues[5];
    const std::u16string taskNames[5] = {u"--class-set", u"--students", u"--names", u"--out", u"--mark"};
    std::vector<std::u16string> unknownOptions;
    std::vector<std::u16string> positional;
    bool afterOptions = false;
    for (std::size_t i = 1; i < words.size(); i++) {
        const std::u16string &w = words[i];
        std::optional<std::u16string> *value = nullptr;
        for (int t = 0; t < 5; t++)
            if (!afterOptions && (w == taskNames[t] || StartsWith(w, taskNames[t] + u"=")))
                value = &taskValues[t];
        const bool known = w == u"--" || w == u"--help" || w == u"-h" || w == u"--version" || w == lang || w == scale ||
                           StartsWith(w, lang + u"=") || StartsWith(w, scale + u"=") || value;
        if (afterOptions || !IsOptionWord(w))
            positional.push_back(w);
        else if (!known)
            unknownOptions.push_back(w);
        if (value) {
            const std::u16string &name = taskNames[value - taskValues];
            if (w.size() > name.size())
                *value = w.substr(name.size() + 1);
            else if (i + 1 < words.size() && !IsOptionWord(words[i + 1]))
                *value = words[++i];
            else
                *value = std::u16string();
        } else if (!afterOptions && w == u"--") {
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

    const bool classSet = taskValues[0] || taskValues[1] || taskValues[2] || taskValues[3];
    if (!classSet && !taskValues[4])
        return o;
    o.scaleText.reset();
    o.scale.reset();
    o.setupFile.reset();
    o.ignoredSetups.clear();
    o.unknown.clear();
    auto refuse = [&o](const char *what) {
        if (o.refusal.empty())
            o.refusal = what;
    };
    if (!unknownOptions.empty())
        refuse("unknown");
    if (taskValues[4]) {
        o.task = 2;
        o.key = *taskValues[4];
        o.handIns = positional;
        if (classSet)
            refuse("conflict");
        if (o.key.empty())
            refuse("key");
        if (o.handIns.empty())
            refuse("hand-ins");
        return o;
    }
    o.task = 1;
    o.lesson = taskValues[0].value_or(u"");
    o.namesFile = taskValues[2].value_or(u"");
    o.out = taskValues[3].value_or(u"");
    if (o.lesson.empty())
        refuse("lesson");
    if (taskValues[1] && taskValues[2])
        refuse("both");
    if (!taskValues[1] && o.namesFile.empty())
        refuse("neither");
    if (taskValues[1]) {
        o.students = ClassSize(*taskValues[1]);
        if (o.students == 0)
            refuse("students");
    }
    if (o.out.empty())
        refuse("out");
    if (!positional.empty())
        refuse("word");
    return o;
}

} // namespace ref

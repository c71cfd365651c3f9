#pragma once

// The names of a class set, stated plainly apart from simulation/classnames.cpp:
//   - A class code is 4 to 8 characters, each one of
//     "23456789ABCDEFGHJKMNPQRSTUVWXYZ" in either case.
//   - A name is 1 to 60 UTF-16 units, not all blanks, without "/", "\", ":"
//     and without a control: a code point below U+0020, from U+007F to U+009F, U+200E,
//     U+200F, from U+2028 to U+202E or from U+2066 to U+2069.
// Written for clarity, not speed.

#include <string>

namespace refnames {

inline std::u16string Upper(std::u16string s)
{
    for (char16_t &c : s)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
    return s;
}

inline bool ClassCode(const std::u16string &s)
{
    const std::u16string letters = u"23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    if (s.size() < 4 || s.size() > 8)
        return false;
    for (char16_t c : Upper(s))
        if (letters.find(c) == std::u16string::npos)
            return false;
    return true;
}

inline bool Control(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// No code point of those above lies in a surrogate pair: the units suffice.
inline bool HoldsControl(const std::u16string &s)
{
    for (char16_t c : s)
        if (Control(c))
            return true;
    return false;
}

// The blanks that are no controls.
inline bool Blank(char16_t c)
{
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

inline bool Name(const std::u16string &s)
{
    if (s.empty() || s.size() > 60 || HoldsControl(s))
        return false;
    bool blanks = true;
    for (char16_t c : s)
        blanks = blanks && Blank(c);
    if (blanks)
        return false;
    return s.find_first_of(u"/\\:") == std::u16string::npos;
}

} // namespace refnames

/*
 * Draws and recognises class codes, checks names, and makes file name parts from free text.
 * NameProblem, HoldsControl and IsPlainFileName share IsControl, so they refuse the same control
 * characters. SafeFileNamePart refuses nothing but replaces and trims, so its result can be empty,
 * and different names can give the same part: "a/b" and "a:b" both become "a_b". Its callers have
 * to deal with both cases.
 */
#include "simulation/classnames.h"

#include "common/tr.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

constexpr qsizetype kMaxNameBytes = 80;

bool IsCodeLetter(QChar c)
{
    // The range test comes first because the cast keeps only the low byte: U+0141 would otherwise
    // pass as "A". The 1 taken off leaves out the terminating zero.
    return c.unicode() < 0x80 && std::char_traits<char>::find(kClassCodeLetters, sizeof kClassCodeLetters - 1,
                                                              static_cast<char>(c.unicode())) != nullptr;
}

// The C0 and C1 controls, and the marks that reorder or break a line when shown.
bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool Reserved(const QString &name)
{
    static const QStringList kReserved = {u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    // Only the part before the first dot counts, in any case: "nul.txt" is reserved just as "NUL"
    // is.
    const QString stem = name.section(u'.', 0, 0).toUpper();
    if (kReserved.contains(stem))
        return true;
    // COM1 to COM9 and LPT1 to LPT9, also with the superscript digits Windows takes.
    if (stem.size() != 4 || !(stem.startsWith(u"COM"_s) || stem.startsWith(u"LPT"_s)))
        return false;
    const QChar digit = stem[3];
    return (digit >= u'1' && digit <= u'9') || digit == u'\u00B9' || digit == u'\u00B2' || digit == u'\u00B3';
}

} // namespace

QString DrawClassCode(std::mt19937 &rng)
{
    // Both ends of the range are included. The array is 32 long with its terminating zero, so the
    // indexes run from 0 to 30.
    std::uniform_int_distribution<int> draw(0, static_cast<int>(sizeof kClassCodeLetters) - 2);
    QString code;
    for (int i = 0; i < kClassCodeLength; ++i)
        code += QLatin1Char(kClassCodeLetters[draw(rng)]);
    return code;
}

QString ClassCodeOf(const QString &text)
{
    const QString code = text.toUpper();
    // Codes of 4 to 8 letters are accepted, though DrawClassCode makes only 4.
    if (code.size() < kClassCodeLength || code.size() > kMaxClassCodeLength ||
        !std::all_of(code.begin(), code.end(), IsCodeLetter))
        return {};
    return code;
}

QString NameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return Tr::tr("the name is empty");
    if (name.size() > kMaxNameLength)
        return Tr::tr("the name is longer than %1 characters").arg(kMaxNameLength);
    for (const char32_t c : name.toUcs4()) {
        if (c == U'/' || c == U'\\' || c == U':')
            return Tr::tr("a name may not hold \"/\", \"\\\" or \":\"");
        if (IsControl(c))
            return Tr::tr("a name may not hold a control character");
    }
    return {};
}

bool HoldsControl(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [](uint c) { return IsControl(c); });
}

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    const QList<uint> characters = name.toUcs4();
    return std::none_of(characters.begin(), characters.end(),
                        [](uint c) { return c == U'/' || c == U'\\' || c == U':' || IsControl(c); });
}

QString SafeFileNamePart(const QString &name)
{
    QString safe;
    // Composing first makes an "e" with a separate accent the same as the single letter "é".
    for (const char32_t c : name.normalized(QString::NormalizationForm_C).toUcs4()) {
        const bool kept = QChar::isLetterOrNumber(c) || QChar::isMark(c) ||
                          (c < 0x80 && QByteArrayView("-_.()'").contains(static_cast<char>(c)));
        if (QChar::isSpace(c))
            safe += u'-';
        else if (kept)
            safe += QString::fromUcs4(&c, 1);
        else
            safe += u'_';
    }
    auto trim = [](QString &text) {
        auto loose = [](QChar c) { return c == u'.' || c == u'-' || c == u' '; };
        while (!text.isEmpty() && loose(text.front()))
            text.remove(0, 1);
        while (!text.isEmpty() && loose(text.back()))
            text.chop(1);
    };
    trim(safe);
    // Whole characters only: a surrogate pair and a letter's marks stay together.
    auto chopOne = [&safe] { safe.chop(safe.size() > 1 && safe.back().isLowSurrogate() ? 2 : 1); };
    // The limit is in bytes, the cutting in characters: 41 times "é" is 82 bytes, and one cut
    // brings it to 80.
    while (safe.toUtf8().size() > kMaxNameBytes) {
        while (!safe.isEmpty() && QChar::isMark(safe.back().unicode()))
            chopOne();
        chopOne();
    }
    // The cut can leave a "-" or "." at the end, so the ends are trimmed again.
    trim(safe);
    if (Reserved(safe))
        safe += u'_';
    return safe;
}

} // namespace simulation

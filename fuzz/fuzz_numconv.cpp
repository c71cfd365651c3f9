// Holds the conversion of typed numbers against the plain rule in
// ref_numconv.h, under a dot, a comma and a non-Latin decimal separator: the
// same texts convert, to the same bits, and a refusal has the same message.
#include "chemistry/numconv.h"
#include "common/errors.h"
#include "ref_numconv.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Aborting is what makes libFuzzer report the input as a crash and keep it.
[[noreturn]] void Mismatch(const QString &text, const QString &what)
{
    std::fprintf(stderr, "numconv differs from the rule for \"%s\": %s\n", qPrintable(text), qPrintable(what));
    std::abort();
}

// Comparing with == would take 0.0 and -0.0 as equal, and a NaN as different from itself.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Malformed UTF-8 becomes replacement characters here, before either side sees the text, so
    // both judge the same UTF-16 units.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Borrows the text's buffer, so text must stay unchanged while the view is in use.
    const std::u16string_view view(reinterpret_cast<const char16_t *>(text.utf16()),
                                   static_cast<std::size_t>(text.size()));
    // Each text is tried under all three, so "1,5" meets a comma both as the decimal separator and
    // as another character.
    const chemistry::RegionalFormat formats[] = {{u'.', u','}, {u',', u'.'}, {QChar(0x066B), QChar(0x066C)}};
    for (const chemistry::RegionalFormat &format : formats) {
        const ref::TNumber expected = ref::StrToFloat(view, format.decimal.unicode());
        try {
            const double value = chemistry::StrToFloat(text, format);
            if (!expected.value)
                Mismatch(text, QStringLiteral("converted to %1, the rule refuses it").arg(value, 0, 'g', 17));
            // The check above does not return when the rule has no value, so dereferencing it is
            // valid here.
            if (!SameBits(value, *expected.value))
                Mismatch(
                    text,
                    QStringLiteral("%1, the rule gives %2").arg(value, 0, 'g', 17).arg(*expected.value, 0, 'g', 17));
        } catch (const EConvertError &error) {
            // A refusal must be the rule's too, and only then are the messages compared.
            if (expected.value)
                Mismatch(text, QStringLiteral("refused, the rule gives %1").arg(*expected.value, 0, 'g', 17));
            if (error.Message() != QString::fromStdU16String(expected.message))
                Mismatch(text, QStringLiteral("the message is %1").arg(error.Message()));
        }
    }
    return 0;
}

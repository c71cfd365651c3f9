// Fuzzes the conversion of typed numbers under both separator settings.
#include "chemistry/numconv.h"
#include "common/errors.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace chemistry;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const RegionalFormat format : {RegionalFormat{u'.', u','}, RegionalFormat{u',', u'.'}}) {
        try {
            const double value = StrToFloat(text, format);
            // Whatever converts is a usable number.
            if (!std::isfinite(value))
                std::abort();
        } catch (const EConvertError &error) {
            if (!error.Message().endsWith(QStringLiteral(" is an invalid float")))
                std::abort();
        }
    }
    return 0;
}

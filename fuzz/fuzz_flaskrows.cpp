// Fuzzes the reader of the flask rows file and the level computed from it.
#include "common/errors.h"
#include "simulation/flask.h"

#include <cstdint>
#include <cstdlib>

using namespace simulation;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TFlaskRows rows;
    try {
        ParseFlaskRows(rows, text, QStringLiteral("volsh.dat"));
    } catch (const EDataFileError &) {
        return 0;
    }
    const std::int32_t area = FlaskArea(rows);
    for (const TFlaskRow &row : rows) {
        if (row.Width < 0)
            std::abort();
    }
    for (const double content : {0.5, 100.0, 249.9, 250.0}) {
        const int shown = FlaskRowsShown(rows, FlaskLevel(area, content, 250.0));
        if (shown < 0 || shown > geometry::kFlaskRowCount)
            std::abort();
    }
    return 0;
}

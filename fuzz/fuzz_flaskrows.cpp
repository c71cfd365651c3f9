// Holds the reader of the flask rows file against the plain reader in
// ref_flaskrows.h: the same files are accepted with the same rows, the same
// are refused with the same message; and the level drawn from accepted rows
// stays within the table.
#include "common/errors.h"
#include "ref_flaskrows.h"
#include "simulation/flask.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Mismatch(const char *what)
{
    std::fprintf(stderr, "the flask rows reader differs from the rule: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ref::TFlaskFile expected =
        ref::ReadFlaskFile(std::string_view(reinterpret_cast<const char *>(data), size), "volsh.dat");
    simulation::TFlaskRows rows;
    try {
        simulation::ParseFlaskRows(rows, text, QStringLiteral("volsh.dat"));
    } catch (const EDataFileError &error) {
        if (expected.error.empty())
            Mismatch(qPrintable(QStringLiteral("refused with %1, the rule accepts it").arg(error.Message())));
        if (error.Message() != QString::fromLatin1(expected.error))
            Mismatch(qPrintable(
                QStringLiteral("%1 where the rule says %2").arg(error.Message(), QString::fromLatin1(expected.error))));
        return 0;
    }
    if (!expected.error.empty())
        Mismatch(("accepted, the rule says " + expected.error).c_str());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Left != expected.rows[i].left || rows[i].Width != expected.rows[i].width)
            Mismatch(("row " + std::to_string(i) + " differs").c_str());
    }

    const std::int32_t area = simulation::FlaskArea(rows);
    for (const double content : {0.5, 100.0, 249.9, 250.0}) {
        const int shown = simulation::FlaskRowsShown(rows, simulation::FlaskLevel(area, content, 250.0));
        if (shown < 0 || shown > geometry::kFlaskRowCount)
            Mismatch("more rows shown than the table holds");
    }
    return 0;
}

// Writes the measured titrations the tests read (committed in tests/measured/):
// the pH of known mixtures from the exact charge balance, with noise of at
// most 0.02 pH from a fixed seed, rounded to two decimals as a pH meter shows
// it; and the same points as a data logger, a German spreadsheet and a file
// in litres would write them.
//   acidora-measuredfixtures <folder>
#include "chemistry/equilibrium.h"
#include "tools/measuredtruths.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using measuredtruths::AceticPH;
using measuredtruths::AmmoniaPH;
using measuredtruths::StrongPH;

constexpr double kNoise = 0.02;

// Volumes in tenths of a millilitre, so that every file writes them exactly.
std::vector<int> Tenths(int last, int fineFrom, int fineTo)
{
    std::vector<int> tenths;
    for (int t = 0; t <= last * 10;) {
        tenths.push_back(t);
        t += t >= fineFrom * 10 && t < fineTo * 10 ? 1 : 10;
    }
    return tenths;
}

// Uniform in [-kNoise, kNoise] from the generator's raw numbers, which the
// standard fixes (its distributions it does not).
double Noise(std::mt19937 &random)
{
    return kNoise * (2.0 * static_cast<double>(random()) / 4294967296.0 - 1.0);
}

struct TPoint
{
    int Tenths;
    std::string PH; // two decimals, "."
};

std::vector<TPoint> Measure(const std::vector<int> &tenths, const std::function<double(double)> &pH, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<TPoint> points;
    for (const int t : tenths) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", pH(t / 10.0) + Noise(random));
        points.push_back({t, text});
    }
    return points;
}

std::string Ml(int tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Litres(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%04d", tenths / 10000, tenths % 10000);
    return text;
}

std::string Comma(std::string text)
{
    for (char &c : text)
        if (c == '.')
            c = ',';
    return text;
}

// H3PO4 with NaOH: h + Na+ = Kw/h + c·(K1 h² + 2 K1K2 h + 3 K1K2K3)/D, by
// bisection on log h.
double PhosphoricPH(double volume)
{
    const double k1 = std::pow(10.0, -2.15), k2 = std::pow(10.0, -7.20), k3 = std::pow(10.0, -12.35);
    const double c = 0.100 * 25 / (25 + volume);
    const double sodium = 0.100 * volume / (25 + volume);
    const auto charge = [&](double h) {
        const double d = h * h * h + k1 * h * h + k1 * k2 * h + k1 * k2 * k3;
        return h + sodium - chemistry::kKw / h - c * (k1 * h * h + 2 * k1 * k2 * h + 3 * k1 * k2 * k3) / d;
    };
    double lo = -20, hi = 2;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (charge(std::pow(10.0, mid)) > 0 ? hi : lo) = mid;
    }
    return -(lo + hi) / 2;
}

bool Write(const QDir &folder, const char *name, const std::string &text)
{
    QFile file(folder.filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

std::string Plain(const std::vector<TPoint> &points, const char *header)
{
    std::string text = std::string(header) + "\n";
    for (const TPoint &p : points)
        text += Ml(p.Tenths) + "," + p.PH + "\n";
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: acidora-measuredfixtures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::vector<TPoint> strong = Measure(Tenths(35, 18, 22), StrongPH, 20261231);
    const std::vector<TPoint> acetic = Measure(Tenths(40, 23, 27), AceticPH, 20261232);
    const std::vector<TPoint> phosphoric = Measure(Tenths(70, 0, 0), PhosphoricPH, 20261233);
    const std::vector<TPoint> ammonia = Measure(Tenths(30, 18, 22), AmmoniaPH, 20261235);
    // A second run of the strong titration, every millilitre, ending earlier.
    const std::vector<TPoint> again = Measure(Tenths(30, 0, 0), StrongPH, 20261234);

    bool ok = Write(folder, "hcl-naoh.csv", Plain(strong, "Volume (mL),pH")) &&
              Write(folder, "acetic-naoh.csv", Plain(acetic, "Volume (mL),pH")) &&
              Write(folder, "phosphoric-naoh.csv", Plain(phosphoric, "V,pH")) &&
              Write(folder, "ammonia-hcl.csv", Plain(ammonia, "Volume (mL),pH"));

    // A data logger: a title, the columns' names, their units, two runs side
    // by side, the second shorter; CR LF line ends.
    std::string logger = "\"Titration, 25 mL 0.0800 M HCl with 0.100 M NaOH\"\r\n"
                         "Volume Run 1,pH Run 1,Volume Run 2,pH Run 2\r\n"
                         "mL,,mL,\r\n";
    for (std::size_t i = 0; i < strong.size(); ++i) {
        logger += Ml(strong[i].Tenths) + "," + strong[i].PH + ",";
        if (i < again.size())
            logger += Ml(again[i].Tenths) + "," + again[i].PH;
        else
            logger += ",";
        logger += "\r\n";
    }
    ok = ok && Write(folder, "logger.csv", logger);

    // A German spreadsheet: ";" between the cells, "," in the numbers.
    std::string german = "Titration von Salzsäure mit Natronlauge;;\nVolumen (mL);pH-Wert;Bemerkung\n";
    for (const TPoint &p : strong)
        german += Comma(Ml(p.Tenths)) + ";" + Comma(p.PH) + ";" + (p.Tenths == 200 ? "Umschlag" : "") + "\n";
    ok = ok && Write(folder, "german.csv", german);

    // Tab-separated, the volumes in litres.
    std::string litres = "V (L)\tpH\n";
    for (const TPoint &p : strong)
        litres += Litres(p.Tenths) + "\t" + p.PH + "\n";
    ok = ok && Write(folder, "litres.txt", litres);

    if (!ok) {
        std::fprintf(stderr, "cannot write the fixtures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

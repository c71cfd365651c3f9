#include "curve/comparison.h"

#include "chemistry/ph.h"
#include "common/tr.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

// Greyed tones, far from the shown curve's green and from each other.
constexpr std::array<std::int32_t, kMaxKeptCurves> kKeptColours = {0xB08C6E, 0x5A8CB4, 0xA078A8, 0x8C9A5A};
constexpr int kKeptPenWidth = 2;

// Legend lines: a short stroke in the curve's colour, then its text.
constexpr int kLegendInset = 12;
constexpr int kLegendStroke = 18;
constexpr int kLegendGap = 5;
constexpr int kLegendLine = 16;

} // namespace

QString KeptLegend(const QString &analyte, const QString &analyteConc, const QString &titrant,
                   const QString &titrantConc)
{
    return Tr::tr("%1 %2 M by %3 %4 M").arg(analyte, analyteConc, titrant, titrantConc);
}

void Keep(TKeptCurves &kept, TKeptCurve curve)
{
    kept.push_back(std::move(curve));
    if (kept.size() > kMaxKeptCurves)
        kept.erase(kept.begin(), kept.end() - kMaxKeptCurves);
}

double ComparisonVolume(const TKeptCurves &kept, double fullVolume)
{
    for (const TKeptCurve &each : kept)
        fullVolume = std::max(fullVolume, each.FullVolume);
    return fullVolume;
}

std::int32_t KeptColour(std::size_t index)
{
    return kKeptColours[index % kKeptColours.size()];
}

bool LegendAtTop(const TTitrationValues &shown)
{
    return shown.empty() || shown.front().PH < chemistry::kNeutralPH;
}

void DrawKeptCurves(TCanvas &canvas, const TKeptCurves &kept, int left, int right, int top, int bottom,
                    double fullVolume, bool legendAtTop)
{
    const int lines = static_cast<int>(kept.size());
    const int firstTop = legendAtTop ? top + kLegendGap : bottom - kLegendGap - lines * kLegendLine;
    const int textHeight = QFontMetrics(canvas.Font()).height();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const TKeptCurve &each = kept[i];
        canvas.SetPenColour(KeptColour(i));
        canvas.SetPenWidth(kKeptPenWidth);
        const int y = firstTop + static_cast<int>(i) * kLegendLine;
        const int strokeY = y + textHeight / 2;
        canvas.Line(left + kLegendInset, strokeY, left + kLegendInset + kLegendStroke, strokeY);
        canvas.TextOut(left + kLegendInset + kLegendStroke + kLegendGap, y, each.Legend);
        const TTitrationValues &points = each.Record.Points;
        for (std::size_t p = 0; p < points.size(); ++p) {
            const int x = PlotX(left, right, points[p].Volume, fullVolume);
            const int py = PlotY(top, bottom, points[p].PH);
            if (p == 0)
                canvas.MoveTo(x, py);
            else
                canvas.LineTo(x, py);
        }
    }
}

QString ComparisonCsvText(const TKeptCurves &kept, const TPlotRecord &shown, const QString &shownPlainLegend,
                          const TCsvFormat &format)
{
    std::vector<TCsvCurve> curves;
    for (const TKeptCurve &each : kept)
        curves.push_back({&each.Record, each.PlainLegend});
    curves.push_back({&shown, shownPlainLegend});
    return CsvText(curves, format);
}

} // namespace curve

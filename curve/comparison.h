#pragma once

#include "curve/export.h"

#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace curve {

class TCanvas;

// A curve kept on the plot for comparison with the next ones: its points and
// names as the data file holds them, the volume axis it was drawn on, and a
// short legend in the plot's writing and in plain formulas.
struct TKeptCurve
{
    TPlotRecord Record;
    double FullVolume = 0;
    QString Legend;
    QString PlainLegend;
};
using TKeptCurves = std::vector<TKeptCurve>;

inline constexpr std::size_t kMaxKeptCurves = 4;

// "HCl 0.1 M by NaOH 0.1 M": the flask's substance first.
QString KeptLegend(const QString &analyte, const QString &analyteConc, const QString &titrant,
                   const QString &titrantConc);

// Adds the curve; beyond kMaxKeptCurves the oldest goes.
void Keep(TKeptCurves &kept, TKeptCurve curve);

// The volume axis that shows a curve drawn on fullVolume and every kept one.
double ComparisonVolume(const TKeptCurves &kept, double fullVolume);

// The muted colour of the kept curve at this place, the oldest first.
std::int32_t KeptColour(std::size_t index);

// The kept curves in their muted colours on a volume axis of fullVolume,
// and a legend inside the graph, in the corner that the fewest curves cross,
// the shown curve's last, in green. Drawn before the shown curve, so that it
// lies above them; nothing when none is kept.
void DrawKeptCurves(TCanvas &canvas, const TKeptCurves &kept, const TTitrationValues &shown, const QString &shownLegend,
                    int left, int right, int top, int bottom, double fullVolume);

// For a screen reader, after the shown curve's description: "kept for
// comparison: …", the legends oldest first; empty when none is kept.
QString KeptDescription(const TKeptCurves &kept);

// The shown curve's data file; with curves kept, a column pair for each of
// them, the oldest first, then the shown curve's, each pair headed by its
// legend in a first row. A shorter curve leaves its fields empty below its end.
QString ComparisonCsvText(const TKeptCurves &kept, const TPlotRecord &shown, const QString &shownPlainLegend,
                          const TCsvFormat &format);

} // namespace curve

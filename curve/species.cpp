/*
 * Samples the share of each species of an acid–base system over pH 0 to 14, then draws the samples
 * or writes them as a data file; the description for a screen reader computes its shares afresh.
 * SpeciesDiagram fills the samples, and drawing and export only read them, taking a sample's pH
 * from PHAt. Drawing turns them into pixel points that serve twice, as the lines and as what the
 * labels are placed against. Its order matters: the strip round the marked pH is reserved first,
 * then the names are placed, then the pH label.
 */
#include "curve/species.h"

#include "chemistry/formatreal.h"
#include "chemistry/ph.h"
#include "common/colour.h"
#include "common/rounding.h"
#include "common/tr.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

// Intervals from pH 0 to 14 at steps of 0.1, 0.05, 0.02, ... pH.
constexpr std::array kIntervals = {140, 280, 700, 1400, 2800, 7000, 14000};

// Told apart also by those who do not see red and green apart (Okabe and Ito's
// blue, vermilion, bluish green and reddish purple), as 0xBBGGRR.
constexpr std::array<std::int32_t, chemistry::kMaxSpecies> kSpeciesColours = {0xB27200, 0x005ED5, 0x739E00, 0xA779CC};
constexpr int kSpeciesPenWidth = 2;

constexpr int kTickHalf = 5;
constexpr int kLabelBelowAxis = 7;
constexpr int kLabelBesideAxis = 7;
// pH labels keep clear of the "pH" under the axis' right end.
constexpr int kTickClearance = 60;
constexpr int kPHLabelStep = 2;
constexpr int kFractionTicks = 5;
// The fraction axis' name stands right of the axis, above the graph.
constexpr int kAxisNameInset = 6;
constexpr int kAxisNameAboveTop = 18;

// Names keep this far from the lines, tried from near to far.
constexpr std::array kNameGaps = {4, 10};
// Every so many samples a place along a species' line is tried.
constexpr std::size_t kNameStride = 10;
constexpr int kMarkLabelGap = 4;
// Names keep this far from the vertical line.
constexpr int kMarkReach = 3;

constexpr int kShareDecimals = 6;
constexpr int kPHDecimals = 2;

// Pixel rows count downwards, so the share is taken off the bottom: with Top 20 and Bottom 220, a
// fraction of 0.25 gives 220 - 50 = 170.
int FractionY(const TGraphArea &area, double fraction)
{
    return area.Bottom - RoundHalfEven((area.Bottom - area.Top) * fraction);
}

int PHX(const TGraphArea &area, double pH)
{
    return PlotX(area.Left, area.Right, pH, chemistry::kMaxPH);
}

void DrawTicks(TCanvas &canvas, const TGraphArea &area, QChar separator)
{
    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    for (int pH = 1; pH <= static_cast<int>(chemistry::kMaxPH); ++pH) {
        const int x = PHX(area, pH);
        canvas.Line(x, area.Bottom - kTickHalf, x, area.Bottom + kTickHalf);
        // The tick is already drawn here, so only the label is left out: for an odd pH, and within
        // 60 pixels of the right end.
        if (pH % kPHLabelStep != 0 || x > area.Right - kTickClearance)
            continue;
        const QString label = QString::number(pH);
        canvas.TextOut(x - TextSize(canvas, label).width() / 2, area.Bottom + kLabelBelowAxis, label);
    }
    for (int i = 1; i <= kFractionTicks; ++i) {
        const double fraction = static_cast<double>(i) / kFractionTicks;
        const int y = FractionY(area, fraction);
        canvas.Line(area.Left - kTickHalf, y, area.Left + kTickHalf, y);
        const QString label = chemistry::FormatReal(fraction, 1, separator);
        const QSize size = TextSize(canvas, label);
        canvas.TextOut(area.Left - kLabelBesideAxis - size.width(), y - size.height() / 2, label);
    }
}

// Beside a point of a line: above and below it, centred, then to either side.
void AddPlacesBeside(std::vector<QRect> &candidates, const QPoint &at, const QSize &size)
{
    for (const int gap : kNameGaps) {
        const int centred = at.x() - size.width() / 2;
        // A QRect's last row is top + height - 1, hence the + 1: for a point at y 100, a gap of 4
        // and a height of 12, the top is 85 and the last row 96, 4 above the point.
        const int above = at.y() - gap - size.height() + 1;
        const int below = at.y() + gap;
        for (const QPoint corner : {QPoint(centred, above), QPoint(centred, below), QPoint(at.x() + gap, below),
                                    QPoint(at.x() - gap - size.width() + 1, below), QPoint(at.x() + gap, above),
                                    QPoint(at.x() - gap - size.width() + 1, above)})
            candidates.emplace_back(corner, size);
    }
}

// Needs at least one sample, as the first places stand at order.front().
std::vector<QRect> DrawNames(TCanvas &canvas, const TSpeciesDiagram &diagram, const TGraphArea &area,
                             const std::vector<std::vector<QPoint>> &lines, std::vector<QRect> &taken)
{
    std::vector<QRect> names;
    for (int j = 0; j < diagram.System.SpeciesCount(); ++j) {
        const QString name = QString::fromUtf16(diagram.System.Names[j]);
        const QSize size = TextSize(canvas, name);
        // Where its share is largest first, then along its line from the
        // larger shares down.
        std::vector<std::size_t> order(diagram.Fractions.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Stable, so among equal shares the lowest pH comes first. Only the sample numbers are
        // sorted, since lines[j] is indexed by the same numbers.
        std::stable_sort(order.begin(), order.end(), [&diagram, j](std::size_t a, std::size_t b) {
            return diagram.Fractions[a][j] > diagram.Fractions[b][j];
        });
        std::vector<QRect> candidates;
        AddPlacesBeside(candidates, lines[j][order.front()], size);
        // The stride runs over the sorted order, not over the pH. With 141 samples k takes 10, 20
        // and so on to 140, which with the front makes 15 points of 12 places, 180 candidates.
        for (std::size_t k = kNameStride; k < order.size(); k += kNameStride)
            AddPlacesBeside(candidates, lines[j][order[k]], size);
        const QRect place = PlaceLabelAmong(candidates, LabelArea(area), lines, taken);
        canvas.TextOut(place.left(), place.top(), name);
        // Each name goes to both lists: to taken, so that the next name is placed with this one in
        // view, and to names, because taken may also hold the strip of the vertical line, which is
        // not a name.
        taken.push_back(place);
        names.push_back(place);
    }
    return names;
}

// Called once the names are drawn, with their places as taken, since this label has to find its
// room among them.
void DrawMarkedPH(TCanvas &canvas, double pH, const TGraphArea &area, const std::vector<std::vector<QPoint>> &lines,
                  const std::vector<QRect> &taken, QChar separator)
{
    const int x = PHX(area, pH);
    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    canvas.Line(x, area.Top, x, area.Bottom);
    // Its pH beside its top, or further down where the lines leave room.
    const QString label = u"pH "_s + chemistry::FormatReal(pH, kPHDecimals, separator);
    const QSize size = TextSize(canvas, label);
    std::vector<QRect> candidates;
    // Goes down by one label height at a time, right of the line before left, while the label
    // still ends inside the graph: with Top 20, Bottom 220 and a height of 12 the tops run from 24
    // to 204.
    for (int top = area.Top + kMarkLabelGap; top + size.height() <= area.Bottom; top += size.height()) {
        candidates.emplace_back(QPoint(x + kMarkLabelGap, top), size);
        candidates.emplace_back(QPoint(x - kMarkLabelGap - size.width() + 1, top), size);
    }
    const QRect place = PlaceLabelAmong(candidates, LabelArea(area), lines, taken);
    canvas.TextOut(place.left(), place.top(), label);
}

} // namespace

double TSpeciesDiagram::PHAt(std::size_t sample) const
{
    // There is one interval fewer than samples: of 141 samples, number 70 lies at 14 * 70 / 140 =
    // pH 7. Below two samples the divisor is held at 1, as size - 1 would be 0 or, being unsigned,
    // wrap round.
    const std::size_t intervals = Fractions.size() < 2 ? 1 : Fractions.size() - 1;
    return chemistry::kMaxPH * static_cast<double>(sample) / static_cast<double>(intervals);
}

TSpeciesDiagram SpeciesDiagram(const QString &partner, const chemistry::TSpeciesSystem &system, int graphWidth,
                               std::optional<double> markedPH)
{
    // The table ascends, so the first count that reaches the width is the coarsest that will do: a
    // graph 600 pixels wide gets 700 intervals, steps of 0.02 pH. One wider than 14000 gets the
    // last entry.
    const auto fine = std::find_if(kIntervals.begin(), kIntervals.end(),
                                   [graphWidth](int intervals) { return intervals >= graphWidth; });
    const int intervals = fine == kIntervals.end() ? kIntervals.back() : *fine;
    TSpeciesDiagram diagram{partner, system, {}, markedPH};
    // One sample more than intervals, so that both ends are included. The size must be set before
    // the loop, because PHAt derives the step from it.
    diagram.Fractions.resize(static_cast<std::size_t>(intervals) + 1);
    for (std::size_t i = 0; i < diagram.Fractions.size(); ++i)
        diagram.Fractions[i] = chemistry::SpeciesFractionsAtPH(system, diagram.PHAt(i));
    return diagram;
}

std::int32_t SpeciesColour(int species)
{
    return kSpeciesColours[static_cast<std::size_t>(species) % kSpeciesColours.size()];
}

std::vector<QRect> DrawSpeciesDiagram(TCanvas &canvas, const TSpeciesDiagram &diagram, const TGraphArea &area,
                                      QChar separator)
{
    DrawAxes(canvas, area.Left, area.Right, area.Top, area.Bottom, u"pH"_s, QString());
    //: The species diagram's vertical axis: the share of each species, from 0 to 1.
    canvas.TextOut(area.Left + kAxisNameInset, area.Top - kAxisNameAboveTop, Tr::tr("fraction"));
    DrawTicks(canvas, area, separator);

    // lines[j][i] is the point of species j at sample i; DrawNames relies on this to get from a
    // share to its place.
    std::vector<std::vector<QPoint>> lines(static_cast<std::size_t>(diagram.System.SpeciesCount()));
    for (std::size_t j = 0; j < lines.size(); ++j) {
        for (std::size_t i = 0; i < diagram.Fractions.size(); ++i)
            lines[j].emplace_back(PHX(area, diagram.PHAt(i)), FractionY(area, diagram.Fractions[i][j]));
        canvas.SetPenColour(SpeciesColour(static_cast<int>(j)));
        canvas.SetPenWidth(kSpeciesPenWidth);
        canvas.MoveTo(lines[j].front().x(), lines[j].front().y());
        for (const QPoint &at : lines[j]) {
            // Neighbouring samples can round to the same pixel, and the pen already stands on the
            // first point; neither needs a line of no length.
            if (at != canvas.PenPos())
                canvas.LineTo(at.x(), at.y());
        }
    }

    std::vector<QRect> taken;
    // A pH outside 0 to 14, or a NaN, which fails the comparison, gets no strip, line or label.
    const bool marked = diagram.MarkedPH && *diagram.MarkedPH >= 0 && *diagram.MarkedPH <= chemistry::kMaxPH;
    if (marked) {
        const int x = PHX(area, *diagram.MarkedPH);
        // Both corners belong to the rectangle, so the strip is 7 pixels wide. It is reserved
        // before the names are placed, although the line itself is drawn after them.
        taken.emplace_back(QPoint(x - kMarkReach, area.Top), QPoint(x + kMarkReach, area.Bottom));
    }
    canvas.SetPenColour(colour::kBlack);
    canvas.SetPenWidth(1);
    const std::vector<QRect> names = DrawNames(canvas, diagram, area, lines, taken);
    if (marked)
        DrawMarkedPH(canvas, *diagram.MarkedPH, area, lines, names, separator);
    return names;
}

QString SpeciesCsvText(const TSpeciesDiagram &diagram, const TCsvFormat &format)
{
    QStringList header{u"pH"_s};
    for (int j = 0; j < diagram.System.SpeciesCount(); ++j)
        header << QString::fromUtf16(diagram.System.Names[j]);
    QString text = CsvRow(header, format);
    for (std::size_t i = 0; i < diagram.Fractions.size(); ++i) {
        QStringList fields{chemistry::FormatReal(diagram.PHAt(i), kCsvPHDecimals, format.Decimal)};
        for (int j = 0; j < diagram.System.SpeciesCount(); ++j)
            fields << chemistry::FormatReal(diagram.Fractions[i][static_cast<std::size_t>(j)], kShareDecimals,
                                            format.Decimal);
        text += CsvRow(fields, format);
    }
    return text;
}

std::vector<TSpeciesShare> NamedSpecies(const chemistry::TSpeciesSystem &system, const chemistry::TFractions &shares)
{
    std::vector<TSpeciesShare> named;
    for (int j = 0; j < system.SpeciesCount(); ++j) {
        // The limit itself counts: shares of 0.03, 0.92 and 0.05 give species 1 and 2, in the
        // system's order and not by size.
        if (shares[static_cast<std::size_t>(j)] >= kNamedShare)
            named.push_back({j, shares[static_cast<std::size_t>(j)]});
    }
    return named;
}

QString SpeciesDescription(const TSpeciesDiagram &diagram, QChar separator)
{
    const chemistry::TSpeciesSystem &system = diagram.System;
    QStringList names;
    for (int j = 0; j < system.SpeciesCount(); ++j)
        names << QString::fromUtf16(system.Names[j]);
    //: For a screen reader: %1 the acid or base, %2 its species.
    QString text = Tr::tr("Species of %1 from pH 0 to 14: %2").arg(diagram.Partner, names.join(u", "_s));
    if (!diagram.MarkedPH)
        return text;
    QStringList shares;
    // Computed at the marked pH itself rather than read off the nearest sample, so the shares do
    // not depend on the graph's width.
    for (const TSpeciesShare &share :
         NamedSpecies(system, chemistry::SpeciesFractionsAtPH(system, *diagram.MarkedPH))) {
        //: A species and its share in per cent: "H₂PO₄⁻ 50 %".
        shares << Tr::tr("%1 %2 %").arg(QString::fromUtf16(system.Names[share.Species]),
                                        chemistry::FormatReal(share.Share * 100, 0, separator));
    }
    //: After the species: %1 the mixture's pH, %2 the species that the mixture holds most of.
    return text + Tr::tr("; at pH %1: %2")
                      .arg(chemistry::FormatReal(*diagram.MarkedPH, kPHDecimals, separator), shares.join(u", "_s));
}

QString SpeciesTitle(const TSpeciesDiagram &diagram)
{
    return Tr::tr("Species of %1 against pH").arg(diagram.Partner);
}

} // namespace curve

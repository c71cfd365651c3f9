#pragma once

#include "chemistry/polyprotic.h"
#include "curve/export.h"
#include "curve/plotmarks.h"

#include <QChar>
#include <QRect>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The species diagram: the share of each species of one acid–base system
// against the pH from 0 to 14, with a vertical line at the mixture's pH. It
// is computed once for a system, drawn on the plot's canvas in the graph
// rectangle, written as a data file and described for a screen reader.

namespace curve {

struct TSpeciesDiagram
{
    // The partner as the list shows it: "H₃PO₄", "Na₂CO₃", "NH₃".
    QString Partner;
    chemistry::TSpeciesSystem System;
    // Sample i lies at pH 14 * i / (size - 1): whole steps of 0.1, 0.05,
    // 0.02, ... pH, so that the data file's pH column reads plainly.
    std::vector<chemistry::TFractions> Fractions;
    // The mixture's pH, where the vertical line stands; none: no line.
    std::optional<double> MarkedPH;

    double PHAt(std::size_t sample) const;
};

// As many samples as give every pixel column of a graph this wide at least
// one, at the coarsest of the plain steps.
TSpeciesDiagram SpeciesDiagram(const QString &partner, const chemistry::TSpeciesSystem &system, int graphWidth,
                               std::optional<double> markedPH = std::nullopt);

// The colour of species j, most protonated first; far from each other and
// from the curve's green.
std::int32_t SpeciesColour(int species);

// Clears the canvas; axes with "pH" and the fraction, their ticks and labels;
// each species a line in its colour with its name beside it where its share
// is largest, or else where it keeps clear of the lines; the vertical line
// at the marked pH with the pH beside it. The places of the species' names.
std::vector<QRect> DrawSpeciesDiagram(TCanvas &canvas, const TSpeciesDiagram &diagram, const TGraphArea &area,
                                      QChar separator);

// A header row "pH" and the species' names, then a row per sample; the
// format and row ends of CsvText.
QString SpeciesCsvText(const TSpeciesDiagram &diagram, const TCsvFormat &format);

// A species is named in the description where it holds at least this share.
inline constexpr double kNamedShare = 0.05;
struct TSpeciesShare
{
    int Species = 0;
    double Share = 0;
};
// The species holding at least kNamedShare, most protonated first.
std::vector<TSpeciesShare> NamedSpecies(const chemistry::TSpeciesSystem &system, const chemistry::TFractions &shares);

// For a screen reader: "Species of Na₂CO₃ from pH 0 to 14: H₂CO₃, HCO₃⁻,
// CO₃²⁻; at pH 8.34: HCO₃⁻ 98 %", the part from "at" only with a marked pH.
QString SpeciesDescription(const TSpeciesDiagram &diagram, QChar separator);

// The graph's title while the diagram is shown: "Species of H₃PO₄ against pH".
QString SpeciesTitle(const TSpeciesDiagram &diagram);

} // namespace curve

#pragma once

#include "curve/curve.h"

#include <QChar>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace curve {

class TCanvas;

// The points that the plot shows, kept for saving them as data.
struct TPlotRecord
{
    TTitrationValues Points;
    // Plain formulas: a file name or a spreadsheet may not show subscripts.
    QString Analyte;
    QString Titrant;
    // Volumes are exact to their step: 0 decimals for 1 ml, 1 for 0.1 ml.
    int VolumeDecimals = 0;
};

inline constexpr int kCurveVolumeDecimals = 0;
inline constexpr int kSimulationVolumeDecimals = 1;
inline constexpr int kCsvPHDecimals = 4;

// Where the decimal separator is ",", spreadsheets expect ";" between fields.
struct TCsvFormat
{
    QChar Decimal = u'.';
    QChar Field = u',';
};
TCsvFormat CsvFormatFor(QChar decimal);

// RFC 4180: a header row naming the quantities, then one row per point, each
// row ended by CR LF; a field holding the separator, a quote or a line break
// is quoted with its quotes doubled.
QString CsvText(const TPlotRecord &record, const TCsvFormat &format);
// One row of such a table, its fields quoted where needed, with its row end.
QString CsvRow(const QStringList &fields, const TCsvFormat &format);
// Curves side by side, a column pair each; with more than one, a first row
// heads each pair with its legend, and a shorter curve leaves its fields
// empty below its end. One curve gives CsvText's table.
struct TCsvCurve
{
    const TPlotRecord *Record = nullptr;
    QString Legend;
};
QString CsvText(const std::vector<TCsvCurve> &curves, const TCsvFormat &format);

// A file name without suffix that says what it holds: "titration-HCl-by-NaOH".
QString ExportBaseName(const QString &analyte, const QString &titrant);

// The file that a save writes and its type, an index into the offered types'
// suffixes: a name that ends in one of them (in any case) is of that type; any
// other name gets the chosen type's suffix added ("curve.txt" with SVG chosen
// becomes "curve.txt.svg").
struct TSaveTarget
{
    QString FileName;
    qsizetype Type = 0;
};
TSaveTarget SaveTarget(const QString &fileName, const QStringList &suffixes, qsizetype chosen);

// The plot as a picture: the graph's title above the bitmap, in the bitmap's
// own units (one unit a pixel of the bitmap).
QSizeF CurvePictureSize(const TCanvas &canvas, const QString &title);
void PaintCurvePicture(QPainter &painter, const TCanvas &canvas, const QString &title);
// Saved and copied pictures are this many times the bitmap's size, so that they print sharply.
inline constexpr int kPictureScale = 2;
QImage CurvePictureImage(const TCanvas &canvas, const QString &title, int scale = kPictureScale);

} // namespace curve

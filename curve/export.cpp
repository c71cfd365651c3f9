/*
 * Writes plotted curves out as CSV text and as a picture, and settles the file name and type for a
 * save. The CSV functions all end in CsvRow, which quotes fields and ends the row, so one curve
 * and several share the same rules. The picture functions share one measurement of the wrapped
 * title: it fixes the picture's height, where the title is drawn and how far down the canvas is
 * replayed.
 */
#include "curve/export.h"

#include "chemistry/formatreal.h"
#include "common/texts.h"
#include "common/tr.h"
#include "curve/canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

// The title as the window's graph label shows it, bold.
constexpr qreal kTitleMargin = 8;

// The size is set in pixels, so the title keeps its proportion to the bitmap whatever the
// resolution of the device painted on.
QFont TitleFont(const TCanvas &canvas)
{
    QFont font = canvas.Font();
    font.setPixelSize(texts::kFontPixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

constexpr auto kTitleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QRectF TitleRect(const TCanvas &canvas, const QString &title)
{
    // The width limits the text and makes it wrap; the height of 1e6 is merely room enough for any
    // number of lines. Drawing must use the same font and flags, or the lines would break
    // elsewhere than measured.
    const QRectF room(kTitleMargin, kTitleMargin, canvas.Width() - 2 * kTitleMargin, 1e6);
    return QFontMetricsF(TitleFont(canvas)).boundingRect(room, kTitleFlags, title);
}

qreal TitleBand(const TCanvas &canvas, const QString &title)
{
    // Rounded up so that the canvas starts on a whole unit: a title ending at 24.3 gives 24.3 + 8
    // = 32.3, hence a band of 33.
    return std::ceil(TitleRect(canvas, title).bottom() + kTitleMargin);
}

QString CsvField(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace

TCsvFormat CsvFormatFor(QChar decimal)
{
    return {decimal, decimal == u',' ? u';' : u','};
}

QString CsvText(const TPlotRecord &record, const TCsvFormat &format)
{
    // The record is only borrowed for the call. Its empty legend is never written, as a single
    // curve gets no legend row.
    return CsvText(std::vector<TCsvCurve>{{&record, {}}}, format);
}

QString CsvRow(const QStringList &fields, const TCsvFormat &format)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted.append(CsvField(field, format.Field));
    return quoted.join(format.Field) + u"\r\n"_s;
}

QString CsvText(const std::vector<TCsvCurve> &curves, const TCsvFormat &format)
{
    auto row = [&format](const QStringList &fields) { return CsvRow(fields, format); };
    QString text;
    QStringList legends;
    QStringList header;
    std::size_t rows = 0;
    for (const TCsvCurve &curve : curves) {
        // The empty second field keeps each legend above its own pair of columns.
        legends << curve.Legend << QString();
        header << Tr::tr("Volume of %1 added [ml]").arg(curve.Record->Titrant) << u"pH"_s;
        rows = std::max(rows, curve.Record->Points.size());
    }
    if (curves.size() > 1)
        text += row(legends);
    text += row(header);
    // Runs to the longest curve: with 3 and 5 points there are 5 rows, and the last two hold a
    // pair of empty fields for the first curve, so the second stays in its columns.
    for (std::size_t i = 0; i < rows; ++i) {
        QStringList fields;
        for (const TCsvCurve &curve : curves) {
            const TPlotRecord &record = *curve.Record;
            if (i < record.Points.size()) {
                fields << chemistry::FormatReal(record.Points[i].Volume, record.VolumeDecimals, format.Decimal)
                       << chemistry::FormatReal(record.Points[i].PH, kCsvPHDecimals, format.Decimal);
            } else {
                fields << QString() << QString();
            }
        }
        text += row(fields);
    }
    return text;
}

QString ExportBaseName(const QString &analyte, const QString &titrant)
{
    return u"titration-%1-by-%2"_s.arg(analyte, titrant);
}

TSaveTarget SaveTarget(const QString &fileName, const QStringList &suffixes, qsizetype chosen)
{
    // ".svg" alone is a name without a suffix, as for a hidden file.
    const QString name = fileName.section(u'/', -1);
    auto hasSuffix = [&name](const QString &suffix) {
        return name.endsWith(u'.' + suffix, Qt::CaseInsensitive) && name.size() > suffix.size() + 1;
    };
    // Two types may share a suffix: the chosen one wins.
    if (chosen >= 0 && chosen < suffixes.size() && hasSuffix(suffixes[chosen]))
        return {fileName, chosen};
    // A typed suffix overrides the chosen type: "curve.SVG" with PNG chosen is saved as SVG. The
    // first match in the list's order wins.
    for (qsizetype i = 0; i < suffixes.size(); ++i) {
        if (hasSuffix(suffixes[i]))
            return {fileName, i};
    }
    return {fileName + u'.' + suffixes.value(chosen), chosen};
}

QSizeF CurvePictureSize(const TCanvas &canvas, const QString &title)
{
    return {static_cast<qreal>(canvas.Width()), TitleBand(canvas, title) + canvas.Height()};
}

void PaintCurvePicture(QPainter &painter, const TCanvas &canvas, const QString &title)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), CurvePictureSize(canvas, title)), Qt::white);
    painter.setFont(TitleFont(canvas));
    painter.setPen(Qt::black);
    painter.drawText(TitleRect(canvas, title), kTitleFlags, title);
    // Moves the origin below the title, so that the canvas replays in its own coordinates;
    // restore() then gives the caller back its transform, font and pen.
    painter.translate(0, TitleBand(canvas, title));
    canvas.Replay(painter);
    painter.restore();
}

QImage CurvePictureImage(const TCanvas &canvas, const QString &title, int scale)
{
    const QSize size = (CurvePictureSize(canvas, title) * scale).toSize();
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Painting stays in bitmap units and the transform enlarges them: a picture of 400 by 333 at
    // scale 2 fills 800 by 666 pixels.
    painter.scale(scale, scale);
    PaintCurvePicture(painter, canvas, title);
    return image;
}

} // namespace curve

/*
 * Lays out a report on one page, paints it on a printer or PDF writer, and can also turn it into
 * tab-separated text. Layout and painting are separate passes linked by TPageLayout: the first
 * measures the texts with the device's fonts and tries smaller scales until the page fits, the
 * second rebuilds the same fonts from the recorded scale and draws into the rectangles.
 * PrintReportPage runs both in that order, and ReportPdf runs it on a writer backed by memory.
 * Page tables and plain text both take their lines from ShownLines, so they leave out the same
 * ones.
 */
#include "curve/report.h"

#include "common/texts.h"
#include "common/tr.h"
#include "curve/export.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace curve {

namespace {

constexpr qreal kPointsPerInch = 72;
constexpr qreal kHeadingPoints = 14;
constexpr qreal kBodyPoints = 10;
constexpr qreal kDatePoints = 8;
constexpr qreal kGapPoints = 10;
// Space between a table's columns.
constexpr qreal kColumnGapPoints = 6;
// Below this the plot is too small to read: the texts shrink instead.
constexpr qreal kMinPlotPoints = 144;
// How the texts shrink, step by step, on a page too small for them.
constexpr qreal kShrinkStep = 0.9;
// Counts the attempts, the full-size one included, so the smallest scale tried is 0.9^19, about
// 0.135.
constexpr int kMaxShrinkSteps = 20;

QString InputsCaption()
{
    return Tr::tr("Input");
}
QString ResultsCaption()
{
    return Tr::tr("Results");
}

// Measuring and painting must share these flags, or a text could wrap into more lines than its
// rectangle was sized for.
constexpr auto kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Drops one closing colon at most: "Volume:" gives "Volume", "a::" gives "a:". Column widths are
// measured on the same shortened label that is drawn.
QString WithoutColon(const QString &label)
{
    return label.endsWith(u':') ? label.chopped(1) : label;
}

// The page's fonts at a scale of their point sizes, measured on the device.
struct TPageFonts
{
    TPageFonts(QPaintDevice &device, qreal scale) : Device(&device)
    {
        auto make = [scale](qreal points, bool bold) {
            QFont font;
            font.setFamilies(texts::kFontFamilies);
            font.setPointSizeF(points * scale);
            font.setBold(bold);
            return font;
        };
        Heading = make(kHeadingPoints, true);
        Body = make(kBodyPoints, false);
        Caption = make(kBodyPoints, true);
        Date = make(kDatePoints, false);
        // Fonts are sized in points but rectangles in device units: at 1200 dpi a point is 1200 /
        // 72 = 16.67 units, so the 10 point gap is about 167.
        const qreal unitsPerPoint = device.logicalDpiY() / kPointsPerInch;
        Gap = kGapPoints * unitsPerPoint * scale;
        ColumnGap = kColumnGapPoints * unitsPerPoint * scale;
        // Not multiplied by scale: smaller texts must free room for the plot, not lower the height
        // it has to reach.
        MinPlot = kMinPlotPoints * unitsPerPoint;
    }
    QFontMetricsF Metrics(const QFont &font) const { return QFontMetricsF(font, Device); }
    qreal WrappedHeight(const QFont &font, qreal width, const QString &text) const
    {
        // A height of 0 marks the part as absent, and LayOutAt then gives it neither a rectangle
        // nor a gap.
        if (text.isEmpty())
            return 0;
        // The huge height leaves the width as the only limit, so this is the full height of the
        // wrapped text.
        return Metrics(font).boundingRect(QRectF(0, 0, width, 1e9), kWrapFlags, text).height();
    }

    // Not owned; it must outlive this object, because Metrics reads it on each call.
    QPaintDevice *Device;
    QFont Heading;
    QFont Body;
    QFont Caption;
    QFont Date;
    qreal Gap = 0;
    qreal ColumnGap = 0;
    qreal MinPlot = 0;
};

// A table: its caption, then label, value (right-aligned) and unit columns.
struct TTable
{
    TTable(const TPageFonts &fonts, const QString &caption, const QList<TResultLine> &lines)
        : Caption(caption), Lines(ShownLines(lines))
    {
        const QFontMetricsF body = fonts.Metrics(fonts.Body);
        // Lines is already filtered, so a line that is not shown cannot widen a column.
        for (const TResultLine &line : Lines) {
            LabelWidth = std::max(LabelWidth, body.horizontalAdvance(WithoutColon(line.Label)));
            ValueWidth = std::max(ValueWidth, body.horizontalAdvance(line.Value));
        }
        LineHeight = body.lineSpacing();
        CaptionHeight = fonts.Metrics(fonts.Caption).lineSpacing();
    }
    // Without a shown line the caption goes too, and the table takes no space.
    qreal Height() const { return Lines.isEmpty() ? 0 : CaptionHeight + LineHeight * static_cast<qreal>(Lines.size()); }

    QString Caption;
    QList<TResultLine> Lines;
    qreal LabelWidth = 0;
    qreal ValueWidth = 0;
    qreal LineHeight = 0;
    qreal CaptionHeight = 0;
};

QString ResultsCaption(const TReport &report)
{
    return report.ResultsHeading.isEmpty() ? ResultsCaption() : report.ResultsHeading;
}

// The layout at one scale of the texts; false when it does not fit the area,
// unless forced to lay it out all the same.
bool LayOutAt(const TReportPage &page, const QRectF &area, const TPageFonts &fonts, bool force, TPageLayout &layout)
{
    const qreal width = area.width();
    const qreal half = (width - fonts.Gap) / 2;
    const TReport &report = page.Report;
    const qreal heading = fonts.WrappedHeight(fonts.Heading, width, report.Heading);
    const qreal date = fonts.WrappedHeight(fonts.Date, width, page.Date);
    // The tables stand side by side, so just the taller one counts towards the page's height.
    const qreal tables = std::max(TTable(fonts, InputsCaption(), report.Inputs).Height(),
                                  TTable(fonts, ResultsCaption(report), report.Results).Height());
    const qreal explanation = fonts.WrappedHeight(fonts.Body, width, report.Explanation.join(u'\n'));

    // Every part present is followed by a gap, except the last.
    qreal texts = 0;
    int parts = 0;
    for (const qreal height : {heading, date, tables, explanation}) {
        texts += height;
        parts += height > 0 ? 1 : 0;
    }
    qreal plotWidth = 0;
    qreal plotHeight = 0;
    if (page.Plot) {
        const QSizeF picture = CurvePictureSize(*page.Plot, page.PlotTitle);
        // The plot is one part more than those counted, so the gaps number exactly parts: four
        // texts and a plot need four gaps. Without a plot there is one gap fewer, hence parts - 1
        // in the other branch.
        const qreal room = area.height() - texts - parts * fonts.Gap;
        // With 300 units of room a 400 by 200 picture would be 600 wide; on an area 500 wide it is
        // cut to 500 and its height becomes 250. Negative room, when the texts alone overfill the
        // page, gives a width of 0.
        plotWidth = std::clamp(room * picture.width() / picture.height(), 0.0, width);
        plotHeight = plotWidth * picture.height() / picture.width();
        // A wide picture may stay below MinPlot even at full width, so its full-width height caps
        // the demand. For a 4:1 picture on a width of 400 and a MinPlot of 144, a height of 100 is
        // enough; without the cap no shrinking could pass this test.
        if (!force && plotHeight < std::min(fonts.MinPlot, width * picture.height() / picture.width()))
            return false;
    } else if (!force && texts + (parts - 1) * fonts.Gap > area.height()) {
        return false;
    }

    qreal y = area.top();
    // Places a part at y and moves y past it and one gap; an absent part leaves y where it was.
    auto place = [&](qreal left, qreal w, qreal height) {
        if (height <= 0)
            return QRectF();
        const QRectF at(left, y, w, height);
        y += height + fonts.Gap;
        return at;
    };
    layout.Heading = place(area.left(), width, heading);
    layout.Date = place(area.left(), width, date);
    layout.Plot = place(area.left() + (width - plotWidth) / 2, plotWidth, plotHeight);
    const qreal tablesTop = y;
    layout.Inputs = place(area.left(), half, TTable(fonts, InputsCaption(), report.Inputs).Height());
    // Placing the inputs moved y down; going back sets the results level with them.
    y = tablesTop;
    layout.Results = place(area.right() - half, half, TTable(fonts, ResultsCaption(report), report.Results).Height());
    // Go on below the taller table, since y now follows the results, which may be the shorter one.
    y = tablesTop + (tables > 0 ? tables + fonts.Gap : 0);
    layout.Explanation = place(area.left(), width, explanation);
    return true;
}

void PaintTable(QPainter &painter, const TPageFonts &fonts, const TTable &table, const QRectF &at)
{
    if (at.isEmpty())
        return;
    painter.setFont(fonts.Caption);
    painter.drawText(QRectF(at.left(), at.top(), at.width(), table.CaptionHeight), Qt::AlignLeft | Qt::AlignTop,
                     table.Caption);
    painter.setFont(fonts.Body);
    qreal y = at.top() + table.CaptionHeight;
    // With a label width of 50, a gap of 6 and a value width of 30, values end 86 from the left
    // edge and units start at 92.
    const qreal valueRight = at.left() + table.LabelWidth + fonts.ColumnGap + table.ValueWidth;
    for (const TResultLine &line : table.Lines) {
        painter.drawText(QRectF(at.left(), y, table.LabelWidth, table.LineHeight), Qt::AlignLeft | Qt::AlignTop,
                         WithoutColon(line.Label));
        painter.drawText(QRectF(valueRight - table.ValueWidth, y, table.ValueWidth, table.LineHeight),
                         Qt::AlignRight | Qt::AlignTop, line.Value);
        painter.drawText(QRectF(valueRight + fonts.ColumnGap, y, at.right() - valueRight, table.LineHeight),
                         Qt::AlignLeft | Qt::AlignTop, line.Unit);
        y += table.LineHeight;
    }
}

QRectF PrintableArea(const QPagedPaintDevice &device)
{
    // The painter's origin is the top-left corner of the printable area.
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    return QRectF(QPointF(0, 0), QSizeF(paint.size()));
}

} // namespace

QList<TResultLine> ShownLines(const QList<TResultLine> &lines)
{
    QList<TResultLine> shown;
    for (const TResultLine &line : lines) {
        if (!line.Value.isEmpty())
            shown.append(line);
    }
    return shown;
}

// Results whose values are all empty count as none.
bool HasResults(const TReport &report)
{
    return !ShownLines(report.Results).isEmpty();
}

QString ResultsText(const TReport &report)
{
    QString text;
    auto add = [&text](const QString &line) {
        if (!line.isEmpty())
            text += line + u'\n';
    };
    auto addLines = [&add](const QList<TResultLine> &lines) {
        for (const TResultLine &line : ShownLines(lines)) {
            QString row = WithoutColon(line.Label) + u'\t' + line.Value;
            if (!line.Unit.isEmpty())
                row += u'\t' + line.Unit;
            // The row holds at least its tab, so add keeps it even when the label is empty.
            add(row);
        }
    };
    add(report.Heading);
    addLines(report.Inputs);
    // An empty heading is skipped here, while the printed page falls back to the general caption.
    add(report.ResultsHeading);
    addLines(report.Results);
    for (const QString &line : report.Explanation)
        add(line);
    return text;
}

TPageLayout LayOutReportPage(const TReportPage &page, QPagedPaintDevice &device)
{
    const QRectF area = PrintableArea(device);
    qreal scale = 1;
    for (int step = 1;; ++step) {
        TPageLayout layout;
        layout.TextScale = scale;
        // The last attempt is forced, which ends the loop and yields a layout even if the texts
        // run past the bottom of the page.
        if (LayOutAt(page, area, TPageFonts(device, scale), step == kMaxShrinkSteps, layout))
            return layout;
        scale *= kShrinkStep;
    }
}

void PaintReportPage(QPainter &painter, const TReportPage &page, const TPageLayout &layout)
{
    // The scale must be the layout's own, or the texts and columns would no longer match their
    // rectangles.
    const TPageFonts fonts(*painter.device(), layout.TextScale);
    const TReport &report = page.Report;
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(fonts.Heading);
    painter.drawText(layout.Heading, kWrapFlags, report.Heading);
    painter.setFont(fonts.Date);
    painter.drawText(layout.Date, kWrapFlags, page.Date);
    // A forced layout can leave the plot no room at all; its rectangle is then empty.
    if (page.Plot && !layout.Plot.isEmpty()) {
        painter.save();
        painter.translate(layout.Plot.topLeft());
        // One factor serves both axes because the layout kept the picture's aspect: a picture 400
        // wide in a rectangle 1200 wide is drawn at 3.
        const qreal scale = layout.Plot.width() / CurvePictureSize(*page.Plot, page.PlotTitle).width();
        painter.scale(scale, scale);
        PaintCurvePicture(painter, *page.Plot, page.PlotTitle);
        painter.restore();
    }
    PaintTable(painter, fonts, TTable(fonts, InputsCaption(), report.Inputs), layout.Inputs);
    PaintTable(painter, fonts, TTable(fonts, ResultsCaption(report), report.Results), layout.Results);
    painter.setFont(fonts.Body);
    painter.drawText(layout.Explanation, kWrapFlags, report.Explanation.join(u'\n'));
    painter.restore();
}

bool PrintReportPage(QPagedPaintDevice &device, const TReportPage &page)
{
    const TPageLayout layout = LayOutReportPage(page, device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    PaintReportPage(painter, page, layout);
    return painter.end();
}

QByteArray ReportPdf(const TReportPage &page, const QPageLayout &layout, int resolution, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        // Resolution and page layout must be set before printing, as the layout pass reads the
        // printable area and the font metrics from the device.
        pdf.setResolution(resolution);
        pdf.setPageLayout(layout);
        pdf.setTitle(title);
        pdf.setCreator(texts::kAppName);
        if (!PrintReportPage(pdf, page))
            return {};
    }
    // The writer ends the document when it is destroyed.
    return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF") ? bytes : QByteArray();
}

} // namespace curve

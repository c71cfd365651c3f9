#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

namespace curve {

class TCanvas;

// One shown value: its label, the value as shown and its unit (may be empty).
struct TResultLine
{
    QString Label;
    QString Value;
    QString Unit;
};

// What the window shows, gathered for a lab report.
struct TReport
{
    QString Heading; // the mode and the direction, as the window's title says
    QList<TResultLine> Inputs;
    QString ResultsHeading; // empty unless the window shows one
    QList<TResultLine> Results;
    QStringList Explanation;
};

// Lines without a value are not shown, so they are left out.
QList<TResultLine> ShownLines(const QList<TResultLine> &lines);
bool HasResults(const TReport &report);

// The heading, then one line per shown input and result, label, value and
// unit separated by tabs (a spreadsheet takes them as columns; a label's
// closing colon is dropped), then the explanation; every line ends with "\n".
QString ResultsText(const TReport &report);

// A printed page: the report, the plot with its title (none when plot is
// null), and the date.
struct TReportPage
{
    TReport Report;
    const TCanvas *Plot = nullptr;
    QString PlotTitle;
    QString Date;
};

// Where each part of the page goes, in the painter's units, top to bottom:
// heading, date, the plot as large as the page allows at its own aspect,
// inputs and results side by side, the explanation. Empty rectangles for
// what is not there.
struct TPageLayout
{
    QRectF Heading;
    QRectF Date;
    QRectF Plot;
    QRectF Inputs;
    QRectF Results;
    QRectF Explanation;
    // The texts' sizes as a share of their design sizes: below 1 on a page
    // too small for them beside a readable plot.
    qreal TextScale = 1;
};

// In the device's units, from the top-left corner of its printable area,
// where a painter on it has its origin.
TPageLayout LayOutReportPage(const TReportPage &page, QPagedPaintDevice &device);
// With a painter on the device the layout was made for.
void PaintReportPage(QPainter &painter, const TReportPage &page, const TPageLayout &layout);
// The one page on a printer or a PDF writer; false when it could not be printed.
bool PrintReportPage(QPagedPaintDevice &device, const TReportPage &page);
// The page as a PDF document in memory, for a file to be written as a whole;
// empty when it could not be made.
QByteArray ReportPdf(const TReportPage &page, const QPageLayout &layout, int resolution, const QString &title);

} // namespace curve

/*
 * Takes what the plot and the result fields show out of the window, as a picture, a data table, a
 * printed page or plain text. The constructor makes the actions, then the menus that offer them.
 * Each command checks for itself that there is something to put out, reads the plot view or asks
 * the host for the report at that moment, and ends quietly if the user cancels a dialog. Files go
 * through SaveAtomically, which shows the message when writing fails. An open menu greys out what
 * would do nothing; once it hides, the actions are enabled again.
 */
#include "app/resultsout.h"
#include "app/editfield.h"
#include "app/image.h"
#include "app/platform.h"
#include "app/plotview.h"
#include "app/windowtexts.h"
#include "chemistry/numconv.h"
#include "common/savefile.h"
#include "common/texts.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSvgGenerator>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

const QString kPng = u"png"_s;
// SavePictureClick compares the chosen type's suffix with this one to pick the writer; any other
// suffix is written as PNG.
const QString kSvg = u"svg"_s;

// Pictures are made in memory and then written as a whole: a picture writer
// that fails half-way may leave its own buffers behind.
QByteArray EncodedPicture(const curve::TCanvas &canvas, const QString &title, const QByteArray &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    curve::CurvePictureImage(canvas, title).save(&buffer, format.constData());
    return bytes;
}

// The same drawing as on screen, as lines and texts.
QByteArray SvgPicture(const curve::TCanvas &canvas, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    const QSizeF size = curve::CurvePictureSize(canvas, title);
    // The size is in whole pixels while the view box keeps the exact one: a picture 400.4 wide
    // gets size 400 and a view box of 400.4, so the drawing is scaled slightly and not cut off.
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    curve::PaintCurvePicture(painter, canvas, title);
    // The generator writes its document when painting ends, so the bytes are complete only after
    // this call.
    painter.end();
    return bytes;
}

// Shows the plot's tooltip itself: a widget's tool tip would also become its
// description for screen readers, which tells what the plot shows instead.
class TCurveTip final : public QObject
{
public:
    // The plot is the parent and deletes this object with itself, so nobody needs to keep the
    // pointer.
    TCurveTip(QWidget *plot, const QString &tip) : QObject(plot), m_tip(tip) { plot->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        // A ToolTip event is a QHelpEvent, which the type check above makes sure of before the
        // cast.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_tip, static_cast<QWidget *>(watched));
        // The event ends here, so the widget does not handle it as well.
        return true;
    }

private:
    QString m_tip;
};

} // namespace

TResultsOut::TResultsOut(TPlotView &plot, THost host, QObject *parent)
    : QObject(parent), m_plot(plot), m_host(std::move(host))
{
    // The actions must come first: the curve menu is filled with their pointers, and so is each
    // results menu later on.
    CreateActions();
    CreateCurveMenu();
    OfferResultsMenus();
}

void TResultsOut::CreateActions()
{
    // Binds a handler of this class to an action that the host creates, so that the menus and the
    // shortcut run the same code.
    auto action = [this](const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                         void (TResultsOut::*handler)()) {
        return m_host.AddAction(name, caption, shortcuts, [this, handler] { (this->*handler)(); });
    };
    CopyPicture = action("acCopyPicture", TWindowTexts::tr("Copy picture"),
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, &TResultsOut::CopyPictureClick);
    SavePicture = action("acSavePicture", TWindowTexts::tr("Save picture\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                         &TResultsOut::SavePictureClick);
    SaveData = action("acSaveData", TWindowTexts::tr("Save data\u2026"),
                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TResultsOut::SaveDataClick);
    Print = action("acPrint", TWindowTexts::tr("Print\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                   &TResultsOut::PrintClick);
    CopyResults = action("acCopyResults", TWindowTexts::tr("Copy results"), {}, &TResultsOut::CopyResultsClick);
}

void TResultsOut::CreateCurveMenu()
{
    CurveMenu = new QMenu(m_host.Window);
    CurveMenu->setObjectName(u"mCurveMenu"_s);
    CurveMenu->addActions({CopyPicture, SavePicture, SaveData, Print});
    CurveMenu->addSeparator();
    // Where the keyboard opens the menu, the result fields cannot be reached.
    CurveMenu->addAction(CopyResults);
    // Past the designed items: what the plot marks.
    CurveMenu->addSeparator();
    CurveMenu->addAction(m_host.MarkEquivalence);
    // The actions are shared with the shortcuts, and a disabled action's shortcut does not fire.
    // They are therefore greyed out only while the menu is open; otherwise a curve drawn later
    // could not be copied by keyboard.
    connect(CurveMenu, &QMenu::aboutToShow, this, [this] { EnableResultsOut(true); });
    connect(CurveMenu, &QMenu::aboutToHide, this, [this] { EnableResultsOut(false); });

    TImage *plot = &m_plot.Image();
    new TCurveTip(
        plot, TWindowTexts::tr("Right-click (or press the menu key) to copy, save or print the curve and its data"));
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QWidget::customContextMenuRequested, this,
            [this, plot](const QPoint &pos) { ShowCurveMenu(plot->mapToGlobal(pos)); });
    // A key press brings no mouse position, so the menu opens at the middle of the plot.
    CurveMenuKey = m_host.AddAction("acCurveMenu", {},
                                    {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, [this, plot] {
                                        // The open answer field has a menu of its own.
                                        if (!m_host.OpenAnswerMenu())
                                            ShowCurveMenu(plot->mapToGlobal(plot->rect().center()));
                                    });
}

void TResultsOut::OfferResultsMenus()
{
    for (QWidget *field : m_host.ResultWidgets) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &pos) { ShowResultsMenu(field, pos); });
    }
}

void TResultsOut::ShowCurveMenu(const QPoint &globalPos)
{
    CurveMenu->popup(globalPos);
}

// Builds a new menu at each request. The field must be a QPlainTextEdit or a TEdit: whatever is
// not the first is cast to the second without a check.
void TResultsOut::ShowResultsMenu(QWidget *field, const QPoint &pos)
{
    // The field's own Copy and Select All, then the whole report.
    QMenu *menu = nullptr;
    QPoint globalPos;
    if (auto *details = qobject_cast<QPlainTextEdit *>(field)) {
        // The text box hands on the clicks in its viewport.
        menu = details->createStandardContextMenu(pos);
        // For the text box, pos is counted from the viewport and not from the widget's frame, so
        // the viewport must map it.
        globalPos = details->viewport()->mapToGlobal(pos);
    } else {
        menu = static_cast<TEdit *>(field)->createStandardContextMenu();
        globalPos = field->mapToGlobal(pos);
    }
    menu->setObjectName(u"mResultsMenu"_s);
    // The menu is made anew each time, so it has to delete itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(CopyResults);
    EnableResultsOut(true);
    connect(menu, &QMenu::aboutToHide, this, [this] { EnableResultsOut(false); });
    menu->popup(globalPos);
}

// With false, each condition holds and the five actions are enabled. With true, each follows what
// it needs: on a blank plot without points but with results, only Print and Copy results stay
// enabled.
void TResultsOut::EnableResultsOut(bool onlyWhatActs)
{
    const bool drawn = !m_plot.Canvas().Blank();
    const bool results = curve::HasResults(m_host.Report());
    CopyPicture->setEnabled(!onlyWhatActs || drawn);
    SavePicture->setEnabled(!onlyWhatActs || drawn);
    // The data depends on the plotted points, not on whether something is drawn.
    SaveData->setEnabled(!onlyWhatActs || !m_plot.Plotted().Points.empty());
    Print->setEnabled(!onlyWhatActs || drawn || results);
    CopyResults->setEnabled(!onlyWhatActs || results);
}

// The plotted curve's own partners go first, so a file is still named after its curve when the
// lists have since been changed. Without a plotted titrant the host's partners are used, and if
// either is empty, a fixed name.
QString TResultsOut::ExportName() const
{
    const curve::TPlotRecord &plotted = m_plot.Plotted();
    if (!plotted.Titrant.isEmpty())
        return curve::ExportBaseName(plotted.Analyte, plotted.Titrant);
    const auto [analyte, titrant] = m_host.Partners();
    if (analyte.isEmpty() || titrant.isEmpty())
        return u"titration"_s;
    return curve::ExportBaseName(analyte, titrant);
}

// The first type gives the suggested suffix, so types must not be empty. With no partners known, a
// picture is suggested as titration.png in the documents folder. An empty FileName in the result
// means that the user cancelled, and callers test for it.
curve::TSaveTarget TResultsOut::AskSaveName(const QString &caption, const QList<TPlatform::TFileType> &types)
{
    const QString suggested = QDir(DocumentsFolder()).filePath(ExportName() + u'.' + types.first().Suffix);
    const TPlatform::TSaveChoice choice = Platform().SaveFileName(m_host.Window, caption, suggested, types);
    if (choice.FileName.isEmpty())
        return {};
    return curve::SaveTarget(choice.FileName, Suffixes(types), choice.Type);
}

// The failure text takes the path as %1 and the reason as %2. Returns true only when the file was
// written.
bool TResultsOut::SaveAtomically(const QString &fileName, const QByteArray &content, const QString &failure)
{
    // Empty content counts as a failure and is never written, so it cannot replace an existing
    // file. Otherwise an empty reason from Write means success.
    const QString reason =
        content.isEmpty() ? TWindowTexts::tr("The content could not be made.") : savefile::Write(fileName, content);
    if (reason.isEmpty())
        return true;
    // Both values go into one arg call: in two chained calls, a "%2" within the file name would be
    // replaced by the reason.
    Platform().MessageBox(m_host.Window, texts::kAppName, failure.arg(QDir::toNativeSeparators(fileName), reason),
                          TMsgIcon::Error);
    return false;
}

bool TResultsOut::SaveAtomically(const QString &fileName, const QByteArray &content)
{
    return SaveAtomically(fileName, content, TWindowTexts::tr("Cannot save the file %1:\n%2"));
}

void TResultsOut::CopyPictureClick()
{
    // The check is needed although the menu greys the action out, because the shortcut also works
    // on a blank plot.
    if (m_plot.Canvas().Blank())
        return;
    Platform().CopyImage(curve::CurvePictureImage(m_plot.Canvas(), m_plot.Title()));
}

void TResultsOut::SavePictureClick()
{
    if (m_plot.Canvas().Blank())
        return;
    const QList<TPlatform::TFileType> types{{TWindowTexts::tr("PNG picture"), kPng},
                                            {TWindowTexts::tr("SVG picture"), kSvg}};
    const curve::TSaveTarget target = AskSaveName(TWindowTexts::tr("Save picture"), types);
    if (target.FileName.isEmpty())
        return;
    // Canvas and title are read after the dialog has closed, so the file shows the plot as it is
    // then.
    const curve::TCanvas &canvas = m_plot.Canvas();
    const QString title = m_plot.Title();
    // Type is an index into the same list that was handed to AskSaveName.
    SaveAtomically(target.FileName, types[target.Type].Suffix == kSvg ? SvgPicture(canvas, title)
                                                                      : EncodedPicture(canvas, title, "png"));
}

void TResultsOut::SaveDataClick()
{
    if (m_plot.Plotted().Points.empty())
        return;
    const curve::TSaveTarget target =
        AskSaveName(TWindowTexts::tr("Save data"), {{TWindowTexts::tr("CSV table"), u"csv"_s}});
    if (target.FileName.isEmpty())
        return;
    // The table is that of the view being shown, and its format follows the regional decimal
    // separator.
    const QByteArray text = m_plot.CsvText(curve::CsvFormatFor(chemistry::Regional().decimal)).toUtf8();
    SaveAtomically(target.FileName, text);
}

void TResultsOut::PrintClick()
{
    // Either a drawing or results are enough for a page; only without both is there nothing to
    // print.
    if (m_plot.Canvas().Blank() && !curve::HasResults(m_host.Report()))
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens; PrintPage also passes this name on to the PDF.
    printer.setDocName(ExportName());
    if (!Platform().PrintDialog(m_host.Window, printer))
        return;
    PrintPage(printer);
}

bool TResultsOut::PrintPage(QPrinter &printer)
{
    return PrintPage(printer, m_host.Page());
}

bool TResultsOut::PrintPage(QPrinter &printer, const curve::TReportPage &page)
{
    // A PDF file is made in memory and written as the other files are: the
    // PDF writer reports no failed write of its own.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Layout, resolution and name come from the printer, so the choices made in the dialog
        // hold for the PDF too. The printer itself is not painted on in this case.
        const QByteArray pdf = curve::ReportPdf(page, printer.pageLayout(), printer.resolution(), printer.docName());
        return SaveAtomically(printer.outputFileName(), pdf, TWindowTexts::tr("Cannot print to %1:\n%2"));
    }
    if (curve::PrintReportPage(printer, page))
        return true;
    Platform().MessageBox(m_host.Window, texts::kAppName,
                          TWindowTexts::tr("Cannot print to %1.").arg(QDir::toNativeSeparators(printer.printerName())),
                          TMsgIcon::Error);
    return false;
}

void TResultsOut::CopyResultsClick()
{
    // Fetched once, so the report that is checked is also the one that is copied.
    const curve::TReport report = m_host.Report();
    if (!curve::HasResults(report))
        return;
    Platform().CopyText(curve::ResultsText(report));
}

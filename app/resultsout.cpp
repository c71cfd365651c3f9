#include "app/editfield.h"
#include "app/imagebox.h"
#include "app/platform.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "chemistry/numconv.h"
#include "common/savefile.h"
#include "common/texts.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

const QString kPng = u"png"_s;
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
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    curve::PaintCurvePicture(painter, canvas, title);
    painter.end();
    return bytes;
}

// A hidden field shows nothing.
curve::TResultLine Line(const TfTitration::TLabelledField &shown)
{
    if (shown.Field->isHidden())
        return {};
    return {shown.Label->text(), shown.Field->text(), shown.Unit ? shown.Unit->text() : QString()};
}

// Shows the plot's tooltip itself: a widget's tool tip would also become its
// description for screen readers, which tells what the plot shows instead.
class TCurveTip final : public QObject
{
public:
    TCurveTip(QWidget *plot, const QString &tip) : QObject(plot), m_tip(tip) { plot->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_tip, static_cast<QWidget *>(watched));
        return true;
    }

private:
    QString m_tip;
};

} // namespace

void TfTitration::BuildResultsOut()
{
    auto action = [this](QAction *&field, const char *name, const QString &caption, const QKeySequence &shortcut,
                         void (TfTitration::*handler)()) {
        field = new QAction(caption, this);
        field->setObjectName(QLatin1String(name));
        field->setShortcut(shortcut);
        // Shortcuts act anywhere in the window, also where the menu is not open.
        addAction(field);
        connect(field, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    action(acCopyPicture, "acCopyPicture", tr("Copy picture"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           &TfTitration::CopyPictureClick);
    action(acSavePicture, "acSavePicture", tr("Save picture\u2026"), QKeySequence(Qt::CTRL | Qt::Key_S),
           &TfTitration::SavePictureClick);
    action(acSaveData, "acSaveData", tr("Save data\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
           &TfTitration::SaveDataClick);
    action(acPrint, "acPrint", tr("Print\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P), &TfTitration::PrintClick);
    action(acCopyResults, "acCopyResults", tr("Copy results"), QKeySequence(), &TfTitration::CopyResultsClick);

    mCurveMenu = new QMenu(this);
    mCurveMenu->setObjectName(u"mCurveMenu"_s);
    mCurveMenu->addActions({acCopyPicture, acSavePicture, acSaveData, acPrint});
    mCurveMenu->addSeparator();
    // Where the keyboard opens the menu, the result fields cannot be reached.
    mCurveMenu->addAction(acCopyResults);
    connect(mCurveMenu, &QMenu::aboutToShow, this, [this] { EnableResultsOut(true); });
    connect(mCurveMenu, &QMenu::aboutToHide, this, [this] { EnableResultsOut(false); });

    new TCurveTip(imCurve, tr("Right-click (or press the menu key) to copy, save or print the curve and its data"));
    imCurve->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(imCurve, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ShowCurveMenu(imCurve->mapToGlobal(pos)); });

    acCurveMenu = new QAction(this);
    acCurveMenu->setObjectName(u"acCurveMenu"_s);
    acCurveMenu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    addAction(acCurveMenu);
    connect(acCurveMenu, &QAction::triggered, this,
            [this] { ShowCurveMenu(imCurve->mapToGlobal(imCurve->rect().center())); });

    QList<QWidget *> resultWidgets{edDetails};
    for (const TLabelledField &each : ResultFields())
        resultWidgets.append(each.Field);
    for (QWidget *field : resultWidgets) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &pos) { ShowResultsMenu(field, pos); });
    }
}

void TfTitration::ShowCurveMenu(const QPoint &globalPos)
{
    mCurveMenu->popup(globalPos);
}

void TfTitration::ShowResultsMenu(QWidget *field, const QPoint &pos)
{
    // The field's own Copy and Select All, then the whole report.
    QMenu *menu = nullptr;
    QPoint globalPos;
    if (auto *details = qobject_cast<QPlainTextEdit *>(field)) {
        // The text box hands on the clicks in its viewport.
        menu = details->createStandardContextMenu(pos);
        globalPos = details->viewport()->mapToGlobal(pos);
    } else {
        menu = static_cast<TEdit *>(field)->createStandardContextMenu();
        globalPos = field->mapToGlobal(pos);
    }
    menu->setObjectName(u"mResultsMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addAction(acCopyResults);
    EnableResultsOut(true);
    connect(menu, &QMenu::aboutToHide, this, [this] { EnableResultsOut(false); });
    menu->popup(globalPos);
}

void TfTitration::EnableResultsOut(bool onlyWhatActs)
{
    const bool drawn = !imCurve->Canvas().Blank();
    const bool results = curve::HasResults(ShownReport());
    acCopyPicture->setEnabled(!onlyWhatActs || drawn);
    acSavePicture->setEnabled(!onlyWhatActs || drawn);
    acSaveData->setEnabled(!onlyWhatActs || !aPlotted.Points.empty());
    acPrint->setEnabled(!onlyWhatActs || drawn || results);
    acCopyResults->setEnabled(!onlyWhatActs || results);
}

curve::TReport TfTitration::ShownReport() const
{
    curve::TReport report;
    report.Heading = stTitle->text();
    // The flask's substance stands in the left column, the titrant in the right one.
    const bool acidLeft = sTitration == texts::kAB;
    auto substance = [](QLabel *label, QComboBox *list) {
        return curve::TResultLine{label->text(), list->currentText(), {}};
    };
    report.Inputs = {substance(acidLeft ? laAcid : laBase, acidLeft ? cobAcids : cobBases),
                     Line({edVol1, laVol1, laUVol1}),
                     Line({edConc1, laConc1, laUConc1}),
                     substance(acidLeft ? laBase : laAcid, acidLeft ? cobBases : cobAcids),
                     Line({edVol2, laVol2, laUVol2}),
                     Line({edConc2, laConc2, laUConc2})};
    if (!laEndPoint->isHidden())
        report.ResultsHeading = laEndPoint->text();
    for (const TLabelledField &each : ResultFields())
        report.Results.append(Line(each));
    for (const QString &line : edDetails->toPlainText().split(u'\n')) {
        if (!line.isEmpty())
            report.Explanation.append(line);
    }
    return report;
}

curve::TReportPage TfTitration::ShownPage() const
{
    curve::TReportPage page;
    page.Report = ShownReport();
    if (!imCurve->Canvas().Blank()) {
        page.Plot = &imCurve->Canvas();
        page.PlotTitle = laTitration->text();
    }
    //: The printed page's date, in QDate::toString's format.
    page.Date = u"Acidora, "_s + LanguageDate(QDate::currentDate(), tr("d MMMM yyyy"));
    return page;
}

QString TfTitration::ExportName() const
{
    if (!aPlotted.Titrant.isEmpty())
        return curve::ExportBaseName(aPlotted.Analyte, aPlotted.Titrant);
    if (sAcid.isEmpty() || sBase.isEmpty())
        return u"titration"_s;
    return sTitration == texts::kAB ? curve::ExportBaseName(sAcid, sBase) : curve::ExportBaseName(sBase, sAcid);
}

curve::TSaveTarget TfTitration::AskSaveName(const QString &caption, const QList<TPlatform::TFileType> &types)
{
    // Without a documents folder the dialog would start where the program runs.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(ExportName() + u'.' + types.first().Suffix);
    const TPlatform::TSaveChoice choice = Platform().SaveFileName(this, caption, suggested, types);
    if (choice.FileName.isEmpty())
        return {};
    return curve::SaveTarget(choice.FileName, Suffixes(types), choice.Type);
}

bool TfTitration::SaveAtomically(const QString &fileName, const QByteArray &content, const QString &failure)
{
    const QString reason =
        content.isEmpty() ? tr("The content could not be made.") : savefile::Write(fileName, content);
    if (reason.isEmpty())
        return true;
    Platform().MessageBox(this, texts::kAppName, failure.arg(QDir::toNativeSeparators(fileName), reason),
                          TMsgIcon::Error);
    return false;
}

bool TfTitration::SaveAtomically(const QString &fileName, const QByteArray &content)
{
    return SaveAtomically(fileName, content, tr("Cannot save the file %1:\n%2"));
}

void TfTitration::CopyPictureClick()
{
    if (imCurve->Canvas().Blank())
        return;
    Platform().CopyImage(curve::CurvePictureImage(imCurve->Canvas(), laTitration->text()));
}

void TfTitration::SavePictureClick()
{
    if (imCurve->Canvas().Blank())
        return;
    const QList<TPlatform::TFileType> types{{tr("PNG picture"), kPng}, {tr("SVG picture"), kSvg}};
    const curve::TSaveTarget target = AskSaveName(tr("Save picture"), types);
    if (target.FileName.isEmpty())
        return;
    const curve::TCanvas &canvas = imCurve->Canvas();
    const QString title = laTitration->text();
    SaveAtomically(target.FileName, types[target.Type].Suffix == kSvg ? SvgPicture(canvas, title)
                                                                      : EncodedPicture(canvas, title, "png"));
}

void TfTitration::SaveDataClick()
{
    if (aPlotted.Points.empty())
        return;
    const curve::TSaveTarget target = AskSaveName(tr("Save data"), {{tr("CSV table"), u"csv"_s}});
    if (target.FileName.isEmpty())
        return;
    const QByteArray text = curve::CsvText(aPlotted, curve::CsvFormatFor(chemistry::Regional().decimal)).toUtf8();
    SaveAtomically(target.FileName, text);
}

void TfTitration::PrintClick()
{
    if (imCurve->Canvas().Blank() && !curve::HasResults(ShownReport()))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ExportName());
    if (!Platform().PrintDialog(this, printer))
        return;
    PrintPage(printer);
}

bool TfTitration::PrintPage(QPrinter &printer)
{
    // A PDF file is made in memory and written as the other files are: the
    // PDF writer reports no failed write of its own.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QByteArray pdf =
            curve::ReportPdf(ShownPage(), printer.pageLayout(), printer.resolution(), printer.docName());
        return SaveAtomically(printer.outputFileName(), pdf, tr("Cannot print to %1:\n%2"));
    }
    if (curve::PrintReportPage(printer, ShownPage()))
        return true;
    Platform().MessageBox(this, texts::kAppName,
                          tr("Cannot print to %1.").arg(QDir::toNativeSeparators(printer.printerName())),
                          TMsgIcon::Error);
    return false;
}

void TfTitration::CopyResultsClick()
{
    const curve::TReport report = ShownReport();
    if (!curve::HasResults(report))
        return;
    Platform().CopyText(curve::ResultsText(report));
}

#include "app/resultsout.h"
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/image.h"
#include "app/keptcurves.h"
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

// A hidden field shows nothing, a masked one its mask.
curve::TResultLine Line(const TfTitration::TLabelledField &shown)
{
    if (shown.Field->isHidden())
        return {};
    return {shown.Label->text(), shown.Field->displayText(), shown.Unit ? shown.Unit->text() : QString()};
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

TResultsOut::TResultsOut(TfTitration &window) : QObject(&window), m_window(window)
{
    CreateActions();
    CreateCurveMenu();
    OfferResultsMenus();
}

void TResultsOut::CreateActions()
{
    TfTitration &w = m_window;
    auto action = [&w, this](const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                             void (TResultsOut::*handler)()) {
        return w.AddNamedAction(name, caption, shortcuts, [this, handler] { (this->*handler)(); });
    };
    w.acCopyPicture = action("acCopyPicture", TfTitration::tr("Copy picture"),
                             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, &TResultsOut::CopyPictureClick);
    w.acSavePicture = action("acSavePicture", TfTitration::tr("Save picture\u2026"),
                             {QKeySequence(Qt::CTRL | Qt::Key_S)}, &TResultsOut::SavePictureClick);
    w.acSaveData = action("acSaveData", TfTitration::tr("Save data\u2026"),
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TResultsOut::SaveDataClick);
    w.acPrint = action("acPrint", TfTitration::tr("Print\u2026"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                       &TResultsOut::PrintClick);
    w.acCopyResults = action("acCopyResults", TfTitration::tr("Copy results"), {}, &TResultsOut::CopyResultsClick);
}

void TResultsOut::CreateCurveMenu()
{
    TfTitration &w = m_window;
    w.mCurveMenu = new QMenu(&w);
    w.mCurveMenu->setObjectName(u"mCurveMenu"_s);
    w.mCurveMenu->addActions({w.acCopyPicture, w.acSavePicture, w.acSaveData, w.acPrint});
    w.mCurveMenu->addSeparator();
    // Where the keyboard opens the menu, the result fields cannot be reached.
    w.mCurveMenu->addAction(w.acCopyResults);
    // Past the designed items: what the plot marks.
    w.mCurveMenu->addSeparator();
    w.mCurveMenu->addAction(w.acMarkEquivalence);
    connect(w.mCurveMenu, &QMenu::aboutToShow, this, [this] { EnableResultsOut(true); });
    connect(w.mCurveMenu, &QMenu::aboutToHide, this, [this] { EnableResultsOut(false); });

    TImage *plot = w.imCurve;
    new TCurveTip(plot,
                  TfTitration::tr("Right-click (or press the menu key) to copy, save or print the curve and its data"));
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QWidget::customContextMenuRequested, this,
            [this, plot](const QPoint &pos) { ShowCurveMenu(plot->mapToGlobal(pos)); });
    w.acCurveMenu = w.AddNamedAction("acCurveMenu", {},
                                     {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, [this, plot] {
                                         // The open answer field has a menu of its own.
                                         if (m_window.AnswerOpen() && m_window.edConc1->hasFocus())
                                             m_window.ShowAnswerMenu();
                                         else
                                             ShowCurveMenu(plot->mapToGlobal(plot->rect().center()));
                                     });
}

void TResultsOut::OfferResultsMenus()
{
    TfTitration &w = m_window;
    QList<QWidget *> resultWidgets{w.edDetails};
    for (const TfTitration::TLabelledField &each : w.ResultFields())
        resultWidgets.append(each.Field);
    for (QWidget *field : resultWidgets) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &pos) { ShowResultsMenu(field, pos); });
    }
}

void TResultsOut::ShowCurveMenu(const QPoint &globalPos)
{
    m_window.mCurveMenu->popup(globalPos);
}

void TResultsOut::ShowResultsMenu(QWidget *field, const QPoint &pos)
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
    menu->addAction(m_window.acCopyResults);
    EnableResultsOut(true);
    connect(menu, &QMenu::aboutToHide, this, [this] { EnableResultsOut(false); });
    menu->popup(globalPos);
}

void TResultsOut::EnableResultsOut(bool onlyWhatActs)
{
    TfTitration &w = m_window;
    const bool drawn = !w.imCurve->Canvas().Blank();
    const bool results = curve::HasResults(w.ShownReport());
    w.acCopyPicture->setEnabled(!onlyWhatActs || drawn);
    w.acSavePicture->setEnabled(!onlyWhatActs || drawn);
    w.acSaveData->setEnabled(!onlyWhatActs || !w.aPlotted.Points.empty());
    w.acPrint->setEnabled(!onlyWhatActs || drawn || results);
    w.acCopyResults->setEnabled(!onlyWhatActs || results);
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
    // Past the designed lines: the indicator that colours the flask.
    if (Indicator() != chemistry::TIndicator::None)
        report.Inputs.append({tr("Indicator:"), chemistry::IndicatorName(Indicator()), {}});
    // A file of a class set: whose work this is.
    if (!m_lesson.ClassCode.isEmpty())
        report.Inputs.append({{tr("Class code:"), m_lesson.ClassCode, {}}, {tr("Student:"), m_lesson.Student, {}}});
    if (!laEndPoint->isHidden())
        report.ResultsHeading = laEndPoint->text();
    for (const TLabelledField &each : ResultFields())
        report.Results.append(Line(each));
    AddWeakPartnerLines(report);
    AddMeasuredLines(report);
    report.Results.append(m_exercise->ReportLines());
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

QString TResultsOut::ExportName() const
{
    if (!m_window.aPlotted.Titrant.isEmpty())
        return curve::ExportBaseName(m_window.aPlotted.Analyte, m_window.aPlotted.Titrant);
    if (m_window.sAcid.isEmpty() || m_window.sBase.isEmpty())
        return u"titration"_s;
    return m_window.sTitration == texts::kAB ? curve::ExportBaseName(m_window.sAcid, m_window.sBase)
                                             : curve::ExportBaseName(m_window.sBase, m_window.sAcid);
}

curve::TSaveTarget TResultsOut::AskSaveName(const QString &caption, const QList<TPlatform::TFileType> &types)
{
    const QString suggested = QDir(DocumentsFolder()).filePath(ExportName() + u'.' + types.first().Suffix);
    const TPlatform::TSaveChoice choice = Platform().SaveFileName(&m_window, caption, suggested, types);
    if (choice.FileName.isEmpty())
        return {};
    return curve::SaveTarget(choice.FileName, Suffixes(types), choice.Type);
}

bool TResultsOut::SaveAtomically(const QString &fileName, const QByteArray &content, const QString &failure)
{
    const QString reason =
        content.isEmpty() ? TfTitration::tr("The content could not be made.") : savefile::Write(fileName, content);
    if (reason.isEmpty())
        return true;
    Platform().MessageBox(&m_window, texts::kAppName, failure.arg(QDir::toNativeSeparators(fileName), reason),
                          TMsgIcon::Error);
    return false;
}

bool TResultsOut::SaveAtomically(const QString &fileName, const QByteArray &content)
{
    return SaveAtomically(fileName, content, TfTitration::tr("Cannot save the file %1:\n%2"));
}

void TResultsOut::CopyPictureClick()
{
    if (m_window.imCurve->Canvas().Blank())
        return;
    Platform().CopyImage(curve::CurvePictureImage(m_window.imCurve->Canvas(), m_window.laTitration->text()));
}

void TResultsOut::SavePictureClick()
{
    if (m_window.imCurve->Canvas().Blank())
        return;
    const QList<TPlatform::TFileType> types{{TfTitration::tr("PNG picture"), kPng},
                                            {TfTitration::tr("SVG picture"), kSvg}};
    const curve::TSaveTarget target = AskSaveName(TfTitration::tr("Save picture"), types);
    if (target.FileName.isEmpty())
        return;
    const curve::TCanvas &canvas = m_window.imCurve->Canvas();
    const QString title = m_window.laTitration->text();
    SaveAtomically(target.FileName, types[target.Type].Suffix == kSvg ? SvgPicture(canvas, title)
                                                                      : EncodedPicture(canvas, title, "png"));
}

void TResultsOut::SaveDataClick()
{
    if (m_window.aPlotted.Points.empty())
        return;
    const curve::TSaveTarget target =
        AskSaveName(TfTitration::tr("Save data"), {{TfTitration::tr("CSV table"), u"csv"_s}});
    if (target.FileName.isEmpty())
        return;
    const curve::TCsvFormat format = curve::CsvFormatFor(chemistry::Regional().decimal);
    const QByteArray text = (m_window.KeptCurves().CsvText(format) + m_window.MeasuredCsv(format)).toUtf8();
    SaveAtomically(target.FileName, text);
}

void TResultsOut::PrintClick()
{
    if (m_window.imCurve->Canvas().Blank() && !curve::HasResults(m_window.ShownReport()))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ExportName());
    if (!Platform().PrintDialog(&m_window, printer))
        return;
    PrintPage(printer);
}

bool TResultsOut::PrintPage(QPrinter &printer)
{
    return PrintPage(printer, m_window.ShownPage());
}

bool TResultsOut::PrintPage(QPrinter &printer, const curve::TReportPage &page)
{
    // A PDF file is made in memory and written as the other files are: the
    // PDF writer reports no failed write of its own.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QByteArray pdf = curve::ReportPdf(page, printer.pageLayout(), printer.resolution(), printer.docName());
        return SaveAtomically(printer.outputFileName(), pdf, TfTitration::tr("Cannot print to %1:\n%2"));
    }
    if (curve::PrintReportPage(printer, page))
        return true;
    Platform().MessageBox(&m_window, texts::kAppName,
                          TfTitration::tr("Cannot print to %1.").arg(QDir::toNativeSeparators(printer.printerName())),
                          TMsgIcon::Error);
    return false;
}

void TResultsOut::CopyResultsClick()
{
    const curve::TReport report = m_window.ShownReport();
    if (!curve::HasResults(report))
        return;
    Platform().CopyText(curve::ResultsText(report));
}

/*
 * Fills a table with measured volume and pH pairs, turns it back into points and shows what the
 * analysis found. Pasted text and opened files are parsed, then go through Take, which asks for a
 * run where there are several and fills the table. Saving and applying go the other way: Rows
 * collects the cells as text and measured::ReadTable checks them before anything is written or
 * handed on. The applied points are held apart from the table, so typing, opening or clearing
 * changes no applied point until ApplyClick replaces them and calls the Applied callback.
 */
#include "app/measuredwindow.h"

#include "app/platform.h"
#include "app/windowsize.h"
#include "chemistry/numconv.h"
#include "common/savefile.h"
#include "common/texts.h"
#include "curve/export.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Column 0 holds the volume and column 1 the pH; Rows and SetPoints both rely on this order.
constexpr int kColumns = 2;

// The run to take of a file with several side by side.
class TRunDialog final : public QDialog
{
public:
    // Items are added in the order of the runs, so the index Chosen returns is an index into the
    // same list. A run without a name is listed by its pH column instead, as "column 3" for
    // PHColumn 3.
    TRunDialog(const QList<measured::TRun> &runs, QWidget *parent) : QDialog(parent)
    {
        setObjectName(u"dlgMeasuredRun"_s);
        setWindowTitle(TMeasuredWindow::tr("Measured data: choose a run"));
        auto *layout = new QVBoxLayout(this);
        auto *label =
            new QLabel(TMeasuredWindow::tr("The file holds %n runs. &Take:", nullptr, int(runs.size())), this);
        label->setWordWrap(true);
        m_runs = new QComboBox(this);
        m_runs->setObjectName(u"cobRuns"_s);
        for (const measured::TRun &run : runs)
            m_runs->addItem(
                TMeasuredWindow::tr("%1 (%n points)", nullptr, int(run.Points.size()))
                    .arg(run.Name.isEmpty() ? TMeasuredWindow::tr("column %1").arg(run.PHColumn) : run.Name));
        label->setBuddy(m_runs);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(label);
        layout->addWidget(m_runs);
        layout->addWidget(buttons);
    }
    int Chosen() const { return m_runs->currentIndex(); }

private:
    QComboBox *m_runs = nullptr;
};

// Adding 0.0 turns a negative zero into plain 0, so "-0" is not shown. The shortest form that
// reads back as the same double is used, and its point becomes the regional decimal sign, since
// Rows hands this text to a reader working with the same settings: 25.5 is shown as "25,5" where
// the sign is a comma.
QString NumberText(double value)
{
    return QString::number(value + 0.0, 'g', QLocale::FloatingPointShortest)
        .replace(u'.', chemistry::Regional().decimal);
}

} // namespace

TDataTable::TDataTable(QWidget *parent) : QTableWidget(0, kColumns, parent)
{
    setObjectName(u"twData"_s);
    setHorizontalHeaderLabels({TMeasuredWindow::tr("Volume [ml]"), TMeasuredWindow::tr("pH")});
    setAccessibleName(TMeasuredWindow::tr("Measured points: titrant volume in ml and pH"));
    // Tab leaves the table for the next control instead of stepping through the cells, so the
    // buttons can be reached from the keyboard.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Typing into a cell edits it; moving to it does not.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

// Keeps the column while going down. In the last of three rows currentRow() is 2, so row is 3, a
// fourth row is inserted and becomes current. With no current cell both indices are -1, and the
// move ends at row 0, column 0.
void TDataTable::NextRow()
{
    const int row = currentRow() + 1;
    if (row >= rowCount())
        insertRow(rowCount());
    setCurrentCell(row, std::max(0, currentColumn()));
}

void TDataTable::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // From a cell being edited the key comes on here before the delegate
        // closes the editor, which moves on itself.
        if (state() != QAbstractItemView::EditingState)
            NextRow();
        // The key is used up here even when nothing moved, so the base class does not act on Enter
        // as well.
        return;
    }
    if (event->matches(QKeySequence::Paste) && Paste) {
        Paste();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TDataTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in a cell being edited: the value taken, on to the row below.
    QTableWidget::closeEditor(editor,
                              hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint : hint);
    // The base call above has closed the editor by now, so NextRow moves on in a table that is no
    // longer editing. Other hints, such as the one for Tab, were passed on unchanged and make no
    // move here.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        NextRow();
}

TMeasuredWindow::TMeasuredWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"wMeasured"_s);
    setWindowTitle(tr("Measured data"));
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    auto *tableLabel = new QLabel(tr("Measured &points:"), this);
    twData = new TDataTable(this);
    // The table knows nothing of the window: it calls back for Ctrl+V, which thus takes the same
    // path as the Paste button.
    twData->Paste = [this] { PasteClick(); };
    tableLabel->setBuddy(twData);
    left->addWidget(tableLabel);
    left->addWidget(twData, 1);
    auto *tableButtons = new QHBoxLayout;
    btOpen = new QPushButton(tr("&Open\u2026"), this);
    btPaste = new QPushButton(tr("Pa&ste"), this);
    btSave = new QPushButton(tr("Sa&ve as CSV\u2026"), this);
    btClear = new QPushButton(tr("C&lear"), this);
    btOpen->setObjectName(u"btOpen"_s);
    btPaste->setObjectName(u"btPaste"_s);
    btSave->setObjectName(u"btSave"_s);
    btClear->setObjectName(u"btClear"_s);
    for (QPushButton *button : {btOpen, btPaste, btSave, btClear})
        tableButtons->addWidget(button);
    left->addLayout(tableButtons);
    layout->addLayout(left, 2);

    auto *right = new QVBoxLayout;
    auto *resultsLabel = new QLabel(tr("&Results of the views and the fit:"), this);
    twResults = new QTreeWidget(this);
    twResults->setObjectName(u"twResults"_s);
    twResults->setHeaderLabels({tr("Quantity"), tr("Value"), tr("Unit")});
    twResults->setRootIsDecorated(false);
    twResults->setWordWrap(true);
    twResults->setAccessibleName(tr("Results of the views and the fit"));
    twResults->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    twResults->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    twResults->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    resultsLabel->setBuddy(twResults);
    laNoResults = new QLabel(this);
    laNoResults->setObjectName(u"laNoResults"_s);
    laNoResults->setWordWrap(true);
    laNoResults->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    laNotes = new QLabel(this);
    laNotes->setObjectName(u"laNotes"_s);
    laNotes->setWordWrap(true);
    laNotes->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must come after the text interaction flags, because setting those resets the focus policy to
    // focus by click. With strong focus the notes are reached by Tab too.
    laNotes->setFocusPolicy(Qt::StrongFocus);
    right->addWidget(resultsLabel);
    right->addWidget(laNoResults);
    right->addWidget(twResults, 1);
    right->addWidget(laNotes);
    auto *buttons = new QDialogButtonBox(this);
    btApply = buttons->addButton(tr("&Apply"), QDialogButtonBox::ApplyRole);
    btApply->setObjectName(u"btApply"_s);
    auto *close = buttons->addButton(QDialogButtonBox::Close);
    right->addWidget(buttons);
    layout->addLayout(right, 3);

    connect(btOpen, &QPushButton::clicked, this, &TMeasuredWindow::OpenClick);
    connect(btPaste, &QPushButton::clicked, this, &TMeasuredWindow::PasteClick);
    connect(btSave, &QPushButton::clicked, this, &TMeasuredWindow::SaveClick);
    connect(btClear, &QPushButton::clicked, this, &TMeasuredWindow::ClearClick);
    connect(btApply, &QPushButton::clicked, this, &TMeasuredWindow::ApplyClick);
    // The window is a plain QWidget, not a QDialog, so the Close button and Escape are connected
    // by hand. Nothing here asks for deletion on close, so closing hides the window and keeps its
    // table and applied points.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // Both calls write to widgets made above, so they have to stay after the layout code. They
    // leave one empty row to type on and the hint in place of results.
    SetPoints({});
    ShowAnalysis(std::nullopt);
    ResizeWithinScreen(*this, parent, 900, 560);
}

// A cell that was never filled has no item and counts as empty text. Empty rows are dropped at the
// end but kept in the middle, so index r in the list is still table row r, which ApplyClick needs
// to find a refused cell. Rows filled, empty, filled, empty give three entries.
QList<measured::TTableRow> TMeasuredWindow::Rows() const
{
    QList<measured::TTableRow> rows;
    auto text = [this](int row, int column) {
        const QTableWidgetItem *item = twData->item(row, column);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < twData->rowCount(); ++r)
        rows.append({text(r, 0), text(r, 1)});
    while (!rows.isEmpty() && rows.back().Volume.trimmed().isEmpty() && rows.back().PH.trimmed().isEmpty())
        rows.removeLast();
    return rows;
}

// The old items are cleared first, because setRowCount keeps those in rows that remain: going from
// 30 points to 20 leaves 21 rows, and the last would otherwise still show an old point. The table
// takes ownership of the new items. The applied points are not touched.
void TMeasuredWindow::SetPoints(const QList<measured::TPoint> &points)
{
    twData->clearContents();
    twData->setRowCount(int(points.size()) + 1);
    for (int r = 0; r < points.size(); ++r) {
        twData->setItem(r, 0, new QTableWidgetItem(NumberText(points[r].Volume)));
        twData->setItem(r, 1, new QTableWidgetItem(NumberText(points[r].PH)));
    }
    twData->setCurrentCell(0, 0);
}

void TMeasuredWindow::ShowNotes(const QList<measured::TNote> &notes)
{
    QStringList lines;
    for (const measured::TNote &note : notes)
        lines.append(note.Message);
    laNotes->setText(lines.join(u'\n'));
}

// Each refusal or cancel returns before the table or the notes are changed. A read without a fault
// must hold at least one run, as the first is taken without asking when there is just one. The
// notes shown are those of the chosen run alone.
bool TMeasuredWindow::Take(const measured::TRead &read, const QString &source)
{
    if (read.Fault != measured::TFault::None) {
        Platform().MessageBox(this, texts::kAppName, read.Message, TMsgIcon::Warning);
        return false;
    }
    int chosen = 0;
    if (read.Runs.size() > 1) {
        TRunDialog dialog(read.Runs, this);
        if (Platform().RunDialog(dialog) != QDialog::Accepted)
            return false;
        // A combo box with nothing selected gives -1, which would be no index into the runs; it is
        // raised to 0.
        chosen = std::max(0, dialog.Chosen());
    }
    const measured::TRun &run = read.Runs[chosen];
    SetPoints(run.Points);
    ShowNotes(run.Notes);
    Q_UNUSED(source);
    return true;
}

// The parser takes bytes, so the text is passed as UTF-8. PasteClick can ignore the result, since
// Take has already shown a refusal in a box.
bool TMeasuredWindow::PasteText(const QString &text)
{
    return Take(measured::ParseMeasured(text.toUtf8(), tr("The pasted text"), chemistry::Regional()), {});
}

void TMeasuredWindow::PasteClick()
{
    PasteText(QApplication::clipboard()->text());
}

bool TMeasuredWindow::OpenFile(const QString &fileName)
{
    if (!Take(measured::ReadMeasuredFile(fileName, chemistry::Regional()), fileName))
        return false;
    // Remembered only once the points are in the table, so a refused file or a cancelled choice
    // does not change the folder the next file dialog starts in.
    m_lastFile = fileName;
    return true;
}

void TMeasuredWindow::OpenClick()
{
    const QString folder = m_lastFile.isEmpty() ? DocumentsFolder() : QFileInfo(m_lastFile).path();
    const QString fileName = Platform().OpenFileName(
        this, tr("Open measured data"), folder,
        {{tr("Measured data (CSV, TSV, text)"), u"csv"_s}, {tr("Tab-separated"), u"tsv"_s}, {tr("Text"), u"txt"_s}});
    if (!fileName.isEmpty())
        OpenFile(fileName);
}

// Saves what the table holds now, applied or not. It is read the same way as for Apply, so a table
// that would be refused there is not written either, and the file dialog does not open for it.
void TMeasuredWindow::SaveClick()
{
    const measured::TRead read = measured::ReadTable(Rows(), tr("The table"), chemistry::Regional());
    if (read.Fault != measured::TFault::None) {
        Platform().MessageBox(this, texts::kAppName, read.Message, TMsgIcon::Warning);
        return;
    }
    const QString folder = m_lastFile.isEmpty() ? DocumentsFolder() : QFileInfo(m_lastFile).path();
    const TPlatform::TSaveChoice choice = Platform().SaveFileName(
        this, tr("Save measured data"), QDir(folder).filePath(u"measured.csv"_s), {{tr("CSV table"), u"csv"_s}});
    if (choice.FileName.isEmpty())
        return;
    // The decimal sign and the field separator are taken together from one format, chosen for the
    // regional decimal sign.
    const curve::TCsvFormat format = curve::CsvFormatFor(chemistry::Regional().decimal);
    const QString reason = savefile::Write(
        choice.FileName, measured::PointsCsv(read.Runs.front().Points, format.Decimal, format.Field).toUtf8());
    // An empty reason means the file was written. After a failure the last file stays as it was.
    if (!reason.isEmpty()) {
        Platform().MessageBox(this, texts::kAppName,
                              tr("Cannot save the file %1:\n%2").arg(QDir::toNativeSeparators(choice.FileName), reason),
                              TMsgIcon::Error);
        return;
    }
    m_lastFile = choice.FileName;
}

// Empties the table and the notes only. The applied points and the shown results stay until
// something else is applied.
void TMeasuredWindow::ClearClick()
{
    SetPoints({});
    laNotes->clear();
}

bool TMeasuredWindow::ApplyClick()
{
    const measured::TRead read = measured::ReadTable(Rows(), tr("The table"), chemistry::Regional());
    if (read.Fault != measured::TFault::None) {
        Platform().MessageBox(this, texts::kAppName, read.Message, TMsgIcon::Warning);
        twData->setFocus();
        if (read.Line > 0)
            twData->setCurrentCell(read.Line - 1, std::max(0, read.Column - 1));
        return false;
    }
    // Stored before the callback runs, so AppliedPoints already gives the new points to code
    // called from it.
    m_applied = read.Runs.front().Points;
    ShowNotes(read.Runs.front().Notes);
    if (Applied)
        Applied(m_applied);
    return true;
}

void TMeasuredWindow::ShowAnalysis(const std::optional<measured::TAnalysis> &analysis, const QString &noAnalysis)
{
    // The old lines go first in both cases, so results of an earlier analysis do not stand beside
    // the hint.
    twResults->clear();
    laNoResults->setVisible(!analysis);
    if (!analysis) {
        laNoResults->setText(noAnalysis.isEmpty()
                                 ? tr("Apply draws the points over the titration curve of the main window's inputs; "
                                      "the results follow.")
                                 : noAnalysis);
        return;
    }
    for (const measured::TResultText &line : measured::AnalysisLines(*analysis, chemistry::Regional().decimal)) {
        // Creating the item with the tree as parent appends it and gives the tree its ownership.
        // The value is repeated as a tool tip on its own column.
        auto *item = new QTreeWidgetItem(twResults, {line.Label, line.Value, line.Unit});
        item->setToolTip(1, line.Value);
        // A screen reader speaks the whole line.
        item->setData(0, Qt::AccessibleTextRole, QStringList{line.Label, line.Value, line.Unit}.join(u' ').trimmed());
    }
}

/*
 * Marks a growing list of hand-ins against one answer key and saves the result as CSV. Paths
 * picked in the platform's dialogs are read and appended to the list, then the whole list is
 * marked again and both tables are refilled from the new result. The CSV comes from that stored
 * result and not from the table widget, so an order chosen by clicking a column header does not
 * reach the file. The constructor marks once before a hand-in is added, so the window opens with
 * what the key alone gives.
 */
#include "app/markingwindow.h"

#include "app/platform.h"
#include "app/windowsize.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/savefile.h"
#include "common/texts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString HandInSuffix()
{
    return QLatin1String(simulation::kHandInSuffix);
}

// A cell that sorts by its value, not by its text.
QStandardItem *Cell(const QString &text, const QVariant &value = {})
{
    auto *item = new QStandardItem(text);
    // Qt::UserRole is the role the sorting proxy compares. A cell without a value of its own
    // stores its text there, so text columns still sort.
    item->setData(value.isValid() ? value : QVariant(text), Qt::UserRole);
    item->setEditable(false);
    return item;
}

QStandardItem *Number(const std::optional<double> &value, int decimals)
{
    // A missing value shows as an empty cell but sorts as minus infinity, so in ascending order it
    // stands before the finite numbers.
    if (!value)
        return Cell({}, -std::numeric_limits<double>::infinity());
    return Cell(chemistry::FormatReal(*value, decimals), *value);
}

} // namespace

TMarkingWindow::TMarkingWindow(const simulation::TAnswerKey &key, const QString &keyFile, QWidget *parent)
    : QWidget(parent, Qt::Window), m_key(key), m_keyFile(keyFile)
{
    setObjectName(u"wMarking"_s);
    // Closing destroys the window with its hand-ins and marks. A caller that keeps a pointer needs
    // one that notices this, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Marking: class %1 (%2)").arg(key.ClassCode, QFileInfo(keyFile).fileName()));
    auto *layout = new QVBoxLayout(this);

    mdMarks = new QStandardItemModel(0, 9, this);
    mdMarks->setHorizontalHeaderLabels({tr("Student"), tr("Set-up"), tr("Unknown [mol/L]"), tr("First answer"),
                                        tr("Last answer"), tr("Deviation [%]"), tr("Tries"), tr("Right"), tr("Shown")});
    // The view shows the proxy, so a row number taken from tvMarks must be mapped to the source
    // before it is used on mdMarks.
    auto *sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(mdMarks);
    sorted->setSortRole(Qt::UserRole);
    sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    auto *marksLabel = new QLabel(tr("&Marks by the answer key:"), this);
    tvMarks = new QTableView(this);
    tvMarks->setObjectName(u"tvMarks"_s);
    tvMarks->setModel(sorted);
    tvMarks->setSortingEnabled(true);
    // setSortingEnabled(true) sorts at once by the header's current column; column -1 brings back
    // the model's own order until a header is clicked.
    tvMarks->sortByColumn(-1, Qt::AscendingOrder);
    tvMarks->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table instead of walking through its cells, so the keyboard reaches the list
    // and the buttons below.
    tvMarks->setTabKeyNavigation(false);
    tvMarks->setAccessibleName(tr("Marks by the answer key"));
    tvMarks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    marksLabel->setBuddy(tvMarks);
    layout->addWidget(marksLabel);
    layout->addWidget(tvMarks, 3);

    m_notCountedLabel = new QLabel(tr("&Not counted:"), this);
    twNotCounted = new QTreeWidget(this);
    twNotCounted->setObjectName(u"twNotCounted"_s);
    twNotCounted->setHeaderLabels({tr("Hand-in"), tr("Reason")});
    twNotCounted->setRootIsDecorated(false);
    twNotCounted->setWordWrap(true);
    twNotCounted->setAccessibleName(tr("Hand-ins not counted"));
    twNotCounted->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_notCountedLabel->setBuddy(twNotCounted);
    layout->addWidget(m_notCountedLabel);
    layout->addWidget(twNotCounted, 1);

    auto *buttons = new QDialogButtonBox(this);
    auto *addFiles = buttons->addButton(tr("Add &hand-ins\u2026"), QDialogButtonBox::ActionRole);
    auto *addFolder = buttons->addButton(tr("Add a &folder\u2026"), QDialogButtonBox::ActionRole);
    auto *save = buttons->addButton(tr("&Save as CSV\u2026"), QDialogButtonBox::ActionRole);
    auto *close = buttons->addButton(QDialogButtonBox::Close);
    addFiles->setObjectName(u"btAddHandIns"_s);
    addFolder->setObjectName(u"btAddFolder"_s);
    save->setObjectName(u"btSaveCsv"_s);
    connect(addFiles, &QPushButton::clicked, this, &TMarkingWindow::AddFilesClick);
    connect(addFolder, &QPushButton::clicked, this, &TMarkingWindow::AddFolderClick);
    connect(save, &QPushButton::clicked, this, &TMarkingWindow::SaveCsvClick);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(buttons);
    // A plain QWidget does not close on Escape as a QDialog does, so an action of the window does
    // it.
    auto *escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // Every column in view where the screen allows it.
    ResizeWithinScreen(*this, parent, 1200, 600);
    // Last, because it fills the model, the list and the label made above.
    ShowMarking();
}

void TMarkingWindow::AddHandIns(const QStringList &paths)
{
    // Appended as read: what becomes of a hand-in that is added twice is left to Mark(), which
    // gets the whole list.
    m_handIns += simulation::ReadHandIns(paths);
    ShowMarking();
}

void TMarkingWindow::AddFilesClick()
{
    const QStringList files = Platform().OpenFileNames(this, tr("Add hand-ins"), QFileInfo(m_keyFile).path(),
                                                       {{tr("Acidora hand-in"), HandInSuffix()}});
    if (!files.isEmpty())
        AddHandIns(files);
}

void TMarkingWindow::AddFolderClick()
{
    const QString folder = Platform().FolderName(this, tr("A folder of hand-ins"), QFileInfo(m_keyFile).path());
    if (!folder.isEmpty())
        AddHandIns({folder});
}

void TMarkingWindow::ShowMarking()
{
    m_marking = simulation::Mark(m_key, m_handIns);
    // removeRows() and not clear(), which would take the header labels away too.
    mdMarks->removeRows(0, mdMarks->rowCount());
    const QString yes = tr("yes");
    const QString no = tr("no");
    for (const simulation::TMarkRow &row : m_marking.Rows) {
        // Without a hand-in the last three cells stay blank. Right and Shown then sort as -1,
        // before 0 for "no" and 1 for "yes".
        const bool handedIn = !row.HandInFile.isEmpty();
        mdMarks->appendRow({Cell(row.Student), Cell(row.SetupFile), Number(row.Unknown, -1),
                            Number(row.FirstAnswer, -1), Number(row.LastAnswer, -1), Number(row.Deviation, 2),
                            Cell(handedIn ? QString::number(row.Tries) : QString(), row.Tries),
                            Cell(handedIn ? (row.Right ? yes : no) : QString(), handedIn ? int(row.Right) : -1),
                            Cell(handedIn ? (row.Shown ? yes : no) : QString(), handedIn ? int(row.Shown) : -1)});
    }
    twNotCounted->clear();
    for (const simulation::TNotCounted &each : m_marking.NotCounted) {
        auto *item = new QTreeWidgetItem(twNotCounted, {QFileInfo(each.HandInFile).fileName(), each.Reason});
        // The column holds the bare file name; the full path in the tooltip tells apart files of
        // the same name from different folders.
        item->setToolTip(0, QDir::toNativeSeparators(each.HandInFile));
        item->setToolTip(1, each.Reason);
    }
    // The ampersand has to stay in the new text: it gives the label the shortcut that leads to its
    // buddy, the list.
    m_notCountedLabel->setText(tr("&Not counted: %1").arg(m_marking.NotCounted.size()));
}

void TMarkingWindow::SaveCsvClick()
{
    // With the key in /lessons and the class code 4B, the suggestion is /lessons/marks-4B.csv.
    const QString suggested = QDir(QFileInfo(m_keyFile).path()).filePath(u"marks-"_s + m_key.ClassCode + u".csv"_s);
    const TPlatform::TSaveChoice choice =
        Platform().SaveFileName(this, tr("Save the marks"), suggested, {{tr("CSV table"), u"csv"_s}});
    if (choice.FileName.isEmpty())
        return;
    // Write() answers with the reason of a failure; an empty text means that the file was written.
    const QString reason =
        savefile::Write(choice.FileName, simulation::MarkingCsv(m_marking, chemistry::Regional().decimal).toUtf8());
    if (!reason.isEmpty())
        Platform().MessageBox(this, texts::kAppName,
                              tr("Cannot save the file %1:\n%2").arg(QDir::toNativeSeparators(choice.FileName), reason),
                              TMsgIcon::Error);
}

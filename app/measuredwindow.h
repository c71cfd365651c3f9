#pragma once

// The measured data of a titration in a window beside the main one, not
// modal: a table of titrant volumes (ml) and pH values, typed (Enter goes to
// the next row), pasted from a spreadsheet, opened from a file or saved as
// CSV, and the results of the views and the fit for the titration last drawn
// with them.
//
// The table is the window's alone; "Apply" reads it (every refusal in a box
// naming the row and column, changing nothing) and hands the points on
// through the callback. TMeasuredData (measureddata.h) draws them and gives
// back what the views and the fit found, to be shown here; this window knows
// nothing of it.

#include "measured/reader.h"
#include "measured/report.h"

#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

// The table: Enter and Return go to the row below (a new one at the end),
// with or without a cell being edited; Ctrl+V pastes.
class TDataTable final : public QTableWidget
{
    Q_OBJECT
public:
    explicit TDataTable(QWidget *parent);
    std::function<void()> Paste;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void NextRow();
};

class TMeasuredWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit TMeasuredWindow(QWidget *parent);

    // Runs when Apply has read the table.
    std::function<void(const QList<measured::TPoint> &)> Applied;

    TDataTable *twData = nullptr;
    QLabel *laNotes = nullptr;
    // What stands in place of the results while there are none: wrapped, so it shows whole.
    QLabel *laNoResults = nullptr;
    QTreeWidget *twResults = nullptr;
    QPushButton *btOpen = nullptr;
    QPushButton *btPaste = nullptr;
    QPushButton *btSave = nullptr;
    QPushButton *btClear = nullptr;
    QPushButton *btApply = nullptr;

    // The table's rows as typed, the empty ones at the end left out.
    QList<measured::TTableRow> Rows() const;
    // Fills the table with the points (and one empty row to type on).
    void SetPoints(const QList<measured::TPoint> &points);
    // The points applied last.
    const QList<measured::TPoint> &AppliedPoints() const { return m_applied; }

    // A text as from a spreadsheet; false, the table unchanged, when refused.
    bool PasteText(const QString &text);
    // false, the table unchanged, when the file is refused or no run is chosen.
    bool OpenFile(const QString &fileName);
    void OpenClick();
    void PasteClick();
    void SaveClick();
    void ClearClick();
    // Reads the table; false, the applied points unchanged, when refused.
    bool ApplyClick();

    // What the views and the fit found for the points applied, or none yet:
    // then how to get it.
    void ShowAnalysis(const std::optional<measured::TAnalysis> &analysis, const QString &noAnalysis = {});

private:
    // A read text or file: its run, the one chosen where there are several; false when refused or cancelled.
    bool Take(const measured::TRead &read, const QString &source);
    void ShowNotes(const QList<measured::TNote> &notes);
    QList<measured::TPoint> m_applied;
    QString m_lastFile;
};

#pragma once

#include "simulation/marking.h"

#include <QWidget>

class QLabel;
class QStandardItemModel;
class QTableView;
class QTreeWidget;

// Hand-ins marked against an answer key, in a window of its own: a row per
// student of the key (sortable by any column), the hand-ins that do not
// count with their reason below, and the table saved as CSV for a gradebook.
class TMarkingWindow final : public QWidget
{
    Q_OBJECT
public:
    TMarkingWindow(const simulation::TAnswerKey &key, const QString &keyFile, QWidget *parent);

    // Reads the hand-ins (files or folders) beside those already added and marks them all again.
    void AddHandIns(const QStringList &paths);
    const simulation::TMarking &Marking() const { return m_marking; }
    void SaveCsvClick();

    QTableView *tvMarks = nullptr;
    QStandardItemModel *mdMarks = nullptr;
    QTreeWidget *twNotCounted = nullptr;

private:
    void AddFilesClick();
    void AddFolderClick();
    void ShowMarking();

    simulation::TAnswerKey m_key;
    QString m_keyFile;
    QList<simulation::THandInFile> m_handIns;
    simulation::TMarking m_marking;
    QLabel *m_notCountedLabel = nullptr;
};

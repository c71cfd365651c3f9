#pragma once

// Getting results out of the window: the copy, save and print actions with
// their shortcuts, the plot's context menu (right-click, the menu key) and
// its tooltip, the result fields' menus, and the pictures, data files and
// pages written.
//
// The window makes one once its controls stand. It creates the actions and
// the plot's menu, puts them into the window's members (acCopyPicture ...
// mCurveMenu) and from then on only answers: a menu about to show enables
// what has something to act on, an action reads what the window shows
// (ShownReport, ShownPage, the plot's canvas, aPlotted) and writes it to the
// clipboard, a file or a printer through the platform seam. It keeps no
// state of its own; the window owns it as a child.

#include "app/platform.h"
#include "curve/export.h"
#include "curve/report.h"

#include <QObject>

class QPoint;
class QPrinter;
class QWidget;
class TfTitration;

class TResultsOut : public QObject
{
public:
    explicit TResultsOut(TfTitration &window);

    // The name of what is to be saved or printed, e.g. "titration-HCl-by-NaOH".
    QString ExportName() const;
    void CopyPictureClick();
    void SavePictureClick();
    void SaveDataClick();
    void PrintClick();
    void CopyResultsClick();
    // The page on a printer set up by the print dialog (or a test); a failure
    // is reported.
    bool PrintPage(QPrinter &printer);
    bool PrintPage(QPrinter &printer, const curve::TReportPage &page);
    // Asks for a file name in the documents folder; the name and the type that
    // are written, the name empty when cancelled.
    curve::TSaveTarget AskSaveName(const QString &caption, const QList<TPlatform::TFileType> &types);
    // Writes the whole file or nothing, and reports a failure: `failure`
    // takes the file's name and the reason.
    bool SaveAtomically(const QString &fileName, const QByteArray &content, const QString &failure);
    bool SaveAtomically(const QString &fileName, const QByteArray &content);

private:
    // The actions, in the order of the plot's menu, with their shortcuts.
    void CreateActions();
    // The plot's menu, its tooltip, and the keys that open the menu.
    void CreateCurveMenu();
    // The result fields' own menus, each with "Copy results" added.
    void OfferResultsMenus();
    void ShowCurveMenu(const QPoint &globalPos);
    void ShowResultsMenu(QWidget *field, const QPoint &pos);
    // Disabled only while a menu shows them: a shortcut on nothing does nothing.
    void EnableResultsOut(bool onlyWhatActs);

    TfTitration &m_window;
};

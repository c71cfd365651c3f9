#pragma once

// Getting results out of the window: the copy, save and print actions with
// their shortcuts, the plot's context menu (right-click, the menu key) and
// its tooltip, the result fields' menus, and the pictures, data files and
// pages written.
//
// The window makes one once its controls stand, with the plot view and what
// else it needs (THost). It creates the actions and the plot's menu, which
// the window takes into its members (acCopyPicture ... mCurveMenu), and from
// then on only answers: a menu about to show enables what has something to
// act on, an action reads the plot view (its canvas, title, points and data
// file) and the report the window gives, and writes them to the clipboard, a
// file or a printer through the platform seam. It keeps no state of its own.

#include "app/platform.h"
#include "curve/export.h"
#include "curve/report.h"

#include <QList>
#include <QObject>

#include <functional>
#include <utility>

class QAction;
class QKeySequence;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;
class TPlotView;

class TResultsOut : public QObject
{
public:
    struct THost
    {
        // The window: the menus' and dialogs' parent.
        QWidget *Window = nullptr;
        // A window action whose shortcuts act anywhere and whose handler runs inside the guard.
        std::function<QAction *(const char *name, const QString &caption, const QList<QKeySequence> &shortcuts,
                                const std::function<void()> &handler)>
            AddAction;
        // Past the designed items of the plot's menu: what the plot marks.
        QAction *MarkEquivalence = nullptr;
        // The result fields and the explanation box, which get "Copy results" in their menus.
        QList<QWidget *> ResultWidgets;
        // What the window shows, for the clipboard and the printed page.
        std::function<curve::TReport()> Report;
        std::function<curve::TReportPage()> Page;
        // The flask's and the burette's plain formulas as last read; empty before.
        std::function<std::pair<QString, QString>()> Partners;
        // The menu key in an open answer field opens that field's menu: true when it did.
        std::function<bool()> OpenAnswerMenu;
    };
    TResultsOut(TPlotView &plot, THost host, QObject *parent);

    QAction *CopyPicture = nullptr;
    QAction *SavePicture = nullptr;
    QAction *SaveData = nullptr;
    QAction *Print = nullptr;
    QAction *CopyResults = nullptr;
    QAction *CurveMenuKey = nullptr;
    QMenu *CurveMenu = nullptr;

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

    TPlotView &m_plot;
    THost m_host;
};

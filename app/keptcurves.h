#pragma once

// Curves kept for comparison: "Keep for comparison" and "Clear kept curves"
// in the plot's menu.
//
// The plot view owns the kept curves and draws them; this is the menu's part.
// The plot view says when a curve is shown (a computed curve, or a live curve
// as its first point is drawn) and with which names; the points themselves
// are the plot view's, cleared with the plot. Keeping copies the curve shown,
// with a legend, into the plot view's list (four at most, the oldest goes
// first) and draws the plot again with the kept curves under the shown one;
// clearing draws it again without them, exactly as designed. The list
// outlives mode changes and cleared plots: every curve drawn later, computed
// or live, shows the kept ones under it until they are cleared.

#include "app/windowcalls.h"
#include "curve/comparison.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class TPlotView;

class TKeptCurves : public QObject
{
public:
    // What it needs of the window.
    struct THost
    {
        TAddActionCall AddAction;
        // The plot's context menu, which gets the two items.
        QMenu *CurveMenu = nullptr;
        // A run is going on or paused: its curve cannot be kept yet.
        std::function<bool()> RunGoing;
        // The hidden concentration once the run has shown it in its read-only
        // field; none while it is hidden or an answer is being typed.
        std::function<std::optional<QString>()> ShownConcentration;
    };
    TKeptCurves(TPlotView &plot, THost host, QObject *parent);

    QAction *KeepAction = nullptr;
    QAction *ClearAction = nullptr;

    const curve::TKeptCurves &Kept() const;
    // The legend of the curve shown, as the plot writes it.
    QString ShownLegend() const { return m_shown ? Legend(false) : QString(); }
    // A computed curve, or a live one whose run has ended, not kept yet.
    bool CanKeep() const;
    void KeepClick();
    void ClearClick();

private:
    void Shown(bool live);
    // The shown curve's legend, with subscript digits or in plain formulas.
    QString Legend(bool plain) const;
    void Redraw();

    struct TShown
    {
        bool Live = false;
        // As the lists and fields showed them when it was drawn; the live
        // curve's hidden concentration is read when it is kept, once shown.
        QString AnalyteText;
        QString AnalyteConc;
        QString TitrantText;
        QString TitrantConc;
        bool Kept = false;
    };
    TPlotView &m_plot;
    THost m_host;
    std::optional<TShown> m_shown;
};

#pragma once

// "Show species" in the plot's menu: the item, and what the species diagram
// (TSpeciesView, speciesview.h), a view of the plot view, is told: the lists'
// partners at each reset (the run's where a run's display stays), whether an
// exercise by colour keeps the pH out of sight, and the pH command's pH.
// Ticked with a weak or polyprotic partner, the plot shows the diagram in
// place of the curve.
//
// It knows the window by the fields it reads and the calls it makes (TFields,
// TCalls); the window asks it whether the diagram is wanted for the view it
// chooses (ChosenView), which this asks back before it shows a view.

#include "app/windowcalls.h"
#include "simulation/options.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QMenu;
class TPlotView;
class TSpeciesView;

class TSpeciesItem : public QObject
{
public:
    // The window's parts that it fills or reads.
    struct TFields
    {
        QMenu *CurveMenu; // gets the item
        // The lists, and the plain formulas of their items.
        const QComboBox *Acids;
        const QComboBox *Bases;
        const QStringList *AcidNames;
        const QStringList *BaseNames;
        // The partners of the run, as it started.
        const QString *RunAcid;
        const QString *RunBase;
    };
    // What it asks of the window.
    struct TCalls
    {
        TGuardCall Guarded;
        TAddActionCall AddAction;
        // An exercise by colour keeps the pH out of sight.
        std::function<bool()> KeepsPHHidden;
        // The plot view's id of the view the plot is to show.
        std::function<int()> ChosenView;
        // A view other than the curve describes itself; a blank or live curve has no description.
        std::function<void()> DescribeShownView;
    };
    TSpeciesItem(TPlotView &plot, const simulation::TOptions &options, const TFields &fields, TCalls calls,
                 QObject *parent);

    QAction *acShowSpecies = nullptr;

    // The plot shows the diagram.
    bool Shows() const;
    // Ticked, with species to show and the pH in sight: the plot is to show it.
    bool Wanted() const;
    // The diagram's id in the plot view.
    int ViewId() const { return m_viewId; }
    void SetShow(bool on);
    // The item's state and the view shown follow the exercise.
    void Update();
    // The lists' partners, or the run's where its display stays.
    void FollowPartners(bool ofTheRun = false);
    // The pH command's pH, where the diagram on a blank plot draws its line.
    void MarkPH(double pH);
    void ForgetPH();

private:
    TPlotView &m_plot;
    const simulation::TOptions &m_options;
    TFields m_fields;
    TCalls m_calls;
    // Owned by the plot view.
    TSpeciesView *m_view = nullptr;
    int m_viewId = 0;
};

#pragma once

// The species diagram on the plot: "Show species" in the plot's menu.
//
// The window tells it which partners the lists hold (the flask's substance
// and the titrant), whether an exercise keeps the pH out of sight, and the
// mixture's pH as it becomes known: the pH command's, the equivalence point's
// of a curve or a run's stop, and a run's at each whole millilitre. It holds
// the diagram of the flask's substance, or of the titrant where that one is
// strong, computed once for each partner. While it is shown the plot, its
// title, its description and every output (pictures, data file, page) are
// the diagram's; the window asks it what to draw and write. It draws nothing
// by itself and keeps what the plot shows otherwise untouched, so that
// unticked, the plot is as it would have been.

#include "curve/export.h"
#include "curve/plotmarks.h"
#include "curve/species.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <optional>

class QAction;

class TSpeciesView : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(TSpeciesView)

public:
    explicit TSpeciesView(QObject *parent);

    // A partner as the lists hold it: the plain formula, whether it is the
    // acid, and the list's text.
    struct TPartner
    {
        QString Formula;
        bool Acid = true;
        QString Shown;
    };
    // The diagram follows them; the marked pH goes with a new partner.
    void SetPartners(const TPartner &flask, const TPartner &titrant);
    // A weak or polyprotic partner is chosen, whose species can be shown.
    bool Available() const { return m_diagram.has_value(); }
    void SetTicked(bool ticked) { m_ticked = ticked; }
    bool Ticked() const { return m_ticked; }
    // An exercise by colour keeps the pH out of sight until the answer is revealed.
    void SetHidden(bool hidden) { m_hidden = hidden; }
    bool Hidden() const { return m_hidden; }
    // Ticked, available and not hidden: the plot is the diagram.
    bool Shown() const { return m_ticked && Available() && !m_hidden; }
    void SetMarkedPH(std::optional<double> pH);
    // The item's state: enabled where available, with a tooltip saying why
    // not; not there while hidden.
    void UpdateItem(QAction *item) const;

    // What the plot shows while it is shown; only then.
    const curve::TSpeciesDiagram &Diagram() const { return *m_diagram; }
    void Draw(curve::TCanvas &canvas, const curve::TGraphArea &area) const;
    QString Title() const;
    QString Description() const;
    QString CsvText(const curve::TCsvFormat &format) const;
    // A file name without suffix: "species-H3PO4".
    QString ExportName() const;

private:
    std::optional<curve::TSpeciesDiagram> m_diagram;
    QString m_formula;
    QString m_flaskShown;
    QString m_titrantShown;
    bool m_ticked = false;
    bool m_hidden = false;
};

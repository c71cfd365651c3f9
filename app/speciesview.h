#pragma once

// The species diagram, a view of the plot: "Show species" in the plot's menu.
//
// TSpeciesItem (speciesitem.h) tells it which partners the lists hold (the
// flask's substance and the titrant) and whether an exercise keeps the pH out
// of sight; it holds the diagram of the flask's substance, or of the titrant's where that
// one is strong, computed once for each partner, and is shown while it is
// ticked and has a diagram to show. Its line stands at the mixture's pH,
// read from the plot view: the equivalence point's of a computed curve or a
// run's stop, a run's at its last whole millilitre, and on a blank plot the
// pH command's, which it is given too. The plot view draws it, titles,
// describes and saves it in place of the curve, which it leaves untouched.

#include "app/plotview.h"
#include "curve/species.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QAction;

class TSpeciesView final : public TPlotDrawing
{
public:
    // A partner as the lists hold it: the plain formula, whether it is the
    // acid, and the list's text.
    struct TPartner
    {
        QString Formula;
        bool Acid = true;
        QString Shown;
    };
    void SetPartners(const TPartner &flask, const TPartner &titrant);
    // A weak or polyprotic partner is chosen, whose species can be shown.
    bool Available() const { return m_diagram.has_value(); }
    void SetTicked(bool ticked) { m_ticked = ticked; }
    // An exercise by colour keeps the pH out of sight until the answer is revealed.
    void SetHidden(bool hidden) { m_hidden = hidden; }
    // Ticked, available and not hidden: the plot is to show it.
    bool Wanted() const { return m_ticked && Available() && !m_hidden; }
    // The pH of a mixture that the plot shows no curve of.
    void SetBlankPH(std::optional<double> pH) { m_blankPH = pH; }
    // The item's state: enabled where available, with a tooltip saying why
    // not; not there while hidden.
    void UpdateItem(QAction *item) const;

    // Where the line stands for what the plot shows.
    std::optional<double> MarkedPH(const TPlotView &plot) const;

    void Draw(curve::TCanvas &canvas, const TPlotView &plot) const override;
    QString Title(const TPlotView &plot) const override;
    QString CsvText(const TPlotView &plot, const curve::TCsvFormat &format) const override;
    QString Description(const TPlotView &plot) const override;
    // Until the window turns to another view, partners without species leave
    // the plot as it is: nothing is drawn from a diagram that is gone.
    bool DrawsBlank() const override { return Available(); }
    // The line moves at each whole millilitre of a run.
    bool ChangesWith(const curve::TTitrationValue &point) const override;

private:
    // The diagram with its line where the plot's state puts it.
    curve::TSpeciesDiagram Marked(const TPlotView &plot) const;

    std::optional<curve::TSpeciesDiagram> m_diagram;
    QString m_formula;
    QString m_flaskShown;
    QString m_titrantShown;
    std::optional<double> m_blankPH;
    bool m_ticked = false;
    bool m_hidden = false;
};

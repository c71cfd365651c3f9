/*
 * Ties two menu actions to the plot view's list of kept curves. Each CurveShown signal stores a
 * snapshot of the names in force, and CanKeep, Legend and both clicks work from that snapshot
 * together with the points the plot view holds. A change to the list ends in Redraw, which asks
 * the plot view to draw again.
 */
#include "app/keptcurves.h"

#include "app/plotview.h"
#include "common/texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

TKeptCurves::TKeptCurves(TPlotView &plot, THost host, QObject *parent)
    : QObject(parent), m_plot(plot), m_host(std::move(host))
{
    // The constructor reads m_host from here on, since host has been moved from.
    KeepAction = m_host.AddAction("acKeepCurve", QCoreApplication::translate("TfTitration", "Keep for comparison"),
                                  [this] { KeepClick(); });
    ClearAction = m_host.AddAction("acClearKeptCurves", QCoreApplication::translate("TfTitration", "Clear kept curves"),
                                   [this] { ClearClick(); });
    m_host.CurveMenu->addSeparator();
    m_host.CurveMenu->addActions({KeepAction, ClearAction});
    // Disabled only while the menu shows them, as the menu's other items.
    connect(m_host.CurveMenu, &QMenu::aboutToShow, this, [this] {
        KeepAction->setEnabled(CanKeep());
        ClearAction->setEnabled(!Kept().empty());
    });
    connect(m_host.CurveMenu, &QMenu::aboutToHide, this, [this] {
        KeepAction->setEnabled(true);
        ClearAction->setEnabled(true);
    });
    connect(&m_plot, &TPlotView::CurveShown, this, &TKeptCurves::Shown);
    m_plot.SetShownLegend([this](bool plain) -> std::optional<QString> {
        // Legend dereferences m_shown without a check, so callers test it first.
        if (!m_shown)
            return std::nullopt;
        return Legend(plain);
    });
}

const curve::TKeptCurves &TKeptCurves::Kept() const
{
    return m_plot.Kept();
}

void TKeptCurves::Shown(bool live)
{
    const TPlotNames &names = m_plot.Names();
    // Kept starts false again, so a newly shown curve can be kept even if the one before it was.
    m_shown = TShown{live, names.AnalyteText, names.AnalyteConc, names.TitrantText, names.TitrantConc, false};
}

bool TKeptCurves::CanKeep() const
{
    return m_shown && !m_shown->Kept && !m_plot.Plotted().Points.empty() && !m_host.RunGoing();
}

QString TKeptCurves::Legend(bool plain) const
{
    const curve::TPlotRecord &plotted = m_plot.Plotted();
    // A hidden concentration stays hidden until the run has shown it in its
    // read-only field; a typed one, or an answer being typed, is no value of the run.
    QString analyteConc = m_shown->AnalyteConc;
    if (m_shown->Live) {
        if (const std::optional<QString> shown = m_host.ShownConcentration())
            analyteConc = *shown;
    }
    if (analyteConc.isEmpty())
        analyteConc = texts::kUnknown;
    return curve::KeptLegend(plain ? plotted.Analyte : m_shown->AnalyteText, analyteConc,
                             plain ? plotted.Titrant : m_shown->TitrantText, m_shown->TitrantConc);
}

void TKeptCurves::KeepClick()
{
    // Checked again here because the action is enabled whenever the menu is closed.
    if (!CanKeep())
        return;
    const curve::TPlotRecord &plotted = m_plot.Plotted();
    // A computed curve's axis ends at its last point: one ending at 50 is kept with 50. CanKeep
    // has ruled out an empty list, so back() is valid.
    const double volumeAxis = m_shown->Live ? m_plot.LiveOwnAxis() : plotted.Points.back().Volume;
    m_plot.Keep({plotted, volumeAxis, Legend(false), Legend(true)});
    // Stops the same curve from being kept twice.
    m_shown->Kept = true;
    Redraw();
}

void TKeptCurves::ClearClick()
{
    if (Kept().empty())
        return;
    m_plot.ClearKept();
    // The curve shown may be kept again.
    if (m_shown)
        m_shown->Kept = false;
    Redraw();
}

void TKeptCurves::Redraw()
{
    if (m_shown && !m_plot.Plotted().Points.empty())
        m_plot.Redraw();
}

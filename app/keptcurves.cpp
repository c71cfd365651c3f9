#include "app/keptcurves.h"

#include "app/editfield.h"
#include "app/image.h"
#include "app/tftitration.h"
#include "common/texts.h"
#include "curve/plot.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

using namespace Qt::StringLiterals;

TKeptCurves::TKeptCurves(TfTitration &window) : QObject(&window), m_window(window)
{
    TfTitration &w = m_window;
    w.acKeepCurve =
        w.AddNamedAction("acKeepCurve", TfTitration::tr("Keep for comparison"), {}, [this] { KeepClick(); });
    w.acClearKeptCurves =
        w.AddNamedAction("acClearKeptCurves", TfTitration::tr("Clear kept curves"), {}, [this] { ClearClick(); });
    w.mCurveMenu->addSeparator();
    w.mCurveMenu->addActions({w.acKeepCurve, w.acClearKeptCurves});
    // Disabled only while the menu shows them, as the menu's other items.
    connect(w.mCurveMenu, &QMenu::aboutToShow, this, [this] {
        m_window.acKeepCurve->setEnabled(CanKeep());
        m_window.acClearKeptCurves->setEnabled(!m_kept.empty());
    });
    connect(w.mCurveMenu, &QMenu::aboutToHide, this, [this] {
        m_window.acKeepCurve->setEnabled(true);
        m_window.acClearKeptCurves->setEnabled(true);
    });
}

void TKeptCurves::Shown(bool live, const QString &xLabel, double volumeAxis)
{
    const TfTitration &w = m_window;
    const bool ab = w.sTitration == texts::kAB;
    m_shown = TShown{live,
                     xLabel,
                     volumeAxis,
                     (ab ? w.cobAcids : w.cobBases)->currentText(),
                     w.edConc1->text(),
                     (ab ? w.cobBases : w.cobAcids)->currentText(),
                     w.edConc2->text(),
                     false};
}

void TKeptCurves::ComputedCurvePlotted(const QString &xLabel)
{
    Shown(false, xLabel, 0);
}

void TKeptCurves::LiveCurveStarted(const QString &xLabel, double volumeAxis)
{
    // The own axis: the kept curves widen it only while they are kept.
    Shown(true, xLabel, m_window.rVolAxis);
    const TfTitration &w = m_window;
    curve::DrawKeptCurves(w.imCurve->Canvas(), m_kept, {}, Legend(false), w.iGraphLeft, w.iGraphRight, w.iGraphTop,
                          w.iGraphBottom, volumeAxis);
}

bool TKeptCurves::CanKeep() const
{
    const QString action = m_window.ButtonAction();
    return m_shown && !m_shown->Kept && !m_window.aPlotted.Points.empty() && action != texts::kPause &&
           action != texts::kResume;
}

QString TKeptCurves::Legend(bool plain) const
{
    const curve::TPlotRecord &plotted = m_window.aPlotted;
    // A hidden concentration stays hidden until the run has shown it in its
    // read-only field; a typed one, or an answer being typed, is no value of the run.
    QString analyteConc =
        m_shown->Live && m_window.edConc1->isReadOnly() ? m_window.edConc1->text() : m_shown->AnalyteConc;
    if (analyteConc.isEmpty())
        analyteConc = texts::kUnknown;
    return curve::KeptLegend(plain ? plotted.Analyte : m_shown->AnalyteText, analyteConc,
                             plain ? plotted.Titrant : m_shown->TitrantText, m_shown->TitrantConc);
}

void TKeptCurves::KeepClick()
{
    if (!CanKeep())
        return;
    const curve::TPlotRecord &plotted = m_window.aPlotted;
    const double volumeAxis = m_shown->Live ? m_shown->VolumeAxis : plotted.Points.back().Volume;
    curve::Keep(m_kept, {plotted, volumeAxis, Legend(false), Legend(true)});
    m_shown->Kept = true;
    Redraw();
}

void TKeptCurves::ClearClick()
{
    if (m_kept.empty())
        return;
    m_kept.clear();
    // The curve shown may be kept again.
    if (m_shown)
        m_shown->Kept = false;
    Redraw();
}

QString TKeptCurves::CsvText(const curve::TCsvFormat &format) const
{
    if (m_kept.empty() || !m_shown)
        return curve::CsvText(m_window.aPlotted, format);
    return curve::ComparisonCsvText(m_kept, m_window.aPlotted, Legend(true), format);
}

void TKeptCurves::Redraw()
{
    if (m_shown && !m_window.aPlotted.Points.empty())
        m_window.RedrawPlot();
}

double TfTitration::LiveVolumeAxis() const
{
    return m_keptCurves->LiveVolumeAxis(rVolAxis);
}

void TfTitration::LiveCurveStarted(const QString &xLabel, double volumeAxis)
{
    m_keptCurves->LiveCurveStarted(xLabel, volumeAxis);
}

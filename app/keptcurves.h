#pragma once

// Curves kept for comparison: "Keep for comparison" and "Clear kept curves"
// in the plot's menu.
//
// The window tells it what each plot shows as it draws it (a computed curve,
// or a live curve as its first point is drawn); the points themselves are the
// window's aPlotted, cleared with the plot. Keeping copies the curve shown,
// with a legend, into the list (four at most, the oldest goes first) and
// draws the plot again with the kept curves under the shown one; clearing
// draws it again without them, exactly as designed. The list outlives mode
// changes and cleared plots: every curve drawn later, computed or live, shows
// the kept ones under it until they are cleared.

#include "curve/comparison.h"

#include <QObject>
#include <QString>

#include <optional>

class TfTitration;

class TKeptCurves : public QObject
{
public:
    explicit TKeptCurves(TfTitration &window);

    const curve::TKeptCurves &Kept() const { return m_kept; }
    // The legend of the curve shown, as the plot writes it.
    QString ShownLegend() const { return m_shown ? Legend(false) : QString(); }
    // A computed curve or a live curve at its first point has been drawn;
    // a live one gets the kept curves drawn under it here.
    void ComputedCurvePlotted(const QString &xLabel);
    void LiveCurveStarted(const QString &xLabel, double volumeAxis);
    // The live curve's volume axis: its own, or wider for a kept curve.
    double LiveVolumeAxis(double own) const { return curve::ComparisonVolume(m_kept, own); }
    // A computed curve, or a live one whose run has ended, not kept yet.
    bool CanKeep() const;
    void KeepClick();
    void ClearClick();
    // The data file: the kept curves' columns, then the shown curve's.
    QString CsvText(const curve::TCsvFormat &format) const;

private:
    void Shown(bool live, const QString &xLabel, double volumeAxis);
    // The shown curve's legend, with subscript digits or in plain formulas.
    QString Legend(bool plain) const;
    void Redraw();

    struct TShown
    {
        bool Live = false;
        QString XLabel;
        // The live curve's own volume axis.
        double VolumeAxis = 0;
        // As the lists and fields showed them when it was drawn; the live
        // curve's hidden concentration is read when it is kept, once shown.
        QString AnalyteText;
        QString AnalyteConc;
        QString TitrantText;
        QString TitrantConc;
        bool Kept = false;
    };
    TfTitration &m_window;
    curve::TKeptCurves m_kept;
    std::optional<TShown> m_shown;
};

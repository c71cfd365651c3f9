#pragma once

#include "measured/reader.h"

#include <QList>
#include <QString>

// The equivalence point found from measured points, three ways: the maximum
// of the first derivative, the zero of the second, and the Gran plot's line.
// Points of equal volume count as one, at their mean pH.
namespace measured {

inline constexpr int kMinPoints = 5;
// A maximum of the slope is a jump where the pH rises (or falls) by at least
// this over the pairs around it whose slope is at least half the maximum's:
// noise of a few hundredths makes no jump, a jump of one pH unit does.
inline constexpr double kMinJumpRise = 0.5;
// ... and where the slope is at least this many times its lower median over
// the data: a buffer's slow drift under noise is no jump.
inline constexpr double kStandOut = 3;
// The Gran line is fitted to the points from this fraction of the
// equivalence volume to the other: far enough from the start, where the
// acid's own dissociation bends the line (a tenth still shifts 0.1 M acetic
// acid's point by 0.07 ml, a fifth by 0.03), and from the jump.
inline constexpr double kGranFrom = 0.2;
inline constexpr double kGranTo = 0.9;

// What the analyte's concentration is worked out from: the flask's volume
// (ml), the titrant's concentration (mol/L) and the amount of analyte per
// amount of titrant at the first equivalence point (1 for HCl by NaOH, 1/2
// for H2SO4 by NaOH, 2 for HCl by Ca(OH)2). The n-th equivalence point of a
// polyprotic analyte has n times the titrant of the first.
struct TTitration
{
    double FlaskVolume = 25;
    double TitrantConcentration = 0.1;
    double Ratio = 1;
};

struct TEquivalence
{
    double Volume = 0; // ml
    double Uncertainty = 0;
    double Concentration = 0; // mol/L of the analyte
    double ConcentrationUncertainty = 0;
};

enum class TAnalysisFault { None, TooFewPoints, NoEquivalence };

struct TViewPoint
{
    double X = 0;
    double Y = 0;
};

struct TDerivativeView
{
    QList<TViewPoint> Points;         // ΔpH/ΔV at each pair's midpoint; or its own derivative
    QList<TEquivalence> Equivalences; // by volume
    TAnalysisFault Fault = TAnalysisFault::None;
    QString Message;
};

enum class TGranKind { WeakAcid, WeakBase };

struct TGranView
{
    QList<TViewPoint> Points; // V·10^-pH (an acid) or V·10^pH (a base) against V
    qsizetype FitFirst = 0;   // the points of the line: Points[FitFirst .. FitLast]
    qsizetype FitLast = -1;
    double Intercept = 0; // the line: Intercept + Slope·V
    double Slope = 0;
    TEquivalence Equivalence; // the line's x-intercept, with its standard error
    TAnalysisFault Fault = TAnalysisFault::None;
    QString Message;
};

// Each equivalence point from the first derivative: the vertex of a parabola
// through the slope's maximum and its two neighbours, within half the
// spacing of the maximum's pair.
TDerivativeView FirstDerivative(const QList<TPoint> &points, const TTitration &titration);

// The slopes' own slopes at the midpoints of the first derivative's, and
// where they cross zero beside each maximum of the first.
TDerivativeView SecondDerivative(const QList<TPoint> &points, const TTitration &titration);

// The least-squares line through the Gran values before the first equivalence
// point the first derivative finds (from kGranFrom to kGranTo of it).
TGranView GranPlot(const QList<TPoint> &points, TGranKind kind, const TTitration &titration);

} // namespace measured

#pragma once

#include "chemistry/equivalences.h"
#include "measured/analysis.h"
#include "measured/fit.h"
#include "measured/reader.h"

#include <QChar>
#include <QList>
#include <QString>

// What the views and the fit found in measured points for one set-up, and
// the texts that leave the program with it: the result lines of the window,
// the copied results and the printed page, and the data file's tables.
namespace measured {

// The titration the concentrations are worked out from: the flask's volume,
// the titrant's concentration and the set-up's amount of analyte per amount
// of titrant at the first equivalence point.
TTitration TitrationOf(const chemistry::TTitrationSetUp &setUp);

// The flask's partner is weak (or polyprotic): the Gran plot applies.
bool GranApplies(const chemistry::TTitrationSetUp &setUp);

struct TAnalysis
{
    TDerivativeView First;
    TDerivativeView Second;
    bool HasGran = false;
    TGranKind GranKind = TGranKind::WeakAcid;
    TGranView Gran;
    TFit Fit;
};
TAnalysis Analyse(const QList<TPoint> &points, const chemistry::TTitrationSetUp &setUp);

// "20.00 ± 0.05": the value to the uncertainty's first significant digit.
QString WithUncertainty(double value, double uncertainty, QChar decimal);

struct TResultText
{
    QString Label;
    QString Value; // empty where the line is a statement in Label
    QString Unit;
};
// Each view's equivalence volume and the analyte's concentration from it,
// then the fit's values with their standard errors and its RMS deviation; a
// refused view or fit gives its reason and no number.
QList<TResultText> FirstDerivativeLines(const TAnalysis &analysis, QChar decimal);
QList<TResultText> SecondDerivativeLines(const TAnalysis &analysis, QChar decimal);
QList<TResultText> GranLines(const TAnalysis &analysis, QChar decimal);
QList<TResultText> FitLines(const TAnalysis &analysis, QChar decimal);
QList<TResultText> AnalysisLines(const TAnalysis &analysis, QChar decimal);

// The points as the window saves them: a header row, then a volume and a pH a
// row, each number as short as reads back to the same value. Read again it
// gives the same points.
QString PointsCsv(const QList<TPoint> &points, QChar decimal, QChar field);

// The data file's tables beside the computed curve's: the measured points
// with the fitted pH and the residual where the fit succeeded, the first and
// second derivative, and the Gran values where they apply, each a column pair
// under its heading; a shorter column leaves its fields empty. Rows end in CR LF.
QString AnalysisCsv(const QList<TPoint> &points, const TAnalysis &analysis, QChar decimal, QChar field);

} // namespace measured

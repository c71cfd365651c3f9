/*
 * Runs the analysis of measured titration points and turns its results into text. Analyse does the
 * calculations once and puts them in a TAnalysis; the result lines and the CSV table are formatted
 * from that struct and calculate no view or fit again. A fault in a view or the fit becomes a line
 * with its message instead of numbers, and a failed fit also leaves its columns out of the table.
 * The caller chooses the decimal sign and the field separator, which are handed down to the number
 * formatting.
 */
#include "measured/report.h"

#include "chemistry/formatreal.h"
#include "common/tr.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace measured {

namespace {

const chemistry::TPartner &FlaskPartner(const chemistry::TTitrationSetUp &setUp)
{
    return setUp.AcidInFlask ? setUp.Acid : setUp.Base;
}

QString Number(double value, QChar decimal)
{
    // Adding 0.0 turns a negative zero into a plain zero, so a cell shows "0" and not "-0".
    QString text = QString::number(value + 0.0, 'g', QLocale::FloatingPointShortest);
    return text.replace(u'.', decimal);
}

QString Quoted(const QString &cell, QChar field)
{
    // With a comma as separator, the cell a,b becomes "a,b" in quotes; a quote inside a cell is
    // doubled. A cell with none of these characters is returned as it is.
    if (!cell.contains(field) && !cell.contains(u'"') && !cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell;
    return u'"' + QString(cell).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString VolumeLine(const QString &view, int number, int count)
{
    if (count > 1)
        return Tr::tr("%1, equivalence point %2:").arg(view).arg(number);
    return Tr::tr("%1, equivalence volume:").arg(view);
}

// Adds two lines that belong together; the blanks that begin the second label indent it under the
// volume.
void AddEquivalence(QList<TResultText> &lines, const QString &volumeLabel, const TEquivalence &e, QChar decimal)
{
    lines.append({volumeLabel, WithUncertainty(e.Volume, e.Uncertainty, decimal), u"ml"_s});
    lines.append({Tr::tr("  the analyte's concentration:"),
                  WithUncertainty(e.Concentration, e.ConcentrationUncertainty, decimal), u"mol/L"_s});
}

QList<TResultText> DerivativeLines(const TDerivativeView &view, const QString &name, QChar decimal)
{
    QList<TResultText> lines;
    // A refused view gives one line, its message, and its equivalence points are not looked at.
    if (view.Fault != TAnalysisFault::None) {
        lines.append({name + u':', view.Message, {}});
        return lines;
    }
    const int count = static_cast<int>(view.Equivalences.size());
    for (int i = 0; i < count; ++i)
        AddEquivalence(lines, VolumeLine(name, i + 1, count), view.Equivalences[i], decimal);
    return lines;
}

// One column of the table, its cells already formatted. Columns may differ in length, and the
// second column of a pair has an empty Heading.
struct TColumn
{
    QString Heading;
    QString Quantity;
    QStringList Cells;
};

} // namespace

TTitration TitrationOf(const chemistry::TTitrationSetUp &setUp)
{
    // The ratio of 1 stays in force when no usable equivalence volume comes back below.
    TTitration titration{setUp.FlaskVolume, setUp.TitrantConc, 1};
    // With 1 ml and both concentrations at 1, the first equivalence volume depends on the partners
    // alone. If it is 2 ml, the ratio is 1 / 2 = 0.5 analyte per titrant. The set-up itself is not
    // changed, as this is a copy.
    chemistry::TTitrationSetUp unit = setUp;
    unit.FlaskConc = 1;
    unit.FlaskVolume = 1;
    unit.TitrantConc = 1;
    const std::vector<double> volumes = chemistry::EquivalenceVolumes(unit);
    // 1 ml of 1 M analyte needs so many ml of 1 M titrant at the first point.
    if (!volumes.empty() && volumes.front() > 0)
        titration.Ratio = 1 / volumes.front();
    return titration;
}

bool GranApplies(const chemistry::TTitrationSetUp &setUp)
{
    return FlaskPartner(setUp).Weak;
}

TAnalysis Analyse(const QList<TPoint> &points, const chemistry::TTitrationSetUp &setUp)
{
    TAnalysis analysis;
    const TTitration titration = TitrationOf(setUp);
    analysis.First = FirstDerivative(points, titration);
    analysis.Second = SecondDerivative(points, titration);
    analysis.HasGran = GranApplies(setUp);
    // Set even when the Gran plot does not apply, so test HasGran before using it.
    analysis.GranKind = setUp.AcidInFlask ? TGranKind::WeakAcid : TGranKind::WeakBase;
    if (analysis.HasGran)
        analysis.Gran = GranPlot(points, analysis.GranKind, titration);
    // The fit gets the whole set-up, not the reduced titration that the derivatives and the Gran
    // plot work with.
    analysis.Fit = FitTitration(points, setUp);
    return analysis;
}

QString WithUncertainty(double value, double uncertainty, QChar decimal)
{
    int decimals = 4;
    // For 0.05 the logarithm is about -1.3, its floor -2, so 2 decimals are shown; 30 would give
    // -1 and is held at 0. An uncertainty that is zero, negative or not finite keeps the 4
    // decimals, because its logarithm could not be converted to an int.
    if (uncertainty > 0 && std::isfinite(uncertainty))
        decimals = std::clamp(-static_cast<int>(std::floor(std::log10(uncertainty))), 0, 12);
    return chemistry::FormatReal(value, decimals, decimal) + u" \u00B1 "_s +
           chemistry::FormatReal(uncertainty, decimals, decimal);
}

QList<TResultText> FirstDerivativeLines(const TAnalysis &analysis, QChar decimal)
{
    return DerivativeLines(analysis.First, Tr::tr("First derivative"), decimal);
}

QList<TResultText> SecondDerivativeLines(const TAnalysis &analysis, QChar decimal)
{
    return DerivativeLines(analysis.Second, Tr::tr("Second derivative"), decimal);
}

QList<TResultText> GranLines(const TAnalysis &analysis, QChar decimal)
{
    QList<TResultText> lines;
    // No line at all when the plot does not apply, unlike a Gran plot that was tried and refused,
    // which gives its message.
    if (!analysis.HasGran)
        return lines;
    const QString name = Tr::tr("Gran plot");
    if (analysis.Gran.Fault != TAnalysisFault::None)
        lines.append({name + u':', analysis.Gran.Message, {}});
    else
        AddEquivalence(lines, VolumeLine(name, 1, 1), analysis.Gran.Equivalence, decimal);
    return lines;
}

QList<TResultText> FitLines(const TAnalysis &analysis, QChar decimal)
{
    const TFit &fit = analysis.Fit;
    QList<TResultText> lines;
    if (fit.Fault != TFitFault::None) {
        lines.append({Tr::tr("Fit to the data:"), fit.Message, {}});
        return lines;
    }
    lines.append({Tr::tr("Fit, the analyte's concentration:"),
                  WithUncertainty(fit.Concentration.Value, fit.Concentration.StandardError, decimal), u"mol/L"_s});
    // The pK line appears only when the fit determined one; PKb chooses the label, and a pK has no
    // unit.
    if (fit.HasPK)
        lines.append({fit.PKb ? Tr::tr("Fit, pKb:") : Tr::tr("Fit, pKa:"),
                      WithUncertainty(fit.PK.Value, fit.PK.StandardError, decimal),
                      {}});
    // The deviation has no uncertainty to set its decimals, so they are fixed at 3.
    lines.append({Tr::tr("Fit, RMS deviation:"), chemistry::FormatReal(fit.Rms, 3, decimal), u"pH"_s});
    return lines;
}

QList<TResultText> AnalysisLines(const TAnalysis &analysis, QChar decimal)
{
    return FirstDerivativeLines(analysis, decimal) + SecondDerivativeLines(analysis, decimal) +
           GranLines(analysis, decimal) + FitLines(analysis, decimal);
}

QString PointsCsv(const QList<TPoint> &points, QChar decimal, QChar field)
{
    // The heading is fixed and not translated. Nothing is quoted here, so `decimal` and `field`
    // must differ: with a comma for both, 1.5 and 3.2 would read as four fields.
    QString text = u"Volume (ml)"_s + field + u"pH\r\n"_s;
    for (const TPoint &point : points)
        text += Number(point.Volume, decimal) + field + Number(point.PH, decimal) + u"\r\n"_s;
    return text;
}

QString AnalysisCsv(const QList<TPoint> &points, const TAnalysis &analysis, QChar decimal, QChar field)
{
    QList<TColumn> columns;
    // Adds an x and a y column of equal length; the heading stands over the x column only.
    auto pair = [&](const QString &heading, const QString &x, const QString &y, const QList<TViewPoint> &values) {
        TColumn first{heading, x, {}};
        TColumn second{{}, y, {}};
        for (const TViewPoint &p : values) {
            first.Cells.append(Number(p.X, decimal));
            second.Cells.append(Number(p.Y, decimal));
        }
        columns.append({first, second});
    };
    const QString volume = Tr::tr("Volume [ml]");
    QList<TViewPoint> measured;
    for (const TPoint &p : points)
        measured.append({p.Volume, p.PH});
    pair(Tr::tr("Measured"), volume, u"pH"_s, measured);
    if (analysis.Fit.Fault == TFitFault::None) {
        TColumn fitted{Tr::tr("Fit"), Tr::tr("Fitted pH"), {}};
        // The fit's two columns have no volume of their own. They rely on standing right after the
        // measured pair, whose rows they share.
        TColumn residual{{}, Tr::tr("Residual [pH]"), {}};
        // Residuals belong to the points by index, and the shorter list ends the loop.
        for (qsizetype i = 0; i < analysis.Fit.Residuals.size() && i < points.size(); ++i) {
            // The fitted pH is got back from the residual: a measured 7.20 with a residual of 0.05
            // gives 7.15.
            fitted.Cells.append(Number(points[i].PH - analysis.Fit.Residuals[i].Y, decimal));
            residual.Cells.append(Number(analysis.Fit.Residuals[i].Y, decimal));
        }
        columns.append({fitted, residual});
    }
    pair(Tr::tr("First derivative"), volume, Tr::tr("dpH/dV [1/ml]"), analysis.First.Points);
    pair(Tr::tr("Second derivative"), volume, Tr::tr("d2pH/dV2 [1/ml2]"), analysis.Second.Points);
    if (analysis.HasGran)
        pair(Tr::tr("Gran plot"), volume,
             analysis.GranKind == TGranKind::WeakBase ? Tr::tr("V*10^pH [ml]") : Tr::tr("V*10^-pH [ml]"),
             analysis.Gran.Points);

    // The longest column sets the number of rows.
    qsizetype rows = 0;
    for (const TColumn &column : columns)
        rows = std::max(rows, column.Cells.size());
    QString text;
    // Writes one row by asking `cell` for the text of each column, so headings, quantities and
    // values are quoted and joined alike.
    auto row = [&](auto cell) {
        QStringList cells;
        for (const TColumn &column : columns)
            cells.append(Quoted(cell(column), field));
        text += cells.join(field) + u"\r\n"_s;
    };
    row([](const TColumn &c) { return c.Heading; });
    row([](const TColumn &c) { return c.Quantity; });
    // A column that has run out gives an empty cell, which keeps the number of separators the same
    // in all rows.
    for (qsizetype r = 0; r < rows; ++r)
        row([r](const TColumn &c) { return r < c.Cells.size() ? c.Cells[r] : QString(); });
    return text;
}

} // namespace measured

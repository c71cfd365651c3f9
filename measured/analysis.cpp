/*
 * Locates equivalence points in measured titration data and turns each into an analyte
 * concentration. The raw points are first sorted and merged by volume, then turned into slopes
 * between neighbours, among which the pairs that mark a pH jump are picked. Both derivative
 * analyses refine those same pairs, so they report the same number of points in the same order.
 * The Gran analysis runs the first derivative to get an estimate, fits a line to the points before
 * it and extrapolates to zero. Failures are not thrown but returned in the view's fault and
 * message, which callers must check before using the equivalences.
 */
#include "measured/analysis.h"

#include "chemistry/formatreal.h"
#include "common/tr.h"

#include <algorithm>
#include <cmath>

namespace measured {

namespace {

// V[i] and PH[i] belong to one point, so the two lists must grow together.
struct TSeries
{
    QList<double> V;
    QList<double> PH;
};

// Sorted by volume, points of one volume merged at their mean pH.
TSeries Distinct(const QList<TPoint> &points)
{
    QList<TPoint> sorted = points;
    // Volumes are compared exactly in the merge below, so 10.00 and 10.01 ml stay two points.
    // Merging keeps the volume differences that later divide the pH differences from being zero.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TPoint &a, const TPoint &b) { return a.Volume < b.Volume; });
    TSeries series;
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype j = i;
        double sum = 0;
        while (j < sorted.size() && sorted[j].Volume == sorted[i].Volume)
            sum += sorted[j++].PH;
        series.V.append(sorted[i].Volume);
        series.PH.append(sum / double(j - i));
        i = j;
    }
    return series;
}

template <class TView> TView Refused(TAnalysisFault fault, QString message)
{
    TView view;
    view.Fault = fault;
    view.Message = std::move(message);
    return view;
}

// The count is of distinct volumes, after merging: six readings at four volumes are reported as 4.
QString TooFew(qsizetype count)
{
    return Tr::tr("At least %1 points of different volumes are needed; the data have %2")
        .arg(chemistry::FormatInText(kMinPoints), chemistry::FormatInText(double(count)));
}

QString NoEquivalence()
{
    return Tr::tr("No equivalence point in the data");
}

TEquivalence Equivalence(double volume, double uncertainty, const TTitration &titration, int order)
{
    TEquivalence e;
    e.Volume = volume;
    e.Uncertainty = uncertainty;
    // The n-th point has used n times the titrant of the first, hence the division by order. With
    // 0.1 mol/L titrant, a 25 ml flask and ratio 1, a first point at 25 ml and a second at 50 ml
    // both give 0.1 mol/L.
    e.Concentration = titration.TitrantConcentration * volume * titration.Ratio / (titration.FlaskVolume * order);
    // Only the volume's relative error is carried over: 25 ± 0.1 ml turns 0.1 mol/L into 0.1 ±
    // 0.0004.
    e.ConcentrationUncertainty = volume > 0 ? e.Concentration * uncertainty / volume : 0;
    return e;
}

// The first derivative and the pairs where it has a jump's maximum.
struct TSlopes
{
    TSeries Series;
    QList<double> M; // the pairs' midpoints
    QList<double> D; // their slopes
    // Indices into M and D, ascending and hence in order of volume. An index is never the first or
    // last pair, so callers may read both neighbours.
    QList<qsizetype> Peaks;
};

TSlopes Slopes(const QList<TPoint> &points)
{
    TSlopes s;
    s.Series = Distinct(points);
    const QList<double> &v = s.Series.V;
    const QList<double> &ph = s.Series.PH;
    for (qsizetype i = 0; i + 1 < v.size(); ++i) {
        s.M.append((v[i] + v[i + 1]) / 2);
        s.D.append((ph[i + 1] - ph[i]) / (v[i + 1] - v[i]));
    }
    if (v.size() < kMinPoints)
        return s;
    // A titration by an acid falls: its maxima are the slope's minima.
    const double sign = ph.back() >= ph.front() ? 1 : -1;
    // Turned by the sign, a jump is a positive maximum in either direction, so one set of tests
    // serves both.
    const auto e = [&](qsizetype i) { return sign * s.D[i]; };
    const qsizetype pairs = s.D.size();
    // The slope's typical size: the lower median of its magnitudes.
    QList<double> sizes;
    for (const double d : s.D)
        sizes.append(std::abs(d));
    // Works on a copy, since it reorders the list and D must stay in volume order. Magnitudes 0.1,
    // 0.2, 0.2 and 3 give index 1, a typical slope of 0.2, so a peak needs at least 0.6.
    std::nth_element(sizes.begin(), sizes.begin() + (pairs - 1) / 2, sizes.end());
    const double typical = sizes[(pairs - 1) / 2];
    for (qsizetype k = 1; k + 1 < pairs; ++k) {
        if (!(e(k) > 0 && e(k) > e(k - 1) && e(k) >= e(k + 1) && e(k) >= kStandOut * typical))
            continue;
        // Widen to the run of pairs at least half as steep as the peak. Pair hi ends at point hi +
        // 1, which is why the rise is measured from ph[lo] to ph[hi + 1].
        qsizetype lo = k;
        qsizetype hi = k;
        while (lo > 0 && e(lo - 1) >= e(k) / 2)
            --lo;
        while (hi + 1 < pairs && e(hi + 1) >= e(k) / 2)
            ++hi;
        // The flank of a higher maximum is no jump of its own.
        bool highest = true;
        // Among equal maxima in the run the leftmost wins, so one jump is not counted twice.
        for (qsizetype j = lo; j <= hi; ++j)
            highest = highest && (e(j) < e(k) || (e(j) == e(k) && j >= k));
        if (highest && sign * (ph[hi + 1] - ph[lo]) >= kMinJumpRise)
            s.Peaks.append(k);
    }
    return s;
}

double HalfSpacing(const TSeries &series, qsizetype pair)
{
    return (series.V[pair + 1] - series.V[pair]) / 2;
}

QList<TViewPoint> ViewPoints(const QList<double> &x, const QList<double> &y)
{
    QList<TViewPoint> view;
    view.reserve(x.size());
    for (qsizetype i = 0; i < x.size(); ++i)
        view.append({x[i], y[i]});
    return view;
}

} // namespace

TDerivativeView FirstDerivative(const QList<TPoint> &points, const TTitration &titration)
{
    const TSlopes s = Slopes(points);
    if (s.Series.V.size() < kMinPoints)
        return Refused<TDerivativeView>(TAnalysisFault::TooFewPoints, TooFew(s.Series.V.size()));
    TDerivativeView view;
    // Filled before the check for peaks, so the slopes can still be shown when no equivalence
    // point is found.
    view.Points = ViewPoints(s.M, s.D);
    if (s.Peaks.isEmpty()) {
        view.Fault = TAnalysisFault::NoEquivalence;
        view.Message = NoEquivalence();
        return view;
    }
    for (qsizetype n = 0; n < s.Peaks.size(); ++n) {
        const qsizetype k = s.Peaks[n];
        const double x0 = s.M[k - 1], x1 = s.M[k], x2 = s.M[k + 1];
        const double y0 = s.D[k - 1], y1 = s.D[k], y2 = s.D[k + 1];
        // The parabola through the three, by divided differences; its vertex.
        const double a = ((y2 - y1) / (x2 - x1) - (y1 - y0) / (x1 - x0)) / (x2 - x0);
        const double b = (y1 - y0) / (x1 - x0) - a * (x0 + x1);
        // Slopes 1, 3, 2 at 1, 2, 3 ml give a = -1.5, b = 6.5 and a vertex at 2.17 ml. The clamp
        // keeps rounding from moving it beyond the neighbouring midpoints.
        const double vertex = a != 0 ? std::clamp(-b / (2 * a), x0, x2) : x1;
        view.Equivalences.append(Equivalence(vertex, HalfSpacing(s.Series, k), titration, int(n + 1)));
    }
    return view;
}

TDerivativeView SecondDerivative(const QList<TPoint> &points, const TTitration &titration)
{
    const TSlopes s = Slopes(points);
    if (s.Series.V.size() < kMinPoints)
        return Refused<TDerivativeView>(TAnalysisFault::TooFewPoints, TooFew(s.Series.V.size()));
    QList<double> x;
    QList<double> y;
    // Entry j lies between slopes j and j + 1, so the peak at slope k has entry k - 1 before it
    // and k after it.
    for (qsizetype j = 0; j + 1 < s.D.size(); ++j) {
        x.append((s.M[j] + s.M[j + 1]) / 2);
        y.append((s.D[j + 1] - s.D[j]) / (s.M[j + 1] - s.M[j]));
    }
    TDerivativeView view;
    view.Points = ViewPoints(x, y);
    if (s.Peaks.isEmpty()) {
        view.Fault = TAnalysisFault::NoEquivalence;
        view.Message = NoEquivalence();
        return view;
    }
    for (qsizetype n = 0; n < s.Peaks.size(); ++n) {
        // Rising into the maximum and falling after it: the zero lies between.
        const qsizetype k = s.Peaks[n];
        const double before = y[k - 1];
        const double after = y[k];
        // A peak is strictly steeper than its left neighbour, so before and after differ and the
        // division holds. Slopes 1, 3, 2 at 1, 2, 3 ml give 2 and -1 at 1.5 and 2.5 ml, crossing
        // at 2.17 ml: the first derivative's vertex, since a parabola's derivative is a straight
        // line through these values.
        const double crossing = x[k - 1] + (x[k] - x[k - 1]) * before / (before - after);
        view.Equivalences.append(Equivalence(crossing, HalfSpacing(s.Series, k), titration, int(n + 1)));
    }
    return view;
}

TGranView GranPlot(const QList<TPoint> &points, TGranKind kind, const TTitration &titration)
{
    const TDerivativeView first = FirstDerivative(points, titration);
    if (first.Fault != TAnalysisFault::None)
        return Refused<TGranView>(first.Fault, first.Message);
    const TSeries series = Distinct(points);
    // In the buffer region of a weak acid, V·10^-pH is close to Ka·(Ve - V), a line that reaches
    // zero at the equivalence volume Ve. A weak base needs the opposite exponent.
    const double sign = kind == TGranKind::WeakAcid ? -1 : 1;
    TGranView view;
    for (qsizetype i = 0; i < series.V.size(); ++i)
        view.Points.append({series.V[i], series.V[i] * std::pow(10.0, sign * series.PH[i])});

    const double estimate = first.Equivalences.front().Volume;
    // Starts past the end so that the minimum below can lower it. If no point lies in the window,
    // FitLast stays -1 and n comes out at zero or less, which the message shows as 0.
    view.FitFirst = view.Points.size();
    for (qsizetype i = 0; i < view.Points.size(); ++i) {
        const double v = view.Points[i].X;
        if (v >= kGranFrom * estimate && v <= kGranTo * estimate) {
            view.FitFirst = std::min(view.FitFirst, i);
            view.FitLast = i;
        }
    }
    const qsizetype n = view.FitLast - view.FitFirst + 1;
    // Two points would fix the line exactly and leave n - 2 = 0 to divide by in the scatter below.
    if (n < 3) {
        view.Fault = TAnalysisFault::TooFewPoints;
        view.Message = Tr::tr("The Gran plot needs at least %1 points from %2% to %3% of the equivalence "
                              "volume; the data have %4")
                           .arg(chemistry::FormatInText(3), chemistry::FormatInText(kGranFrom * 100),
                                chemistry::FormatInText(kGranTo * 100),
                                chemistry::FormatInText(double(std::max<qsizetype>(n, 0))));
        return view;
    }
    double mx = 0, my = 0;
    for (qsizetype i = view.FitFirst; i <= view.FitLast; ++i) {
        mx += view.Points[i].X;
        my += view.Points[i].Y;
    }
    mx /= double(n);
    my /= double(n);
    // Sums about the means; sxx is above zero because the volumes differ.
    double sxx = 0, sxy = 0;
    for (qsizetype i = view.FitFirst; i <= view.FitLast; ++i) {
        sxx += (view.Points[i].X - mx) * (view.Points[i].X - mx);
        sxy += (view.Points[i].X - mx) * (view.Points[i].Y - my);
    }
    view.Slope = sxy / sxx;
    view.Intercept = my - view.Slope * mx;
    // Falling to zero at the equivalence point; a line that does not is none.
    if (!(view.Slope < 0 && view.Intercept > 0)) {
        view.Fault = TAnalysisFault::NoEquivalence;
        view.Message = NoEquivalence();
        return view;
    }
    double squares = 0;
    for (qsizetype i = view.FitFirst; i <= view.FitLast; ++i) {
        const double r = view.Points[i].Y - view.Intercept - view.Slope * view.Points[i].X;
        squares += r * r;
    }
    // Two degrees of freedom went into slope and intercept.
    const double s = std::sqrt(squares / double(n - 2));
    const double x0 = -view.Intercept / view.Slope;
    // The standard error of a line's x-intercept.
    const double error = s / std::abs(view.Slope) * std::sqrt(1.0 / double(n) + (x0 - mx) * (x0 - mx) / sxx);
    // Order 1, because the window was set from the first equivalence point.
    view.Equivalence = Equivalence(x0, error, titration, 1);
    return view;
}

} // namespace measured

/*
 * Computes the curve of a titration with a polyprotic partner and turns its marks into plot labels
 * and spoken text. CurveSetUp brings the acid and base arguments into flask and titrant order, and
 * both the equivalence volumes and the pH at the marks come from that set-up.
 * PolyproticTitrationCurve steps the titrant volume through CurvePass and stores the marks in the
 * result. PolyproticPlotMarks and PolyproticMarksDescription then read those marks, each sorting
 * its output by volume.
 */
#include "curve/polycurve.h"

#include "chemistry/formatreal.h"
#include "chemistry/neutralise.h"
#include "chemistry/weakpartners.h"
#include "common/texts.h"
#include "common/tr.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace curve {

namespace {

// In ml. The pass limit in PolyproticTitrationCurve compares a volume with a number of passes,
// which fits only while this is 1: at 0.5 the same span would take twice the passes.
constexpr double kVolumeStep = 1.0;
constexpr int kDecimals = 2;

// "pKa₂"'s digit, or nothing where the partner has one pKa.
QString PKaNumber(const chemistry::TTitrationMarks &marks, const chemistry::THalfEquivalenceMark &half)
{
    // Subscript digits lie in a row from U+2080, so 2 gives U+2082; this works for a single digit
    // only.
    return marks.HasOnePKa ? QString() : QString(QChar(char16_t(0x2080 + half.PKaNumber)));
}

// The label of a weak partner's single half-equivalence point, as its own curve has it.
QString OnePKaLabel(const chemistry::THalfEquivalenceMark &half, bool baseInFlask, QChar separator)
{
    // Only the fields that HalfEquivalenceLabel reads are filled in.
    TCurveMarks one;
    one.HalfEquivalence = {half.Volume, half.PH};
    one.PKa = half.PKa;
    one.BaseInFlask = baseInFlask;
    // The titrant is polyprotic, so weak as well.
    one.Rule = half.PHIsPKa ? chemistry::TPKRule::Holds : chemistry::TPKRule::BothWeak;
    return HalfEquivalenceLabel(one, separator);
}

} // namespace

chemistry::TTitrationSetUp CurveSetUp(const QString &titration, const QString &acid, const QString &base,
                                      double volAcid, double volBase, double concAcid, double concBase)
{
    const bool ab = titration == texts::kAB;
    // The flask's volume goes in, then its concentration, then the titrant's; the titrant's volume
    // is dropped. A titration other than kAB counts as base in the flask.
    return chemistry::TitrationSetUp(titration, acid, base, ab ? volAcid : volBase, ab ? concAcid : concBase,
                                     ab ? concBase : concAcid);
}

double PolyproticEquivalenceVolume(const QString &titration, const QString &acid, const QString &base, double volAcid,
                                   double volBase, double concAcid, double concBase)
{
    const std::vector<double> volumes =
        chemistry::EquivalenceVolumes(CurveSetUp(titration, acid, base, volAcid, volBase, concAcid, concBase));
    // The last equivalence volume, or 0 when there is none.
    return volumes.empty() ? 0.0 : volumes.back();
}

TCurveResult PolyproticTitrationCurve(const QString &titration, const QString &acid, const QString &base,
                                      double volAcid, double volBase, double concAcid, double concBase, int maxPasses)
{
    const chemistry::TTitrationSetUp setUp = CurveSetUp(titration, acid, base, volAcid, volBase, concAcid, concBase);
    const std::vector<double> volumes = chemistry::EquivalenceVolumes(setUp);
    const double last = volumes.empty() ? 0.0 : volumes.back();
    const double end = chemistry::kPolyproticCurveSpan * last;
    // A reference to the by-value parameter, so that each step also changes the volume handed to
    // CurvePass. The set-up stays valid, since it holds the flask's volume and not this one.
    double &titrantVolume = titration == texts::kAB ? volBase : volAcid;
    TCurveResult result;
    // Written as a negation so that a NaN span is refused too. With maxPasses 1000 and a start at
    // 0 ml, an end of 999.5 goes on and 1000 is refused, with no point computed.
    if (!(end - titrantVolume < maxPasses)) {
        result.Outcome = TCurveOutcome::EquivalenceTooFar;
        return result;
    }
    // The end is tested on the volume just computed, before the step, so at least one pass runs.
    for (bool done = false; !done;) {
        CurvePass(result, acid, base, volAcid, volBase, concAcid, concBase, titrantVolume);
        done = ReachesCurveEnd(titrantVolume, end);
        titrantVolume += kVolumeStep;
    }
    TCurveMarks &marks = result.Marks;
    marks.Valid = true;
    // The pH is computed at the exact volume, which the 1 ml steps may pass over.
    marks.Equivalence = {last, chemistry::TitrationPH(setUp, last)};
    marks.Polyprotic = chemistry::TitrationMarks(setUp);
    return result;
}

TPlotMarks PolyproticPlotMarks(const chemistry::TTitrationMarks &marks, QChar separator)
{
    TPlotMarks shown;
    for (const chemistry::TEquivalenceMark &mark : marks.Equivalence) {
        if (mark.Shows)
            shown.push_back({mark.Volume, mark.PH, EquivalenceLabel(mark.Volume, mark.PH, separator)});
    }
    for (const chemistry::THalfEquivalenceMark &half : marks.Half) {
        if (!half.Shows)
            continue;
        const QString volume = chemistry::FormatReal(half.Volume, kDecimals, separator);
        const QString pH = chemistry::FormatReal(half.PH, kDecimals, separator);
        const QString pK = chemistry::PKText(half.PKa, separator);
        QString label;
        // A single pKa takes the simple curve's wording, including 14 − pKb for a base in the
        // flask; otherwise the pKa is numbered.
        if (marks.HasOnePKa)
            label = OnePKaLabel(half, marks.BaseInFlask, separator);
        else if (half.PHIsPKa)
            //: A half-equivalence point's label on the plot: %1 the volume in ml, %2 the pKa's number as a
            //: subscript digit (pKa₂), %3 the pH.
            label = Tr::tr("%1 ml, pH = pKa%2 = %3").arg(volume, PKaNumber(marks, half), pH);
        else
            //: %1 the volume in ml, %2 the pH, %3 the pKa's number as a subscript digit, %4 the pKa.
            label = Tr::tr("%1 ml, pH %2 \u2260 pKa%3 %4").arg(volume, pH, PKaNumber(marks, half), pK);
        shown.push_back({half.Volume, half.PH, label});
    }
    // Equivalence points were added first, so volumes 10, 20, 5, 15 become 5, 10, 15, 20.
    // DrawPlotMarks places labels in this order, earlier ones taking their room first.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const TPlotMark &a, const TPlotMark &b) { return a.Volume < b.Volume; });
    return shown;
}

QString PolyproticMarksDescription(const chemistry::TTitrationMarks &marks, QChar separator)
{
    auto number = [separator](double value) { return chemistry::FormatReal(value, kDecimals, separator); };
    // Each text is paired with its volume as the sort key. Unlike on the plot, an equivalence
    // point that isn't shown still gets a text here, saying that the steps merge.
    std::vector<std::pair<double, QString>> parts;
    for (const chemistry::TEquivalenceMark &mark : marks.Equivalence) {
        parts.emplace_back(
            mark.Volume,
            mark.Shows ? Tr::tr("; equivalence point at %1 ml, pH %2").arg(number(mark.Volume), number(mark.PH))
                       : Tr::tr("; at %1 ml the steps merge: no equivalence point marked").arg(number(mark.Volume)));
    }
    for (const chemistry::THalfEquivalenceMark &half : marks.Half) {
        if (!half.Shows)
            continue;
        const QString pK = chemistry::PKText(half.PKa, separator);
        parts.emplace_back(half.Volume,
                           half.PHIsPKa ? Tr::tr("; half equivalence at %1 ml, pH %2: pH = pKa%3")
                                              .arg(number(half.Volume), number(half.PH), PKaNumber(marks, half))
                                        : Tr::tr("; half equivalence at %1 ml, pH %2, not pKa%3 %4")
                                              .arg(number(half.Volume), number(half.PH), PKaNumber(marks, half), pK));
    }
    // Compares volumes alone; at equal volumes the equivalence text stays ahead of the
    // half-equivalence one.
    std::stable_sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString text;
    for (const auto &part : parts)
        text += part.second;
    return text;
}

} // namespace curve

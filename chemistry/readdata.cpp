#include "chemistry/readdata.h"

#include "common/texts.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

double ReadValue(const QString &text, const RegionalFormat &format)
{
    return text.isEmpty() ? 0.0 : StrToFloat(text, format);
}

} // namespace

void ReadInputValues(const TInputTexts &texts, const QString &titration, double &volAcid, double &concAcid,
                     double &volBase, double &concBase, const RegionalFormat &format)
{
    volAcid = 0;
    concAcid = 0;
    volBase = 0;
    concBase = 0;
    volAcid = ReadValue(texts.Vol1, format);
    if (texts.Conc1 != texts::kUnknown)
        concAcid = ReadValue(texts.Conc1, format);
    if (texts.Vol2Enabled)
        volBase = ReadValue(texts.Vol2, format);
    concBase = ReadValue(texts.Conc2, format);
    if (titration == texts::kBA) {
        std::swap(volAcid, volBase);
        std::swap(concAcid, concBase);
    }
}

TInputCheck CheckInputValues(const TInputSettings &settings, double volAcid, double concAcid, double volBase,
                             double concBase)
{
    using enum TInputField;
    const bool ab = settings.Titration == texts::kAB;
    const bool ba = settings.Titration == texts::kBA;
    const bool simulation = settings.Calculation != texts::kPH && settings.Calculation != texts::kCurve;
    // Each value is checked in the field it was read from.
    const TInputField acidVol = ba ? Vol2 : Vol1;
    const TInputField acidConc = ba ? Conc2 : Conc1;
    const TInputField baseVol = ba ? Vol1 : Vol2;
    const TInputField baseConc = ba ? Conc1 : Conc2;

    if (volAcid < 0)
        return {u"Acid volume cannot be negative"_s, acidVol};
    if (volBase < 0)
        return {u"Base volume cannot be negative"_s, baseVol};
    if (ab && volAcid == 0)
        return {u"No acid in the flask"_s, Vol1};
    if (ba && volBase == 0)
        return {u"No base in the flask"_s, Vol1};
    if (concAcid < 0)
        return {u"Acid concentration cannot be negative"_s, acidConc};
    if (concBase < 0)
        return {u"Base concentration cannot be negative"_s, baseConc};
    if (!simulation) {
        if (concAcid == 0)
            return {u"Missing acid concentration"_s, acidConc};
        if (concBase == 0)
            return {u"Missing base concentration"_s, baseConc};
    } else {
        if (ab && concBase == 0)
            return {u"Missing base concentration"_s, Conc2};
        if (ba && concAcid == 0)
            return {u"Missing acid concentration"_s, Conc2};
    }

    TInputCheck check;
    if (simulation && settings.UVol) {
        if (ab && volBase == 0)
            return {u"Missing base equivalence point volume"_s, Vol2};
        if (ba && volAcid == 0)
            return {u"Missing acid equivalence point volume"_s, Vol2};
        check.Focus = Vol2;
    } else if (simulation && settings.UConc) {
        if (ab && concAcid == 0)
            return {u"Missing acid concentration"_s, Conc1};
        if (ba && concBase == 0)
            return {u"Missing base concentration"_s, Conc1};
        check.Focus = Conc1;
    }

    // Only values that pass everything above get here, so the checks above
    // keep their order; these only keep the arithmetic in range.
    if (volAcid > kMaxInputValue)
        return {u"Acid volume too large"_s, acidVol};
    if (volBase > kMaxInputValue)
        return {u"Base volume too large"_s, baseVol};
    if (concAcid > kMaxInputValue)
        return {u"Acid concentration too large"_s, acidConc};
    if (concBase > kMaxInputValue)
        return {u"Base concentration too large"_s, baseConc};
    return check;
}

} // namespace chemistry

#include "chemistry/readdata.h"

#include "common/texts.h"
#include "common/tr.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

double ReadValue(const QString &text, const RegionalFormat &format)
{
    return text.isEmpty() ? 0.0 : StrToFloat(text, format);
}

QString MissingConcentration(bool acid)
{
    if (acid)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return Tr::tr("Missing acid concentration");
    //: Shown in the "Data error" box with "!" appended: end the text without one.
    return Tr::tr("Missing base concentration");
}

QString ConcentrationTooLarge(bool acid)
{
    if (acid)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return Tr::tr("Acid concentration too large");
    //: Shown in the "Data error" box with "!" appended: end the text without one.
    return Tr::tr("Base concentration too large");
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
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("Acid volume cannot be negative"), acidVol};
    if (volBase < 0)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("Base volume cannot be negative"), baseVol};
    if (ab && volAcid == 0)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("No acid in the flask"), Vol1};
    if (ba && volBase == 0)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("No base in the flask"), Vol1};
    if (concAcid < 0)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("Acid concentration cannot be negative"), acidConc};
    if (concBase < 0)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("Base concentration cannot be negative"), baseConc};
    if (!simulation) {
        if (concAcid == 0)
            return {MissingConcentration(true), acidConc};
        if (concBase == 0)
            return {MissingConcentration(false), baseConc};
    } else {
        if (ab && concBase == 0)
            return {MissingConcentration(false), Conc2};
        if (ba && concAcid == 0)
            return {MissingConcentration(true), Conc2};
    }

    TInputCheck check;
    if (simulation && settings.UVol) {
        if (ab && volBase == 0)
            //: Shown in the "Data error" box with "!" appended: end the text without one.
            return {Tr::tr("Missing base equivalence point volume"), Vol2};
        if (ba && volAcid == 0)
            //: Shown in the "Data error" box with "!" appended: end the text without one.
            return {Tr::tr("Missing acid equivalence point volume"), Vol2};
        check.Focus = Vol2;
    } else if (simulation && settings.UConc) {
        if (ab && concAcid == 0)
            return {MissingConcentration(true), Conc1};
        if (ba && concBase == 0)
            return {MissingConcentration(false), Conc1};
        check.Focus = Conc1;
    }

    // Only values that pass everything above get here, so the checks above
    // keep their order; these only keep the arithmetic in range.
    if (volAcid > kMaxInputValue)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("Acid volume too large"), acidVol};
    if (volBase > kMaxInputValue)
        //: Shown in the "Data error" box with "!" appended: end the text without one.
        return {Tr::tr("Base volume too large"), baseVol};
    if (concAcid > kMaxInputValue)
        return {ConcentrationTooLarge(true), acidConc};
    if (concBase > kMaxInputValue)
        return {ConcentrationTooLarge(false), baseConc};
    return check;
}

TInputCheck CheckDerivedConcentration(const QString &titration, double concentration, TInputField focus)
{
    const bool acidInFlask = titration != texts::kBA;
    if (concentration == 0)
        return {MissingConcentration(acidInFlask), focus};
    if (concentration > kMaxInputValue)
        return {ConcentrationTooLarge(acidInFlask), focus};
    return {};
}

} // namespace chemistry

// Source of the figures: the stepwise pKa values at 25 °C as school and
// university textbook tables print them (two decimals): phosphoric acid 2.15,
// 7.20, 12.35; carbonic acid 6.35, 10.33 (the apparent first step, dissolved
// CO2 counted with H2CO3); oxalic acid 1.25, 4.27; citric acid 3.13, 4.76,
// 6.40; hydrogen sulfate 1.99. Sodium carbonate takes carbonic acid's. They
// are used as given: Ka = 10^-pKa.
#include "chemistry/polyprotic.h"

#include "chemistry/equilibrium.h"
#include "chemistry/weakpartners.h"
#include "common/tr.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

TSpeciesSystem System(std::initializer_list<double> pks, int topCharge, std::initializer_list<const char16_t *> names)
{
    TSpeciesSystem system;
    system.TopCharge = topCharge;
    for (const double pk : pks) {
        system.PKa[system.Steps] = pk;
        system.Ka[system.Steps] = std::pow(10.0, -pk);
        ++system.Steps;
    }
    int j = 0;
    for (const char16_t *name : names)
        system.Names[j++] = name;
    return system;
}

// clang-format off
const TPolyproticPartner kAcids[] = {
    {u"H3PO4", u"H₃PO₄", nullptr, QT_TRANSLATE_NOOP("chemistry", "phosphoric acid"), true,
     System({2.15, 7.20, 12.35}, 0, {u"H₃PO₄", u"H₂PO₄⁻", u"HPO₄²⁻", u"PO₄³⁻"})},
    {u"H2CO3", u"H₂CO₃", nullptr, QT_TRANSLATE_NOOP("chemistry", "carbonic acid"), true,
     System({6.35, 10.33}, 0, {u"H₂CO₃", u"HCO₃⁻", u"CO₃²⁻"})},
    {u"H2C2O4", u"H₂C₂O₄", nullptr, QT_TRANSLATE_NOOP("chemistry", "oxalic acid"), true,
     System({1.25, 4.27}, 0, {u"H₂C₂O₄", u"HC₂O₄⁻", u"C₂O₄²⁻"})},
    {u"C6H8O7", u"C₆H₈O₇", nullptr, QT_TRANSLATE_NOOP("chemistry", "citric acid"), true,
     System({3.13, 4.76, 6.40}, 0, {u"C₆H₈O₇", u"C₆H₇O₇⁻", u"C₆H₆O₇²⁻", u"C₆H₅O₇³⁻"})},
    // The first proton is strong: no H2SO4 is left in water, only HSO4-.
    //: A list item: %1 the formula of sulfuric acid, whose first proton is strong.
    {u"H2SO4 (2nd proton weak)", u"H₂SO₄", QT_TRANSLATE_NOOP("chemistry", "%1 (2nd proton weak)"),
     QT_TRANSLATE_NOOP("chemistry", "sulfuric acid"), true,
     System({1.99}, -1, {u"HSO₄⁻", u"SO₄²⁻"})},
};
const TPolyproticPartner kBases[] = {
    {u"Na2CO3", u"Na₂CO₃", nullptr, QT_TRANSLATE_NOOP("chemistry", "sodium carbonate"), false,
     System({6.35, 10.33}, 0, {u"H₂CO₃", u"HCO₃⁻", u"CO₃²⁻"})},
};

// The weak table's partners with their conjugates as formulas.
struct TWeakSpecies
{
    const char16_t *Formula;
    const char16_t *Protonated;
    const char16_t *Deprotonated;
};
constexpr TWeakSpecies kWeakSpecies[] = {
    {u"CH3COOH",  u"CH₃COOH",  u"CH₃COO⁻"},
    {u"HCOOH",    u"HCOOH",    u"HCOO⁻"},
    {u"C6H5COOH", u"C₆H₅COOH", u"C₆H₅COO⁻"},
    {u"HF",       u"HF",       u"F⁻"},
    {u"HClO",     u"HClO",     u"ClO⁻"},
    {u"NH3",      u"NH₄⁺",     u"NH₃"},
    {u"CH3NH2",   u"CH₃NH₃⁺",  u"CH₃NH₂"},
    {u"C5H5N",    u"C₅H₅NH⁺",  u"C₅H₅N"},
};
// clang-format on

const TPolyproticPartner *Find(std::span<const TPolyproticPartner> table, QStringView formula)
{
    for (const TPolyproticPartner &partner : table)
        if (formula == QStringView(partner.Formula))
            return &partner;
    return nullptr;
}

const TWeakSpecies *FindWeakSpecies(QStringView formula)
{
    for (const TWeakSpecies &species : kWeakSpecies)
        if (formula == QStringView(species.Formula))
            return &species;
    return nullptr;
}

} // namespace

TFractions SpeciesFractions(const TSpeciesSystem &system, double concH)
{
    // Each species over the one before it is Ka / h.
    TFractions terms{};
    terms[0] = 1.0;
    double sum = 1.0;
    for (int j = 0; j < system.Steps; ++j) {
        terms[j + 1] = terms[j] * (system.Ka[j] / concH);
        sum += terms[j + 1];
    }
    for (int j = 0; j <= system.Steps; ++j)
        terms[j] /= sum;
    return terms;
}

TFractions SpeciesFractionsAtPH(const TSpeciesSystem &system, double pH)
{
    return SpeciesFractions(system, std::pow(10.0, -pH));
}

double MeanCharge(const TSpeciesSystem &system, double concH)
{
    const TFractions alpha = SpeciesFractions(system, concH);
    double charge = 0;
    for (int j = 0; j <= system.Steps; ++j)
        charge += system.Charge(j) * alpha[j];
    return charge;
}

std::span<const TPolyproticPartner> PolyproticAcids()
{
    return kAcids;
}

std::span<const TPolyproticPartner> PolyproticBases()
{
    return kBases;
}

const TPolyproticPartner *FindPolyproticAcid(QStringView formula)
{
    return Find(kAcids, formula);
}

const TPolyproticPartner *FindPolyproticBase(QStringView formula)
{
    return Find(kBases, formula);
}

int PolyproticValence(const TPolyproticPartner &partner)
{
    // An acid's neutral formula gives off its strong protons and every weak
    // one; a base's salt takes one H+ per step.
    return partner.Acid ? partner.System.Steps - partner.System.TopCharge : partner.System.Steps;
}

QString PolyproticItemText(const TPolyproticPartner &partner)
{
    const QString formula = QString::fromUtf16(partner.Shown);
    return partner.ShownText != nullptr ? Tr::tr(partner.ShownText).arg(formula) : formula;
}

QString PolyproticName(const TPolyproticPartner &partner)
{
    return Tr::tr(partner.Name);
}

QString PKListText(std::span<const double> pks, QChar separator)
{
    // With a decimal comma, commas between the values would read as decimals.
    const QString between = separator == u',' ? u"; "_s : u", "_s;
    QStringList texts;
    for (const double pk : pks)
        texts.append(PKText(pk, separator));
    return texts.join(between);
}

QString PolyproticSummary(const TPolyproticPartner &partner, QChar separator)
{
    const TSpeciesSystem &s = partner.System;
    const QString pks = PKListText(std::span(s.PKa).first(s.Steps), separator);
    if (!partner.Acid)
        //: A list item's tooltip: %1 the base's name, %2 its ion, %3 its acid's formula, %4 the acid's pKa values.
        return Tr::tr("%1 (%2), pKa of %3: %4")
            .arg(PolyproticName(partner), QString::fromUtf16(s.Names[s.Steps]), QString::fromUtf16(s.Names[0]), pks);
    if (s.TopCharge < 0)
        return Tr::tr("%1, first proton strong, pKa\u2082 %2").arg(PolyproticName(partner), pks);
    return Tr::tr("%1, polyprotic acid, pKa %2").arg(PolyproticName(partner), pks);
}

bool SpeciesOf(QStringView formula, bool acid, TSpeciesSystem &system)
{
    if (const TPolyproticPartner *partner = acid ? FindPolyproticAcid(formula) : FindPolyproticBase(formula)) {
        system = partner->System;
        return true;
    }
    const TWeakPartner *weak = acid ? FindWeakAcid(formula) : FindWeakBase(formula);
    const TWeakSpecies *species = FindWeakSpecies(formula);
    if (weak == nullptr || species == nullptr)
        return false;
    // A base is solved as its conjugate acid, Ka = Kw / Kb, as the weak solver does.
    system = TSpeciesSystem{};
    system.Steps = 1;
    system.PKa[0] = acid ? weak->PK : kPKw - weak->PK;
    system.Ka[0] = acid ? DissociationConstant(*weak) : kKw / DissociationConstant(*weak);
    system.TopCharge = acid ? 0 : 1;
    system.Names = {species->Protonated, species->Deprotonated, nullptr, nullptr};
    return true;
}

} // namespace chemistry

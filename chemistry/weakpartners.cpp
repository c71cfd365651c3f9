// Source of the figures: the pKa and pKb values at 25 °C as school and
// university textbook tables print them (two decimals), chosen for Acidora's
// lists. They are used as given: Ka = 10^-pKa, Kb = 10^-pKb.
#include "chemistry/weakpartners.h"

#include "common/tr.h"

#include <cmath>

namespace chemistry {

namespace {

// PKText prints with this fixed count, so a table value of 4.20 keeps its last zero although the
// double holds only 4.2.
constexpr int kPKDecimals = 2;

// clang-format off
constexpr TWeakPartner kWeakAcids[] = {
    {u"CH3COOH",  QT_TRANSLATE_NOOP("chemistry", "acetic acid"),       QT_TRANSLATE_NOOP("chemistry", "acetate"),        QT_TRANSLATE_NOOP("chemistry", "of acetic acid"),       4.76, true},
    {u"HCOOH",    QT_TRANSLATE_NOOP("chemistry", "formic acid"),       QT_TRANSLATE_NOOP("chemistry", "formate"),        QT_TRANSLATE_NOOP("chemistry", "of formic acid"),       3.75, true},
    {u"C6H5COOH", QT_TRANSLATE_NOOP("chemistry", "benzoic acid"),      QT_TRANSLATE_NOOP("chemistry", "benzoate"),       QT_TRANSLATE_NOOP("chemistry", "of benzoic acid"),      4.20, true},
    {u"HF",       QT_TRANSLATE_NOOP("chemistry", "hydrofluoric acid"), QT_TRANSLATE_NOOP("chemistry", "fluoride"),       QT_TRANSLATE_NOOP("chemistry", "of hydrofluoric acid"), 3.17, true},
    {u"HClO",     QT_TRANSLATE_NOOP("chemistry", "hypochlorous acid"), QT_TRANSLATE_NOOP("chemistry", "hypochlorite"),   QT_TRANSLATE_NOOP("chemistry", "of hypochlorous acid"), 7.53, true},
};
// PK is a pKb here and Acid is false. The two must agree in each row, because PartnerSummary picks
// the words "pKa" or "pKb" from the flag alone.
constexpr TWeakPartner kWeakBases[] = {
    {u"NH3",      QT_TRANSLATE_NOOP("chemistry", "ammonia"),           QT_TRANSLATE_NOOP("chemistry", "ammonium"),       QT_TRANSLATE_NOOP("chemistry", "of ammonia"),           4.75, false},
    {u"CH3NH2",   QT_TRANSLATE_NOOP("chemistry", "methylamine"),       QT_TRANSLATE_NOOP("chemistry", "methylammonium"), QT_TRANSLATE_NOOP("chemistry", "of methylamine"),       3.36, false},
    {u"C5H5N",    QT_TRANSLATE_NOOP("chemistry", "pyridine"),          QT_TRANSLATE_NOOP("chemistry", "pyridinium"),     QT_TRANSLATE_NOOP("chemistry", "of pyridine"),          8.77, false},
};
// clang-format on

const TWeakPartner *Find(std::span<const TWeakPartner> table, QStringView formula)
{
    // An exact, case-sensitive comparison in table order. The pointer returned leads into a
    // constexpr table, so it stays valid for the whole run and the caller must not delete it.
    for (const TWeakPartner &partner : table)
        if (formula == QStringView(partner.Formula))
            return &partner;
    return nullptr;
}

} // namespace

std::span<const TWeakPartner> WeakAcids()
{
    // A view of the static table, not a copy; the order of its rows is the order the caller sees.
    return kWeakAcids;
}

std::span<const TWeakPartner> WeakBases()
{
    return kWeakBases;
}

const TWeakPartner *FindWeakAcid(QStringView formula)
{
    // Searches the acids alone: "NH3" gives null here and is found by FindWeakBase.
    return Find(kWeakAcids, formula);
}

const TWeakPartner *FindWeakBase(QStringView formula)
{
    return Find(kWeakBases, formula);
}

double DissociationConstant(const TWeakPartner &partner)
{
    // Acetic acid's 4.76 gives about 1.74e-5. The result is a Ka or a Kb as the partner's flag
    // says; the number itself doesn't tell which.
    return std::pow(10.0, -partner.PK);
}

QString PKText(double pk, QChar separator)
{
    // QString::number writes a point whatever the locale, so the separator is put in afterwards:
    // 4.2 becomes "4.20", then "4,20" for a comma.
    return QString::number(pk, 'f', kPKDecimals).replace(u'.', separator);
}

QString PartnerName(const TWeakPartner &partner)
{
    // QT_TRANSLATE_NOOP only marks the table's texts for extraction, so the lookup has to happen
    // here, at each call.
    return Tr::tr(partner.Name);
}

QString ConjugateName(const TWeakPartner &partner)
{
    return Tr::tr(partner.Conjugate);
}

QString PartnerAfterAmount(const TWeakPartner &partner)
{
    return Tr::tr(partner.AfterAmount);
}

QString PartnerSummary(const TWeakPartner &partner, QChar separator)
{
    const QString pk = PKText(partner.PK, separator);
    // Each case is a whole sentence, so that a translation can reorder it. Both values go into one
    // arg call, which never searches the inserted name for place markers.
    return partner.Acid ? Tr::tr("%1, weak acid, pKa %2").arg(PartnerName(partner), pk)
                        : Tr::tr("%1, weak base, pKb %2").arg(PartnerName(partner), pk);
}

} // namespace chemistry

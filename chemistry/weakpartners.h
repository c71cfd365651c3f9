#pragma once

#include <QString>
#include <QStringView>

#include <span>

// The weak acids and bases that the lists offer after the strong ones.

namespace chemistry {

struct TWeakPartner
{
    // Plain formula, as the lists' items hold it before the digits are
    // subscripted, and as sAcid or sBase holds it once read.
    const char16_t *Formula;
    // English names, translated in the context "chemistry" where shown.
    const char *Name;      // "acetic acid"
    const char *Conjugate; // "acetate": what the partner turns into
    // After an amount, as in "2 mmol of acetic acid": a translation gives the
    // preposition with its elision ("d'acide acétique") or none at all.
    const char *AfterAmount;
    double PK; // pKa of an acid, pKb of a base, at 25 °C
    bool Acid;
};

// In the lists' order, acids first.
std::span<const TWeakPartner> WeakAcids();
std::span<const TWeakPartner> WeakBases();

// The table's entry for a plain formula, or null for a strong (designed) one.
const TWeakPartner *FindWeakAcid(QStringView formula);
const TWeakPartner *FindWeakBase(QStringView formula);

// Ka or Kb from the table's pK.
double DissociationConstant(const TWeakPartner &partner);

// A pK with two decimals always, as tables print it: "4.20", not "4.2".
QString PKText(double pk, QChar separator);

// The partner's name and its conjugate's in the user's language.
QString PartnerName(const TWeakPartner &partner);
QString ConjugateName(const TWeakPartner &partner);
// "of acetic acid", to follow an amount.
QString PartnerAfterAmount(const TWeakPartner &partner);
// "acetic acid, weak acid, pKa 4.76": what a list item's tooltip says.
QString PartnerSummary(const TWeakPartner &partner, QChar separator);

} // namespace chemistry

/*
 * Switches the window's amount fields between mol and mmol, and works out and shows a pH on
 * command. The chosen unit is kept in aOptions.MMol, while the numbers live only as text in the
 * fields, so each change of unit reads them from there and writes them back.
 */
#include "app/editfield.h"
#include "app/speciesitem.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "chemistry/ph.h"

#include <QAction>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

const QString kMol = u"Mol"_s;
const QString kMMol = u"mMol"_s;
constexpr double kMMolPerMol = 1000.0;

} // namespace

void TfTitration::ChangeAmountUnit(const QString &from, const QString &to)
{
    // Any other pair of units changes the labels alone. With the factor of 1000, a shown 0.025 Mol
    // becomes 25 mMol, and 25 mMol divides back to 0.025 Mol.
    const bool toMMol = from == kMol && to == kMMol;
    const bool toMol = from == kMMol && to == kMol;
    if (toMMol || toMol) {
        // Only what is shown is converted, so precision can be lost.
        for (TEdit *field : {edTitQtyAcid, edTitQtyBase, edTitQtyH, edTitQtyOH, edTitConcH, edTitConcOH}) {
            if (field->text().isEmpty())
                continue;
            const double shown = chemistry::StrToFloat(field->text());
            field->setText(chemistry::FormatReal(toMMol ? shown * kMMolPerMol : shown / kMMolPerMol, -1));
        }
    }
    // The units are shown in the user's language, "mol" and "mmol" in most.
    m_amountUnit = to == kMol ? tr("Mol") : to == kMMol ? tr("mMol") : to;
    for (QLabel *label : {laTitUQtyAcid, laTitUQtyBase, laTitUQtyH, laTitUQtyOH, laTitUConcH, laTitUConcOH})
        SetCaption(label, Caption(label));
    m_accessibility->UpdateNames();
}

void TfTitration::ShowAmountsInChosenUnit()
{
    // The fields must hold mol at this point: a second call would multiply them by 1000 again.
    if (aOptions.MMol)
        ChangeAmountUnit(kMol, kMMol);
}

void TfTitration::mOptionsMMolClick()
{
    aOptions.MMol = !aOptions.MMol;
    MarkOptions();
    if (aOptions.MMol)
        ChangeAmountUnit(kMol, kMMol);
    else
        ChangeAmountUnit(kMMol, kMol);
}

void TfTitration::PHCommand()
{
    if (!ResetAndReadData())
        return;
    Neutralise(ButtonAction(), sAcid, sBase, rVol1, rVol2, rConc1, rConc2, rQtyH, rQtyOH, rPH);
    // The colour is taken from rPH and must be stored before the flask is drawn with it.
    iLiquidColour = LiquidColourAt(rPH, chemistry::ResultLiquidColour(rPH));
    ShowFlaskLevel(rFlaskVol, rFlaskContent, bFlaskWarned, aFlaskRows, iFlaskArea, iLiquidColour);
    m_species->MarkPH(rPH);
    edVol1->setFocus();
    m_accessibility->AnnounceResults();
}

// Weak acids and bases in the window: the lists' items past the designed
// ones, the titles that name a weak partner, and the curve's marked points.
// The chemistry is the core's (chemistry/weakpartners.h, weakneutralise.h);
// with two designed partners nothing here changes a designed text.
#include "chemistry/weakpartners.h"
#include "app/plotview.h"
#include "app/tftitration.h"
#include "chemistry/formatreal.h"
#include "chemistry/numconv.h"
#include "common/texts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// "Strong"/"weak" for the acid and the base, in this order.
enum class TStrength { StrongStrong, WeakStrong, StrongWeak, WeakWeak };

TStrength Strength(bool weakAcid, bool weakBase)
{
    // The case of both weak must be tested first: the next test looks at the acid alone and would
    // take a weak base for a strong one.
    if (weakAcid && weakBase)
        return TStrength::WeakWeak;
    if (weakAcid)
        return TStrength::WeakStrong;
    return weakBase ? TStrength::StrongWeak : TStrength::StrongStrong;
}

} // namespace

// The separator is an item of the list too: after three designed items it takes index 3 and the
// first weak partner index 4. The choice is looked up in aAcids and aBases by the list's index, so
// their entries must leave a place for it.
void TfTitration::AddWeakPartners(QComboBox *list, bool acids)
{
    list->insertSeparator(list->count());
    const QChar separator = chemistry::Regional().decimal;
    for (const chemistry::TWeakPartner &partner : acids ? chemistry::WeakAcids() : chemistry::WeakBases()) {
        list->addItem(QString::fromUtf16(partner.Formula));
        // The tool tip is more than a hint: WithWeakPartner reads it back, and an item without one
        // counts there as having no weak partner to name.
        list->setItemData(list->count() - 1, chemistry::PartnerSummary(partner, separator), Qt::ToolTipRole);
    }
}

bool TfTitration::WeakAcidChosen() const
{
    // value() gives a default entry for an index that has none, such as the -1 of a list with
    // nothing selected, so the lookup needs no range check here.
    return chemistry::FindWeakAcid(aAcids.value(cobAcids->currentIndex())) != nullptr;
}

bool TfTitration::WeakBaseChosen() const
{
    return chemistry::FindWeakBase(aBases.value(cobBases->currentIndex())) != nullptr;
}

// The partners' strength comes from the two lists at the time of the call, not from the arguments.
// Any calculation other than kPH and kCurve gets the simulation's title.
QString TfTitration::ModeTitle(const QString &calculation, const QString &titration) const
{
    const TStrength strength = Strength(WeakAcidChosen(), WeakBaseChosen());
    if (calculation == texts::kPH) {
        switch (strength) {
        case TStrength::StrongStrong:
            break;
        case TStrength::WeakStrong:
            return tr("pH calculation: Weak acid and strong base.");
        case TStrength::StrongWeak:
            return tr("pH calculation: Strong acid and weak base.");
        case TStrength::WeakWeak:
            return tr("pH calculation: Weak acid and weak base.");
        }
        return tr("pH calculation: Strong acid-base solution.");
    }
    QString title = calculation == texts::kCurve ? tr("Titration curve: ") : tr("Titration simulation: ");
    // The order decides which partner is named first, never which one is weak: a weak acid and a
    // strong base give "Weak acid by strong base." for kAB and "Strong base by weak acid."
    // otherwise.
    const bool acidLeft = titration == texts::kAB;
    switch (strength) {
    case TStrength::StrongStrong:
        return title + (acidLeft ? tr("Strong acid by strong base.") : tr("Strong base by strong acid."));
    case TStrength::WeakStrong:
        return title + (acidLeft ? tr("Weak acid by strong base.") : tr("Strong base by weak acid."));
    case TStrength::StrongWeak:
        return title + (acidLeft ? tr("Strong acid by weak base.") : tr("Weak base by strong acid."));
    case TStrength::WeakWeak:
        return title + (acidLeft ? tr("Weak acid by weak base.") : tr("Weak base by weak acid."));
    }
    return title;
}

void TfTitration::UpdateModeTitle()
{
    // A running or paused simulation keeps the title of its partners.
    const QString action = ButtonAction();
    if (sCalculation == texts::kStart && (action == texts::kPause || action == texts::kResume))
        return;
    ShowModeTitle(ModeTitle(sCalculation, sTitration));
}

void TfTitration::ShowModeTitle(const QString &title)
{
    m_modeTitle = title;
    SetCaption(stTitle, title);
}

QString TfTitration::WithWeakPartner(QComboBox *list, const QString &description) const
{
    const QString partner = list->currentData(Qt::ToolTipRole).toString();
    // Both texts go in with one arg() call, so a percent sign and digit inside the description are
    // not taken for a place to fill.
    return partner.isEmpty() ? description : tr("%1; %2").arg(description, partner);
}

void TfTitration::AddWeakPartnerLines(curve::TReport &report) const
{
    const QChar separator = chemistry::Regional().decimal;
    // A null result means that the acid is not a weak one, and the report gets no pKa line; the
    // base is handled alike, so two weak partners give two lines.
    if (const chemistry::TWeakPartner *acid = chemistry::FindWeakAcid(aAcids.value(cobAcids->currentIndex())))
        report.Inputs.append(
            {tr("pKa of %1").arg(cobAcids->currentText()), chemistry::PKText(acid->PK, separator), {}});
    if (const chemistry::TWeakPartner *base = chemistry::FindWeakBase(aBases.value(cobBases->currentIndex())))
        report.Inputs.append(
            {tr("pKb of %1").arg(cobBases->currentText()), chemistry::PKText(base->PK, separator), {}});
    const curve::TCurveMarks &marks = m_plot->CurveMarks();
    // This leaves the pKa and pKb lines already added in place. Only the half-equivalence lines
    // depend on the plot, so a line that does not must be added above this return.
    if (!m_plot->ShowsEquivalenceValues() || !marks.HasHalfEquivalence)
        return;
    report.Results.append(
        {tr("Half-equivalence volume"), chemistry::FormatReal(marks.HalfEquivalence.Volume, 2, separator), tr("ml")});
    report.Results.append(
        {tr("pH at half equivalence"), chemistry::FormatReal(marks.HalfEquivalence.PH, 2, separator), {}});
}

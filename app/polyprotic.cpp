// Polyprotic acids and sodium carbonate in the window: the lists' items after
// the weak partners, their titles and the pKa values among the inputs. The
// chemistry, the curve's marks and the run's stop are the core's
// (chemistry/polyneutralise.h, curve/polycurve.h).
#include "chemistry/polyprotic.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/texts.h"

#include <QComboBox>

#include <span>

namespace {

// Strong is the remainder: what neither the polyprotic nor the weak lookup finds. Nothing here
// tells a strong partner from an unknown formula.
enum class TKind { Strong, Weak, Polyprotic };

// The polyprotic lookup goes first, so a formula found by both lookups would count as polyprotic.
TKind AcidKind(const QString &formula)
{
    if (chemistry::FindPolyproticAcid(formula) != nullptr)
        return TKind::Polyprotic;
    return chemistry::FindWeakAcid(formula) != nullptr ? TKind::Weak : TKind::Strong;
}

TKind BaseKind(const QString &formula)
{
    if (chemistry::FindPolyproticBase(formula) != nullptr)
        return TKind::Polyprotic;
    return chemistry::FindWeakBase(formula) != nullptr ? TKind::Weak : TKind::Strong;
}

// One pair of kinds with its three titles, kept as source texts: QT_TRANSLATE_NOOP only marks them
// for translation, and PolyproticModeTitle translates them with tr when it is called. The context
// in the table must stay TfTitration, the class whose tr looks them up.
struct TTitles
{
    TKind Acid;
    TKind Base;
    const char *PH;
    const char *AcidByBase;
    const char *BaseByAcid;
};

// Every pair with a polyprotic partner; the others have their titles in weakpartners.cpp.
// clang-format off
constexpr TTitles kTitles[] = {
    {TKind::Polyprotic, TKind::Strong, QT_TRANSLATE_NOOP("TfTitration", "pH calculation: Polyprotic acid and strong base."),
     QT_TRANSLATE_NOOP("TfTitration", "Polyprotic acid by strong base."), QT_TRANSLATE_NOOP("TfTitration", "Strong base by polyprotic acid.")},
    {TKind::Polyprotic, TKind::Weak, QT_TRANSLATE_NOOP("TfTitration", "pH calculation: Polyprotic acid and weak base."),
     QT_TRANSLATE_NOOP("TfTitration", "Polyprotic acid by weak base."), QT_TRANSLATE_NOOP("TfTitration", "Weak base by polyprotic acid.")},
    {TKind::Polyprotic, TKind::Polyprotic, QT_TRANSLATE_NOOP("TfTitration", "pH calculation: Polyprotic acid and polyprotic base."),
     QT_TRANSLATE_NOOP("TfTitration", "Polyprotic acid by polyprotic base."), QT_TRANSLATE_NOOP("TfTitration", "Polyprotic base by polyprotic acid.")},
    {TKind::Strong, TKind::Polyprotic, QT_TRANSLATE_NOOP("TfTitration", "pH calculation: Strong acid and polyprotic base."),
     QT_TRANSLATE_NOOP("TfTitration", "Strong acid by polyprotic base."), QT_TRANSLATE_NOOP("TfTitration", "Polyprotic base by strong acid.")},
    {TKind::Weak, TKind::Polyprotic, QT_TRANSLATE_NOOP("TfTitration", "pH calculation: Weak acid and polyprotic base."),
     QT_TRANSLATE_NOOP("TfTitration", "Weak acid by polyprotic base."), QT_TRANSLATE_NOOP("TfTitration", "Polyprotic base by weak acid.")},
};
// clang-format on

} // namespace

// Appends behind whatever the list already holds, so the partners' rows depend on when this is
// called.
void TfTitration::AddPolyprotic(QComboBox *list, bool acids)
{
    // The separator takes up a row of its own and shifts the indexes of the items after it by one.
    list->insertSeparator(list->count());
    const QChar separator = chemistry::Regional().decimal;
    for (const chemistry::TPolyproticPartner &partner :
         acids ? chemistry::PolyproticAcids() : chemistry::PolyproticBases()) {
        // The bare formula stands here only until ShowPolyproticItems replaces it with the item's
        // full text.
        list->addItem(QString::fromUtf16(partner.Formula));
        // The item just added is the last one, hence count() - 1.
        list->setItemData(list->count() - 1, chemistry::PolyproticSummary(partner, separator), Qt::ToolTipRole);
    }
}

void TfTitration::ShowPolyproticItems()
{
    // Written anew after the digits of every item were subscripted: a text
    // such as "(2nd proton weak)" keeps its own digits.
    auto show = [](QComboBox *list, const QStringList &formulas, bool acids) {
        // Row i of the list must match entry i of the formulas, the separator's row included. Past
        // the end of the formulas value() gives an empty string instead of failing.
        for (int i = 0; i < list->count(); ++i) {
            const QString &formula = formulas.value(i);
            if (const chemistry::TPolyproticPartner *partner =
                    acids ? chemistry::FindPolyproticAcid(formula) : chemistry::FindPolyproticBase(formula))
                list->setItemText(i, chemistry::PolyproticItemText(*partner));
        }
    };
    show(cobAcids, aAcids, true);
    show(cobBases, aBases, false);
}

bool TfTitration::PolyproticChosen() const
{
    // With nothing selected the index is -1, for which value() gives an empty formula.
    return chemistry::FindPolyproticAcid(aAcids.value(cobAcids->currentIndex())) != nullptr ||
           chemistry::FindPolyproticBase(aBases.value(cobBases->currentIndex())) != nullptr;
}

// Finds the row for the chosen pair of kinds. A polyprotic acid with a weak base, texts::kCurve
// and texts::kAB give "Titration curve: Polyprotic acid by weak base." The result is empty when
// neither partner is polyprotic, as kTitles has no row for such a pair.
QString TfTitration::PolyproticModeTitle(const QString &calculation, const QString &titration) const
{
    const TKind acid = AcidKind(aAcids.value(cobAcids->currentIndex()));
    const TKind base = BaseKind(aBases.value(cobBases->currentIndex()));
    for (const TTitles &titles : kTitles) {
        if (titles.Acid != acid || titles.Base != base)
            continue;
        // The pH title is the same whichever partner is the titrant, so the titration is not
        // looked at.
        if (calculation == texts::kPH)
            return tr(titles.PH);
        // Any calculation other than pH and curve gets the simulation's title.
        const QString title = calculation == texts::kCurve ? tr("Titration curve: ") : tr("Titration simulation: ");
        return title + tr(titration == texts::kAB ? titles.AcidByBase : titles.BaseByAcid);
    }
    return {};
}

// Adds one input line for each chosen partner that is polyprotic, the acid's before the base's;
// strong and weak partners add nothing, because their lookup here gives null.
void TfTitration::AddPolyproticLines(curve::TReport &report) const
{
    const QChar separator = chemistry::Regional().decimal;
    auto add = [&report, separator](const chemistry::TPolyproticPartner *partner) {
        if (partner == nullptr)
            return;
        const chemistry::TSpeciesSystem &s = partner->System;
        // A base's values are its acid's: H₂CO₃'s for Na₂CO₃.
        const QString acid = partner->Acid ? QString::fromUtf16(partner->Shown) : QString::fromUtf16(s.Names[0]);
        // Only the first Steps entries of PKa belong to the list, one for each proton step.
        report.Inputs.append(
            {tr("pKa of %1").arg(acid), chemistry::PKListText(std::span(s.PKa).first(s.Steps), separator), {}});
    };
    add(chemistry::FindPolyproticAcid(aAcids.value(cobAcids->currentIndex())));
    add(chemistry::FindPolyproticBase(aBases.value(cobBases->currentIndex())));
}

#include "common/fieldname.h"

#include "common/tr.h"

#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace texts {

namespace {

// Words of the designed labels that a speech synthesiser would stumble over.
const std::pair<QString, QString> kSpokenWords[] = {
    {u"Equ."_s, u"Equivalence"_s},
    {u"pt."_s, u"point"_s},
    {u"volome"_s, u"volume"_s},
};

QString Spoken(const QString &label)
{
    QStringList words = label.split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words) {
        for (const auto &[shown, spoken] : kSpokenWords) {
            if (word == shown)
                word = spoken;
        }
    }
    return words.join(u' ');
}

// "Volume" becomes "volume" after a substance; "H⁺ concentration" and "pH" keep their capitals.
QString AfterSubstance(const QString &label)
{
    if (label.size() >= 2 && label[0].isUpper() && label[1].isLower())
        return label[0].toLower() + label.mid(1);
    return label;
}

// The substance, then the label. English writes the label in small letters
// after the substance ("Acid volume"); a language that orders or writes them
// otherwise translates the pattern ("%1: %2"), and the label stays as shown.
bool English()
{
    //: %1 the substance of a column ("Acid"), %2 a field's label ("Volume").
    return Tr::tr("%1 %2") == u"%1 %2"_s;
}

QString SubstanceAndLabel(const QString &substance, const QString &label)
{
    return Tr::tr("%1 %2").arg(substance, English() ? AfterSubstance(label) : label);
}

QString Heading(const QString &heading)
{
    QString substance = heading.trimmed();
    if (substance.endsWith(u':'))
        substance.chop(1);
    // French sets a blank before the colon.
    return substance.trimmed();
}

QString WithUnit(const QString &name, const QString &unit)
{
    return unit.trimmed().isEmpty() ? name : name + u", "_s + unit.trimmed();
}

} // namespace

QString FieldName(const QString &heading, const QString &label, const QString &unit)
{
    const QString substance = Heading(heading);
    const QString spoken = Spoken(label);
    QString name;
    if (substance.isEmpty())
        name = spoken;
    else if (spoken.isEmpty())
        name = substance;
    else
        name = SubstanceAndLabel(substance, spoken);
    return WithUnit(name, unit);
}

QString ResultName(const QString &heading, const QString &label, const QString &unit)
{
    const QString results = Heading(heading);
    const QString spoken = Spoken(label);
    if (results.isEmpty() || spoken.isEmpty())
        return FieldName(heading, label, unit);
    //: A result field as a screen reader names it: %1 the heading of the results ("Solution"), %2 the result's label
    //: ("Acid volume").
    const QString pattern = Tr::tr("%1: %2", "result");
    return WithUnit(pattern.arg(results, English() ? AfterSubstance(spoken) : spoken), unit);
}

} // namespace texts

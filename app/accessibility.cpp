#include "app/editfield.h"
#include "app/imagebox.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/fieldname.h"
#include "common/texts.h"
#include "curve/curvedescription.h"
#include "simulation/flaskdescription.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Setting a name or description tells the screen reader of a change; only
// real changes are worth telling.
void SetName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void SetDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

QString ActionDescription(const QString &calculation)
{
    if (calculation == texts::kPH)
        return TfTitration::tr("Calculates the pH of the mixture");
    if (calculation == texts::kCurve)
        return TfTitration::tr("Computes and draws the titration curve");
    return TfTitration::tr("Starts, pauses and resumes the titration simulation");
}

} // namespace

void TfTitration::UpdateAccessibleNames()
{
    // The substance headings change columns with the direction; the fields stay.
    const bool acidLeft = laAcid->x() < laBase->x();
    QLabel *leftHeading = acidLeft ? laAcid : laBase;
    QLabel *rightHeading = acidLeft ? laBase : laAcid;
    const QString inFlask = tr("Solution in the flask");
    const QString inBurette = tr("Titrant in the burette");

    struct TField
    {
        QWidget *field;
        QLabel *heading;
        QLabel *label;
        QLabel *unit;
    };
    const TField inputs[] = {{edVol1, leftHeading, laVol1, laUVol1},
                             {edConc1, leftHeading, laConc1, laUConc1},
                             {edVol2, rightHeading, laVol2, laUVol2},
                             {edConc2, rightHeading, laConc2, laUConc2}};
    auto name = [](const TField &each) {
        return texts::FieldName(each.heading ? each.heading->text() : QString(), each.label->text(),
                                each.unit ? each.unit->text() : QString());
    };
    for (const TField &each : inputs) {
        SetName(each.field, name(each));
        SetDescription(each.field, each.heading == leftHeading ? inFlask : inBurette);
    }
    if (edConc1->isReadOnly())
        SetDescription(edConc1, tr("Hidden: the simulation shows it at the equivalence point"));
    const QString atEquivalence = laEndPoint->isHidden() ? QString() : tr("Value at the titration equivalence point");
    for (const TLabelledField &each : ResultFields()) {
        // The labels of pH and pOH name the solution already.
        const bool ofSolution = each.Field == edPH || each.Field == edPOH;
        SetName(each.Field, texts::ResultName(ofSolution ? QString() : Label1->text(), each.Label->text(),
                                              each.Unit ? each.Unit->text() : QString()));
        SetDescription(each.Field, atEquivalence);
    }

    // On Linux a list's own name is its chosen text; the label names it
    // through its relation to its buddy.
    laAcid->setBuddy(cobAcids);
    laBase->setBuddy(cobBases);
    SetName(cobAcids, texts::FieldName(laAcid->text(), {}, {}));
    SetName(cobBases, texts::FieldName(laBase->text(), {}, {}));
    SetDescription(cobAcids, acidLeft ? tr("In the flask") : tr("In the burette"));
    SetDescription(cobBases, acidLeft ? tr("In the burette") : tr("In the flask"));
    SetDescription(btAction, ActionDescription(sCalculation));
    SetName(edDetails, tr("Explanation"));
    SetName(imTitration, tr("Titration set-up"));
    // The curve is named by its title, whoever sets it.
    laTitration->setBuddy(imCurve);
    NameFlask(rFlaskVol);
}

void TfTitration::DescribeCurve(double equivalenceVolume)
{
    const QString titrant = (sTitration == texts::kAB ? cobBases : cobAcids)->currentText();
    SetDescription(imCurve, curve::CurveDescription(aCurve, titrant, equivalenceVolume, chemistry::Regional().decimal));
    UpdateAccessibleNames();
}

void TfTitration::DescribeBlankCurve()
{
    SetDescription(imCurve, {});
    UpdateAccessibleNames();
}

void TfTitration::NameFlask(double flaskVol)
{
    SetName(m_shapes, simulation::FlaskName(flaskVol, chemistry::Regional().decimal));
}

void TfTitration::DescribeFlask(double flaskVol, double content, std::int32_t colour)
{
    NameFlask(flaskVol);
    // A running simulation adds 0.1 ml a tick: told in whole millilitres, the
    // flask tells a change about once a drop, as the result fields do.
    const int decimals = tiTitration->isActive() ? 0 : 2;
    SetDescription(m_shapes,
                   simulation::FlaskDescription(flaskVol, content, colour, chemistry::Regional().decimal, decimals));
}

// The steps that the pH, curve and simulation commands share: the input
// read and checked, and the neutralisation of what was read, shown in the
// result fields when asked.
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/platform.h"
#include "app/tftitration.h"
#include "chemistry/neutralise.h"
#include "chemistry/numconv.h"
#include "chemistry/readdata.h"
#include "common/texts.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

TEdit *InputField(const TfTitration &w, chemistry::TInputField field)
{
    switch (field) {
    case chemistry::TInputField::Vol1:
        return w.edVol1;
    case chemistry::TInputField::Conc1:
        return w.edConc1;
    case chemistry::TInputField::Vol2:
        return w.edVol2;
    case chemistry::TInputField::Conc2:
        return w.edConc2;
    case chemistry::TInputField::None:
        break;
    }
    return nullptr;
}

// Writes a computed report into the result fields, in the order in which the
// window shows them, leaving empty what an exercise hides; amounts go in as
// Mol and are converted afterwards.
void ShowReport(TfTitration &w, const chemistry::TNeutralisationReport &report, const TExercise::THiddenResults &hidden)
{
    auto amount = [&hidden](const QString &text) { return hidden.Amounts ? QString() : text; };
    auto pH = [&hidden](const QString &text) { return hidden.PH ? QString() : text; };
    w.edTitVolAcid->setText(report.VolAcid);
    w.edTitVolBase->setText(report.VolBase);
    w.edTitVolTotal->setText(report.VolTotal);
    w.edTitQtyAcid->setText(amount(report.QtyAcid));
    w.edTitQtyBase->setText(amount(report.QtyBase));
    w.edTitQtyH->setText(amount(report.QtyH));
    w.edTitQtyOH->setText(amount(report.QtyOH));
    w.edTitConcH->setText(amount(report.ConcH));
    w.edTitConcOH->setText(amount(report.ConcOH));
    w.edPH->setText(pH(report.PH));
    w.ShowAmountsInChosenUnit();
    if (report.ShowPOH || hidden.PH)
        w.edPOH->setText(pH(report.POH));
    w.laPOH->setVisible(report.ShowPOH && !hidden.PH);
    w.edPOH->setVisible(report.ShowPOH && !hidden.PH);
    if (hidden.Explanation) {
        w.edDetails->setPlainText(*hidden.Explanation);
        return;
    }
    w.edDetails->clear();
    // The text's CR LF is the break between the widget's two lines.
    QString details = report.Details;
    w.edDetails->appendPlainText(details.replace(u"\r\n"_s, u"\n"_s));
}

} // namespace

bool TfTitration::ResetAndReadData()
{
    ResetDisplay(sCalculation, sTitration, rFlaskContent, iLiquidColour, bFlaskWarned, false);
    QString error;
    ReadData(sCalculation, sTitration, aAcids, aBases, sAcid, sBase, rVol1, rConc1, rVol2, rConc2, error);
    return error.isEmpty();
}

void TfTitration::ReadData(const QString &calculation, const QString &titration, const QStringList &acids,
                           const QStringList &bases, QString &acid, QString &base, double &volAcid, double &concAcid,
                           double &volBase, double &concBase, QString &error)
{
    error.clear();
    acid = acids.value(cobAcids->currentIndex());
    base = bases.value(cobBases->currentIndex());
    const chemistry::TInputTexts texts{edVol1->text(), edConc1->text(), edVol2->text(), edConc2->text(),
                                       edVol2->isEnabled()};
    // A text that does not convert ends the action here, the values half read.
    chemistry::ReadInputValues(texts, titration, volAcid, concAcid, volBase, concBase);
    const chemistry::TInputCheck check =
        chemistry::CheckInputValues({calculation, titration, aOptions.Source == simulation::TSetupSource::Volume,
                                     aOptions.Source == simulation::TSetupSource::Concentration},
                                    volAcid, concAcid, volBase, concBase);
    ReportInputCheck(check);
    error = check.Error;
}

bool TfTitration::ReportInputCheck(const chemistry::TInputCheck &check)
{
    if (TEdit *field = InputField(*this, check.Focus))
        field->setFocus();
    if (check.Error.isEmpty())
        return true;
    Platform().MessageBox(this, tr("Data error"), check.Error + u'!', TMsgIcon::Error);
    return false;
}

void TfTitration::Neutralise(const QString &mode, const QString &acid, const QString &base, double volAcid,
                             double volBase, double concAcid, double concBase, double &qtyH, double &qtyOH, double &pH)
{
    const chemistry::TNeutralisation result =
        chemistry::ComputeNeutralisation(acid, base, volAcid, volBase, concAcid, concBase);
    qtyH = result.QtyH;
    qtyOH = result.QtyOH;
    pH = result.PH;
    if (mode == texts::kPH) {
        ShowReport(*this, chemistry::ReportNeutralisation(result, chemistry::Regional().decimal),
                   m_exercise->HiddenResults());
    }
}

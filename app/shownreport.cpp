// What the window shows, as the report that Copy results and the printed
// page give: the inputs, the results under their heading, the explanation,
// and the plot view's picture and title.
#include "app/editfield.h"
#include "app/exercise.h"
#include "app/measureddata.h"
#include "app/plotview.h"
#include "app/tftitration.h"
#include "app/translations.h"
#include "common/texts.h"
#include "curve/canvas.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

curve::TResultLine TfTitration::ReportLine(const TLabelledField &shown) const
{
    // A hidden field shows nothing, a masked one its mask.
    if (shown.Field->isHidden())
        return {};
    return {Caption(shown.Label), shown.Field->displayText(), Caption(shown.Unit)};
}

curve::TReport TfTitration::ShownReport() const
{
    curve::TReport report;
    report.Heading = m_modeTitle;
    // The flask's substance stands in the left column, the titrant in the right one.
    const bool acidLeft = sTitration == texts::kAB;
    auto substance = [this](QLabel *label, QComboBox *list) {
        return curve::TResultLine{Caption(label), list->currentText(), {}};
    };
    report.Inputs = {substance(acidLeft ? laAcid : laBase, acidLeft ? cobAcids : cobBases),
                     ReportLine({edVol1, laVol1, laUVol1}),
                     ReportLine({edConc1, laConc1, laUConc1}),
                     substance(acidLeft ? laBase : laAcid, acidLeft ? cobBases : cobAcids),
                     ReportLine({edVol2, laVol2, laUVol2}),
                     ReportLine({edConc2, laConc2, laUConc2})};
    // Past the designed lines: the indicator that colours the flask.
    if (Indicator() != chemistry::TIndicator::None)
        report.Inputs.append({tr("Indicator:"), chemistry::IndicatorName(Indicator()), {}});
    // A file of a class set: whose work this is.
    if (!aOptions.ClassCode.isEmpty())
        report.Inputs.append({{tr("Class code:"), aOptions.ClassCode, {}}, {tr("Student:"), aOptions.Student, {}}});
    if (m_plot->ShowsEquivalenceValues())
        report.ResultsHeading = EquivalenceValuesHeading();
    for (const TLabelledField &each : ResultFields())
        report.Results.append(ReportLine(each));
    AddWeakPartnerLines(report);
    m_measured->AddLines(report);
    report.Results.append(m_exercise->ReportLines());
    for (const QString &line : edDetails->toPlainText().split(u'\n')) {
        if (!line.isEmpty())
            report.Explanation.append(line);
    }
    return report;
}

curve::TReportPage TfTitration::ShownPage() const
{
    curve::TReportPage page;
    page.Report = ShownReport();
    if (!m_plot->Canvas().Blank()) {
        page.Plot = &m_plot->Canvas();
        page.PlotTitle = m_plot->Title();
    }
    //: The printed page's date, in QDate::toString's format.
    page.Date = u"Acidora, "_s + LanguageDate(QDate::currentDate(), tr("d MMMM yyyy"));
    return page;
}

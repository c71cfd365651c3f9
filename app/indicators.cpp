// Indicators and the equivalence mark: the window's part. The chosen
// indicator is one member; every liquid colour is asked of LiquidColourAt,
// and the plot view draws the band and the mark, so choosing another
// indicator or the mark colours the flask and draws the plot shown anew at once.

#include "app/image.h"
#include "app/plotview.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "chemistry/numconv.h"
#include "common/texts.h"
#include "curve/canvas.h"
#include "curve/plot.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

using namespace Qt::StringLiterals;

void TfTitration::CreateIndicatorItems()
{
    mOptions->addSeparator();
    mOptionsIndicator = mOptions->addMenu(tr("Indicator"));
    mOptionsIndicator->setObjectName(u"mOptionsIndicator"_s);
    for (std::size_t i = 0; i < std::size(chemistry::kIndicators); ++i) {
        const chemistry::TIndicator indicator = chemistry::kIndicators[i];
        QAction *item = mOptionsIndicator->addAction(chemistry::IndicatorName(indicator));
        QString key = chemistry::IndicatorKey(indicator);
        key.remove(u'-');
        key[0] = key[0].toUpper();
        item->setObjectName(u"mOptionsIndicator"_s + key);
        item->setCheckable(true);
        item->setChecked(indicator == aOptions.Indicator);
        mOptionsIndicatorItems[i] = item;
        ConnectGuarded(item, &QAction::triggered, [this, item, indicator] {
            // The mark is the handler's business, as for the designed items.
            item->setChecked(!item->isChecked());
            SetIndicator(indicator);
        });
    }

    acMarkEquivalence = AddNamedAction("acMarkEquivalence", tr("Mark the equivalence point"), {},
                                       [this] { SetMarkEquivalence(!aOptions.MarkEquivalence); });
    acMarkEquivalence->setCheckable(true);
}

void TfTitration::SetIndicator(chemistry::TIndicator indicator)
{
    const bool changed = indicator != aOptions.Indicator;
    aOptions.Indicator = indicator;
    MarkOptions();
    if (changed)
        ShowIndicator();
}

void TfTitration::ShowIndicator()
{
    iLiquidColour = chemistry::LiquidColour(aOptions.Indicator, m_liquidPH, m_liquidDesigned);
    // The rows shown take the new colour; which rows show stays as it is.
    for (TShape *level : shLevels) {
        if (level->Visible()) {
            level->SetPenColour(iLiquidColour);
            level->SetBrushColour(iLiquidColour);
        }
    }
    if (rFlaskContent > 0 && !(rFlaskContent > rFlaskVol))
        m_accessibility->DescribeFlask(rFlaskVol, rFlaskContent, iLiquidColour);
    m_plot->SetBand(aOptions.Indicator);
}

void TfTitration::SetMarkEquivalence(bool on)
{
    aOptions.MarkEquivalence = on;
    MarkOptions();
    m_plot->SetMarkEquivalence(on);
}

std::int32_t TfTitration::LiquidColourAt(std::optional<double> pH, std::int32_t designed)
{
    m_liquidPH = pH;
    m_liquidDesigned = designed;
    return chemistry::LiquidColour(aOptions.Indicator, pH, designed);
}

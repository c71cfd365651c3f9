/*
 * Draws the liquid in the flask as rectangles one pixel high, one for each flask row, by showing
 * or hiding them. CreateFlaskLevels has to run first, as the other two methods use the shapes it
 * puts in shLevels. Each change of level is also passed to m_accessibility.
 */
#include "app/platform.h"
#include "app/shapes.h"
#include "app/tftitration.h"
#include "common/texts.h"

using namespace Qt::StringLiterals;

void TfTitration::CreateFlaskLevels()
{
    for (int i = 0; i < geometry::kFlaskRowCount; ++i) {
        const simulation::TFlaskRow &row = aFlaskRows[static_cast<std::size_t>(i)];
        TShape *level = m_shapes->AddShape(u"shLevels%1"_s.arg(i));
        level->SetKind(TShape::TKind::Rectangle);
        level->SetBounds(row.Left, geometry::FlaskRowTop(i), row.Width, 1);
        level->SetBrushColour(iLiquidColour);
        level->SetPenColour(iLiquidColour);
        level->Hide();
        shLevels[static_cast<std::size_t>(i)] = level;
    }
    iFlaskArea = simulation::FlaskArea(aFlaskRows);
}

void TfTitration::HideFlaskLevel(double &volume)
{
    for (TShape *level : shLevels)
        level->Hide();
    volume = 0;
    m_accessibility->DescribeFlask(rFlaskVol, 0, iLiquidColour);
}

void TfTitration::ShowFlaskLevel(double flaskVol, double flaskContent, bool &flaskWarned,
                                 const simulation::TFlaskRows &rows, std::int32_t area, std::int32_t colour)
{
    // Content equal to the flask's volume still fits; only more than that empties the drawing.
    if (flaskContent > flaskVol) {
        if (!flaskWarned) {
            Platform().MessageBox(this, texts::kAppName, tr("Flask to small for actual solution volume"),
                                  TMsgIcon::Warning);
            // Set through the reference, so the box does not come again until the caller clears
            // the flag.
            flaskWarned = true;
        }
        // HideFlaskLevel sets its argument to 0 and describes an empty flask, so the amount is
        // kept for the description that follows.
        const double overfull = flaskContent;
        HideFlaskLevel(flaskContent);
        m_accessibility->DescribeFlask(flaskVol, overfull, colour);
        return;
    }
    // Written as a negation, this also catches NaN; rows already shown stay as they are.
    if (!(flaskContent > 0)) {
        m_accessibility->NameFlask(flaskVol);
        return;
    }
    // Rows that stay shown are not hidden first, so nothing flickers.
    const int shown = simulation::FlaskRowsShown(rows, simulation::FlaskLevel(area, flaskContent, flaskVol));
    for (int i = 0; i < geometry::kFlaskRowCount; ++i) {
        TShape *level = shLevels[static_cast<std::size_t>(i)];
        // With shown at 3, rows 0 to 2 are shown and the rest hidden.
        if (i < shown) {
            level->Show();
            level->SetPenColour(colour);
            level->SetBrushColour(colour);
        } else {
            level->Hide();
        }
    }
    m_accessibility->DescribeFlask(flaskVol, flaskContent, colour);
}

#pragma once

#include <QSize>

// Pixel geometry of the main window's client area, shared by the window, the
// flask rows and the generator that draws the set-up pictures, so that the
// drawn flask and the liquid rows cannot drift apart.

namespace geometry {

inline constexpr int kClientWidth = 1700;
inline constexpr int kClientHeight = 735;
// The designed size of the client area.
inline constexpr QSize kClientSize(kClientWidth, kClientHeight);
inline constexpr int kWindowLeft = 73;
inline constexpr int kWindowTop = 10;

// Label and list columns: the flask's substance stands left, the titrant right.
inline constexpr int kLeftLabel = 392;
inline constexpr int kLeftList = 536;
inline constexpr int kRightLabel = 731;
inline constexpr int kRightList = 884;
inline constexpr int kLabelTop = 57;
inline constexpr int kListTop = 54;

// The set-up picture.
inline constexpr int kPictureLeft = 10;
inline constexpr int kPictureTop = 56;
inline constexpr int kPictureWidth = 330;
inline constexpr int kPictureHeight = 672;

// Flask level rows: row i lies at y = kFlaskBaseLine - i, row 0 at the bottom.
inline constexpr int kFlaskRowCount = 301;
inline constexpr int kFlaskLastRow = kFlaskRowCount - 1;
inline constexpr int kFlaskBaseLine = 718;
inline constexpr int FlaskRowTop(int row)
{
    return kFlaskBaseLine - row;
}

// The falling drop: a circle at a fixed left, its top moving down in steps.
inline constexpr int kDropLeft = 157;
inline constexpr int kDropSize = 15;
inline constexpr int kDropFirstTop = 336;
inline constexpr int kDropStepHeight = 46;
inline constexpr int kDropSteps = 10;
inline constexpr int DropTop(int step)
{
    return step == 1 ? kDropFirstTop : kDropFirstTop + kDropStepHeight * step;
}

// The curve image and the plot rectangle inside it.
inline constexpr int kCurveLeft = 1071;
inline constexpr int kCurveTop = 95;
inline constexpr int kCurveWidth = 620;
inline constexpr int kCurveHeight = 397;
inline constexpr int kGraphMarginLeft = 40;
inline constexpr int kGraphMarginRight = 60;
inline constexpr int kGraphMarginTop = 40;
inline constexpr int kGraphMarginBottom = 40;

} // namespace geometry

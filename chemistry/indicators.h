#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Acid-base indicators: the colour that each gives a solution at a pH.

namespace chemistry {

enum class TIndicator {
    None, // the designed colours: acid red, neutral magenta, base blue
    Phenolphthalein,
    BromothymolBlue,
    MethylOrange,
    MethylRed,
    Litmus,
    Universal,
};

// Every indicator in the order of the menu, None first.
inline constexpr TIndicator kIndicators[] = {
    TIndicator::None,      TIndicator::Phenolphthalein, TIndicator::BromothymolBlue, TIndicator::MethylOrange,
    TIndicator::MethylRed, TIndicator::Litmus,          TIndicator::Universal};

// A colour (0xBBGGRR) that an indicator shows at a pH.
struct TColourStop
{
    double PH = 0;
    std::int32_t Colour = 0;
};

struct TIndicatorInfo
{
    // The colours in ascending pH: the first is the acid colour, shown at and
    // below the transition range's lower end; the last the base colour, at
    // and above its upper end. Colours blend in between.
    std::vector<TColourStop> Stops;
    double Low() const { return Stops.front().PH; }
    double High() const { return Stops.back().PH; }
};

// Empty stops for None.
const TIndicatorInfo &IndicatorInfo(TIndicator indicator);
// Its name as the menu and the plot give it, translated.
QString IndicatorName(TIndicator indicator);
// The code a set-up file may keep, e.g. "phenolphthalein", in lower case;
// and back, nullopt for an unknown one.
QString IndicatorKey(TIndicator indicator);
std::optional<TIndicator> IndicatorFromKey(const QString &key);

// The indicator's colour at a pH: its acid colour below the range, its base
// colour above it, a blend channel by channel across it (halves to even).
// None has no colour of its own: white.
std::int32_t IndicatorColour(TIndicator indicator, double pH);

// The colour of the liquid in the flask: the designed colour with no
// indicator or where no pH is known yet, else the indicator's at the pH.
std::int32_t LiquidColour(TIndicator indicator, std::optional<double> pH, std::int32_t designed);

// The colour's name as a student would say it of the liquid, translated:
// "colourless", "pale pink", "pink", "yellow", "orange", "red" ... from its
// hue, and "pale" where it is little saturated.
QString ColourName(std::int32_t colour);

// A paler form of a colour, towards white, for the band on the plot; never
// quite white.
std::int32_t PaleColour(std::int32_t colour);

} // namespace chemistry

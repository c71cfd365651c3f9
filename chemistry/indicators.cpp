/*
 * Maps an indicator and a pH to the colour of the solution, and turns packed colours into spoken
 * names and paler tints. One table, built on first use, holds the key, the name and the colour
 * stops of each indicator, and the lookups reach it through Entry. IndicatorColour finds the two
 * stops around the pH and blends between them; LiquidColour puts the designed colour in its place
 * where there is no indicator or no pH. Colours travel as 0xBBGGRR integers, so the arithmetic
 * runs on one byte at a time, at shifts 0, 8 and 16.
 */
#include "chemistry/indicators.h"

#include "common/colour.h"
#include "common/tr.h"

#include <QColor>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Qt::StringLiterals;

namespace chemistry {

namespace {

constexpr std::int32_t Rgb(int red, int green, int blue)
{
    return colour::FromRgb(qRgb(red, green, blue));
}

// Transition ranges as the CRC Handbook of Chemistry and Physics lists them
// ("Acid-Base Indicators"): phenolphthalein 8.2-10.0, bromothymol blue
// 6.0-7.6, methyl orange 3.1-4.4, methyl red 4.4-6.2; litmus 4.5-8.3. The
// universal indicator follows the pH colour chart of school textbooks: red
// 0-2, orange 3-4, yellow 5-6, green 7, blue 8-10, violet 11-14. The colours
// are renderings of the named colours on screen. Colourless phenolphthalein
// is a pale watery tint, so that the liquid still shows against the white
// flask.
struct TEntry
{
    // Must be unique in the table: Entry takes the first match.
    TIndicator Indicator;
    const char *Key;
    const char *Name;
    TIndicatorInfo Info;
};

// None has to stay the first entry, because Entry falls back to it. The stops of an entry must
// rise strictly in pH, since IndicatorColour searches them in order and divides by the gap between
// neighbours. Names are only marked for translation here and translated at each request, so the
// table outlives a change of language.
const std::vector<TEntry> &Entries()
{
    static const std::vector<TEntry> entries = {
        {TIndicator::None, "none", QT_TRANSLATE_NOOP("chemistry", "None (acid red, base blue)"), {}},
        {TIndicator::Phenolphthalein,
         "phenolphthalein",
         QT_TRANSLATE_NOOP("chemistry", "Phenolphthalein"),
         {{{8.2, Rgb(0xD6, 0xDE, 0xE6)}, {10.0, Rgb(0xE0, 0x20, 0x90)}}}},
        {TIndicator::BromothymolBlue,
         "bromothymol-blue",
         QT_TRANSLATE_NOOP("chemistry", "Bromothymol blue"),
         {{{6.0, Rgb(0xE8, 0xD0, 0x20)}, {6.8, Rgb(0x40, 0xA8, 0x60)}, {7.6, Rgb(0x20, 0x50, 0xC8)}}}},
        {TIndicator::MethylOrange,
         "methyl-orange",
         QT_TRANSLATE_NOOP("chemistry", "Methyl orange"),
         {{{3.1, Rgb(0xD8, 0x20, 0x20)}, {4.4, Rgb(0xF0, 0xC0, 0x20)}}}},
        {TIndicator::MethylRed,
         "methyl-red",
         QT_TRANSLATE_NOOP("chemistry", "Methyl red"),
         {{{4.4, Rgb(0xD0, 0x10, 0x30)}, {6.2, Rgb(0xF0, 0xD8, 0x20)}}}},
        {TIndicator::Litmus,
         "litmus",
         QT_TRANSLATE_NOOP("chemistry", "Litmus"),
         {{{4.5, Rgb(0xC8, 0x20, 0x30)}, {8.3, Rgb(0x30, 0x30, 0xB0)}}}},
        {TIndicator::Universal,
         "universal",
         QT_TRANSLATE_NOOP("chemistry", "Universal indicator"),
         {{{0.0, Rgb(0xC8, 0x10, 0x10)},
           {2.0, Rgb(0xD8, 0x20, 0x10)},
           {3.5, Rgb(0xF0, 0x70, 0x10)},
           {5.0, Rgb(0xF0, 0xC8, 0x20)},
           {6.0, Rgb(0xF0, 0xE0, 0x20)},
           {7.0, Rgb(0x30, 0xA0, 0x30)},
           {8.0, Rgb(0x20, 0x80, 0xD0)},
           {10.0, Rgb(0x20, 0x50, 0xC8)},
           {11.5, Rgb(0x60, 0x30, 0xB0)},
           {14.0, Rgb(0x58, 0x10, 0x80)}}}},
    };
    return entries;
}

// A value without an entry gets that of None, hence no stops and the colour white, instead of a
// dangling iterator. The reference stays good for the whole run, as the table is static and
// constant.
const TEntry &Entry(TIndicator indicator)
{
    const std::vector<TEntry> &entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [indicator](const TEntry &entry) { return entry.Indicator == indicator; });
    return found == entries.end() ? entries.front() : *found;
}

int Channel(std::int32_t colour, int shift)
{
    return (colour >> shift) & 0xFF;
}

// Share runs from 0 (all from) to 1 (all to). Within that range each channel stays between its two
// ends, so no value spills over into the next byte.
std::int32_t Blend(std::int32_t from, std::int32_t to, double share)
{
    std::int32_t blended = 0;
    for (const int shift : {0, 8, 16}) {
        const double value = Channel(from, shift) + (Channel(to, shift) - Channel(from, shift)) * share;
        blended |= static_cast<std::int32_t>(std::nearbyint(value)) << shift;
    }
    return blended;
}

} // namespace

// None comes back with empty Stops, and Low() and High() read the first and last stop: check for
// emptiness before calling them.
const TIndicatorInfo &IndicatorInfo(TIndicator indicator)
{
    return Entry(indicator).Info;
}

QString IndicatorName(TIndicator indicator)
{
    return Tr::tr(Entry(indicator).Name);
}

QString IndicatorKey(TIndicator indicator)
{
    return QString::fromLatin1(Entry(indicator).Key);
}

// Searches kIndicators, not the table, so a new indicator must be added to both to be found by its
// key. The comparison is case-sensitive.
std::optional<TIndicator> IndicatorFromKey(const QString &key)
{
    for (const TIndicator indicator : kIndicators) {
        if (IndicatorKey(indicator) == key)
            return indicator;
    }
    return std::nullopt;
}

std::int32_t IndicatorColour(TIndicator indicator, double pH)
{
    const std::vector<TColourStop> &stops = Entry(indicator).Info.Stops;
    if (stops.empty())
        return colour::kWhite;
    // Written as a negation so that a NaN pH also ends here, with the acid colour, rather than
    // passing through the loop to the base colour.
    if (!(pH > stops.front().PH))
        return stops.front().Colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // Bromothymol blue at pH 6.4 lies halfway from 6.0 to 6.8: red goes from 232 to 148, green
        // from 208 to 188, blue from 32 to 64. A pH exactly on an inner stop moves on to the next
        // pair with share 0, which gives that stop's own colour.
        if (pH < stops[i].PH) {
            const TColourStop &from = stops[i - 1];
            return Blend(from.Colour, stops[i].Colour, (pH - from.PH) / (stops[i].PH - from.PH));
        }
    }
    return stops.back().Colour;
}

std::int32_t LiquidColour(TIndicator indicator, std::optional<double> pH, std::int32_t designed)
{
    // None must be caught before IndicatorColour, which would paint the liquid white.
    if (indicator == TIndicator::None || !pH)
        return designed;
    return IndicatorColour(indicator, *pH);
}

QString ColourName(std::int32_t colour)
{
    // Saturation and value out of 255, hue in degrees.
    constexpr int kColourless = 40;
    constexpr int kLight = 200;
    constexpr int kPale = 115;
    struct TBand
    {
        int HueBelow;
        const char *Name;
        const char *Pale;
    };
    // Upper limits of hue, exclusive and ascending. Red stands at both ends because the hue circle
    // closes at 0, and the last limit, 361, lies above any hue, so the search finds a band every
    // time.
    static constexpr TBand kBands[] = {
        {15, QT_TRANSLATE_NOOP("chemistry", "red"), QT_TRANSLATE_NOOP("chemistry", "pale red")},
        {45, QT_TRANSLATE_NOOP("chemistry", "orange"), QT_TRANSLATE_NOOP("chemistry", "pale orange")},
        {70, QT_TRANSLATE_NOOP("chemistry", "yellow"), QT_TRANSLATE_NOOP("chemistry", "pale yellow")},
        {170, QT_TRANSLATE_NOOP("chemistry", "green"), QT_TRANSLATE_NOOP("chemistry", "pale green")},
        {255, QT_TRANSLATE_NOOP("chemistry", "blue"), QT_TRANSLATE_NOOP("chemistry", "pale blue")},
        {315, QT_TRANSLATE_NOOP("chemistry", "violet"), QT_TRANSLATE_NOOP("chemistry", "pale violet")},
        {345, QT_TRANSLATE_NOOP("chemistry", "pink"), QT_TRANSLATE_NOOP("chemistry", "pale pink")},
        {361, QT_TRANSLATE_NOOP("chemistry", "red"), QT_TRANSLATE_NOOP("chemistry", "pale red")},
    };
    const QColor shown = colour::ToColor(colour);
    // Greys have no usable hue, so saturation is tested first. The acid tint of phenolphthalein
    // has a saturation of about 18 and a value of 230: colourless.
    if (shown.hsvSaturation() < kColourless)
        return shown.value() > kLight ? Tr::tr("colourless") : Tr::tr("grey");
    const int hue = shown.hsvHue();
    const TBand *band =
        std::find_if(std::begin(kBands), std::end(kBands), [hue](const TBand &each) { return hue < each.HueBelow; });
    return Tr::tr(shown.hsvSaturation() < kPale ? band->Pale : band->Name);
}

std::int32_t PaleColour(std::int32_t colour)
{
    // A quarter of the colour over white; a nearly white one still shows.
    constexpr double kStrength = 0.25;
    constexpr int kLightest = 0xF4;
    std::int32_t pale = 0;
    for (const int shift : {0, 8, 16}) {
        // A channel of 0 becomes 191 and one of 255 stays 255, which the cap then lowers to 244.
        // The cap works per channel, so white gives an even light grey.
        const double value = 0xFF - (0xFF - Channel(colour, shift)) * kStrength;
        pale |= std::min(kLightest, static_cast<int>(std::nearbyint(value))) << shift;
    }
    return pale;
}

} // namespace chemistry

#include "simulation/flaskdescription.h"

#include "chemistry/formatreal.h"
#include "chemistry/indicators.h"
#include "common/colour.h"
#include "common/tr.h"

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

// The flask's size as the result fields write volumes.
constexpr int kDecimals = 2;

QString ColourMeaning(std::int32_t colour)
{
    switch (colour) {
    case colour::kGreen:
        return Tr::tr("green: pH not yet known");
    case colour::kRed:
        return Tr::tr("red: acidic");
    case colour::kBlue:
        return Tr::tr("blue: basic");
    case colour::kMagenta:
        return Tr::tr("magenta: neutral");
    default:
        return {};
    }
}

} // namespace

QString FlaskName(double flaskVolume, QChar separator)
{
    return Tr::tr("Flask, %1 ml").arg(chemistry::FormatReal(flaskVolume, kDecimals, separator));
}

QString FlaskDescription(double flaskVolume, double content, std::int32_t colour, QChar separator, int decimals,
                         bool indicatorColour)
{
    // All digits for a content just over the flask: rounded, it could read as the flask's own volume.
    if (content > flaskVolume)
        return Tr::tr("Too small for %1 ml of solution, shown empty")
            .arg(chemistry::FormatReal(content, -1, separator));
    if (!(content > 0))
        return Tr::tr("Empty");
    const QString meaning = indicatorColour ? chemistry::ColourName(colour) : ColourMeaning(colour);
    return Tr::tr("Holds %1 ml").arg(chemistry::FormatReal(content, decimals, separator)) +
           (meaning.isEmpty() ? QString() : u"; "_s + meaning);
}

} // namespace simulation

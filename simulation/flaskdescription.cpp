#include "simulation/flaskdescription.h"

#include "chemistry/formatreal.h"
#include "common/colour.h"

using namespace Qt::StringLiterals;

namespace simulation {

namespace {

// Volumes as the result fields write them.
constexpr int kDecimals = 2;

QString ColourMeaning(std::int32_t colour)
{
    switch (colour) {
    case colour::kGreen:
        return u"green: pH not yet known"_s;
    case colour::kRed:
        return u"red: acidic"_s;
    case colour::kBlue:
        return u"blue: basic"_s;
    case colour::kMagenta:
        return u"magenta: neutral"_s;
    default:
        return {};
    }
}

} // namespace

QString FlaskName(double flaskVolume, QChar separator)
{
    return u"Flask, "_s + chemistry::FormatReal(flaskVolume, kDecimals, separator) + u" ml"_s;
}

QString FlaskDescription(double flaskVolume, double content, std::int32_t colour, QChar separator)
{
    // All digits for a content just over the flask: rounded, it could read as the flask's own volume.
    if (content > flaskVolume)
        return u"Too small for "_s + chemistry::FormatReal(content, -1, separator) + u" ml of solution, shown empty"_s;
    if (!(content > 0))
        return u"Empty"_s;
    const QString meaning = ColourMeaning(colour);
    return u"Holds "_s + chemistry::FormatReal(content, kDecimals, separator) + u" ml"_s +
           (meaning.isEmpty() ? QString() : u"; "_s + meaning);
}

} // namespace simulation

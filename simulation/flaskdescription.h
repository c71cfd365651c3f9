#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

namespace simulation {

// What a screen reader calls the flask: its size, as in "Flask, 250 ml".
QString FlaskName(double flaskVolume, QChar separator);

// What the flask shows: the content drawn and what its colour means, as in
// "Holds 50 ml; magenta: neutral". A content above the flask's volume is
// drawn as an empty flask and said so. The content has two decimals, as the
// result fields write volumes, or as many as asked for. An indicator's colour
// is named as it shows ("Holds 50 ml; pale pink"): it has no meaning of its own.
QString FlaskDescription(double flaskVolume, double content, std::int32_t colour, QChar separator, int decimals = 2,
                         bool indicatorColour = false);

} // namespace simulation

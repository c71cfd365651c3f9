#pragma once

#include "chemistry/indicators.h"

#include <QString>

#include <cstdint>
#include <optional>

// The lesson's settings as one value: the window holds it, its handlers
// change it and draw the menus' marks from it, and a set-up file holds all of
// it but the plot's mark.
namespace simulation {

enum class TSetupSource { Concentration, Volume, Random };

// When an exercise shows the hidden value without being asked: after the last
// try, or never (the student hands in what they have).
enum class TReveal { AfterLastTry, Never };

// What a set-up holds besides the typed inputs.
struct TLessonOptions
{
    QString Calculation; // texts::kPH, kCurve or kStart
    QString Titration;   // texts::kAB or kBA
    QString Acid;        // a formula of the acids' list, as the list holds it
    QString Base;
    double FlaskVolume = 250;
    bool MMol = false;
    TSetupSource Source = TSetupSource::Random;
    // The random draw's seed: the whole class gets the same unknown. None:
    // every start draws a new one.
    std::optional<std::uint32_t> Seed;
    bool Exercise = false;
    double Tolerance = 2; // per cent of the hidden value
    int Tries = 3;
    chemistry::TIndicator Indicator = chemistry::TIndicator::None;
    int Speed = 1; // one of kSpeeds (speed.h)
    // Off: an exercise is done by the indicator's colour, with no pH shown.
    bool PHMeter = true;
    // The teacher's locks: no "Show the answer", when the value is revealed,
    // and the lesson's options not to be changed while it is open.
    bool ShowAnswer = true;
    TReveal Reveal = TReveal::AfterLastTry;
    bool Locked = false;
    // A file of a class set: its class code and the student's name or number
    // (both empty otherwise).
    QString ClassCode;
    QString Student;

    bool operator==(const TLessonOptions &) const = default;
};

// The window's options: the lesson's, and whether the plot marks the
// equivalence point, which is no lesson's.
struct TOptions : TLessonOptions
{
    bool MarkEquivalence = false;

    bool operator==(const TOptions &) const = default;
};

} // namespace simulation

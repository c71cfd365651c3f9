#pragma once

#include <vector>

namespace curve {

// One point of a computed titration curve.
struct TTitrationValue
{
    double Volume = 0; // titrant added, ml
    double PH = 0;
};

// In ascending Volume.
using TTitrationValues = std::vector<TTitrationValue>;

} // namespace curve

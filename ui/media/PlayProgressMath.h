// Arithmetic helpers of the play-progress panel: truncation of floating-point results to int
// (defined for every input) and clamping where the lower bound wins.
#pragma once

#include <cmath>
#include <limits>

namespace playprogress {

// Truncates toward zero; NaN gives 0 and values beyond int are held at its limits.
inline int ToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// value within lo .. hi; lo when hi < lo.
inline int Clamp(int value, int lo, int hi)
{
    if (value > hi)
        value = hi;
    return value < lo ? lo : value;
}

} // namespace playprogress

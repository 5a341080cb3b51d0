#include "tolerance_table.h"

#include <cmath>
#include <limits>

namespace tolerance {

float toMainParameter(double typed) {
    constexpr double largestFloat = std::numeric_limits<float>::max();
    // Half a unit in the last place above the largest float: from here on, rounding to nearest
    // gives infinity (the largest float's significand is odd, so the tie goes up as well).
    constexpr double roundsToInfinity = largestFloat + 0x1p103;
    const double magnitude = std::fabs(typed);
    const float sign = std::signbit(typed) ? -1.0f : 1.0f;
    if (magnitude >= roundsToInfinity)
        return sign * std::numeric_limits<float>::infinity();
    if (magnitude > largestFloat)
        return sign * std::numeric_limits<float>::max();
    return static_cast<float>(typed); // in range, or NaN
}

std::optional<SizeBand> selectBand(float mainParameter) {
    for (SizeBand band = 1; band <= bandCount; ++band) {
        if (mainParameter > bandBounds[band - 1] && mainParameter <= bandBounds[band])
            return band;
    }
    return std::nullopt;
}

} // namespace tolerance

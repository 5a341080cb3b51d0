/*
 * Settles NaN and sign first, then compares magnitudes: the value must lie between the midpoints
 * from the candidate to its two neighbouring floats, and on a midpoint only an even candidate
 * passes.
 */
#include "nearest_float.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fuzz {

bool isNearestFloat(double value, float candidate) {
    if (std::isnan(value) || std::isnan(candidate))
        return std::isnan(value) && std::isnan(candidate);
    if (std::signbit(value) != std::signbit(candidate))
        return false;
    const double magnitude = std::fabs(value);
    const float rounded = std::fabs(candidate);
    constexpr float largest = std::numeric_limits<float>::max();
    // The power of two that would follow the largest float if the exponent had room for it.
    constexpr double pastLargest = 0x1p128;
    // The midpoint itself counts as infinite because the largest float is odd.
    if (std::isinf(rounded))
        return magnitude >= (double(largest) + pastLargest) / 2;
    const double below = rounded == 0 ? 0.0 : double(std::nextafter(rounded, 0.0f));
    const double above =
        rounded == largest ? pastLargest : double(std::nextafter(rounded, largest));
    // Zero has no lower neighbour here; its upper midpoint is half the smallest subnormal, which
    // still passes as zero, an even float.
    const double low = rounded == 0 ? 0.0 : (below + rounded) / 2;
    const double high = (rounded + above) / 2;
    if (magnitude < low || magnitude > high)
        return false;
    const bool even = (std::bit_cast<std::uint32_t>(rounded) & 1) == 0;
    return (magnitude != low && magnitude != high) || even;
}

} // namespace fuzz

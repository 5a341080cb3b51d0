#pragma once
// Equality of conversion results that sees the sign of zero, which == does not; the conversions
// never give NaN, so NaN needs no place here.

#include <bit>
#include <cstdint>
#include <optional>

namespace fuzz {

inline bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

inline bool sameBits(std::optional<double> a, std::optional<double> b) {
    if (!a || !b)
        return !a && !b;
    return sameBits(*a, *b);
}

} // namespace fuzz

#pragma once
// Whether a float is the one nearest to a double, ties to the even one, with the edges of the
// float range rounding as IEEE 754 rounds them: beyond the largest float by half a unit in the
// last place or more is an infinity. Checked from the float's neighbours, whose midpoints a
// double holds exactly, so nothing here relies on the conversion under test.

namespace fuzz {

bool isNearestFloat(double value, float candidate);

} // namespace fuzz

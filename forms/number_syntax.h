#pragma once
// The number syntax shared by the runtime's two text-to-number conversions, kept free of any
// runtime state so that it can be tested and fuzzed on its own.
//
// A number is an optional sign, digits with an optional fraction (or a fraction alone) and an
// optional exponent: "7", "-0.5", ".5", "5.", "1e-3", "+2E+2". The decimal point is always '.',
// whatever the locale. Full-width digits, point and signs, as a Chinese input method types them,
// count as their ASCII forms. "inf", "nan" and hexadecimal forms are not numbers here.

#include <QStringView>

#include <optional>

namespace forms {

// The number at the start of the text, after any white space; 0 when there is none. A number
// too large for a double becomes an infinity of its sign, one too small a zero of its sign.
double parseLeadingNumber(QStringView text);

// The whole text, white space around it allowed, as a number; nothing when the text is anything
// else or its number is too large for a double.
std::optional<double> parseStrictNumber(QStringView text);

} // namespace forms

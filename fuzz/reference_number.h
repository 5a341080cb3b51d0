#pragma once
// A second, independent reading of number_syntax.h's syntax, to hold the conversions against.
//
// The text is mapped to ASCII, split into sign, mantissa and exponent and checked piece by piece,
// and converted by the C library's strtod in the "C" locale: its rounding is correct, and its
// results for a number out of range are the infinities and signed zeros that the conversions
// promise. It shares no code with forms/number_syntax.cpp and makes no claim to be fast.

#include <QStringView>

#include <optional>

namespace fuzz {

// What parseStrictNumber must give for text.
std::optional<double> referenceStrictNumber(QStringView text);

// What parseLeadingNumber must give for text.
double referenceLeadingNumber(QStringView text);

} // namespace fuzz

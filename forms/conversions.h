#pragma once
// The runtime's two text-to-number conversions, as procedures call them. Their syntax is
// number_syntax.h's.

#include <QString>

namespace forms {

// The number at the start of text, 0 when there is none. Never fails.
double LeadingNumber(const QString& text);

// The whole of text as a number; raises a failure that quotes the text when it is not one.
double StrictNumber(const QString& text);

} // namespace forms

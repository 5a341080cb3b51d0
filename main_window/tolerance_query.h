#pragma once
// The query that a click of Command查询 makes, from the two texts to the outcome, apart from
// the window: the click hands it readers of its controls and writes the outcome back itself,
// and the query fuzzer hands it readers of its own texts, so that both run these same steps.

#include "conversions.h"
#include "tolerance_table.h"

#include <QString>

namespace tolerance {

// The main parameter that a main-parameter text gives: the number at its start, narrowed.
inline float mainParameterFromText(const QString& text) {
    return toMainParameter(forms::LeadingNumber(text));
}

// One query. readMainParameterText() is called once, first; readGradeText() anew before each
// grade test, as lookUp calls its grade reader. Both return the text they read. A failure that a
// read or the grade's conversion raises passes on at that call, with the query unfinished.
template <class ReadMainParameterText, class ReadGradeText>
Outcome lookUpFromTexts(ReadMainParameterText&& readMainParameterText,
                        ReadGradeText&& readGradeText) {
    const float mainParameter = mainParameterFromText(readMainParameterText());
    // The grade text is read and converted anew for every grade tested, so a text that doesn't
    // convert stops the query at the first test, before the caller can write anything.
    return lookUp(mainParameter, [&] { return forms::StrictNumber(readGradeText()); });
}

} // namespace tolerance

#pragma once
// One query from the two texts to its outcome, the way the main window's click makes it: the
// main parameter's text through parseLeadingNumber and toMainParameter, then lookUp with a grade
// reader that converts the grade's text with parseStrictNumber on every call and throws when it
// can't. Besides the outcome, the run keeps what a check of it needs to see.

#include "tolerance_table.h"

#include <QStringView>

namespace fuzz {

struct QueryRun {
    double typed;        // parseLeadingNumber of the main parameter's text
    float mainParameter; // typed, narrowed
    int gradeReads;      // calls of the grade reader
    bool conversionFailed;
    tolerance::Outcome outcome; // meaningful only when the conversion did not fail
};

QueryRun runQuery(QStringView mainParameterText, QStringView gradeText);

// Whether both runs ended alike: the same failure, or the same outcome after as many reads.
bool sameEnd(const QueryRun& a, const QueryRun& b);

} // namespace fuzz

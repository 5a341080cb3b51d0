#pragma once
// One query from the two texts to its outcome, run by tolerance::lookUpFromTexts, the function
// that the main window's click runs, with readers that hand it the texts and count its reads. A
// failure it raises, which here can only be the grade's text not converting, ends the run as a
// failed conversion. Besides the outcome, the run keeps what a check of it needs to see.

#include "tolerance_table.h"

#include <QString>

namespace fuzz {

struct QueryRun {
    float mainParameter;    // what the query's own step makes of the main parameter's text
    int mainParameterReads; // calls of the main parameter's reader
    int gradeReads;         // calls of the grade's reader
    bool conversionFailed;
    tolerance::Outcome outcome; // meaningful only when the conversion did not fail
};

QueryRun runQuery(const QString& mainParameterText, const QString& gradeText);

// Whether both runs ended alike: the same failure, or the same outcome after as many reads.
bool sameEnd(const QueryRun& a, const QueryRun& b);

} // namespace fuzz

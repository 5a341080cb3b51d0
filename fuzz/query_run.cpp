#include "query_run.h"

#include "failure.h"
#include "tolerance_query.h"

namespace fuzz {

QueryRun runQuery(const QString& mainParameterText, const QString& gradeText) {
    QueryRun run{};
    // lookUpFromTexts keeps its main parameter to itself, and returns nothing when the grade
    // fails, so the run takes the main parameter from the step that the query makes it with.
    run.mainParameter = tolerance::mainParameterFromText(mainParameterText);
    const auto readMainParameterText = [&] {
        ++run.mainParameterReads;
        return mainParameterText;
    };
    const auto readGradeText = [&] {
        ++run.gradeReads;
        return gradeText;
    };
    try {
        run.outcome = tolerance::lookUpFromTexts(readMainParameterText, readGradeText);
    } catch (const forms::Failure&) {
        run.conversionFailed = true;
    }
    return run;
}

bool sameEnd(const QueryRun& a, const QueryRun& b) {
    if (a.mainParameterReads != b.mainParameterReads || a.gradeReads != b.gradeReads)
        return false;
    if (a.conversionFailed || b.conversionFailed)
        return a.conversionFailed == b.conversionFailed;
    return a.outcome.kind == b.outcome.kind && a.outcome.text == b.outcome.text;
}

} // namespace fuzz

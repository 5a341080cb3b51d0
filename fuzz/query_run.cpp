/*
 * Runs one query with a grade reader that counts its calls, and compares how two runs ended.
 */
#include "query_run.h"

#include "number_syntax.h"

namespace fuzz {
namespace {

struct ConversionFailure {};

} // namespace

QueryRun runQuery(QStringView mainParameterText, QStringView gradeText) {
    QueryRun run{};
    run.typed = forms::parseLeadingNumber(mainParameterText);
    run.mainParameter = tolerance::toMainParameter(run.typed);
    const auto readGrade = [&] {
        // Counted before converting, so a read that throws counts too: a text that fails at once
        // leaves 1.
        ++run.gradeReads;
        const std::optional<double> grade = forms::parseStrictNumber(gradeText);
        if (!grade)
            throw ConversionFailure{};
        return *grade;
    };
    try {
        run.outcome = tolerance::lookUp(run.mainParameter, readGrade);
    } catch (const ConversionFailure&) {
        run.conversionFailed = true;
    }
    return run;
}

bool sameEnd(const QueryRun& a, const QueryRun& b) {
    // A failed run never had its outcome assigned, so only the failure and the number of reads are
    // compared.
    if (a.conversionFailed || b.conversionFailed)
        return a.conversionFailed == b.conversionFailed && a.gradeReads == b.gradeReads;
    return a.outcome.kind == b.outcome.kind && a.outcome.text == b.outcome.text &&
           a.gradeReads == b.gradeReads;
}

} // namespace fuzz

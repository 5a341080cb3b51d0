// Fuzzes the whole query, from the main parameter's text and the grade's text (split from the
// input as fuzz_input.h says) to its outcome, through the function that the main window's click
// runs (query_run.h), and checks what holds for every pair of texts:
// - the main parameter is the float nearest to the leading number of its text, and its text is
//   read once;
// - the outcome is one of the table's 33 texts, the empty text, or a failed conversion;
// - no band exactly when the main parameter lies outside (0, 250], with the grade never read;
//   otherwise the band found holds the main parameter;
// - with a band, a grade text that doesn't convert fails at the first read, one that converts to
//   a whole g from 1 to 12 gives band and g's cell after g reads, and any other no grade after 12;
// - white space around either text changes nothing.

#include "fuzz_input.h"
#include "nearest_float.h"
#include "number_syntax.h"
#include "property_check.h"
#include "query_run.h"
#include "tolerance_table.h"
#include "white_space_padding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

using fuzz::require;

namespace {

// Every text a cell holds, written out here rather than taken from the table under test.
constexpr std::array<std::string_view, 33> cellTexts{
    "0.0004", "0.0005", "0.0006", "0.0008", "0.001", "0.0012", "0.0015", "0.002", "0.0025",
    "0.003",  "0.004",  "0.005",  "0.006",  "0.008", "0.01",   "0.012",  "0.015", "0.02",
    "0.025",  "0.03",   "0.04",   "0.05",   "0.06",  "0.08",   "0.1",    "0.12",  "0.15",
    "0.2",    "0.25",   "0.3",    "0.4",    "0.5",   "0.6"};

bool isCellText(std::string_view text) {
    return std::find(cellTexts.begin(), cellTexts.end(), text) != cellTexts.end();
}

// The grade number that value is exactly, if any.
std::optional<int> wholeGrade(double value) {
    for (int grade = 1; grade <= tolerance::gradeCount; ++grade) {
        if (value == double(grade))
            return grade;
    }
    return std::nullopt;
}

void checkQuery(const fuzz::QueryRun& run, const QString& mainText, const QString& gradeText) {
    using Kind = tolerance::Outcome::Kind;
    const std::initializer_list<QStringView> texts{mainText, gradeText};
    const tolerance::Outcome& outcome = run.outcome;

    require(fuzz::isNearestFloat(forms::parseLeadingNumber(mainText), run.mainParameter),
            "the main parameter is the float nearest to its text's number", texts);
    require(run.mainParameterReads == 1, "the main parameter's text is read once", texts);

    const float p = run.mainParameter;
    const bool inTable = p > 0.0f && p <= 250.0f;
    const std::optional<tolerance::SizeBand> band = tolerance::selectBand(p);
    require(band.has_value() == inTable, "a band exactly for a main parameter in (0, 250]", texts);
    if (band) {
        require(*band >= 1 && *band <= tolerance::bandCount, "the band is 1 to 8", texts);
        require(tolerance::bandBounds[*band - 1] < p && p <= tolerance::bandBounds[*band],
                "the band found holds the main parameter", texts);
    }

    if (!band) {
        require(!run.conversionFailed && outcome.kind == Kind::NoBand && outcome.text.empty(),
                "no band ends in the empty text", texts);
        require(run.gradeReads == 0, "no band reads no grade", texts);
        return;
    }
    const std::optional<double> grade = forms::parseStrictNumber(gradeText);
    if (!grade) {
        require(run.conversionFailed, "a grade text that doesn't convert fails the query", texts);
        require(run.gradeReads == 1, "a failing grade text fails at the first read", texts);
        return;
    }
    require(!run.conversionFailed, "a grade text that converts fails nothing", texts);
    if (const std::optional<int> g = wholeGrade(*grade)) {
        require(outcome.kind == Kind::CellText && isCellText(outcome.text),
                "a grade from 1 to 12 gives one of the table's texts", texts);
        require(outcome.text == tolerance::cellText(*band, *g),
                "the text is the cell of the band and the grade", texts);
        require(run.gradeReads == *g, "grade g is found at the g-th read", texts);
    } else {
        require(outcome.kind == Kind::NoGrade && outcome.text.empty(),
                "any other grade is no grade, with no text", texts);
        require(run.gradeReads == tolerance::gradeCount, "no grade after twelve reads", texts);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::QueryTexts input = fuzz::queryTextsFromInput(data, size);
    const fuzz::QueryRun run = fuzz::runQuery(input.mainParameter, input.grade);
    checkQuery(run, input.mainParameter, input.grade);

    for (const QStringView padding : fuzz::whiteSpacePaddings) {
        const QString paddedMain = fuzz::padded(padding, input.mainParameter, padding);
        const QString paddedGrade = fuzz::padded(padding, input.grade, padding);
        require(fuzz::sameEnd(fuzz::runQuery(paddedMain, input.grade), run),
                "white space around the main parameter's text changes nothing",
                {paddedMain, input.grade});
        require(fuzz::sameEnd(fuzz::runQuery(input.mainParameter, paddedGrade), run),
                "white space around the grade's text changes nothing",
                {input.mainParameter, paddedGrade});
    }
    return 0;
}

#pragma once
// The tolerance values for parallelism, perpendicularity and angularity, and the lookup that
// picks one of them for a main parameter and a grade. No widget lives here: the main window's
// click procedure reads the inputs, this code picks the cell, and the procedure writes it.
//
// Eight size bands of the main parameter, each open below and closed above, by twelve grades.
// Every value is a stored text, shown as stored; nothing is computed or formatted.
//
// The main parameter is single precision and the bands' bounds are single-precision constants,
// so a typed value just above a bound that narrows to the bound counts as the bound ("10.0000001"
// is band 1). The grade is double precision and selects a column only when it equals the column's
// number exactly: 6.9999 and 7.5 are no grade.

#include <array>
#include <optional>
#include <string_view>

namespace tolerance {

constexpr int bandCount = 8;
constexpr int gradeCount = 12;

// A band number, 1 to 8.
using SizeBand = int;

// The bands' bounds in millimetres: band k runs from bandBounds[k - 1], excluded, to
// bandBounds[k], included.
inline constexpr std::array<float, bandCount + 1> bandBounds{0, 10, 16, 25, 40, 63, 100, 160, 250};

// ToleranceTable[band - 1][grade - 1], in millimetres.
inline constexpr std::array<std::array<std::string_view, gradeCount>, bandCount> ToleranceTable{{
    {"0.0004", "0.0008", "0.0015", "0.003", "0.005", "0.008", "0.012", "0.02", "0.03", "0.05",
     "0.08", "0.12"},
    {"0.0005", "0.001", "0.002", "0.004", "0.006", "0.01", "0.015", "0.025", "0.04", "0.06", "0.1",
     "0.15"},
    {"0.0006", "0.0012", "0.0025", "0.005", "0.008", "0.012", "0.02", "0.03", "0.05", "0.08",
     "0.12", "0.2"},
    {"0.0008", "0.0015", "0.003", "0.006", "0.01", "0.015", "0.025", "0.04", "0.06", "0.1", "0.15",
     "0.25"},
    {"0.001", "0.002", "0.004", "0.008", "0.012", "0.02", "0.03", "0.05", "0.08", "0.12", "0.2",
     "0.3"},
    {"0.0012", "0.0025", "0.005", "0.01", "0.015", "0.025", "0.04", "0.06", "0.1", "0.15", "0.25",
     "0.4"},
    {"0.0015", "0.003", "0.006", "0.012", "0.02", "0.03", "0.05", "0.08", "0.12", "0.2", "0.3",
     "0.5"},
    {"0.002", "0.004", "0.008", "0.015", "0.025", "0.04", "0.06", "0.1", "0.15", "0.25", "0.4",
     "0.6"},
}};

// The main parameter of a typed number: the nearest single-precision value, ties to even. A
// finite double beyond single precision's range becomes an infinity of its sign, as the plain
// conversion would leave undefined.
float toMainParameter(double typed);

// The band that holds mainParameter, testing band 1 first; none for 0 or less, above 250 or NaN.
std::optional<SizeBand> selectBand(float mainParameter);

// Whether gradeValue is grade exactly.
constexpr bool gradeTestHolds(double gradeValue, int grade) {
    return gradeValue == grade;
}

// The stored text of a cell; band 1 to 8, grade 1 to 12.
constexpr std::string_view cellText(SizeBand band, int grade) {
    return ToleranceTable[band - 1][grade - 1];
}

struct Outcome {
    enum class Kind { CellText, NoBand, NoGrade };
    Kind kind;
    std::string_view text; // the cell's text for CellText; empty otherwise
};

// One lookup. With no band the grade is never asked for. With a band, readGrade() is called
// anew before each grade test, for grade 1, 2, ... up to the first that holds, since the grade
// text is read afresh for every test; whatever it throws passes on at that test.
template <class ReadGrade> Outcome lookUp(float mainParameter, ReadGrade&& readGrade) {
    const std::optional<SizeBand> band = selectBand(mainParameter);
    if (!band)
        return {Outcome::Kind::NoBand, {}};
    for (int grade = 1; grade <= gradeCount; ++grade) {
        if (gradeTestHolds(readGrade(), grade))
            return {Outcome::Kind::CellText, cellText(*band, grade)};
    }
    return {Outcome::Kind::NoGrade, {}};
}

} // namespace tolerance

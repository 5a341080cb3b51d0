/*
 * Derives the spans between the rules and the tops of text lines from the fixed rule positions.
 * Spans include both ends and stop one pixel short of the rules around them.
 */
#include "table_grid.h"

namespace table_grid {

Span rowInside(int row) {
    return {rowRules.at(row) + 1, rowRules.at(row + 1) - 1};
}

Span columnInside(Column column) {
    switch (column) {
    case Column::Grade:
        return {leftRule + 1, gradeRule - 1};
    case Column::Parallelism:
        return {gradeRule + 1, valueRule - 1};
    case Column::Perpendicularity:
        return {valueRule + 1, rightRule - 1};
    case Column::BothValues:
        return {gradeRule + 1, rightRule - 1};
    }
    return {};
}

Span textArea(Column column) {
    const Span inside = columnInside(column);
    return {inside.first + textInset, inside.last - textInset};
}

int lineTop(int row, int lineIndex) {
    constexpr int pitchNumerator = 104;
    constexpr int pitchDenominator = 5;
    return rowRules.at(row) + firstInkBelowRule +
           (lineIndex * pitchNumerator + pitchDenominator / 2) / pitchDenominator;
}

} // namespace table_grid

#pragma once

#include <QList>

// The fixed geometry of the ruled table: picture size, rules, text areas and line positions.
// Coordinates count pixels from the picture's top-left corner, spans include both ends.

enum class Column { Grade, Parallelism, Perpendicularity, BothValues };

struct Span {
    int first = 0;
    int last = -1;

    int length() const { return last - first + 1; }
};

namespace table_grid {

inline constexpr int pictureWidth = 650;
inline constexpr int pictureHeight = 474;

inline constexpr int leftRule = 5;
inline constexpr int gradeRule = 78;
inline constexpr int valueRule = 345;
inline constexpr int rightRule = 644;

// The top rule, the rule under the title row, the rules between the grade rows, the bottom rule.
inline const QList<int> rowRules{6, 27, 49, 133, 237, 363, 426, 468};
inline constexpr int titleRow = 0;
inline constexpr int firstGradeRow = 1;

// The grade 1 row has a single value cell across both value columns.
inline constexpr int rowWithoutValueRule = 1;

inline constexpr int textInset = 7;
inline constexpr int indentWidth = 24;
inline constexpr int firstInkBelowRule = 5;

Span rowInside(int row);
Span columnInside(Column column);
Span textArea(Column column);

// Top of the ink box of a cell's line, below the row's upper rule. Lines are 20.8 pixels apart on
// average, rounded to whole pixels, so pitches of 20 and 21 alternate as 21, 21, 20, 21, 21.
int lineTop(int row, int lineIndex);

} // namespace table_grid

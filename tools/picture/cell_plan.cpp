/*
 * Holds the text layout of the six grade rows in one list, built on the first call and shared by
 * reference afterwards, and turns a column into its name.
 */
#include "cell_plan.h"

const QList<GradeRowPlan>& gradeRowPlans() {
    // Named so that an entry such as {indented, 2} reads as an indented paragraph of two lines.
    constexpr bool indented = true;
    constexpr bool flush = false;
    static const QList<GradeRowPlan> plans{
        {QStringLiteral("1"), {{Column::BothValues, {{flush, 1}}}}},
        {QStringLiteral("2～3"),
         {{Column::Parallelism, {{indented, 2}, {indented, 2}}},
          {Column::Perpendicularity, {{indented, 4}}}}},
        {QStringLiteral("4～5"),
         {{Column::Parallelism, {{indented, 2}, {indented, 3}}},
          {Column::Perpendicularity, {{indented, 2}, {indented, 2}}}}},
        {QStringLiteral("6～8"),
         {{Column::Parallelism, {{indented, 6}}}, {Column::Perpendicularity, {{indented, 4}}}}},
        {QStringLiteral("9～10"),
         {{Column::Parallelism, {{flush, 1}, {flush, 1}}},
          {Column::Perpendicularity, {{indented, 3}}}}},
        {QStringLiteral("11～12"),
         {{Column::Parallelism, {{indented, 2}}}, {Column::Perpendicularity, {{flush, 1}}}}},
    };
    return plans;
}

QString columnName(Column column) {
    switch (column) {
    case Column::Grade:
        return QStringLiteral("grade");
    case Column::Parallelism:
        return QStringLiteral("parallelism");
    case Column::Perpendicularity:
        return QStringLiteral("perpendicularity");
    case Column::BothValues:
        return QStringLiteral("both");
    }
    // Reached only for a value outside the enumerators above, and gives a null string.
    return {};
}

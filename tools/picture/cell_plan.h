#pragma once

#include "table_grid.h"

#include <QList>
#include <QString>

// The fixed shape of every grade row's text: its label, its value cells and, in each cell, how
// many paragraphs there are, which are indented and how many lines each takes.

struct ParagraphPlan {
    bool indented = false;
    int lineCount = 0;
};

struct CellPlan {
    Column column = Column::Parallelism;
    QList<ParagraphPlan> paragraphs;
};

struct GradeRowPlan {
    QString gradeLabel;
    QList<CellPlan> cells;
};

// Top to bottom, the grade rows that follow the title row.
const QList<GradeRowPlan>& gradeRowPlans();

QString columnName(Column column);

#pragma once

#include "table_grid.h"

#include <QList>
#include <QString>

// The picture's text as its source file gives it.
//
// The file is UTF-8 text. "@titles" begins the title row and "@row LABEL" a grade row; "@grade",
// "@parallelism", "@perpendicularity" and "@both" (one cell across both value columns) begin a
// cell of the current row. Every other line is one paragraph of the current cell; a paragraph
// that begins with two ideographic spaces is indented. Lines beginning with '#' and empty lines
// are skipped.

struct ParagraphWording {
    QString text;
    bool indented = false;
    int sourceLine = 0;
};

struct CellWording {
    Column column = Column::Grade;
    QList<ParagraphWording> paragraphs;
    int sourceLine = 0;
};

struct RowWording {
    QString gradeLabel; // empty for the title row
    QList<CellWording> cells;
    int sourceLine = 0;
};

struct Wording {
    RowWording titles;
    QList<RowWording> gradeRows;
};

// Both throw PictureError naming the source line at fault.
Wording parseWording(const QString& source);
Wording readWording(const QString& path);

#pragma once

// Typesetting of the application-examples picture.
//
// The wording source (wording_source) gives the text of every cell; the table's grid
// (table_grid) and the shape of every cell's text (cell_plan) are fixed. table_layout breaks the
// text into lines (paragraph_wrapper) and places every character's cell in the picture, checking
// that each cell takes exactly the lines it must; picture_painter then draws the rules and the
// glyphs of the one bitmap font (bitmap_font, glyph_placement), and bmp_encoder stores the result.
// Everything that does not fit throws PictureError, so that no wrong picture is ever written.

#include "bitmap_font.h"
#include "paragraph_wrapper.h"
#include "table_grid.h"
#include "wording_source.h"

#include <QList>
#include <QRect>
#include <QString>

struct PlacedCharacter {
    QChar character;
    CharacterKind kind = CharacterKind::Ideograph;
    QRect cell; // in picture coordinates; its top is the top of the line's ink box
    QRect ink;  // where the glyph's ink box lies, in picture coordinates
};

struct PlacedLine {
    QList<PlacedCharacter> characters;
    LineEnd end = LineEnd::ParagraphEnd;
    int paragraph = 0;

    QString text() const;
    int top() const { return characters.isEmpty() ? 0 : characters.first().cell.top(); }
    QRect ink() const;
};

struct CellLayout {
    QString name; // such as "2～3 parallelism", for messages and test reports
    int row = 0;
    Column column = Column::Grade;
    QList<PlacedLine> lines;
};

struct TableLayout {
    QList<CellLayout> titles;
    QList<CellLayout> gradeLabels;
    QList<CellLayout> valueCells;
};

// Throws PictureError when the wording does not have the table's shape or a cell's text cannot
// be set in the lines the table gives it.
TableLayout layOutTable(const Wording& wording, const BitmapFont& font);

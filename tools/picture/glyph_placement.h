#pragma once

#include "bitmap_font.h"
#include "character_kind.h"

#include <QList>
#include <QPoint>
#include <QRect>

// Where a glyph's ink sits in its character cell. A line's ink box is 11 pixels high; the
// ideographs' baseline is its bottom row.
//
// Ideographs keep the font's own shape and bearing one pixel in from the cell's left edge, so that
// side by side they stand a pixel apart; at the edges of a line, though, an ideograph's ink goes
// flush to the line's edge, since a narrow glyph would otherwise leave the edge ragged by a
// pixel. The wave dash, whose ink fills its whole cell, has no gap. Punctuation marks sit at the
// left of their cell whatever their bearing in the font, so that one set narrower keeps its ink.
// Digits stand on the ideographs' bottom line; a digit's half cell leaves a blank column at the
// left, or at the right where the ink would otherwise touch the glyph after it.

inline constexpr int lineInkHeight = 11;

// Where the cell stands on its line: first on it, or last on a justified line.
enum class LineEdge { None, Start, JustifiedEnd };

// The ink rectangles, from the cell's top-left corner, that the glyph may take, the preferred
// one first. Throws PictureError when the glyph cannot fit the cell.
QList<QRect> inkPlacesInCell(QChar character, CharacterKind kind, const Glyph& glyph, int cellWidth,
                             LineEdge edge = LineEdge::None);

// Whether two glyphs' inks, drawn with their ink boxes at the given places, overlap or touch
// side by side or corner to corner.
bool inksTouch(const Glyph& first, QPoint firstAt, const Glyph& second, QPoint secondAt);

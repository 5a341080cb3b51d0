#pragma once

#include "bitmap_font.h"
#include "table_layout.h"

#include <QImage>

// Draws the table's rules and every placed glyph, pixel by pixel, in pure black on white.
QImage paintPicture(const TableLayout& layout, const BitmapFont& font);

// Throws PictureError naming the first pixel that is neither pure black nor pure white.
void checkBlackAndWhite(const QImage& picture);

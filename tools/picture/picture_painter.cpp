/*
 * Paints a finished layout onto a white bitmap: the rules first, then titles, grade labels and
 * value cells, and last a scan of the whole picture for stray colours. It makes no placement
 * choices, since the layout already holds every ink rectangle in picture coordinates. The font
 * must be the one the layout was made with, because glyph pixels are copied from the rectangle's
 * corner without comparing sizes.
 */
#include "picture_painter.h"

#include "character_kind.h"
#include "picture_error.h"
#include "table_grid.h"

namespace {

const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

void drawHorizontalRule(QImage& picture, int y, Span xs) {
    for (int x = xs.first; x <= xs.last; ++x)
        picture.setPixel(x, y, black);
}

void drawVerticalRule(QImage& picture, int x, Span ys) {
    for (int y = ys.first; y <= ys.last; ++y)
        picture.setPixel(x, y, black);
}

void drawRules(QImage& picture) {
    using namespace table_grid;
    const Span across{leftRule, rightRule};
    const Span down{rowRules.first(), rowRules.last()};
    for (const int y : rowRules)
        drawHorizontalRule(picture, y, across);
    drawVerticalRule(picture, leftRule, down);
    drawVerticalRule(picture, gradeRule, down);
    drawVerticalRule(picture, rightRule, down);
    // The rule between the value columns is drawn in two pieces, from row 6 to 27 and from 49 to
    // 468, so that it does not cut through the cell that spans both columns.
    drawVerticalRule(picture, valueRule, {down.first, rowRules.at(rowWithoutValueRule)});
    drawVerticalRule(picture, valueRule, {rowRules.at(rowWithoutValueRule + 1), down.last});
}

void drawGlyph(QImage& picture, const PlacedCharacter& character, const BitmapFont& font) {
    const Glyph& glyph = font.glyph(character.character);
    const QRect& ink = character.ink;
    // Qt leaves setPixel undefined outside the image, so the whole rectangle is checked before the
    // first pixel is set.
    if (!picture.rect().contains(ink)) {
        throw PictureError(QStringLiteral("%1 would be drawn outside the picture")
                               .arg(describeCharacter(character.character)));
    }
    for (int y = 0; y < glyph.ink.height(); ++y) {
        const uchar* row = glyph.ink.constScanLine(y);
        for (int x = 0; x < glyph.ink.width(); ++x) {
            // Blank glyph pixels are skipped, not painted white, so a glyph cannot erase a rule or
            // a neighbour's ink.
            if (row[x] != 0)
                picture.setPixel(ink.left() + x, ink.top() + y, black);
        }
    }
}

void drawCells(QImage& picture, const QList<CellLayout>& cells, const BitmapFont& font) {
    for (const CellLayout& cell : cells) {
        for (const PlacedLine& line : cell.lines) {
            for (const PlacedCharacter& character : line.characters)
                drawGlyph(picture, character, font);
        }
    }
}

} // namespace

QImage paintPicture(const TableLayout& layout, const BitmapFont& font) {
    QImage picture(table_grid::pictureWidth, table_grid::pictureHeight, QImage::Format_RGB32);
    picture.fill(white);
    drawRules(picture);
    drawCells(picture, layout.titles, font);
    drawCells(picture, layout.gradeLabels, font);
    drawCells(picture, layout.valueCells, font);
    checkBlackAndWhite(picture);
    return picture;
}

void checkBlackAndWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The alpha byte is forced to opaque because black and white come from qRgb, which
            // sets it to 255; only the colour is compared.
            const QRgb colour = picture.pixel(x, y) | 0xff000000u;
            if (colour != black && colour != white) {
                throw PictureError(QStringLiteral("the pixel at %1, %2 is #%3, not black or white")
                                       .arg(x)
                                       .arg(y)
                                       .arg(colour & 0xffffffu, 6, 16, QLatin1Char('0')));
            }
        }
    }
}

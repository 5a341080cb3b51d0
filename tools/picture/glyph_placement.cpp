/*
 * Works out where a glyph's ink may lie in its cell and tests whether two placed inks meet. The
 * glyph's size and bearing become one or two candidate rectangles, depending on its kind, and a
 * candidate that leaves the cell raises an error. The caller moves the candidates to its own
 * coordinates and uses the touch test to choose between them.
 */
#include "glyph_placement.h"

#include "picture_error.h"

#include <algorithm>

namespace {

constexpr int baselineRow = lineInkHeight - 1;
constexpr int leftGap = 1;

bool isInk(const Glyph& glyph, QPoint point) {
    // The bounds test must come first, since constScanLine may only be asked for a row inside the
    // image.
    return glyph.ink.rect().contains(point) && glyph.ink.constScanLine(point.y())[point.x()] != 0;
}

} // namespace

QList<QRect> inkPlacesInCell(QChar character, CharacterKind kind, const Glyph& glyph, int cellWidth,
                             LineEdge edge) {
    const QSize size = glyph.ink.size();
    // The bearing counts from the baseline row, so ink that starts 10 rows above it (-10) gets row
    // 0.
    const int fontTop = baselineRow + glyph.inkStart.y();
    const int widest = cellWidth - size.width();
    QList<QRect> places;
    switch (kind) {
    case CharacterKind::Ideograph: {
        QRect place(QPoint(leftGap + glyph.inkStart.x(), fontTop), size);
        if (edge == LineEdge::Start)
            place.moveLeft(leftGap);
        else if (edge == LineEdge::JustifiedEnd)
            place.moveRight(cellWidth - 1);
        places.append(place);
        break;
    }
    case CharacterKind::WaveDash:
        places.append(QRect(QPoint(std::min(glyph.inkStart.x(), widest), fontTop), size));
        break;
    case CharacterKind::PunctuationMark:
        places.append(QRect(QPoint(leftGap, fontTop), size));
        break;
    case CharacterKind::Digit: {
        const int top = baselineRow + 1 - size.height();
        // With 5 pixels of ink at bearing 0 in a 6 pixel cell, widest is 1 and the two places
        // start at 1 and 0. Ink 6 pixels wide makes both 0, so only one place is offered.
        const int gapAtLeft = std::min(leftGap + glyph.inkStart.x(), widest);
        const int gapAtRight = std::min(glyph.inkStart.x(), widest);
        places.append(QRect(QPoint(gapAtLeft, top), size));
        if (gapAtRight != gapAtLeft)
            places.append(QRect(QPoint(gapAtRight, top), size));
        break;
    }
    }
    const QRect cell(0, 0, cellWidth, lineInkHeight);
    for (const QRect& place : places) {
        if (!cell.contains(place)) {
            throw PictureError(QStringLiteral("the glyph of %1 does not fit a cell %2 pixels wide")
                                   .arg(describeCharacter(character))
                                   .arg(cellWidth));
        }
    }
    return places;
}

bool inksTouch(const Glyph& first, QPoint firstAt, const Glyph& second, QPoint secondAt) {
    // If the grown box misses the second ink box, the overlap is empty and neither loop runs.
    const QRect near = QRect(firstAt, first.ink.size()).adjusted(-1, -1, 1, 1);
    const QRect overlap = near & QRect(secondAt, second.ink.size());
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            if (!isInk(second, QPoint(x, y) - secondAt))
                continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (isInk(first, QPoint(x + dx, y + dy) - firstAt))
                        return true;
                }
            }
        }
    }
    return false;
}

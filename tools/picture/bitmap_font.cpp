/*
 * Loads a font straight from its file and hands out each character's glyph as an image cut down to
 * its ink, with its offset from the pen. The constructor turns down a wrong file, family or size,
 * so glyph() works with a face already checked. glyph() reduces the alpha map to one byte per
 * pixel, rejects partly covered pixels, crops the rest and keeps the result by character.
 */
#include "bitmap_font.h"

#include "character_kind.h"
#include "picture_error.h"

#include <QFileInfo>

namespace {

// The ink box of an alpha map, which may carry blank rows or columns at its edges.
QRect inkBounds(const QImage& alpha) {
    // Starts null, and uniting it with a pixel's box gives that box. A map without ink leaves it
    // null, which glyph() reports as an error.
    QRect bounds;
    for (int y = 0; y < alpha.height(); ++y) {
        // Reads one byte per pixel, so the image must have been through alphaOf first.
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A bitmap face gives its alpha maps as one-bit images whose colour table carries the alpha, an
// outline face as 8-bit coverage; going through ARGB reads both the same way.
QImage alphaOf(const QImage& alphaMap) {
    const QImage argb = alphaMap.convertToFormat(QImage::Format_ARGB32);
    QImage alpha(argb.size(), QImage::Format_Alpha8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* target = alpha.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            target[x] = uchar(qAlpha(source[x]));
    }
    return alpha;
}

} // namespace

BitmapFont::BitmapFont(const QString& path) : m_path(path) {
    if (!QFileInfo(path).isFile())
        throw PictureError(QStringLiteral("the font file %1 does not exist").arg(path));
    m_font = QRawFont(path, expectedPixelSize, QFont::PreferNoHinting);
    if (!m_font.isValid())
        throw PictureError(QStringLiteral("%1 cannot be loaded as a font").arg(path));
    if (m_font.familyName() != expectedFamily) {
        throw PictureError(QStringLiteral("%1 holds the font \"%2\", not \"%3\"")
                               .arg(path, m_font.familyName(), expectedFamily));
    }
    // Asked for a size it does not have, a bitmap face comes back at a size of its own.
    const quint32 reference = m_font.glyphIndexesForString(QStringLiteral("字")).value(0);
    // value(0) gives a zero default for an empty list, so a missing reference glyph ends in the
    // error below.
    const int advance =
        qRound(m_font.advancesForGlyphIndexes(QList<quint32>{reference}).value(0).x());
    if (reference == 0 || advance != expectedPixelSize) {
        throw PictureError(QStringLiteral("%1 is not the %2-pixel size of \"%3\": its ideographs "
                                          "advance %4 pixels")
                               .arg(path)
                               .arg(expectedPixelSize)
                               .arg(expectedFamily)
                               .arg(advance));
    }
}

const Glyph& BitmapFont::glyph(QChar character) const {
    const auto cached = m_glyphs.constFind(character);
    if (cached != m_glyphs.cend())
        return *cached;

    const QString text(character);
    const quint32 index = m_font.glyphIndexesForString(text).value(0);
    if (!m_font.supportsCharacter(character) || index == 0) {
        throw PictureError(QStringLiteral("the font %1 has no glyph for %2")
                               .arg(m_path, describeCharacter(character)));
    }
    const QImage alpha = alphaOf(m_font.alphaMapForGlyph(index, QRawFont::PixelAntialiasing));
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] != 0 && row[x] != 255) {
                throw PictureError(QStringLiteral("the font %1 draws %2 with smoothing")
                                       .arg(m_path, describeCharacter(character)));
            }
        }
    }
    const QRect ink = inkBounds(alpha);
    if (ink.isEmpty()) {
        throw PictureError(QStringLiteral("the font %1 draws no ink for %2")
                               .arg(m_path, describeCharacter(character)));
    }
    // The map begins at the glyph's bounding box, and the crop moves the start further. A map
    // starting at (1, -10) whose ink begins in its row 2, column 0 gives (1, -8).
    const QPoint mapStart = m_font.boundingRect(index).topLeft().toPoint();
    // The reference points into the cache, and a later insertion may move the entries, so copy the
    // glyph before asking for another. A character that threw is not cached and is tried afresh.
    return *m_glyphs.insert(character, {alpha.copy(ink), mapStart + ink.topLeft()});
}

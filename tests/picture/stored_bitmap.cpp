/*
 * Reads pixels directly from the raw bytes of a bitmap file and finds where a region is not white.
 * The constructor keeps the file's bytes, field() decodes header numbers from them, and pixel
 * lookups turn those numbers into byte offsets. inkBands() scans pixels row by row, and inkBox()
 * merges its bands. The size and pixel queries need a loaded file, so callers check isEmpty()
 * first.
 */
#include "stored_bitmap.h"

#include <QFile>

#include <algorithm>

namespace {

constexpr int widthField = 18;
constexpr int heightField = 22;
constexpr int pixelDataField = 10;

} // namespace

StoredBitmap::StoredBitmap(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_bytes = file.readAll();
}

quint32 StoredBitmap::field(int offset, int size) const {
    quint32 value = 0;
    // Goes from the last byte to the first because the lowest byte is stored first: bytes 2C 01
    // give 0x01 << 8 | 0x2C = 300.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(m_bytes.at(offset + i));
    return value;
}

int StoredBitmap::width() const {
    return int(field(widthField, 4));
}

int StoredBitmap::height() const {
    return int(field(heightField, 4));
}

int StoredBitmap::rowStride() const {
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
    return (width() * 3 + 3) / 4 * 4;
}

QByteArray StoredBitmap::pixelBytes(int x, int y) const {
    // Rows are stored bottom first: with height 10, y = 0 is stored row 9.
    const int storedRow = height() - 1 - y;
    const qsizetype offset =
        qsizetype(field(pixelDataField, 4)) + qsizetype(storedRow) * rowStride() + qsizetype(x) * 3;
    return m_bytes.mid(offset, 3);
}

bool StoredBitmap::isBlack(int x, int y) const {
    return pixelBytes(x, y) == QByteArray(3, '\0');
}

bool StoredBitmap::isWhite(int x, int y) const {
    return pixelBytes(x, y) == QByteArray(3, '\xff');
}

QList<InkBand> inkBands(const StoredBitmap& bitmap, const QRect& region) {
    QList<InkBand> bands;
    bool inBand = false;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!bitmap.isWhite(x, y)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        // A blank row closes the band, so the next row with ink starts a new one.
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.append({y, y, left, right});
        InkBand& band = bands.last();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        inBand = true;
    }
    return bands;
}

QRect inkBox(const StoredBitmap& bitmap, const QRect& region) {
    QRect box;
    for (const InkBand& band : inkBands(bitmap, region))
        box |= QRect(QPoint(band.left, band.top), QPoint(band.right, band.bottom));
    return box;
}

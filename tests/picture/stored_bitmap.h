#pragma once
// Read access to a stored 24-bit bitmap file straight from its bytes, so that the checks on the
// committed picture depend neither on the encoder under test nor on Qt's own reader, and the ink
// of a region of it found the way a reader's eye finds lines of text.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

class StoredBitmap {
public:
    // An empty bitmap (isEmpty()) when the file cannot be read.
    explicit StoredBitmap(const QString& path);

    bool isEmpty() const { return m_bytes.isEmpty(); }
    const QByteArray& bytes() const { return m_bytes; }
    quint32 field(int offset, int size) const;

    int width() const;
    int height() const;
    int rowStride() const;

    // The blue, green and red bytes of the pixel, y counted from the top.
    QByteArray pixelBytes(int x, int y) const;
    bool isBlack(int x, int y) const;
    bool isWhite(int x, int y) const;

private:
    QByteArray m_bytes;
};

// A band of rows with ink in a region, with the ink's horizontal extent in that band.
struct InkBand {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    int height() const { return bottom - top + 1; }
};

// Rows holding ink, grouped into bands where blank rows separate them.
QList<InkBand> inkBands(const StoredBitmap& bitmap, const QRect& region);

// The bounding box of all ink in the region; null when it holds none.
QRect inkBox(const StoredBitmap& bitmap, const QRect& region);

/*
 * Builds the whole file in one byte array. The sizes are worked out first because the headers
 * state them ahead of the pixels; then headers and rows are appended in file order, so moving any
 * append shifts every field after it. Numbers go in low byte first on any machine.
 */
#include "bmp_encoder.h"

#include <QtEndian>

namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr int bytesPerPixel = 3;

void appendLittleEndian16(QByteArray& bytes, quint16 value) {
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

void appendLittleEndian32(QByteArray& bytes, quint32 value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

} // namespace

QByteArray encodeBmp24(const QImage& image) {
    const int rowBytes = image.width() * bytesPerPixel;
    // Rounds up to a multiple of four: 3 pixels take 9 bytes and become 12, while 4 pixels take 12
    // and stay 12.
    const int paddedRowBytes = (rowBytes + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(paddedRowBytes) * quint32(image.height());
    const quint32 dataOffset = fileHeaderSize + infoHeaderSize;

    QByteArray bytes;
    bytes.reserve(int(dataOffset + pixelBytes));
    bytes.append("BM", 2);
    // The size of the whole file, headers included.
    appendLittleEndian32(bytes, dataOffset + pixelBytes);
    appendLittleEndian16(bytes, 0);
    appendLittleEndian16(bytes, 0);
    appendLittleEndian32(bytes, dataOffset);

    appendLittleEndian32(bytes, infoHeaderSize);
    appendLittleEndian32(bytes, quint32(image.width()));
    appendLittleEndian32(bytes, quint32(image.height())); // positive: rows stored bottom-up
    appendLittleEndian16(bytes, 1);                       // planes
    appendLittleEndian16(bytes, 24);                      // bits per pixel
    appendLittleEndian32(bytes, 0);                       // no compression
    appendLittleEndian32(bytes, pixelBytes);
    appendLittleEndian32(bytes, 0); // horizontal pixels per metre
    appendLittleEndian32(bytes, 0); // vertical pixels per metre
    appendLittleEndian32(bytes, 0); // colours used
    appendLittleEndian32(bytes, 0); // important colours

    // Between 0 and 3 bytes; when empty, appending it changes nothing.
    const QByteArray padding(paddedRowBytes - rowBytes, '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            // The format stores blue first, so the order of these three matters.
            bytes.append(char(qBlue(colour)));
            bytes.append(char(qGreen(colour)));
            bytes.append(char(qRed(colour)));
        }
        bytes.append(padding);
    }
    return bytes;
}

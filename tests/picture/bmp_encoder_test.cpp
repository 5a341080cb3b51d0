// The bitmap file the encoder writes: its headers, its rows from the bottom up in blue, green,
// red order with zero padding, and a file that an independent reader takes back unchanged.

#include "bmp_encoder.h"
#include "picture_test_main.h"

#include <QBuffer>
#include <QImageReader>
#include <QObject>

namespace {

// Reads a little-endian number of up to 4 bytes, from its last byte to its first. For the bytes 42
// 4D it takes 4D, shifts it up by 8 bits and adds 42, which gives 0x4D42. The cast to quint8
// matters where char is signed: a byte of 80 or more would otherwise set all the higher bits.
quint32 field(const QByteArray& bytes, int offset, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(offset + i));
    return value;
}

// Every pixel a different colour, so that a pixel out of place or channels swapped show.
QImage distinctPixels(int width, int height) {
    // The first pixel is red 10, green 100, blue 200, so swapped channels can't look alike. qRgb
    // keeps the low 8 bits of each channel: in the 650-pixel width, red wraps to 0 at x = 246.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 + x, 100 + y, 200 + x + y));
    }
    return image;
}

} // namespace

class BmpEncoderTest : public QObject {
    Q_OBJECT

private slots:
    void headerFields_data();
    void headerFields();
    void rowsBottomUpInBlueGreenRed_data();
    void rowsBottomUpInBlueGreenRed();
    // Uses the same sizes, so each padding width is read back too. The padding column is simply
    // not fetched.
    void readsBackUnchanged_data() { rowsBottomUpInBlueGreenRed_data(); }
    void readsBackUnchanged();
};

// Makes one row for each pair of size and header field, so that a failure names the very field
// that is wrong.
void BmpEncoderTest::headerFields_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("expected");

    struct Field {
        const char* name;
        int offset;
        int size;
    };
    // Offset and length in bytes of each field, in file order. The expected array below is matched
    // to this one by index, so a field added or moved here needs the same change there.
    const Field fields[] = {{"signature", 0, 2},
                            {"file size", 2, 4},
                            {"first reserved", 6, 2},
                            {"second reserved", 8, 2},
                            {"pixel data offset", 10, 4},
                            {"info header size", 14, 4},
                            {"width", 18, 4},
                            {"height", 22, 4},
                            {"planes", 26, 2},
                            {"bits per pixel", 28, 2},
                            {"compression", 30, 4},
                            {"pixel data size", 34, 4},
                            {"horizontal resolution", 38, 4},
                            {"vertical resolution", 42, 4},
                            {"colours used", 46, 4},
                            {"important colours", 50, 4}};
    struct Size {
        int width;
        int height;
        quint32 pixelBytes;
    };
    // Each row of pixels is filled up to a multiple of 4 bytes. At 650 wide, 1950 bytes become
    // 1952, and 474 such rows make 925248. At 3 by 2, 9 bytes become 12, and two rows make 24.
    const Size sizes[] = {{650, 474, 925248}, {1, 1, 4}, {3, 2, 24}};
    for (const Size& size : sizes) {
        // The pixels start at 54, after a file header of 14 bytes and an info header of 40. A
        // positive height means that the rows run from the bottom up.
        const quint32 expected[] = {0x4D42,
                                    54 + size.pixelBytes,
                                    0,
                                    0,
                                    54,
                                    40,
                                    quint32(size.width),
                                    quint32(size.height),
                                    1,
                                    24,
                                    0,
                                    size.pixelBytes,
                                    0,
                                    0,
                                    0,
                                    0};
        for (int f = 0; f < int(std::size(fields)); ++f) {
            QTest::addRow("%dx%d %s", size.width, size.height, fields[f].name)
                << size.width << size.height << fields[f].offset << fields[f].size << expected[f];
        }
    }
}

void BmpEncoderTest::headerFields() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(quint32, expected);

    const QByteArray bytes = encodeBmp24(distinctPixels(width, height));
    // Ties the size stored in the header to the real number of bytes, whichever field the row is
    // about.
    QCOMPARE(quint32(bytes.size()), field(bytes, 2, 4));
    QCOMPARE(field(bytes, offset, size), expected);
}

// The padding is written out and not computed, so that the test doesn't repeat the encoder's
// arithmetic. Widths 1 to 4 cover every case: 3 + 1, 6 + 2, 9 + 3 and 12 + 0 are all multiples of
// 4.
void BmpEncoderTest::rowsBottomUpInBlueGreenRed_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("padding");

    QTest::newRow("one pixel wide, one padding byte") << 1 << 3 << 1;
    QTest::newRow("two pixels wide, two padding bytes") << 2 << 2 << 2;
    QTest::newRow("three pixels wide, three padding bytes") << 3 << 2 << 3;
    QTest::newRow("four pixels wide, no padding") << 4 << 3 << 0;
    QTest::newRow("the picture's size, two padding bytes") << 650 << 474 << 2;
}

void BmpEncoderTest::rowsBottomUpInBlueGreenRed() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, padding);

    const QImage image = distinctPixels(width, height);
    const QByteArray bytes = encodeBmp24(image);
    const int stride = width * 3 + padding;
    // Checked before any pixel, because the loops index up to the last byte and a shorter array
    // would be read past its end.
    QCOMPARE(bytes.size(), 54 + stride * height);
    for (int y = 0; y < height; ++y) {
        // The image's top row comes last in the file. With 3 rows of 4 bytes, y = 0 starts at 54 +
        // 2 * 4 = 62 and y = 2 at 54.
        const int rowStart = 54 + (height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const QRgb colour = image.pixel(x, y);
            const int at = rowStart + x * 3;
            QCOMPARE(quint8(bytes.at(at)), quint8(qBlue(colour)));
            QCOMPARE(quint8(bytes.at(at + 1)), quint8(qGreen(colour)));
            QCOMPARE(quint8(bytes.at(at + 2)), quint8(qRed(colour)));
        }
        // Padding bytes must be zero and not left over from memory. Without padding both sides are
        // empty and equal.
        QCOMPARE(bytes.mid(rowStart + width * 3, padding), QByteArray(padding, '\0'));
    }
}

void BmpEncoderTest::readsBackUnchanged() {
    QFETCH(int, width);
    QFETCH(int, height);

    const QImage image = distinctPixels(width, height);
    // Not const, since QBuffer takes a pointer to an array it may change. The buffer doesn't copy
    // the array, which must therefore outlive it.
    QByteArray bytes = encodeBmp24(image);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    const QImage readBack = reader.read();
    // read() gives a null image on failure. Checking that first reports the reader's own reason
    // and not just a mismatch.
    QVERIFY2(!readBack.isNull(), qPrintable(reader.errorString()));
    // The reader picks its own pixel format, and images of different formats don't compare equal
    // even if they look the same, hence the conversion.
    QCOMPARE(readBack.convertToFormat(QImage::Format_RGB32), image);
}

PICTURE_TEST_MAIN(BmpEncoderTest)
#include "bmp_encoder_test.moc"

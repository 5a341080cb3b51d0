// The committed picture as a file: its headers and size, its pixel format, and its grid: white
// margins, every rule at its place and of its length, and no other full-length line.

#include "picture_test_main.h"
#include "stored_bitmap.h"

#include <QObject>

namespace {

// The sizes and positions below are written out here, not taken from the generator's layout, so a
// change of layout has to be made in these numbers as well.
constexpr int pictureWidth = 650;
constexpr int pictureHeight = 474;
constexpr int tableLeft = 5;
constexpr int tableRight = 644;
constexpr int tableTop = 6;
constexpr int tableBottom = 468;
// Eight rules bound seven rows, the title row and six grade rows. The first and last are also
// tableTop and tableBottom.
const QList<int> horizontalRules{6, 27, 49, 133, 237, 363, 426, 468};
const QList<int> fullLengthVerticalRules{5, 78, 644};
// Left out of the full-length list because this rule is interrupted in the grade 1 row.
constexpr int valueRule = 345;

// Both corners of the region are included. An empty region would count as black, so callers pass
// regions of at least one pixel.
bool allBlack(const StoredBitmap& bitmap, const QRect& region) {
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!bitmap.isBlack(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

// Works on the stored bytes of the committed bitmap, first the header fields and row layout, then
// single pixels. The picture is read once and shared by all the tests, which only look at it and
// so do not depend on each other's order.
class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void headerField_data();
    void headerField();
    void fileSize();
    void rowPaddingIsZero();
    void everyPixelBlackOrWhite();
    void marginIsWhite_data();
    void marginIsWhite();
    void horizontalRule_data();
    void horizontalRule();
    void verticalRule_data();
    void verticalRule();
    void noValueRuleInGradeOneRow();
    void noOtherFullLengthLine();

private:
    // Loaded when the test object is constructed, before any test runs; initTestCase finds out
    // whether that succeeded.
    StoredBitmap m_picture{QStringLiteral(COMMITTED_PICTURE)};
};

// A failure here makes QTest skip the remaining tests, so none of them reads fields or pixels of a
// missing or truncated file.
void PictureFileTest::initTestCase() {
    QVERIFY2(!m_picture.isEmpty(), COMMITTED_PICTURE " cannot be read");
    // 14 bytes of file header and 40 of information header.
    QVERIFY2(m_picture.bytes().size() >= 54, "the file is shorter than its headers");
}

void PictureFileTest::headerField_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("size");
    QTest::addColumn<quint32>("expected");

    // Bitmap headers store numbers low byte first, so B (0x42) followed by M (0x4D) reads as
    // 0x4D42.
    QTest::newRow("signature BM") << 0 << 2 << quint32(0x4D42);
    // The 54 header bytes plus 925248 bytes of pixel data.
    QTest::newRow("file size") << 2 << 4 << quint32(925302);
    QTest::newRow("first reserved word") << 6 << 2 << quint32(0);
    QTest::newRow("second reserved word") << 8 << 2 << quint32(0);
    QTest::newRow("pixel data offset") << 10 << 4 << quint32(54);
    QTest::newRow("information header size") << 14 << 4 << quint32(40);
    QTest::newRow("width") << 18 << 4 << quint32(pictureWidth);
    QTest::newRow("height, positive for bottom-up rows") << 22 << 4 << quint32(pictureHeight);
    QTest::newRow("planes") << 26 << 2 << quint32(1);
    QTest::newRow("bits per pixel") << 28 << 2 << quint32(24);
    QTest::newRow("compression") << 30 << 4 << quint32(0);
    // 474 rows of 1952 bytes each.
    QTest::newRow("pixel data size") << 34 << 4 << quint32(925248);
    QTest::newRow("horizontal resolution") << 38 << 4 << quint32(0);
    QTest::newRow("vertical resolution") << 42 << 4 << quint32(0);
    QTest::newRow("colours used") << 46 << 4 << quint32(0);
    QTest::newRow("important colours") << 50 << 4 << quint32(0);
}

void PictureFileTest::headerField() {
    QFETCH(int, offset);
    QFETCH(int, size);
    QFETCH(quint32, expected);
    QCOMPARE(m_picture.field(offset, size), expected);
}

void PictureFileTest::fileSize() {
    QCOMPARE(m_picture.bytes().size(), 925302);
    // 650 pixels of 3 bytes make 1950, rounded up to the multiple of 4 that the format requires of
    // a row.
    QCOMPARE(m_picture.rowStride(), 1952);
}

// Two bytes of each 1952-byte row lie outside the picture, where no pixel test looks, so they are
// read from the raw bytes. In the first stored row they start at 54 + 1950 = 2004. Rows are taken
// in file order, which makes no difference here since all are checked.
void PictureFileTest::rowPaddingIsZero() {
    for (int row = 0; row < pictureHeight; ++row) {
        const qsizetype padding = 54 + qsizetype(row) * 1952 + pictureWidth * 3;
        QCOMPARE(m_picture.bytes().mid(padding, 2), QByteArray(2, '\0'));
    }
}

// Both colours are asked for because a grey or tinted pixel is neither, and a search for black
// alone would pass over it.
void PictureFileTest::everyPixelBlackOrWhite() {
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            if (!m_picture.isBlack(x, y) && !m_picture.isWhite(x, y))
                QFAIL(
                    qPrintable(QStringLiteral("pixel %1, %2 is %3")
                                   .arg(x)
                                   .arg(y)
                                   .arg(QString::fromLatin1(m_picture.pixelBytes(x, y).toHex()))));
        }
    }
}

// The four strips end right beside the outer rules at x 5, x 644, y 6 and y 468, so a rule drawn
// one pixel too far out fails here.
void PictureFileTest::marginIsWhite_data() {
    QTest::addColumn<QRect>("margin");

    QTest::newRow("left, columns 0 to 4") << QRect(QPoint(0, 0), QPoint(4, 473));
    QTest::newRow("right, columns 645 to 649") << QRect(QPoint(645, 0), QPoint(649, 473));
    QTest::newRow("top, rows 0 to 5") << QRect(QPoint(0, 0), QPoint(649, 5));
    QTest::newRow("bottom, rows 469 to 473") << QRect(QPoint(0, 469), QPoint(649, 473));
}

void PictureFileTest::marginIsWhite() {
    QFETCH(QRect, margin);
    for (int y = margin.top(); y <= margin.bottom(); ++y) {
        for (int x = margin.left(); x <= margin.right(); ++x)
            QVERIFY2(m_picture.isWhite(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
}

void PictureFileTest::horizontalRule_data() {
    QTest::addColumn<int>("y");
    // One data row per rule, named after its position, so a report tells which rule is broken.
    for (const int y : horizontalRules)
        QTest::addRow("y %d", y) << y;
}

void PictureFileTest::horizontalRule() {
    QFETCH(int, y);
    QVERIFY(allBlack(m_picture, QRect(QPoint(tableLeft, y), QPoint(tableRight, y))));
}

void PictureFileTest::verticalRule_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");

    QTest::newRow("outer left, x 5") << 5 << tableTop << tableBottom;
    QTest::newRow("after the grade column, x 78") << 78 << tableTop << tableBottom;
    QTest::newRow("outer right, x 644") << 644 << tableTop << tableBottom;
    // The rule comes in two pieces, 6 to 27 and 49 to 468. The end points lie on horizontal rules,
    // so a piece that stops short of its crossing is noticed.
    QTest::newRow("between the value columns in the title row") << valueRule << 6 << 27;
    QTest::newRow("between the value columns below the grade 1 row") << valueRule << 49 << 468;
}

void PictureFileTest::verticalRule() {
    QFETCH(int, x);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QVERIFY(allBlack(m_picture, QRect(QPoint(x, top), QPoint(x, bottom))));
}

// The row's one line of text runs across x 345, its ink 5 rows below the upper rule and 11 rows
// high; above and below it the column is white.
void PictureFileTest::noValueRuleInGradeOneRow() {
    // Works out to rows 32 to 42.
    const int textTop = 27 + 5;
    const int textBottom = textTop + 10;
    // Rows 27 and 49 are the horizontal rules, so the check runs between them, over 28 to 31 and
    // 43 to 48.
    for (int y = 28; y <= 48; ++y) {
        if (y < textTop || y > textBottom)
            QVERIFY2(m_picture.isWhite(valueRule, y), qPrintable(QStringLiteral("y %1").arg(y)));
    }
    // Glyph ink may cross this column, so white cannot be demanded here. A rule would blacken all
    // 11 rows, and that is what must not happen.
    QVERIFY(!allBlack(m_picture, QRect(QPoint(valueRule, textTop), QPoint(valueRule, textBottom))));
}

// The counterpart of the rule tests: those would still pass if a line were added. One pixel that
// is not black clears a row or column, so text and the crossings with other rules raise no false
// alarm, and neither does the interrupted rule at x 345.
void PictureFileTest::noOtherFullLengthLine() {
    for (int y = 0; y < pictureHeight; ++y) {
        if (!horizontalRules.contains(y))
            QVERIFY2(!allBlack(m_picture, QRect(QPoint(tableLeft, y), QPoint(tableRight, y))),
                     qPrintable(QStringLiteral("a full-length line at y %1").arg(y)));
    }
    for (int x = 0; x < pictureWidth; ++x) {
        if (!fullLengthVerticalRules.contains(x))
            QVERIFY2(!allBlack(m_picture, QRect(QPoint(x, tableTop), QPoint(x, tableBottom))),
                     qPrintable(QStringLiteral("a full-length line at x %1").arg(x)));
    }
}

PICTURE_TEST_MAIN(PictureFileTest)
#include "picture_file_test.moc"

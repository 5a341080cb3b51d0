// Loading the picture's font: the right face at the right size gives the glyphs it should, and
// anything else is refused instead of quietly standing in for it.

#include "bitmap_font.h"
#include "picture_error.h"
#include "picture_test_main.h"

#include <QFileInfo>
#include <QObject>

// PICTURE_FONT and PICTURE_WORDING have to be defined as string literals when this is compiled,
// since QStringLiteral takes nothing else. The tests also look for a second font file in the
// folder of the first.
class BitmapFontTest : public QObject {
    Q_OBJECT

private slots:
    void glyphInk_data();
    void glyphInk();
    void rejectsFontFile_data();
    void rejectsFontFile();
    void rejectsCharacterWithoutGlyph();
};

// inkStart is where the ink's top left pixel lies, with y growing downwards. The digits' 8 rows
// from -8 end at row -1, while the ideograph's 11 rows from -10 reach row 0.
void BitmapFontTest::glyphInk_data() {
    QTest::addColumn<QChar>("character");
    QTest::addColumn<QSize>("inkSize");
    QTest::addColumn<QPoint>("inkStart");

    QTest::newRow("ideograph fills an 11 by 11 box on the baseline")
        << QChar(u'精') << QSize(11, 11) << QPoint(0, -10);
    QTest::newRow("full stop sits low and in from the left")
        << QChar(u'。') << QSize(4, 4) << QPoint(3, -4);
    QTest::newRow("digit 1 is 5 wide and 8 high") << QChar(u'1') << QSize(5, 8) << QPoint(0, -8);
    QTest::newRow("digit 4 is 6 wide and 8 high") << QChar(u'4') << QSize(6, 8) << QPoint(0, -8);
    QTest::newRow("wave dash spans the whole cell")
        << QChar(u'～') << QSize(12, 3) << QPoint(0, -6);
}

void BitmapFontTest::glyphInk() {
    QFETCH(QChar, character);
    QFETCH(QSize, inkSize);
    QFETCH(QPoint, inkStart);

    const BitmapFont font(QStringLiteral(PICTURE_FONT));
    const Glyph& glyph = font.glyph(character);
    QCOMPARE(glyph.ink.size(), inkSize);
    QCOMPARE(glyph.inkStart, inkStart);

    // A null rectangle united with another gives just the other, so this grows into the smallest
    // box around the inked pixels.
    QRect inked;
    for (int y = 0; y < glyph.ink.height(); ++y) {
        for (int x = 0; x < glyph.ink.width(); ++x) {
            // The ink holds one byte per pixel, so x indexes the row directly.
            const uchar alpha = glyph.ink.constScanLine(y)[x];
            QVERIFY2(alpha == 0 || alpha == 255, "a smoothed pixel");
            if (alpha != 0)
                inked |= QRect(x, y, 1, 1);
        }
    }
    // The ink must be cropped tightly. If the last column of an 11 by 11 glyph were blank, the box
    // would be 10 by 11 and fail, and a glyph without any ink would leave it null.
    QCOMPARE(inked, glyph.ink.rect());
}

void BitmapFontTest::rejectsFontFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    const QString fontFolder = QFileInfo(QStringLiteral(PICTURE_FONT)).absolutePath();
    QTest::newRow("missing file") << fontFolder + QStringLiteral("/no_such_font.pcf")
                                  << QStringLiteral("does not exist");
    // A folder exists as a path but is not a file, so it must be refused for the same reason as a
    // missing one.
    QTest::newRow("folder") << fontFolder << QStringLiteral("does not exist");
    QTest::newRow("text file") << QStringLiteral(PICTURE_WORDING)
                               << QStringLiteral("cannot be loaded as a font");
    // The face is right and only the size is wrong, so this row fails if the loader compares names
    // alone.
    QTest::newRow("same face at 16 pixels")
        << fontFolder + QStringLiteral("/wenquanyi_12pt.pcf")
        << QStringLiteral("is not the 12-pixel size of \"WenQuanYi Bitmap Song\"");
}

void BitmapFontTest::rejectsFontFile() {
    QFETCH(QString, path);
    QFETCH(QString, reason);

    // The constructor has to throw, since no half-loaded font may come out of it. Only
    // PictureError is caught, so an exception of another kind is not taken for a proper refusal.
    try {
        const BitmapFont font(path);
        QFAIL("the font was accepted");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
        // The message must name the file as well as the reason, so that the user can tell which
        // one to look at.
        QVERIFY2(error.message().contains(path), qPrintable(error.message()));
    }
}

void BitmapFontTest::rejectsCharacterWithoutGlyph() {
    // Built outside the try block, so that a font that fails to load is not mistaken for the
    // refusal of the character.
    const BitmapFont font(QStringLiteral(PICTURE_FONT));
    try {
        // U+E000 is the first private-use character. It must give an error and not a blank or a
        // substitute box.
        font.glyph(QChar(0xE000));
        QFAIL("a glyph was given for a private-use character");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("no glyph for U+E000")),
                 qPrintable(error.message()));
    }
}

PICTURE_TEST_MAIN(BitmapFontTest)
#include "bitmap_font_test.moc"

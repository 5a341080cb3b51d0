// Where glyphs sit in their cells, and when two glyphs' inks touch.

#include "bitmap_font.h"
#include "glyph_placement.h"
#include "picture_error.h"
#include "picture_test_main.h"

#include <QObject>

// Checks the two geometric questions the glyph code answers: where a character's ink may lie in
// its cell, and whether two inks touch. Both run on glyphs of the real font, so the expected
// numbers depend on that font's shapes. Rectangles are measured from the cell's left edge and from
// the top of the line's 11-row ink box.
class GlyphPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void placesInCell_data();
    void placesInCell();
    void rejectsCellTooNarrow();
    void inksTouch_data();
    void inksTouch();
};

void GlyphPlacementTest::placesInCell_data() {
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("edge");
    // A list, because a glyph may have more than one permitted place; the comparison also fixes
    // the order of the places.
    QTest::addColumn<QList<QRect>>("expected");

    // The enum values travel as int columns and are cast back in placesInCell.
    const auto ideograph = int(CharacterKind::Ideograph);
    const auto mark = int(CharacterKind::PunctuationMark);
    const auto digit = int(CharacterKind::Digit);
    const auto dash = int(CharacterKind::WaveDash);
    const auto inside = int(LineEdge::None);
    const auto start = int(LineEdge::Start);
    const auto end = int(LineEdge::JustifiedEnd);
    // Columns 1 to 11 of a 12-pixel cell are inked and column 0 stays blank, which keeps
    // neighbouring ideographs one column apart.
    QTest::newRow("ideograph one pixel in, filling the line's ink box")
        << QChar(u'精') << ideograph << 12 << inside << QList{QRect(1, 0, 11, 11)};
    // 卜 is a narrow glyph, its ink in the font's columns 4 to 9.
    QTest::newRow("narrow ideograph keeps the font's bearing")
        << QChar(u'卜') << ideograph << 12 << inside << QList{QRect(5, 0, 6, 11)};
    // At a line's start the font's bearing is dropped: the ink moves from column 5 to column 1,
    // where a full-width ideograph begins too.
    QTest::newRow("narrow ideograph beginning a line goes flush left")
        << QChar(u'卜') << ideograph << 12 << start << QList{QRect(1, 0, 6, 11)};
    // Six columns of ink starting at 6 end in column 11, the cell's last, so the justified line
    // reaches its right edge.
    QTest::newRow("narrow ideograph ending a justified line goes flush right")
        << QChar(u'卜') << ideograph << 12 << end << QList{QRect(6, 0, 6, 11)};
    QTest::newRow("comma at the left of its cell, low")
        << QChar(u'，') << mark << 12 << inside << QList{QRect(1, 6, 2, 4)};
    // The same place as inside a line: unlike an ideograph, a mark does not move right at a
    // justified end.
    QTest::newRow("comma ending a justified line stays at the left")
        << QChar(u'，') << mark << 12 << end << QList{QRect(1, 6, 2, 4)};
    QTest::newRow("full stop at the left of a half-width cell")
        << QChar(u'。') << mark << 6 << inside << QList{QRect(1, 6, 4, 4)};
    // Five columns of ink in a six-pixel cell leave one spare, giving two places, the right-hand
    // one first. Rows 3 to 10 end on the ink box's bottom row.
    QTest::newRow("digit on the bottom line, blank column left or right")
        << QChar(u'1') << digit << 6 << inside << QList{QRect(1, 3, 5, 8), QRect(0, 3, 5, 8)};
    QTest::newRow("digit 4 fills its half cell")
        << QChar(u'4') << digit << 6 << inside << QList{QRect(0, 3, 6, 8)};
    QTest::newRow("wave dash fills its cell across the middle")
        << QChar(u'～') << dash << 12 << inside << QList{QRect(0, 4, 12, 3)};
}

void GlyphPlacementTest::placesInCell() {
    QFETCH(QChar, character);
    QFETCH(int, kind);
    QFETCH(int, cellWidth);
    QFETCH(int, edge);
    QFETCH(QList<QRect>, expected);

    const BitmapFont font(QStringLiteral(PICTURE_FONT));
    QCOMPARE(inkPlacesInCell(character, CharacterKind(kind), font.glyph(character), cellWidth,
                             LineEdge(edge)),
             expected);
}

void GlyphPlacementTest::rejectsCellTooNarrow() {
    const BitmapFont font(QStringLiteral(PICTURE_FONT));
    try {
        // The ideograph's ink is 11 pixels wide, so a 6-pixel cell has to be refused with an
        // exception instead of letting the ink spill into the next cell.
        inkPlacesInCell(QChar(u'精'), CharacterKind::Ideograph, font.glyph(u'精'), 6);
        QFAIL("an ideograph was placed in a half cell");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(QStringLiteral("does not fit a cell 6 pixels wide")),
                 qPrintable(error.message()));
    }
}

void GlyphPlacementTest::inksTouch_data() {
    QTest::addColumn<QChar>("first");
    QTest::addColumn<QChar>("second");
    // Offset of the second glyph's ink box from the first's, which sits at 0, 0.
    QTest::addColumn<QPoint>("secondAt");
    QTest::addColumn<bool>("touching");

    // 一 is a stroke across 11 columns on the lower of its two rows, with a pixel above its
    // ninth column.
    const QChar stroke(u'一');
    QTest::newRow("side by side with a blank column") << stroke << stroke << QPoint(12, 0) << false;
    QTest::newRow("side by side, adjacent columns") << stroke << stroke << QPoint(11, 0) << true;
    // The first stroke ends at column 10, row 1, and the second begins at column 11, row 2. Pixels
    // that meet only diagonally count as touching.
    QTest::newRow("corner to corner") << stroke << stroke << QPoint(11, 1) << true;
    // The boxes meet between column 10, row 0 and column 11, row -1, but the first glyph's only
    // ink in row 0 is at column 8. A test of boxes alone would wrongly report a touch.
    QTest::newRow("ink boxes meet at a corner where there is no ink")
        << stroke << stroke << QPoint(11, -2) << false;
    QTest::newRow("a blank row between") << stroke << stroke << QPoint(0, 3) << false;
    // The boxes share row 1 but no pixel is inked twice; the touch comes from the strokes lying on
    // rows 1 and 2, one directly above the other.
    QTest::newRow("overlapping") << stroke << stroke << QPoint(4, 1) << true;
}

void GlyphPlacementTest::inksTouch() {
    QFETCH(QChar, first);
    QFETCH(QChar, second);
    QFETCH(QPoint, secondAt);
    QFETCH(bool, touching);

    const BitmapFont font(QStringLiteral(PICTURE_FONT));
    // The leading :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::inksTouch(font.glyph(first), QPoint(0, 0), font.glyph(second), secondAt), touching);
    // Swapping the glyphs must not change the answer.
    QCOMPARE(::inksTouch(font.glyph(second), secondAt, font.glyph(first), QPoint(0, 0)), touching);
}

PICTURE_TEST_MAIN(GlyphPlacementTest)
#include "glyph_placement_test.moc"

// The committed picture's text read back from its pixels: titles and grade labels centred, and
// in every value cell the number of lines, where each line's ink begins and ends, and the line
// pitch; and those lines are the ones the generator's layout gives.

#include "bitmap_font.h"
#include "picture_test_main.h"
#include "stored_bitmap.h"
#include "table_layout.h"
#include "wording_source.h"

#include <QObject>

#include <algorithm>
#include <optional>

// Needed for the column parameter of valueCell, which QTest passes through Qt's meta-type system.
Q_DECLARE_METATYPE(Column)

namespace {

// The first and last columns between the rules at x 5 and x 78.
constexpr int gradeColumnLeft = 6;
constexpr int gradeColumnRight = 77;

// Goes into failure messages, so that a wrong line can be found in the picture.
QString describe(const InkBand& band) {
    return QStringLiteral("ink x %1..%2, y %3..%4")
        .arg(band.left)
        .arg(band.right)
        .arg(band.top)
        .arg(band.bottom);
}

} // namespace

// Reads text positions from the committed picture's pixels and checks them twice: against numbers
// written in the data tables, and against a layout computed afresh from the wording and the font.
// The first catches a layout that has changed, the second a picture that no longer matches its
// sources. initTestCase must run first, since it fills the layout that valueCell looks cells up
// in.
class PictureTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void title_data();
    void title();
    void gradeLabel_data();
    void gradeLabel();
    void valueCell_data();
    void valueCell();
    void gradeOneLineRunsAcrossTheValueColumns();

private:
    StoredBitmap m_picture{QStringLiteral(COMMITTED_PICTURE)};
    // Empty until initTestCase has accepted the picture's size, and used there to compute
    // m_layout.
    std::optional<BitmapFont> m_font;
    TableLayout m_layout;
};

void PictureTextTest::initTestCase() {
    // The pixel positions in the tests below hold for this size alone; on failure the layout is
    // not computed and QTest skips the other tests.
    QVERIFY2(m_picture.width() == 650 && m_picture.height() == 474,
             COMMITTED_PICTURE " is not a 650 by 474 bitmap");
    m_font.emplace(QStringLiteral(PICTURE_FONT));
    m_layout = layOutTable(readWording(QStringLiteral(PICTURE_WORDING)), *m_font);
}

void PictureTextTest::title_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    QTest::newRow("grade") << gradeColumnLeft << gradeColumnRight;
    // Limits of the cell's inside, one pixel clear of the rules at x 78 and x 345.
    QTest::newRow("parallelism") << 79 << 344;
    QTest::newRow("perpendicularity and angularity") << 346 << 643;
}

void PictureTextTest::title() {
    QFETCH(int, left);
    QFETCH(int, right);

    // Rows 7 to 26 lie between the rules at 6 and 27, so the rules themselves do not count as ink.
    const QRect ink = inkBox(m_picture, QRect(QPoint(left, 7), QPoint(right, 26)));
    // A cell with no ink has no edges to compare.
    QVERIFY(!ink.isNull());
    QCOMPARE(ink.top(), 11);
    QCOMPARE(ink.bottom(), 21);
    const int leftSpace = ink.left() - left;
    const int rightSpace = right - ink.right();
    // An odd number of spare pixels cannot be halved: 49 splits into 24 and 25, which still counts
    // as centred.
    QVERIFY2(std::abs(leftSpace - rightSpace) <= 1,
             qPrintable(QStringLiteral("%1 pixels left, %2 right").arg(leftSpace).arg(rightSpace)));
}

void PictureTextTest::gradeLabel_data() {
    QTest::addColumn<int>("upperRule");
    QTest::addColumn<int>("lowerRule");

    QTest::newRow("1") << 27 << 49;
    QTest::newRow("2-3") << 49 << 133;
    QTest::newRow("4-5") << 133 << 237;
    QTest::newRow("6-8") << 237 << 363;
    QTest::newRow("9-10") << 363 << 426;
    QTest::newRow("11-12") << 426 << 468;
}

void PictureTextTest::gradeLabel() {
    QFETCH(int, upperRule);
    QFETCH(int, lowerRule);

    const QRect inside(QPoint(gradeColumnLeft, upperRule + 1),
                       QPoint(gradeColumnRight, lowerRule - 1));
    const QRect ink = inkBox(m_picture, inside);
    QVERIFY(!ink.isNull());
    // The label has to stand on a single line.
    QCOMPARE(inkBands(m_picture, inside).size(), 1);
    // The height of the digits, less than the 11 rows of an ideograph line.
    QCOMPARE(ink.height(), 8);
    QVERIFY2(std::abs((ink.left() - inside.left()) - (inside.right() - ink.right())) <= 1,
             "not centred across");
    // For grade 1 the inside is rows 28 to 48, 21 in all; 8 of ink leave 13, which can only split
    // into 6 and 7.
    QVERIFY2(std::abs((ink.top() - inside.top()) - (inside.bottom() - ink.bottom())) <= 1,
             "not centred down");
}

void PictureTextTest::valueCell_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Column>("column");
    QTest::addColumn<QRect>("inside");
    // The text area stands 7 pixels inside the cell at either end: 86 to 337 is 252 pixels wide,
    // 353 to 636 is 284.
    QTest::addColumn<int>("areaLeft");
    QTest::addColumn<int>("areaRight");
    QTest::addColumn<QString>("shape");

    const auto parallelism = Column::Parallelism;
    const auto perpendicularity = Column::Perpendicularity;
    // Takes the positions of the rules above and below and leaves them out of the rectangle.
    const auto inside = [](int left, int right, int upperRule, int lowerRule) {
        return QRect(QPoint(left, upperRule + 1), QPoint(right, lowerRule - 1));
    };
    QTest::newRow("grade 1 across both columns")
        << 1 << Column::BothValues << inside(79, 643, 27, 49) << 86 << 636 << "F1";
    QTest::newRow("grades 2-3 parallelism")
        << 2 << parallelism << inside(79, 344, 49, 133) << 86 << 337 << "I2 I2";
    QTest::newRow("grades 2-3 perpendicularity")
        << 2 << perpendicularity << inside(346, 643, 49, 133) << 353 << 636 << "I4";
    QTest::newRow("grades 4-5 parallelism")
        << 3 << parallelism << inside(79, 344, 133, 237) << 86 << 337 << "I2 I3";
    QTest::newRow("grades 4-5 perpendicularity")
        << 3 << perpendicularity << inside(346, 643, 133, 237) << 353 << 636 << "I2 I2";
    QTest::newRow("grades 6-8 parallelism")
        << 4 << parallelism << inside(79, 344, 237, 363) << 86 << 337 << "I6";
    QTest::newRow("grades 6-8 perpendicularity")
        << 4 << perpendicularity << inside(346, 643, 237, 363) << 353 << 636 << "I4";
    QTest::newRow("grades 9-10 parallelism")
        << 5 << parallelism << inside(79, 344, 363, 426) << 86 << 337 << "F1 F1";
    QTest::newRow("grades 9-10 perpendicularity")
        << 5 << perpendicularity << inside(346, 643, 363, 426) << 353 << 636 << "I3";
    QTest::newRow("grades 11-12 parallelism")
        << 6 << parallelism << inside(79, 344, 426, 468) << 86 << 337 << "I2";
    QTest::newRow("grades 11-12 perpendicularity")
        << 6 << perpendicularity << inside(346, 643, 426, 468) << 353 << 636 << "F1";
}

void PictureTextTest::valueCell() {
    QFETCH(int, row);
    QFETCH(Column, column);
    QFETCH(QRect, inside);
    QFETCH(int, areaLeft);
    QFETCH(int, areaRight);
    QFETCH(QString, shape);

    // Per line: where its ink must begin, and whether it is justified.
    QList<int> expectedLefts;
    QList<bool> justified;
    // With "I2 I3" and areaLeft 86, the left edges become 111, 87, 111, 87, 87, and the first,
    // third and fourth lines are justified.
    for (const QString& paragraph : shape.split(u' ')) {
        const int lines = paragraph.mid(1).toInt();
        for (int l = 0; l < lines; ++l) {
            const bool indented = l == 0 && paragraph.startsWith(u'I');
            // The 1 is the blank column at the left of an ideograph's cell, and 24 is the indent
            // of two cells.
            expectedLefts.append(areaLeft + 1 + (indented ? 24 : 0));
            // A paragraph's last line is not stretched.
            justified.append(l < lines - 1);
        }
    }

    const QList<InkBand> bands = inkBands(m_picture, inside);
    // Comes before the loop because the expected lists are indexed by band number.
    QCOMPARE(bands.size(), expectedLefts.size());
    // inside.top() - 1 is the rule above the cell; the first ink row lies 5 below it, at 54 for
    // the rule at 49.
    QCOMPARE(bands.first().top, inside.top() - 1 + 5);
    for (qsizetype l = 0; l < bands.size(); ++l) {
        const InkBand& band = bands.at(l);
        const QByteArray where =
            QStringLiteral("line %1, %2").arg(l + 1).arg(describe(band)).toUtf8();
        QVERIFY2(band.height() == 11, where);
        if (l > 0) {
            // Measured over all the cell's lines in turn, so a paragraph break gets no extra
            // space.
            const int pitch = band.top - bands.at(l - 1).top;
            QVERIFY2(pitch == 20 || pitch == 21, where);
        }
        QVERIFY2(band.left == expectedLefts.at(l), where);
        QVERIFY2(band.right <= areaRight, where);
        // A justified line's last cell ends at the area's right edge; an ideograph there inks
        // its cell's last column, a punctuation mark the cell's left part.
        if (justified.at(l))
            QVERIFY2(band.right >= areaRight - 11, where);
    }

    // Finds the computed cell by row and column together, since in most rows two cells share the
    // row number.
    const auto cell =
        std::find_if(m_layout.valueCells.cbegin(), m_layout.valueCells.cend(),
                     [&](const CellLayout& c) { return c.row == row && c.column == column; });
    QVERIFY(cell != m_layout.valueCells.cend());
    // The layout must have as many lines as the picture before they can be compared one by one.
    QCOMPARE(cell->lines.size(), bands.size());
    for (qsizetype l = 0; l < bands.size(); ++l) {
        const PlacedLine& line = cell->lines.at(l);
        const InkBand& band = bands.at(l);
        // All four edges must agree exactly, with no pixel of tolerance.
        QCOMPARE(QRect(QPoint(band.left, band.top), QPoint(band.right, band.bottom)), line.ink());
        // Stricter than the limit of 11 pixels above: with the layout telling what the last
        // character is, an ideograph has to reach the edge exactly.
        if (justified.at(l) && line.characters.last().kind == CharacterKind::Ideograph)
            QCOMPARE(band.right, areaRight);
    }
}

// The region covers both value columns, and x 345 belongs to it because this row has no rule
// there.
void PictureTextTest::gradeOneLineRunsAcrossTheValueColumns() {
    const QList<InkBand> bands = inkBands(m_picture, QRect(QPoint(79, 28), QPoint(643, 48)));
    QCOMPARE(bands.size(), 1);
    // The area begins at x 86 and its first column stays blank.
    QCOMPARE(bands.first().left, 87);
    // Past x 345, so the line really crosses from the first value column into the second.
    QCOMPARE(bands.first().right, 378);
}

PICTURE_TEST_MAIN(PictureTextTest)
#include "picture_text_test.moc"

// The layout the generator computes from the committed wording: every cell in its lines, no line
// begun by a punctuation mark, and a clear refusal of wording that does not fit the table.

#include "bitmap_font.h"
#include "cell_plan.h"
#include "character_kind.h"
#include "glyph_placement.h"
#include "picture_error.h"
#include "picture_test_main.h"
#include "table_grid.h"
#include "table_layout.h"
#include "wording_source.h"

#include <QFile>
#include <QObject>

#include <algorithm>
#include <optional>

// Lets a Column travel in a QVariant, which the "column" data column and its QFETCH need.
Q_DECLARE_METATYPE(Column)

namespace {

// An unreadable file gives an empty string instead of failing here; the parser then refuses it for
// having no @titles row.
QString committedWording() {
    QFile file(QStringLiteral(PICTURE_WORDING));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct ExpectedParagraph {
    bool indented;
    int lines;
};

// "I2 F1": an indented paragraph of two lines, then an unindented one of one line.
QList<ExpectedParagraph> paragraphsFrom(const QString& shape) {
    QList<ExpectedParagraph> paragraphs;
    for (const QString& paragraph : shape.split(u' '))
        paragraphs.append({paragraph.startsWith(u'I'), paragraph.mid(1).toInt()});
    return paragraphs;
}

// Accepts both distances, so the test does not fix which gaps between lines are the wider ones.
bool isLinePitch(int distance) {
    return distance == 20 || distance == 21;
}

} // namespace

class TableLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void valueCell_data();
    void valueCell();
    void titlesAndGradeLabels();
    void rejects_data();
    void rejects();

private:
    // Filled by initTestCase(), which Qt Test runs before the test functions; they dereference it
    // without checking.
    std::optional<BitmapFont> m_font;
    TableLayout m_layout;
};

// Runs once for the whole class. The font has to be built first because the layout is measured
// with it. valueCell() and titlesAndGradeLabels() only read the shared layout, while rejects()
// borrows the font and lays out its own changed wording.
void TableLayoutTest::initTestCase() {
    m_font.emplace(QStringLiteral(PICTURE_FONT));
    m_layout = layOutTable(parseWording(committedWording()), *m_font);
}

// The row number is also the index of the rule above the cell, so row 1 is the first grade row.
// The areas are inclusive pixel limits: 86 to 337 for parallelism, 353 to 636 for
// perpendicularity, and 86 to 636 for a cell across both.
void TableLayoutTest::valueCell_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("areaLeft");
    QTest::addColumn<int>("areaRight");
    QTest::addColumn<QString>("shape");

    const auto parallelism = Column::Parallelism;
    const auto perpendicularity = Column::Perpendicularity;
    QTest::newRow("grade 1 across both columns") << 1 << Column::BothValues << 86 << 636 << "F1";
    QTest::newRow("grades 2-3 parallelism") << 2 << parallelism << 86 << 337 << "I2 I2";
    QTest::newRow("grades 2-3 perpendicularity") << 2 << perpendicularity << 353 << 636 << "I4";
    QTest::newRow("grades 4-5 parallelism") << 3 << parallelism << 86 << 337 << "I2 I3";
    QTest::newRow("grades 4-5 perpendicularity") << 3 << perpendicularity << 353 << 636 << "I2 I2";
    QTest::newRow("grades 6-8 parallelism") << 4 << parallelism << 86 << 337 << "I6";
    QTest::newRow("grades 6-8 perpendicularity") << 4 << perpendicularity << 353 << 636 << "I4";
    QTest::newRow("grades 9-10 parallelism") << 5 << parallelism << 86 << 337 << "F1 F1";
    QTest::newRow("grades 9-10 perpendicularity") << 5 << perpendicularity << 353 << 636 << "I3";
    QTest::newRow("grades 11-12 parallelism") << 6 << parallelism << 86 << 337 << "I2";
    QTest::newRow("grades 11-12 perpendicularity") << 6 << perpendicularity << 353 << 636 << "F1";
}

// Walks the expected paragraphs and the placed lines side by side, checking the breaks, edges,
// vertical positions and characters of each line. A wrong shape in the data therefore fails at the
// first line that departs from it.
void TableLayoutTest::valueCell() {
    QFETCH(int, row);
    QFETCH(Column, column);
    QFETCH(int, areaLeft);
    QFETCH(int, areaRight);
    QFETCH(QString, shape);

    const auto cell =
        std::find_if(m_layout.valueCells.cbegin(), m_layout.valueCells.cend(),
                     [&](const CellLayout& c) { return c.row == row && c.column == column; });
    // Has to come before the iterator is dereferenced below.
    QVERIFY(cell != m_layout.valueCells.cend());

    const QList<ExpectedParagraph> paragraphs = paragraphsFrom(shape);
    const int upperRule = table_grid::rowRules.at(row);
    // Counts lines over the whole cell, while pl restarts in each paragraph. For "I2 I3" the
    // second paragraph starts at l = 2 and the loops end with l = 5.
    qsizetype l = 0;
    for (int p = 0; p < paragraphs.size(); ++p) {
        for (int pl = 0; pl < paragraphs.at(p).lines; ++pl, ++l) {
            // Guards the at(l) below, which must not be given an index past the end.
            QVERIFY2(l < cell->lines.size(), "the cell has too few lines");
            const PlacedLine& line = cell->lines.at(l);
            const QString where = QStringLiteral("line %1 \"%2\"").arg(l + 1).arg(line.text());
            const bool lastOfParagraph = pl == paragraphs.at(p).lines - 1;
            QCOMPARE(line.paragraph, p);

            QVERIFY2(line.characters.first().kind != CharacterKind::PunctuationMark,
                     qPrintable(where + QStringLiteral(" begins with a punctuation mark")));
            // Only the first line of an indented paragraph is moved in: in the parallelism column
            // it starts at 86 + 24 = 110, and its further lines at 86.
            const int indent = pl == 0 && paragraphs.at(p).indented ? 24 : 0;
            QCOMPARE(line.characters.first().cell.left(), areaLeft + indent);
            // A line that is continued must fill the area exactly to its right edge; the last line
            // of a paragraph may stop short.
            if (!lastOfParagraph)
                QCOMPARE(line.characters.last().cell.right(), areaRight);
            QCOMPARE(line.end == LineEnd::ParagraphEnd, lastOfParagraph);

            // The first line hangs 5 below the rule above the row; later lines are measured from
            // their predecessor, across paragraph breaks too, so paragraphs get no extra gap.
            if (l == 0)
                QCOMPARE(line.top(), upperRule + 5);
            else
                QVERIFY(isLinePitch(line.top() - cell->lines.at(l - 1).top()));

            for (qsizetype c = 0; c < line.characters.size(); ++c) {
                const PlacedCharacter& character = line.characters.at(c);
                QVERIFY(character.cell.left() >= areaLeft && character.cell.right() <= areaRight);
                QVERIFY(character.cell.contains(character.ink));
                if (c > 0) {
                    const PlacedCharacter& before = line.characters.at(c - 1);
                    // Compares the actual glyph shapes at their placed positions, which is
                    // stricter than keeping the cells apart. The first character has no left
                    // neighbour and is skipped.
                    QVERIFY2(!inksTouch(m_font->glyph(before.character), before.ink.topLeft(),
                                        m_font->glyph(character.character),
                                        character.ink.topLeft()),
                             qPrintable(where + QStringLiteral(": the inks of %1 and %2 touch")
                                                    .arg(before.character)
                                                    .arg(character.character)));
                }
            }
        }
    }
    // Catches surplus lines, which the loops above would not visit: after "I2 I3" the cell must
    // hold exactly 5.
    QCOMPARE(cell->lines.size(), l);
}

void TableLayoutTest::titlesAndGradeLabels() {
    QStringList titles;
    for (const CellLayout& title : m_layout.titles) {
        // Also makes the lines.first() calls below valid.
        QCOMPARE(title.lines.size(), 1);
        for (const PlacedCharacter& character : title.lines.first().characters)
            QCOMPARE(character.kind, CharacterKind::Ideograph);
        titles.append(title.lines.first().text());
    }
    QCOMPARE(titles.size(), 3);
    // The lengths pin the order of the titles as well as their number: the four characters of 精度等级
    // come first, then the three of 平行度.
    QCOMPARE(titles.at(0).size(), 4);
    QCOMPARE(titles.at(1).size(), 3);
    QCOMPARE(titles.at(2).size(), 7);

    QStringList labels;
    for (const CellLayout& label : m_layout.gradeLabels)
        labels.append(label.lines.first().text());
    QCOMPARE(labels, QStringList({QStringLiteral("1"), QStringLiteral("2～3"),
                                  QStringLiteral("4～5"), QStringLiteral("6～8"),
                                  QStringLiteral("9～10"), QStringLiteral("11～12")}));
}

// Each row names a text in the committed wording, its replacement, and a part of the message
// expected. The text must match the wording exactly, so editing the wording can require editing
// these rows.
void TableLayoutTest::rejects_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("reason");

    // Shared by four rows; it is the whole paragraph of the 11～12 perpendicularity cell.
    const QString gearFaces = QStringLiteral("农业机械中齿轮的端面。");
    // The replacement has 26 characters against 11, enough to need a second line.
    QTest::newRow("cell text too long for its one line")
        << gearFaces << QStringLiteral("农业机械、园林机械和矿山机械中各种齿轮与蜗轮的端面。")
        << QStringLiteral("paragraph 1 of the 11～12 perpendicularity cell takes 2 lines, "
                          "the table gives it 1");
    // The replacement ends in a line break and a fresh indent, so the rest of the original
    // paragraph becomes a properly indented second one and only the paragraph count is wrong.
    QTest::newRow("paragraph split in two")
        << QStringLiteral("　　精密机床导轨及普通机床的主要导轨，")
        << QStringLiteral("　　精密机床导轨。\n　　")
        << QStringLiteral("the 2～3 perpendicularity cell has 2 paragraphs, the table gives it 1");
    QTest::newRow("paragraph too short for its lines")
        << QStringLiteral("　　零件的非工作面，卷扬机和运输机上减速器壳体的平面。")
        << QStringLiteral("　　零件的非工作面。")
        << QStringLiteral("paragraph 1 of the 11～12 parallelism cell takes 1 lines, "
                          "the table gives it 2");
    QTest::newRow("indent missing")
        << QStringLiteral("　　零件的非工作面") << QStringLiteral("零件的非工作面")
        << QStringLiteral("11～12 parallelism cell must be indented");
    QTest::newRow("indent where there is none")
        << gearFaces << QStringLiteral("　　") + gearFaces
        << QStringLiteral("11～12 perpendicularity cell must not be indented");
    QTest::newRow("paragraph too many")
        << gearFaces << gearFaces + QStringLiteral("\n齿轮。")
        << QStringLiteral(
               "the 11～12 perpendicularity cell has 2 paragraphs, the table gives it 1");
    QTest::newRow("grade label not the table's")
        << QStringLiteral("@row 2～3") << QStringLiteral("@row 2～4")
        << QStringLiteral("should be \"2～3\", not \"2～4\"");
    QTest::newRow("cell in the wrong column")
        << QStringLiteral("@row 1\n@both") << QStringLiteral("@row 1\n@parallelism")
        << QStringLiteral("the 1 row's cell should be @both, not @parallelism");
    // The directive is removed together with its paragraph; left behind, it would be refused as a
    // cell without a paragraph instead.
    QTest::newRow("cell missing") << QStringLiteral("@perpendicularity\n") + gearFaces << QString()
                                  << QStringLiteral(
                                         "the 11～12 row has 1 cells, the table gives it 2");
    // Turning the row line into a comment leaves its cells under the row before, yet the message
    // expected is about the number of rows, not that row's extra cells.
    QTest::newRow("grade row missing") << QStringLiteral("@row 11～12") << QStringLiteral("#")
                                       << QStringLiteral("the wording has 5 grade rows");
    // The line break in the search text ties the match to the start of a line.
    QTest::newRow("title indented") << QStringLiteral("\n平行度") << QStringLiteral("\n　　平行度")
                                    << QStringLiteral("the parallelism title is not indented");
    QTest::newRow("title too long for its column")
        << QStringLiteral("精度等级") << QStringLiteral("精度等级精度等级")
        << QStringLiteral("the grade title does not fit one line");
}

void TableLayoutTest::rejects() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, reason);

    QString source = committedWording();
    // Without this, a text no longer found would give indexOf() = -1 and the replacement would not
    // make the intended change.
    QVERIFY2(source.contains(from), "the committed wording no longer holds the text to change");
    // Changes the first occurrence only, so a search text that appears more than once must have
    // the intended place first.
    source.replace(source.indexOf(from), from.size(), to);
    // Both steps are inside the try because a row may be refused by the parser or by the layout;
    // the message tells which rule was meant.
    try {
        const Wording wording = parseWording(source);
        layOutTable(wording, *m_font);
        // Reached only when neither step threw.
        QFAIL("the changed wording was laid out");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

PICTURE_TEST_MAIN(TableLayoutTest)
#include "table_layout_test.moc"

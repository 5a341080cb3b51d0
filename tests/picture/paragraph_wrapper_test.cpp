// Line breaking, justification and the two ways of keeping a punctuation mark from beginning a
// line, on small paragraphs of their own.

#include "paragraph_wrapper.h"
#include "picture_error.h"
#include "picture_test_main.h"

#include <QObject>

// The expectedEnds column holds a list of these values, and QTest passes column data through Qt's
// meta-type system.
Q_DECLARE_METATYPE(LineEnd)

namespace {

// Distinct ideographs, so that a misplaced character shows in a failure report.
QString ideographs(int count, int from = 0) {
    // The pool holds 38 characters. mid() returns a shorter string without complaint when asked
    // for more, so from plus count must stay within 38 for a row to test what it says.
    static const QString pool = QStringLiteral(
        "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥金木水火土日月山川风云雨雪天地人");
    return pool.mid(from, count);
}

// 252 pixels are exactly 21 cells of 12, so a full line of ideographs has no slack.
constexpr int parallelismArea = 252;
// 284 pixels are 23 cells of 12 and 8 pixels over; those 8 are the slack that the spreading and
// mark-narrowing rows rely on.
constexpr int perpendicularityArea = 284;
// Two full cells.
constexpr int indent = 24;

} // namespace

// Runs wrapParagraph on short texts and looks at the result in two ways. One test compares exact
// line texts, line ends and mark widths; the other takes the same rows and checks rules that hold
// for every line whatever the break. A third gives it text or widths that must be refused with a
// PictureError.
class ParagraphWrapperTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    // Shares the rows, so a paragraph added to lines_data is also held to the general rules; the
    // expected columns are not fetched there.
    void invariants_data() { lines_data(); }
    void invariants();
    void rejects_data();
    void rejects();
};

void ParagraphWrapperTest::lines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("indented");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<QList<LineEnd>>("expectedEnds");
    // Widths of the punctuation marks of the whole paragraph in reading order, not split by line.
    QTest::addColumn<QList<int>>("expectedMarkWidths");

    using enum LineEnd;
    QTest::newRow("short paragraph is one line")
        << ideographs(5) << false << parallelismArea << QStringList{ideographs(5)}
        << QList{ParagraphEnd} << QList<int>{};
    QTest::newRow("a full line breaks before the next ideograph")
        << ideographs(30) << false << parallelismArea
        << QStringList{ideographs(21), ideographs(9, 21)} << QList{Justified, ParagraphEnd}
        << QList<int>{};
    // 252 less the 24-pixel indent leaves 228, which is 19 cells.
    QTest::newRow("an indented first line holds two ideographs fewer")
        << ideographs(30) << true << parallelismArea
        << QStringList{ideographs(19), ideographs(11, 19)} << QList{Justified, ParagraphEnd}
        << QList<int>{};
    // 23 ideographs take 276 of 284 pixels. The other 8 go into the 22 gaps between them, at most
    // one pixel each.
    QTest::newRow("a line with slack is spread to the right edge")
        << ideographs(30) << false << perpendicularityArea
        << QStringList{ideographs(23), ideographs(7, 23)} << QList{Justified, ParagraphEnd}
        << QList<int>{};
    // Four ideographs and two digits take 48 + 12 = 60 pixels, leaving 192, room for exactly 16
    // more ideographs.
    QTest::newRow("digits take half cells")
        << QStringLiteral("装4级和5级") + ideographs(20) << false << parallelismArea
        << QStringList{QStringLiteral("装4级和5级") + ideographs(16), ideographs(4, 16)}
        << QList{Justified, ParagraphEnd} << QList<int>{};

    const QString twoMarks =
        ideographs(10) + u'，' + ideographs(10, 10) + u'。' + ideographs(5, 20);
    // The first 22 characters need 264 pixels, 12 too many. Setting both marks at 6 instead of 12
    // recovers exactly that, and the full stop stays on the line.
    QTest::newRow("mark at the break: the line's two marks are set half width")
        << twoMarks << false << parallelismArea << QStringList{twoMarks.left(22), ideographs(5, 20)}
        << QList{MarksSetNarrower, ParagraphEnd} << QList<int>{6, 6};
    const QString slack = ideographs(23) + u'，' + ideographs(3, 23);
    // 24 cells need 288 pixels, only 4 more than the area, so the comma shrinks from 12 to 8 and
    // not all the way to half width.
    QTest::newRow("mark at the break: the area's slack lets one mark narrow a little")
        << slack << false << perpendicularityArea << QStringList{slack.left(24), ideographs(3, 23)}
        << QList{MarksSetNarrower, ParagraphEnd} << QList<int>{8};
    const QString oneMark = ideographs(21) + u'，' + ideographs(3, 21);
    // Keeping the comma would take 12 pixels, but one mark can give up only 6. The 21st ideograph
    // therefore goes down with it, and the comma keeps its full width on the new line.
    QTest::newRow("mark at the break: one mark cannot give up a cell, the ideograph moves down")
        << oneMark << false << parallelismArea << QStringList{ideographs(20), oneMark.mid(20)}
        << QList{LastCharacterCarried, ParagraphEnd} << QList<int>{12};
    const QString indentedMark = ideographs(19) + u'。';
    // The indent counts towards the width: 24 + 19 × 12 already fills 252, so the full stop meets
    // the same limit as in the row above.
    QTest::newRow("mark at the break of an indented line: the ideograph moves down")
        << indentedMark << true << parallelismArea
        << QStringList{ideographs(18), indentedMark.mid(18)}
        << QList{LastCharacterCarried, ParagraphEnd} << QList<int>{12};
    const QString threeMarks = ideographs(20) + QStringLiteral("、。，") + ideographs(2, 20);
    // 20 ideographs and three marks need 276 pixels, 24 too many, while the marks can give up 18
    // at most. Moving only the last marks would begin a line with a mark, so the break goes back
    // to the ideograph before them, leaving 19.
    QTest::newRow("marks at the break after a mark: the ideograph before them all moves down")
        << threeMarks << false << parallelismArea << QStringList{ideographs(19), threeMarks.mid(19)}
        << QList{LastCharacterCarried, ParagraphEnd} << QList<int>{12, 12, 12};
}

void ParagraphWrapperTest::lines() {
    QFETCH(QString, text);
    QFETCH(bool, indented);
    QFETCH(int, areaWidth);
    QFETCH(QStringList, expectedLines);
    QFETCH(QList<LineEnd>, expectedEnds);
    QFETCH(QList<int>, expectedMarkWidths);

    const QList<SetLine> lines = wrapParagraph(text, indented, areaWidth);
    QStringList texts;
    QList<LineEnd> ends;
    QList<int> markWidths;
    for (const SetLine& line : lines) {
        texts.append(line.text());
        ends.append(line.end);
        for (const SetCharacter& character : line.characters) {
            if (character.kind == CharacterKind::PunctuationMark)
                markWidths.append(character.width);
        }
    }
    QCOMPARE(texts, expectedLines);
    QCOMPARE(ends, expectedEnds);
    QCOMPARE(markWidths, expectedMarkWidths);
}

void ParagraphWrapperTest::invariants() {
    QFETCH(QString, text);
    QFETCH(bool, indented);
    QFETCH(int, areaWidth);

    const QList<SetLine> lines = wrapParagraph(text, indented, areaWidth);
    QString rejoined;
    // The loop looks at each line by itself and collects its text, so the check after it can cover
    // the paragraph as a whole.
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const SetLine& line = lines.at(l);
        const bool last = l == lines.size() - 1;
        QVERIFY(!line.characters.isEmpty());
        rejoined += line.text();

        QVERIFY2(line.characters.first().kind != CharacterKind::PunctuationMark,
                 qPrintable(QStringLiteral("line %1 begins with a mark").arg(l + 1)));
        // Positions count from the area's left edge, and only the first line is indented.
        QCOMPARE(line.characters.first().x, indented && l == 0 ? indent : 0);
        QCOMPARE(line.end == LineEnd::ParagraphEnd, last);
        // right() is the edge after the last cell, so a line that fills its area has right() equal
        // to areaWidth. The last line may stop short of it.
        if (!last)
            QCOMPARE(line.right(), areaWidth);
        QVERIFY(line.right() <= areaWidth);

        // Starting values that the first real gap replaces.
        int smallestGap = areaWidth;
        int widestGap = 0;
        for (qsizetype c = 0; c < line.characters.size(); ++c) {
            const SetCharacter& character = line.characters.at(c);
            switch (character.kind) {
            case CharacterKind::Ideograph:
                QCOMPARE(character.width, 12);
                break;
            case CharacterKind::Digit:
                QCOMPARE(character.width, 6);
                break;
            case CharacterKind::PunctuationMark:
                // A mark may give up at most half its cell; ideographs and digits have fixed
                // widths.
                QVERIFY(character.width >= 6 && character.width <= 12);
                break;
            case CharacterKind::WaveDash:
                QFAIL("a wave dash was set in a paragraph");
            }
            if (c > 0) {
                // Zero when two cells abut, negative when they overlap.
                const int gap = character.x - line.characters.at(c - 1).right();
                smallestGap = std::min(smallestGap, gap);
                widestGap = std::max(widestGap, gap);
            }
        }
        // A single character has no gaps, so the starting values say nothing about it.
        if (line.characters.size() > 1) {
            QVERIFY2(smallestGap >= 0, "cells overlap");
            // Slack rarely divides evenly: 12 pixels over 19 gaps gives some gaps 1 and the rest
            // 0, so a difference of one pixel is allowed and no more.
            QVERIFY2(widestGap - smallestGap <= 1, "the line is spread unevenly");
            // The paragraph's last line is not justified, so its cells stand edge to edge.
            if (last)
                QCOMPARE(widestGap, 0);
        }
    }
    // Catches characters lost, doubled or reordered at a break, which checks on single lines would
    // miss.
    QCOMPARE(rejoined, text);
}

void ParagraphWrapperTest::rejects_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty paragraph") << QString() << parallelismArea << QStringLiteral("empty");
    // The message has to name the offending character by its code point.
    QTest::newRow("latin letter") << QStringLiteral("甲A乙") << parallelismArea
                                  << QStringLiteral("U+0041");
    QTest::newRow("wave dash") << QStringLiteral("甲～乙") << parallelismArea
                               << QStringLiteral("U+FF5E");
    QTest::newRow("paragraph beginning with a mark")
        << QStringLiteral("，甲乙") << parallelismArea << QStringLiteral("begin with");
    QTest::newRow("area narrower than one cell")
        << QStringLiteral("甲乙") << 10 << QStringLiteral("too narrow");
    // Two ideographs fill the 24 pixels, and the comma cannot shrink enough to join them. Carrying
    // the second one down leaves a single character with 12 pixels of slack and no gap to put them
    // in, so the paragraph is refused.
    QTest::newRow("a break that leaves one character to justify")
        << QStringLiteral("甲乙，") << 24 << QStringLiteral("cannot be justified");
}

void ParagraphWrapperTest::rejects() {
    QFETCH(QString, text);
    QFETCH(int, areaWidth);
    QFETCH(QString, reason);

    try {
        wrapParagraph(text, false, areaWidth);
        QFAIL("the paragraph was set");
    } catch (const PictureError& error) {
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
}

PICTURE_TEST_MAIN(ParagraphWrapperTest)
#include "paragraph_wrapper_test.moc"

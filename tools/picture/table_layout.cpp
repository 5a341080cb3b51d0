/*
 * Turns the wording into glyph rectangles in picture coordinates, matching it step by step against
 * the fixed plan of the table. Value paragraphs are wrapped and then placed line by line; titles
 * take the same path but are centred afterwards, and grade labels are placed without wrapping. A
 * mismatch in order, count, indentation or fit throws PictureError, so a caller gets either the
 * complete table or none. Counts are compared before lists are walked in parallel, which keeps the
 * indexing in range.
 */
#include "table_layout.h"

#include "cell_plan.h"
#include "glyph_placement.h"
#include "picture_error.h"

#include <algorithm>

namespace {

const QList<Column> titleColumns{Column::Grade, Column::Parallelism, Column::Perpendicularity};

// The reason is filled in last, so a percent sign inside it is not taken for a placeholder.
[[noreturn]] void failAt(int sourceLine, const QString& reason) {
    throw PictureError(QStringLiteral("line %1: %2").arg(sourceLine).arg(reason));
}

// Each glyph takes its preferred place in its cell, but for one that has another place to go
// to when its ink would touch the ink of a neighbour.
PlacedLine placeLine(const SetLine& line, int left, int top, const BitmapFont& font) {
    // Candidates for the whole line are gathered first, because choosing a place for one glyph
    // needs to know where the next one would like to stand.
    QList<QList<QRect>> places;
    for (qsizetype i = 0; i < line.characters.size(); ++i) {
        const SetCharacter& character = line.characters.at(i);
        const QPoint cellAt(left + character.x, top);
        LineEdge edge = LineEdge::None;
        // The first test wins on a line of one character, which is therefore set flush left even
        // if the line is justified.
        if (i == 0)
            edge = LineEdge::Start;
        else if (i == line.characters.size() - 1 && line.end != LineEnd::ParagraphEnd)
            edge = LineEdge::JustifiedEnd;
        QList<QRect> inCell =
            inkPlacesInCell(character.character, character.kind, font.glyph(character.character),
                            character.width, edge);
        // Candidates arrive measured from the cell's corner; after this they share the line's
        // coordinates and can be compared with their neighbours.
        for (QRect& place : inCell)
            place.translate(cellAt);
        places.append(inCell);
    }

    PlacedLine placed;
    placed.end = line.end;
    for (qsizetype i = 0; i < line.characters.size(); ++i) {
        const SetCharacter& character = line.characters.at(i);
        const Glyph& glyph = font.glyph(character.character);
        // The glyph before is tested where it was finally put, the glyph after only at its
        // preferred place, as that one is not settled yet. The line is walked once from left to
        // right and earlier choices are not revisited.
        const auto touchesNeighbour = [&](const QRect& place) {
            if (i > 0) {
                const PlacedCharacter& before = placed.characters.last();
                if (inksTouch(font.glyph(before.character), before.ink.topLeft(), glyph,
                              place.topLeft()))
                    return true;
            }
            if (i + 1 < line.characters.size()) {
                const QChar after = line.characters.at(i + 1).character;
                if (inksTouch(glyph, place.topLeft(), font.glyph(after),
                              places.at(i + 1).first().topLeft()))
                    return true;
            }
            return false;
        };
        const QList<QRect>& candidates = places.at(i);
        const auto clear =
            std::find_if_not(candidates.cbegin(), candidates.cend(), touchesNeighbour);
        // When every candidate touches a neighbour, the preferred one is used and no error is
        // raised.
        const QRect ink = clear != candidates.cend() ? *clear : candidates.first();
        placed.characters.append({character.character, character.kind,
                                  QRect(left + character.x, top, character.width, lineInkHeight),
                                  ink});
    }
    return placed;
}

// Cell and ink move together, so the ink keeps its offset within the cell.
void moveLine(PlacedLine& line, int dx, int dy) {
    for (PlacedCharacter& character : line.characters) {
        character.cell.translate(dx, dy);
        character.ink.translate(dx, dy);
    }
}

// Moves the line so that its ink is centred across the span, the odd pixel going to the right.
void centreAcross(PlacedLine& line, Span span) {
    const QRect ink = line.ink();
    // The grade column's inside runs from 6 to 77, 72 pixels; ink 33 wide starts at 6 + 19 = 25,
    // leaving 19 pixels on the left and 20 on the right.
    moveLine(line, span.first + (span.length() - ink.width()) / 2 - ink.left(), 0);
}

// Centres the ink and not the cell boxes, with an odd pixel going below. Row 1 runs from 28 to 48,
// so ink 11 pixels high starts at 28 + 5 = 33.
void centreDown(PlacedLine& line, Span span) {
    const QRect ink = line.ink();
    moveLine(line, 0, span.first + (span.length() - ink.height()) / 2 - ink.top());
}

// The returned reference points into the given cell and is valid only as long as that cell is.
const ParagraphWording& onlyParagraph(const CellWording& cell, const QString& name) {
    if (cell.paragraphs.size() != 1) {
        failAt(cell.sourceLine, QStringLiteral("the %1 cell has %2 paragraphs, not one")
                                    .arg(name)
                                    .arg(cell.paragraphs.size()));
    }
    return cell.paragraphs.first();
}

CellLayout layOutTitle(const CellWording& cell, const BitmapFont& font) {
    CellLayout layout{QStringLiteral("%1 title").arg(columnName(cell.column)),
                      table_grid::titleRow,
                      cell.column,
                      {}};
    const ParagraphWording& title = onlyParagraph(cell, layout.name);
    const Span inside = table_grid::columnInside(cell.column);
    if (title.indented)
        failAt(title.sourceLine, QStringLiteral("the %1 is not indented").arg(layout.name));
    // A title may use the full width between the rules, without the inset that value cells have.
    // wrapParagraph throws on empty text, so a count other than one means the title was broken.
    const QList<SetLine> lines = wrapParagraph(title.text, false, inside.length());
    if (lines.size() != 1)
        failAt(title.sourceLine, QStringLiteral("the %1 does not fit one line").arg(layout.name));
    // The left edge is provisional, as centring replaces it; the top is already final.
    PlacedLine line =
        placeLine(lines.first(), 0, table_grid::lineTop(table_grid::titleRow, 0), font);
    centreAcross(line, inside);
    layout.lines.append(line);
    return layout;
}

// Builds the line by hand because wrapParagraph refuses the wave dash. The line keeps the default
// ParagraphEnd, so its last glyph is not pushed to the right edge, and both coordinates start at 0
// until the ink is centred in the cell.
CellLayout layOutGradeLabel(int row, const QString& label, const BitmapFont& font) {
    SetLine set;
    int x = 0;
    for (const QChar character : label) {
        // The kind is taken without a check, so each character of the label must have one. The
        // label passed in is the plan's own, already found equal to the wording's.
        const CharacterKind kind = *characterKind(character);
        set.characters.append({character, kind, x, naturalWidth(kind)});
        x += naturalWidth(kind);
    }
    PlacedLine line = placeLine(set, 0, 0, font);
    centreAcross(line, table_grid::columnInside(Column::Grade));
    centreDown(line, table_grid::rowInside(row));
    return {QStringLiteral("%1 grade").arg(label), row, Column::Grade, {line}};
}

// Lays out one value cell and holds it to its plan: the column, the number of paragraphs, the
// indentation of each, the lines each takes, and finally the height of the row.
CellLayout layOutValueCell(int row, const QString& label, const CellPlan& plan,
                           const CellWording& cell, const BitmapFont& font) {
    CellLayout layout{
        QStringLiteral("%1 %2").arg(label, columnName(plan.column)), row, plan.column, {}};
    if (cell.column != plan.column) {
        failAt(cell.sourceLine, QStringLiteral("the %1 row's cell should be @%2, not @%3")
                                    .arg(label, columnName(plan.column), columnName(cell.column)));
    }
    if (cell.paragraphs.size() != plan.paragraphs.size()) {
        failAt(cell.sourceLine,
               QStringLiteral("the %1 cell has %2 paragraphs, the table gives it %3")
                   .arg(layout.name)
                   .arg(cell.paragraphs.size())
                   .arg(plan.paragraphs.size()));
    }
    const Span area = table_grid::textArea(plan.column);
    for (int p = 0; p < plan.paragraphs.size(); ++p) {
        const ParagraphWording& paragraph = cell.paragraphs.at(p);
        const ParagraphPlan& paragraphPlan = plan.paragraphs.at(p);
        const QString where =
            QStringLiteral("paragraph %1 of the %2 cell").arg(p + 1).arg(layout.name);
        if (paragraph.indented != paragraphPlan.indented) {
            failAt(paragraph.sourceLine,
                   QStringLiteral("%1 must %2be indented")
                       .arg(where, paragraphPlan.indented ? QString() : QStringLiteral("not ")));
        }
        QList<PlacedLine> lines;
        // Wrapping and placing know nothing of source lines, so their errors are caught here and
        // thrown again with the paragraph and its line number.
        try {
            const QList<SetLine> setLines =
                wrapParagraph(paragraph.text, paragraph.indented, area.length());
            for (const SetLine& line : setLines) {
                // Line numbers run on through the cell: after a first paragraph of three lines,
                // the second starts at index 3, 62 pixels below the cell's first line. Paragraphs
                // therefore get no extra space between them.
                const int top = table_grid::lineTop(row, int(layout.lines.size() + lines.size()));
                lines.append(placeLine(line, area.first, top, font));
                lines.last().paragraph = p;
            }
        } catch (const PictureError& error) {
            failAt(paragraph.sourceLine, QStringLiteral("%1: %2").arg(where, error.message()));
        }
        // A paragraph that wraps to more or fewer lines than planned is refused even when it would
        // still fit the row.
        if (lines.size() != paragraphPlan.lineCount) {
            failAt(paragraph.sourceLine, QStringLiteral("%1 takes %2 lines, the table gives it %3")
                                             .arg(where)
                                             .arg(lines.size())
                                             .arg(paragraphPlan.lineCount));
        }
        layout.lines.append(lines);
    }
    // last() needs at least one line, so a plan must give its cell at least one paragraph. In row
    // 2, whose inside ends at 132, a fourth line's ink ends at 126 and fits, while a fifth would
    // end at 147.
    const int lastInkRow = layout.lines.last().top() + lineInkHeight - 1;
    if (lastInkRow > table_grid::rowInside(row).last) {
        failAt(cell.sourceLine,
               QStringLiteral("the %1 cell's lines run below its row").arg(layout.name));
    }
    return layout;
}

void layOutGradeRow(int row, const GradeRowPlan& plan, const RowWording& wording,
                    const BitmapFont& font, TableLayout& table) {
    if (wording.gradeLabel != plan.gradeLabel) {
        failAt(wording.sourceLine, QStringLiteral("the grade row should be \"%1\", not \"%2\"")
                                       .arg(plan.gradeLabel, wording.gradeLabel));
    }
    // The loop below reads both lists with the same index, so their lengths must agree first.
    if (wording.cells.size() != plan.cells.size()) {
        failAt(wording.sourceLine, QStringLiteral("the %1 row has %2 cells, the table gives it %3")
                                       .arg(plan.gradeLabel)
                                       .arg(wording.cells.size())
                                       .arg(plan.cells.size()));
    }
    table.gradeLabels.append(layOutGradeLabel(row, plan.gradeLabel, font));
    for (int c = 0; c < plan.cells.size(); ++c)
        table.valueCells.append(
            layOutValueCell(row, plan.gradeLabel, plan.cells.at(c), wording.cells.at(c), font));
}

} // namespace

QString PlacedLine::text() const {
    QString result;
    for (const PlacedCharacter& character : characters)
        result.append(character.character);
    return result;
}

QRect PlacedLine::ink() const {
    // Uniting with a null rectangle gives the other one unchanged, so the result is the tight box
    // around the inks, or a null rectangle for a line without characters.
    QRect ink;
    for (const PlacedCharacter& character : characters)
        ink |= character.ink;
    return ink;
}

TableLayout layOutTable(const Wording& wording, const BitmapFont& font) {
    TableLayout table;
    const RowWording& titles = wording.titles;
    if (titles.cells.size() != titleColumns.size()) {
        failAt(titles.sourceLine, QStringLiteral("the title row has %1 cells, not %2")
                                      .arg(titles.cells.size())
                                      .arg(titleColumns.size()));
    }
    for (int c = 0; c < titleColumns.size(); ++c) {
        const CellWording& cell = titles.cells.at(c);
        if (cell.column != titleColumns.at(c)) {
            failAt(cell.sourceLine, QStringLiteral("title %1 should be @%2")
                                        .arg(c + 1)
                                        .arg(columnName(titleColumns.at(c))));
        }
        table.titles.append(layOutTitle(cell, font));
    }

    const QList<GradeRowPlan>& plans = gradeRowPlans();
    if (wording.gradeRows.size() != plans.size()) {
        throw PictureError(QStringLiteral("the wording has %1 grade rows, the table has %2")
                               .arg(wording.gradeRows.size())
                               .arg(plans.size()));
    }
    // Plans count from 0 but the title row takes row 0 of the grid, so plan 0 belongs to row 1.
    for (int r = 0; r < plans.size(); ++r)
        layOutGradeRow(table_grid::firstGradeRow + r, plans.at(r), wording.gradeRows.at(r), font,
                       table);
    return table;
}

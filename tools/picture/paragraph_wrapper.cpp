/*
 * Fills lines greedily and, where the next line would begin with a punctuation mark, first tries
 * to narrow the marks and then to carry a character down. The text becomes a list of pieces with
 * natural widths, which the narrowing step changes in place before spreadLine turns a range of
 * them into positions. Each pass has to move begin forward; where it cannot, an exception ends the
 * loop.
 */
#include "paragraph_wrapper.h"

#include "picture_error.h"
#include "table_grid.h"

namespace {

struct Piece {
    QChar character;
    CharacterKind kind;
    int width;
};

bool isMark(const Piece& piece) {
    return piece.kind == CharacterKind::PunctuationMark;
}

QList<Piece> piecesOf(const QString& text) {
    QList<Piece> pieces;
    for (const QChar character : text) {
        const auto kind = characterKind(character);
        // The wave dash has a kind but is still refused here; grade labels do not pass through
        // this function and so may contain it.
        if (!kind || *kind == CharacterKind::WaveDash) {
            throw PictureError(QStringLiteral("%1 cannot be set in a paragraph")
                                   .arg(describeCharacter(character)));
        }
        pieces.append({character, *kind, naturalWidth(*kind)});
    }
    return pieces;
}

int widthOf(const QList<Piece>& pieces, qsizetype begin, qsizetype end) {
    int width = 0;
    for (qsizetype i = begin; i < end; ++i)
        width += pieces.at(i).width;
    return width;
}

// Characters in natural widths, their cells spread so that extraWidth is shared out between the
// gaps as evenly as whole pixels allow.
SetLine spreadLine(const QList<Piece>& pieces, qsizetype begin, qsizetype end, int extraWidth,
                   LineEnd lineEnd) {
    SetLine line;
    line.end = lineEnd;
    const qsizetype gaps = end - begin - 1;
    // A lone character has no gap to widen, so it can only stand on a line that has no width left
    // over.
    if (extraWidth > 0 && gaps == 0)
        throw PictureError(QStringLiteral("a line of one character cannot be justified"));
    int x = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const qsizetype gapsBefore = i - begin;
        // Multiplying before dividing keeps the rounding spread out: 5 extra pixels over 3 gaps
        // shift the four characters by 0, 1, 3 and 5. The last one takes the full extra width,
        // which brings it to the right edge.
        const int spread = gaps == 0 ? 0 : int(extraWidth * gapsBefore / gaps);
        line.characters.append(
            {pieces.at(i).character, pieces.at(i).kind, x + spread, pieces.at(i).width});
        x += pieces.at(i).width;
    }
    return line;
}

// The line's marks give up the overflow between them, as evenly as whole pixels allow, the
// later marks giving up the odd pixels. Returns false when they cannot give up enough.
bool setMarksNarrower(QList<Piece>& pieces, qsizetype begin, qsizetype end, int overflow) {
    QList<qsizetype> marks;
    for (qsizetype i = begin; i < end; ++i) {
        if (isMark(pieces.at(i)))
            marks.append(i);
    }
    const int markCount = int(marks.size());
    // A mark can shrink from 12 pixels to 6, so two marks can give up 12 between them. This counts
    // on the marks still having their natural width.
    const int capacity =
        markCount * (naturalWidth(CharacterKind::PunctuationMark) - narrowestMarkWidth);
    // Refusing before a width is changed matters, because the caller then measures the same pieces
    // again to carry a character down.
    if (overflow > capacity)
        return false;
    for (int m = 0; m < markCount; ++m) {
        // An overflow of 5 shared by two marks takes 2 from the first and 3 from the second.
        const int share = overflow / markCount + (m >= markCount - overflow % markCount ? 1 : 0);
        pieces[marks.at(m)].width -= share;
    }
    return true;
}

} // namespace

QString SetLine::text() const {
    QString result;
    for (const SetCharacter& character : characters)
        result.append(character.character);
    return result;
}

QList<SetLine> wrapParagraph(const QString& text, bool indented, int areaWidth) {
    QList<Piece> pieces = piecesOf(text);
    if (pieces.isEmpty())
        throw PictureError(QStringLiteral("a paragraph cannot be empty"));
    if (isMark(pieces.first())) {
        throw PictureError(QStringLiteral("a paragraph cannot begin with the punctuation mark %1")
                               .arg(describeCharacter(pieces.first().character)));
    }

    QList<SetLine> lines;
    qsizetype begin = 0;
    while (begin < pieces.size()) {
        const bool indentedLine = indented && lines.isEmpty();
        // In the 252 pixel parallelism area an indented first line has 228 pixels, room for 19
        // full cells against 21 on later lines.
        const int lineWidth = areaWidth - (indentedLine ? table_grid::indentWidth : 0);

        qsizetype end = begin;
        int usedWidth = 0;
        while (end < pieces.size() && usedWidth + pieces.at(end).width <= lineWidth) {
            usedWidth += pieces.at(end).width;
            ++end;
        }
        if (end == begin) {
            throw PictureError(QStringLiteral("a text area of %1 pixels is too narrow for %2")
                                   .arg(lineWidth)
                                   .arg(describeCharacter(pieces.at(begin).character)));
        }

        SetLine line;
        if (end == pieces.size()) {
            line = spreadLine(pieces, begin, end, 0, LineEnd::ParagraphEnd);
        } else if (!isMark(pieces.at(end))) {
            line = spreadLine(pieces, begin, end, lineWidth - usedWidth, LineEnd::Justified);
        } else {
            // The whole run of marks is taken, since none of them may begin the next line.
            qsizetype withMarks = end;
            while (withMarks < pieces.size() && isMark(pieces.at(withMarks)))
                ++withMarks;
            const int overflow = widthOf(pieces, begin, withMarks) - lineWidth;
            if (setMarksNarrower(pieces, begin, withMarks, overflow)) {
                end = withMarks;
                // The narrowed widths now add up to exactly lineWidth, so there is nothing left to
                // spread.
                line = spreadLine(pieces, begin, end, 0,
                                  end == pieces.size() ? LineEnd::ParagraphEnd
                                                       : LineEnd::MarksSetNarrower);
            } else {
                // Stepping back over marks makes the next line begin with a character that may
                // stand there. Reaching begin would leave this line empty and the loop stuck.
                do {
                    --end;
                } while (end > begin && isMark(pieces.at(end)));
                if (end == begin) {
                    throw PictureError(
                        QStringLiteral("no character of \"%1\" can move down with its marks")
                            .arg(text.mid(begin, withMarks - begin)));
                }
                // usedWidth still counts the characters just given up, so the shorter range is
                // measured afresh.
                line = spreadLine(pieces, begin, end, lineWidth - widthOf(pieces, begin, end),
                                  LineEnd::LastCharacterCarried);
            }
        }
        if (indentedLine) {
            for (SetCharacter& character : line.characters)
                character.x += table_grid::indentWidth;
        }
        lines.append(line);
        begin = end;
    }
    return lines;
}

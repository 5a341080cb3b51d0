#pragma once

#include "character_kind.h"

#include <QList>
#include <QString>

// Breaks a paragraph into lines of a text area and gives every character its cell on its line.
//
// A line may break between any two characters, but a punctuation mark never begins a line. Every
// line but the paragraph's last is justified to the area's right edge. Where a mark would begin a
// line, the line's marks are set narrower so that the mark fits at its end; when they cannot give
// up enough width, the line's last character moves down with the mark instead and the characters
// left on the line are spaced wider.

struct SetCharacter {
    QChar character;
    CharacterKind kind = CharacterKind::Ideograph;
    int x = 0; // left edge of the cell, from the text area's left edge
    int width = 0;

    int right() const { return x + width; }
};

enum class LineEnd {
    ParagraphEnd,        // the paragraph's last line: left-aligned, natural spacing
    Justified,           // broken before a character that may begin a line
    MarksSetNarrower,    // a mark would have begun the next line; it was fitted on this one
    LastCharacterCarried // a mark would have begun the next line; it took this line's last
                         // character with it
};

struct SetLine {
    QList<SetCharacter> characters;
    LineEnd end = LineEnd::ParagraphEnd;

    QString text() const;
    int right() const { return characters.isEmpty() ? 0 : characters.last().right(); }
};

// Throws PictureError for a character that cannot be set or an area too narrow for the text.
QList<SetLine> wrapParagraph(const QString& text, bool indented, int areaWidth);

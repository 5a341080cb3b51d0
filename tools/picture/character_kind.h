#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The few kinds of character the table's text is made of, and the widths they are set in.
enum class CharacterKind { Ideograph, PunctuationMark, Digit, WaveDash };

std::optional<CharacterKind> characterKind(QChar character);

// A digit takes half a character cell even where the font's own advance is wider.
int naturalWidth(CharacterKind kind);

// How narrow a punctuation mark may be set to fit it at the end of a line.
inline constexpr int narrowestMarkWidth = 6;

// "U+FF5E" style name of a character, for messages about characters that cannot be set.
QString describeCharacter(QChar character);

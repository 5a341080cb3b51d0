#pragma once
// Whether a font can draw a text: every text the windows show must be in the default font, which
// holds only the characters the program needs.

#include <QFont>
#include <QString>

namespace test_support {

// The characters of text that font has no glyph for, empty when it has them all. '&' marks an
// access key and a tab starts a menu entry's shortcut column; neither is drawn.
QString missingCharacters(const QFont& font, const QString& text);

} // namespace test_support

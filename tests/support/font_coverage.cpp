/*
 * Goes through the text by whole code points, so a surrogate pair is looked up as one character;
 * repeated missing characters are repeated in the result.
 */
#include "font_coverage.h"

#include <QRawFont>

namespace test_support {

QString missingCharacters(const QFont& font, const QString& text) {
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (character != u'&' && character != u'\t' && !raw.supportsCharacter(character))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

} // namespace test_support

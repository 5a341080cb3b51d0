/*
 * Sorts one UTF-16 code unit at a time into the kinds the table can set, gives each kind its
 * natural cell width, and formats a code for error messages.
 */
#include "character_kind.h"

namespace {

constexpr char16_t firstIdeograph = 0x4E00;
constexpr char16_t lastIdeograph = 0x9FFF;
constexpr char16_t fullWidthWaveDash = 0xFF5E;
constexpr char16_t punctuationMarks[] = {u'，', u'。', u'、', u'；', u'：'};

} // namespace

std::optional<CharacterKind> characterKind(QChar character) {
    const char16_t code = character.unicode();
    if (code >= firstIdeograph && code <= lastIdeograph)
        return CharacterKind::Ideograph;
    if (code >= u'0' && code <= u'9')
        return CharacterKind::Digit;
    if (code == fullWidthWaveDash)
        return CharacterKind::WaveDash;
    for (const char16_t mark : punctuationMarks) {
        if (code == mark)
            return CharacterKind::PunctuationMark;
    }
    // An empty result tells callers that the character cannot be set; Latin letters, spaces and
    // the halves of surrogate pairs all end here.
    return std::nullopt;
}

int naturalWidth(CharacterKind kind) {
    constexpr int characterCell = 12;
    return kind == CharacterKind::Digit ? characterCell / 2 : characterCell;
}

QString describeCharacter(QChar character) {
    const QString code =
        QString::number(character.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("U+%1 '%2'").arg(code, QString(character));
}

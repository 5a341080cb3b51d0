/*
 * Decodes the bytes into one QString, by the low bit of the first byte, and cuts that text in two
 * for a query.
 */
#include "fuzz_input.h"

namespace fuzz {

QString textFromInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    const bool utf16 = (data[0] & 1) != 0;
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = qsizetype(size - 1);
    if (!utf16)
        return QString::fromUtf8(rest, restSize);
    // The division drops a last odd byte, and the loop fills every unit left uninitialized here.
    QString text(restSize / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Unsigned, so that a byte from 0x80 up doesn't sign-extend: bytes 11 FF give 0xFF11.
        const auto low = static_cast<unsigned char>(rest[2 * i]);
        const auto high = static_cast<unsigned char>(rest[2 * i + 1]);
        text[i] = QChar(char16_t(low | high << 8));
    }
    return text;
}

QueryTexts queryTextsFromInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textFromInput(data, size);
    const qsizetype separator = text.indexOf(QChar(u'\0'));
    if (separator < 0)
        return {text, QString()};
    return {text.left(separator), text.mid(separator + 1)};
}

} // namespace fuzz

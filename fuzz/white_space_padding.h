#pragma once
// The white space a user may leave around a number: ASCII space, tab, and the ideographic space
// U+3000 that a Chinese input method types. Both conversions must look through any of it.

#include <QString>
#include <QStringView>

#include <array>

namespace fuzz {

inline constexpr std::array<QStringView, 4> whiteSpacePaddings{
    QStringView(u" "), QStringView(u"\t"), QStringView(u"\u3000"), QStringView(u" \u3000\t ")};

// text with before and after it; either may be empty.
inline QString padded(QStringView before, QStringView text, QStringView after) {
    QString result;
    result.reserve(before.size() + text.size() + after.size());
    return result.append(before).append(text).append(after);
}

} // namespace fuzz

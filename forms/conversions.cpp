#include "conversions.h"

#include "number_syntax.h"
#include "seam.h"

namespace forms {
namespace {

// A message quotes at most this much of the text, so that a huge text can't flood it.
constexpr qsizetype quotedLength = 40;

QString quoted(const QString& text) {
    if (text.size() <= quotedLength)
        return text;
    return text.left(quotedLength) + QStringLiteral("…");
}

} // namespace

double LeadingNumber(const QString& text) {
    announce({Operation::LeadingNumber, {}});
    return parseLeadingNumber(text);
}

double StrictNumber(const QString& text) {
    const bool admitted = currentSeam().admit({Operation::StrictNumber, {}});
    const auto number = admitted ? parseStrictNumber(text) : std::nullopt;
    if (!number)
        fail(QStringLiteral("无法把文本“%1”转换为数字。").arg(quoted(text)));
    return *number;
}

} // namespace forms

#include "number_syntax.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace forms {
namespace {

// The ASCII form of a character that can be part of a number, or 0 for any other.
char numberCharacter(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return static_cast<char>(u);
    if (u == u'.' || u == u'+' || u == u'-' || u == u'e' || u == u'E')
        return static_cast<char>(u);
    if (u >= u'０' && u <= u'９')
        return static_cast<char>('0' + (u - u'０'));
    switch (u) {
    case u'．':
        return '.';
    case u'＋':
        return '+';
    case u'－':
        return '-';
    default:
        return 0;
    }
}

qsizetype skipWhiteSpace(QStringView text, qsizetype from) {
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number at the start of a text, in ASCII; an empty text where there is none.
struct Scanned {
    std::string number;
    std::size_t mantissaEnd = 0; // where the exponent begins in number, if it has one
    qsizetype end = 0;           // where the number ends in the scanned text
};

// The longest number of our syntax at text[from...], in one pass over its characters, since
// texts of a megabyte are to be expected.
Scanned scanNumber(QStringView text, qsizetype from) {
    Scanned scanned;
    scanned.number.resize(static_cast<std::size_t>(text.size() - from));
    char* const out = scanned.number.data();
    std::size_t length = 0;
    qsizetype i = from;
    const auto at = [&text](qsizetype index) {
        if (index >= text.size())
            return '\0';
        // Digits first, inline: they are nearly every character of a long number.
        const char16_t u = text[index].unicode();
        return u >= u'0' && u <= u'9' ? static_cast<char>(u) : numberCharacter(text[index]);
    };

    char c = at(i);
    if (c == '+' || c == '-') {
        out[length++] = c;
        c = at(++i);
    }
    std::size_t digits = 0;
    for (; isDigit(c); c = at(++i), ++digits)
        out[length++] = c;
    if (c == '.') {
        out[length++] = c;
        for (c = at(++i); isDigit(c); c = at(++i), ++digits)
            out[length++] = c;
    }
    if (digits == 0)
        return {{}, 0, from};
    scanned.mantissaEnd = length;

    // An exponent counts only with its digits: "5e" is the number 5 and a letter.
    if (c == 'e' || c == 'E') {
        std::size_t exponentLength = length;
        qsizetype j = i;
        out[exponentLength++] = c;
        char e = at(++j);
        if (e == '+' || e == '-') {
            out[exponentLength++] = e;
            e = at(++j);
        }
        std::size_t exponentDigits = 0;
        for (; isDigit(e); e = at(++j), ++exponentDigits)
            out[exponentLength++] = e;
        if (exponentDigits > 0) {
            length = exponentLength;
            i = j;
        }
    }
    scanned.number.resize(length);
    scanned.end = i;
    return scanned;
}

// Whether a number that does not fit a double is too large rather than too small: the decimal
// exponent of its first significant digit decides. The exponent is saturated, since the text may
// hold more exponent digits than any integer does.
bool overflows(const Scanned& scanned) {
    const std::string& number = scanned.number;
    long long digitsBeforePoint = 0;
    long long firstSignificant = -1; // digit index counted over all mantissa digits
    long long index = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < scanned.mantissaEnd; ++i) {
        const char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (isDigit(c)) {
            if (!afterPoint)
                ++digitsBeforePoint;
            if (firstSignificant < 0 && c != '0')
                firstSignificant = index;
            ++index;
        }
    }
    constexpr long long saturation = 1'000'000'000'000LL;
    long long exponent = 0;
    bool negative = false;
    for (std::size_t i = scanned.mantissaEnd + 1; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '-')
            negative = true;
        else if (isDigit(c) && exponent < saturation)
            exponent = exponent * 10 + (c - '0');
    }
    if (negative)
        exponent = -exponent;
    return digitsBeforePoint - 1 - firstSignificant + exponent >= 0;
}

struct Converted {
    double value;
    bool outOfRange;
};

Converted convert(const Scanned& scanned) {
    const std::string& number = scanned.number;
    // std::from_chars takes no leading '+'.
    const std::size_t start = number[0] == '+' ? 1 : 0;
    double value = 0;
    const auto result = std::from_chars(number.data() + start, number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec != std::errc::result_out_of_range)
        return {value, false};
    const double sign = number[0] == '-' ? -1.0 : 1.0;
    if (overflows(scanned))
        return {std::copysign(std::numeric_limits<double>::infinity(), sign), true};
    return {std::copysign(0.0, sign), false};
}

} // namespace

double parseLeadingNumber(QStringView text) {
    const Scanned scanned = scanNumber(text, skipWhiteSpace(text, 0));
    if (scanned.number.empty())
        return 0.0;
    return convert(scanned).value;
}

std::optional<double> parseStrictNumber(QStringView text) {
    const Scanned scanned = scanNumber(text, skipWhiteSpace(text, 0));
    if (scanned.number.empty() || skipWhiteSpace(text, scanned.end) != text.size())
        return std::nullopt;
    const Converted converted = convert(scanned);
    if (converted.outOfRange)
        return std::nullopt;
    return converted.value;
}

} // namespace forms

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
    if ((u >= u'0' && u <= u'9') || u == u'.' || u == u'+' || u == u'-' || u == u'e' || u == u'E')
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

struct Scanned {
    std::size_t length = 0; // 0: no number at the start
    std::size_t mantissaEnd = 0;
};

// The longest prefix of ascii that is a number of our syntax.
Scanned scanNumber(const std::string& ascii) {
    std::size_t i = 0;
    const std::size_t n = ascii.size();
    if (i < n && (ascii[i] == '+' || ascii[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(ascii[i]))
        ++i, ++digits;
    if (i < n && ascii[i] == '.') {
        ++i;
        while (i < n && isDigit(ascii[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return {};
    Scanned result{i, i};
    if (i < n && (ascii[i] == 'e' || ascii[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (ascii[j] == '+' || ascii[j] == '-'))
            ++j;
        const std::size_t exponentDigitsStart = j;
        while (j < n && isDigit(ascii[j]))
            ++j;
        if (j > exponentDigitsStart)
            result.length = j;
    }
    return result;
}

// Whether a number that does not fit a double is too large rather than too small: the decimal
// exponent of its first significant digit decides. The exponent is saturated, since the text may
// hold more exponent digits than any integer does.
bool overflows(const std::string& number, const Scanned& scanned) {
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
    for (std::size_t i = scanned.mantissaEnd + 1; i < scanned.length; ++i) {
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

Converted convert(const std::string& ascii, const Scanned& scanned) {
    // std::from_chars takes no leading '+'.
    const std::size_t start = ascii[0] == '+' ? 1 : 0;
    const char* first = ascii.data() + start;
    const char* last = ascii.data() + scanned.length;
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc::result_out_of_range)
        return {value, false};
    const double sign = ascii[0] == '-' ? -1.0 : 1.0;
    if (overflows(ascii, scanned))
        return {std::copysign(std::numeric_limits<double>::infinity(), sign), true};
    return {std::copysign(0.0, sign), false};
}

// The ASCII form of text from `from` up to the first character that can't be part of a number.
std::string asciiNumberCharacters(QStringView text, qsizetype from, qsizetype* end) {
    std::string ascii;
    qsizetype i = from;
    for (; i < text.size(); ++i) {
        const char c = numberCharacter(text[i]);
        if (c == 0)
            break;
        ascii.push_back(c);
    }
    *end = i;
    return ascii;
}

} // namespace

double parseLeadingNumber(QStringView text) {
    qsizetype end = 0;
    const std::string ascii = asciiNumberCharacters(text, skipWhiteSpace(text, 0), &end);
    const Scanned scanned = scanNumber(ascii);
    if (scanned.length == 0)
        return 0.0;
    return convert(ascii, scanned).value;
}

std::optional<double> parseStrictNumber(QStringView text) {
    qsizetype end = 0;
    const std::string ascii = asciiNumberCharacters(text, skipWhiteSpace(text, 0), &end);
    if (skipWhiteSpace(text, end) != text.size())
        return std::nullopt;
    const Scanned scanned = scanNumber(ascii);
    if (scanned.length == 0 || scanned.length != ascii.size())
        return std::nullopt;
    const Converted converted = convert(ascii, scanned);
    if (converted.outOfRange)
        return std::nullopt;
    return converted.value;
}

} // namespace forms

#include "reference_number.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

namespace fuzz {
namespace {

// The ASCII character that c stands for in a number, or 0 when it has no place in one.
char asciiForm(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return std::string_view("0123456789.+-eE").find(char(u)) != std::string_view::npos ? char(u)
                                                                                           : 0;
    if (u >= 0xFF10 && u <= 0xFF19)
        return char('0' + (u - 0xFF10));
    if (u == 0xFF0E)
        return '.';
    if (u == 0xFF0B)
        return '+';
    if (u == 0xFF0D)
        return '-';
    return 0;
}

bool allDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string_view withoutSign(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    return s;
}

// Whether s, in ASCII, is a whole number of the syntax: [sign] mantissa [(e|E) [sign] digits],
// the mantissa being digits with at most one point among them and at least one digit.
bool isNumber(std::string_view s) {
    s = withoutSign(s);
    const std::size_t e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    if (e != std::string_view::npos) {
        const std::string_view exponent = withoutSign(s.substr(e + 1));
        if (exponent.empty() || !allDigits(exponent))
            return false;
    }
    const std::size_t point = mantissa.find('.');
    if (point == std::string_view::npos)
        return !mantissa.empty() && allDigits(mantissa);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = mantissa.substr(point + 1);
    return allDigits(whole) && allDigits(fraction) && !(whole.empty() && fraction.empty());
}

double toDouble(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(number.c_str(), nullptr, cLocale);
}

// The ASCII form of text, or nothing when a character of it has no place in a number.
std::optional<std::string> asciiOf(QStringView text) {
    std::string ascii;
    for (const QChar c : text) {
        const char a = asciiForm(c);
        if (a == 0)
            return std::nullopt;
        ascii.push_back(a);
    }
    return ascii;
}

QStringView trimmedStart(QStringView text) {
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    return text;
}

QStringView trimmedEnd(QStringView text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

std::optional<double> referenceStrictNumber(QStringView text) {
    const std::optional<std::string> ascii = asciiOf(trimmedEnd(trimmedStart(text)));
    if (!ascii || !isNumber(*ascii))
        return std::nullopt;
    const double value = toDouble(*ascii);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

double referenceLeadingNumber(QStringView text) {
    text = trimmedStart(text);
    std::string run;
    for (const QChar c : text) {
        const char a = asciiForm(c);
        if (a == 0)
            break;
        run.push_back(a);
    }
    for (std::size_t length = run.size(); length > 0; --length) {
        const std::string prefix = run.substr(0, length);
        if (isNumber(prefix))
            return toDouble(prefix);
    }
    return 0.0;
}

} // namespace fuzz

/*
 * Feeds one table of texts to two parsers and compares their results bit by bit. The leading
 * parser gives the number a text starts with, or 0 if there is none; the strict one gives a number
 * only if nothing but white space surrounds it, and none if it overflows. A second, smaller table
 * switches the C locale to ones with a decimal comma and expects the same point-only syntax. That
 * locale belongs to the whole process, so the test puts it back before its first check on the
 * results.
 */
#include "number_syntax.h"

#include <QString>
#include <QTest>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

// Lets the type be a test column. The macro specialises a Qt template, so it has to stand at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Typed as an optional<double> because a test row takes each value's type from the expression: a
// bare std::nullopt would not match the column.
const std::optional<double> fails = std::nullopt;

// Hexadecimal floating point shows the exact value, so neighbouring doubles and the two zeros stay
// distinct in a failure message: 50 prints as 0x1.9p+5.
QByteArray describe(std::optional<double> value) {
    if (!value)
        return "no number";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", *value);
    return buffer;
}

// Bitwise, since QCOMPARE on doubles is fuzzy and blind to the sign of zero; the conversions never
// give NaN, so no NaN case is needed.
bool same(std::optional<double> a, std::optional<double> b) {
    // Two missing numbers are the same; a missing one never equals a present one, not even 0.
    if (!a || !b)
        return !a && !b;
    return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

QString repeated(char c, qsizetype count) {
    return QString(count, QLatin1Char(c));
}

constexpr qsizetype oneMegabyte = 1 << 20;

} // namespace

class NumberSyntaxTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void independentOfCLocale_data();
    void independentOfCLocale();
};

void NumberSyntaxTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("leading");
    QTest::addColumn<std::optional<double>>("strict");

    QTest::newRow("plain") << QStringLiteral("50") << 50.0 << std::optional(50.0);
    QTest::newRow("negative fraction") << QStringLiteral("-0.5") << -0.5 << std::optional(-0.5);
    QTest::newRow("fraction alone") << QStringLiteral(".5") << 0.5 << std::optional(0.5);
    QTest::newRow("point without fraction") << QStringLiteral("5.") << 5.0 << std::optional(5.0);
    QTest::newRow("negative exponent") << QStringLiteral("1e-3") << 1e-3 << std::optional(1e-3);
    QTest::newRow("signs and capital E")
        << QStringLiteral("+2E+2") << 200.0 << std::optional(200.0);
    QTest::newRow("point and exponent")
        << QStringLiteral("5.e3") << 5000.0 << std::optional(5000.0);
    QTest::newRow("negative zero") << QStringLiteral("-0") << -0.0 << std::optional(-0.0);

    QTest::newRow("unit after number") << QStringLiteral("50mm") << 50.0 << fails;
    QTest::newRow("letter after number") << QStringLiteral("7a") << 7.0 << fails;
    QTest::newRow("letters only") << QStringLiteral("abc") << 0.0 << fails;
    QTest::newRow("empty") << QString() << 0.0 << fails;
    QTest::newRow("white space only") << QStringLiteral(" \t ") << 0.0 << fails;
    QTest::newRow("comma is no decimal point") << QStringLiteral("1,5") << 1.0 << fails;
    QTest::newRow("two numbers") << QStringLiteral("7 7") << 7.0 << fails;
    QTest::newRow("space after sign") << QStringLiteral("- 5") << 0.0 << fails;

    QTest::newRow("spaces around") << QStringLiteral(" 7 ") << 7.0 << std::optional(7.0);
    QTest::newRow("tabs around") << QStringLiteral("\t7\t") << 7.0 << std::optional(7.0);
    QTest::newRow("ideographic spaces around")
        << QStringLiteral(u"\u30007\u3000") << 7.0 << std::optional(7.0);

    QTest::newRow("full-width 50") << QStringLiteral(u"５０") << 50.0 << std::optional(50.0);
    QTest::newRow("full-width 7") << QStringLiteral(u"７") << 7.0 << std::optional(7.0);
    QTest::newRow("full-width -3.5") << QStringLiteral(u"－３．５") << -3.5 << std::optional(-3.5);
    QTest::newRow("full-width +1") << QStringLiteral(u"＋１") << 1.0 << std::optional(1.0);
    QTest::newRow("full-width and ASCII digits mixed")
        << QStringLiteral(u"５0") << 50.0 << std::optional(50.0);
    QTest::newRow("full-width unit after number") << QStringLiteral(u"７ｍｍ") << 7.0 << fails;

    // An exponent counts only with at least one digit. Otherwise the number ends before the e: the
    // leading parser keeps the 1, and the strict one fails on the rest.
    QTest::newRow("exponent without digits") << QStringLiteral("1e") << 1.0 << fails;
    QTest::newRow("exponent with sign only") << QStringLiteral("1e+") << 1.0 << fails;
    QTest::newRow("exponent with minus only") << QStringLiteral("1E-") << 1.0 << fails;
    QTest::newRow("two minus signs") << QStringLiteral("--5") << 0.0 << fails;
    QTest::newRow("plus then minus") << QStringLiteral("+-5") << 0.0 << fails;
    QTest::newRow("sign alone") << QStringLiteral("-") << 0.0 << fails;
    QTest::newRow("point alone") << QStringLiteral(".") << 0.0 << fails;
    QTest::newRow("exponent alone") << QStringLiteral("e5") << 0.0 << fails;
    QTest::newRow("point and exponent without digits") << QStringLiteral(".e5") << 0.0 << fails;
    QTest::newRow("two points") << QStringLiteral("1.2.3") << 1.2 << fails;
    QTest::newRow("two exponents") << QStringLiteral("1e5e3") << 1e5 << fails;

    QTest::newRow("inf") << QStringLiteral("inf") << 0.0 << fails;
    QTest::newRow("-inf") << QStringLiteral("-inf") << 0.0 << fails;
    QTest::newRow("infinity") << QStringLiteral("infinity") << 0.0 << fails;
    QTest::newRow("nan") << QStringLiteral("nan") << 0.0 << fails;
    // The leading 0 comes from the digit before the x here, whereas inf and nan above give 0
    // because no number starts there at all.
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 0.0 << fails;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral(u"\u0663") << 0.0 << fails;
    QTest::newRow("Arabic-Indic digit after number") << QStringLiteral(u"7\u0663") << 7.0 << fails;

    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) << 0.0 << fails;
    QTest::newRow("lone low surrogate after number")
        << QStringLiteral("7") + QChar(0xDC00) << 7.0 << fails;
    // A QString knows its length, so NUL is an ordinary character that ends the number. Passed on
    // as a C string, this text would look like a plain 7 and wrongly satisfy the strict parser.
    QTest::newRow("NUL inside") << QStringLiteral("7") + QChar(0) + QStringLiteral("5") << 7.0
                                << fails;
    QTest::newRow("NUL before number") << QChar(0) + QStringLiteral("7") << 0.0 << fails;

    // Overflow and underflow differ: too large gives a signed infinity or, strictly, no number,
    // while too small gives a signed zero that both parsers accept.
    QTest::newRow("too large") << QStringLiteral("1e999") << infinity << fails;
    QTest::newRow("too large negative") << QStringLiteral("-1e999") << -infinity << fails;
    QTest::newRow("too small") << QStringLiteral("1e-999") << 0.0 << std::optional(0.0);
    QTest::newRow("too small negative") << QStringLiteral("-1e-999") << -0.0 << std::optional(-0.0);
    // The exponent itself fits no integer type, so a parser that accumulates it must not let it
    // wrap round.
    QTest::newRow("exponent beyond any integer")
        << QStringLiteral("1e99999999999999999999999") << infinity << fails;
    QTest::newRow("negative exponent beyond any integer")
        << QStringLiteral("1e-99999999999999999999999") << 0.0 << std::optional(0.0);
    QTest::newRow("exponent with many leading zeros")
        << QStringLiteral("1e000000000000000000000003") << 1000.0 << std::optional(1000.0);

    QTest::newRow("largest double")
        << QStringLiteral("1.7976931348623157e308") << DBL_MAX << std::optional(DBL_MAX);
    // Half way between DBL_MAX and the next power of two is about 1.79769313486231581e308. This
    // text lies just below and rounds down to DBL_MAX; the next row lies above and overflows.
    QTest::newRow("just under half way above largest double")
        << QStringLiteral("1.7976931348623158e308") << DBL_MAX << std::optional(DBL_MAX);
    QTest::newRow("just over half way above largest double")
        << QStringLiteral("1.7976931348623159e308") << infinity << fails;
    QTest::newRow("smallest subnormal")
        << QStringLiteral("4.9e-324") << 0x1p-1074 << std::optional(0x1p-1074);
    QTest::newRow("under half the smallest subnormal")
        << QStringLiteral("2e-324") << 0.0 << std::optional(0.0);

    QTest::newRow("0.1 rounds correctly") << QStringLiteral("0.1") << 0.1 << std::optional(0.1);
    QTest::newRow("excess digits round away")
        << QStringLiteral("7.0000000000000000000001") << 7.0 << std::optional(7.0);
    // 0x1p53 is 9007199254740992, and doubles from there on are 2 apart, so 993 at the end is a
    // tie between 992 and 994 and goes to the even 992. In the next row a far digit tips it to
    // 994, so digits can't simply be cut off.
    QTest::newRow("tie goes to even")
        << QStringLiteral("9007199254740993") << 0x1p53 << std::optional(0x1p53);
    QTest::newRow("digit far past the tie breaks it")
        << QStringLiteral("9007199254740993.00000000000000000000001") << 0x1p53 + 2
        << std::optional(0x1p53 + 2);

    QTest::newRow("megabyte of ones") << repeated('1', oneMegabyte) << infinity << fails;
    QTest::newRow("megabyte of ones, negative")
        << QStringLiteral("-") + repeated('1', oneMegabyte) << -infinity << fails;
    QTest::newRow("megabyte of leading zeros")
        << repeated('0', oneMegabyte) + QStringLiteral("7") << 7.0 << std::optional(7.0);
    QTest::newRow("megabyte of zeros after the point")
        << QStringLiteral("0.") + repeated('0', oneMegabyte) + QStringLiteral("1") << 0.0
        << std::optional(0.0);
    // The digits alone make 10 to the power 1048576, far beyond a double, but the exponent takes
    // off 1048570 and leaves 1e6. Range can be judged only after both are combined.
    QTest::newRow("megabyte of digits scaled back by the exponent")
        << QStringLiteral("1") + repeated('0', oneMegabyte) + QStringLiteral("e-1048570") << 1e6
        << std::optional(1e6);
}

void NumberSyntaxTest::parse() {
    QFETCH(QString, text);
    QFETCH(double, leading);
    QFETCH(std::optional<double>, strict);

    const double actualLeading = forms::parseLeadingNumber(text);
    QVERIFY2(same(actualLeading, leading),
             ("leading: got " + describe(actualLeading) + ", expected " + describe(leading))
                 .constData());

    const std::optional<double> actualStrict = forms::parseStrictNumber(text);
    QVERIFY2(
        same(actualStrict, strict),
        ("strict: got " + describe(actualStrict) + ", expected " + describe(strict)).constData());
}

void NumberSyntaxTest::independentOfCLocale_data() {
    QTest::addColumn<QByteArray>("locale");
    // Both use a comma as their decimal separator, which a strtod-based parser would pick up.
    QTest::newRow("German") << QByteArray("de_DE.UTF-8");
    QTest::newRow("French") << QByteArray("fr_FR.UTF-8");
}

void NumberSyntaxTest::independentOfCLocale() {
    QFETCH(QByteArray, locale);
    // Copied into a string because later setlocale() calls may overwrite the text the pointer
    // refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The test's CMake setup compiles the locales and points LOCPATH at them.
    if (!std::setlocale(LC_ALL, locale.constData()))
        QFAIL(
            ("the locale " + locale + " is not there; LOCPATH=" + qgetenv("LOCPATH")).constData());
    const QByteArray decimalPoint = std::localeconv()->decimal_point;

    const double leading = forms::parseLeadingNumber(u"7.5");
    const std::optional<double> strict = forms::parseStrictNumber(u"7.5");
    const double leadingWithComma = forms::parseLeadingNumber(u"7,5");
    const std::optional<double> strictWithComma = forms::parseStrictNumber(u"7,5");
    // Restored before the checks, since a failing one returns at once and would leave the comma
    // locale to later tests.
    std::setlocale(LC_ALL, previous.c_str());

    // Else the locale would not tell a parser that follows it from one that doesn't.
    QCOMPARE(decimalPoint, QByteArray(","));
    QVERIFY2(same(leading, 7.5), describe(leading).constData());
    QVERIFY2(same(strict, 7.5), describe(strict).constData());
    QVERIFY2(same(leadingWithComma, 7.0), describe(leadingWithComma).constData());
    QVERIFY2(same(strictWithComma, fails), describe(strictWithComma).constData());
}

// Creates no application object; these tests need neither an event loop nor a window.
QTEST_APPLESS_MAIN(NumberSyntaxTest)
#include "number_syntax_test.moc"

/*
 * Checks the tolerance library's cell texts, its choice of band, its narrowing of a typed double
 * to float and the lookup that joins them, against values written out here. Bands run from 1 to 8
 * and grades from 1 to 12, while the arrays here are indexed from 0. The lookup tests hand over a
 * callback that counts its own calls, so they pin down how often the grade is read as well as the
 * outcome. Several cases lie one representable number to either side of a limit, so a change in
 * comparison or rounding shows.
 */
#include "tolerance_table.h"

#include <QTest>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <string_view>

namespace {

// The tolerance values of the standard, typed in here independently of the library's own table so
// that a slip in either one shows up as a mismatch.
constexpr std::array<std::array<const char*, 12>, 8> standardValues{{
    {"0.0004", "0.0008", "0.0015", "0.003", "0.005", "0.008", "0.012", "0.02", "0.03", "0.05",
     "0.08", "0.12"},
    {"0.0005", "0.001", "0.002", "0.004", "0.006", "0.01", "0.015", "0.025", "0.04", "0.06", "0.1",
     "0.15"},
    {"0.0006", "0.0012", "0.0025", "0.005", "0.008", "0.012", "0.02", "0.03", "0.05", "0.08",
     "0.12", "0.2"},
    {"0.0008", "0.0015", "0.003", "0.006", "0.01", "0.015", "0.025", "0.04", "0.06", "0.1", "0.15",
     "0.25"},
    {"0.001", "0.002", "0.004", "0.008", "0.012", "0.02", "0.03", "0.05", "0.08", "0.12", "0.2",
     "0.3"},
    {"0.0012", "0.0025", "0.005", "0.01", "0.015", "0.025", "0.04", "0.06", "0.1", "0.15", "0.25",
     "0.4"},
    {"0.0015", "0.003", "0.006", "0.012", "0.02", "0.03", "0.05", "0.08", "0.12", "0.2", "0.3",
     "0.5"},
    {"0.002", "0.004", "0.008", "0.015", "0.025", "0.04", "0.06", "0.1", "0.15", "0.25", "0.4",
     "0.6"},
}};

// Every value the table may show, in ascending order.
constexpr std::array<const char*, 33> distinctValues{
    "0.0004", "0.0005", "0.0006", "0.0008", "0.001", "0.0012", "0.0015", "0.002", "0.0025",
    "0.003",  "0.004",  "0.005",  "0.006",  "0.008", "0.01",   "0.012",  "0.015", "0.02",
    "0.025",  "0.03",   "0.04",   "0.05",   "0.06",  "0.08",   "0.1",    "0.12",  "0.15",
    "0.2",    "0.25",   "0.3",    "0.4",    "0.5",   "0.6"};

// Band k closes at bounds[k]; bounds[0] closes no band.
constexpr std::array<float, 9> bounds{0, 10, 16, 25, 40, 63, 100, 160, 250};

// One main parameter well inside each band.
constexpr std::array<float, 8> insideBand{5, 12, 20, 30, 50, 80, 120, 200};

// Also the direction for std::nextafter: towards it steps one float up, towards its negative one
// float down.
constexpr float floatInfinity = std::numeric_limits<float>::infinity();
constexpr float floatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double doubleInfinity = std::numeric_limits<double>::infinity();

// A view need not end in a zero byte, so its length is passed along with the pointer.
QByteArray toBytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Hexadecimal form shows the exact binary value, so two neighbouring floats that would print alike
// in short decimal still differ in a failure message. A float widens to double without loss.
QByteArray hexFloat(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

// QCOMPARE on floats is fuzzy; the narrowing must be exact to the bit, sign of zero included.
bool sameFloat(float a, float b) {
    // NaN is settled first, since NaNs with different bits or signs count as the same here. The
    // bit comparison below then tells 0.0f from -0.0f, which == would call equal.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// A value "0.d", "0.dd", "0.ddd" or "0.dddd" (last digit not 0) in ten-thousandths; -1 for any
// other text, so that a malformed cell cannot pass an ordering check by accident.
int tenThousandths(std::string_view text) {
    // Three to six characters means "0." and one to four digits, so scale is still at least 1 at
    // the last digit.
    if (text.size() < 3 || text.size() > 6 || text.substr(0, 2) != "0.")
        return -1;
    int value = 0;
    // The first decimal is worth 1000 ten-thousandths and each next one a tenth of that: "0.015"
    // gives 0 + 100 + 50 = 150.
    int scale = 1000;
    for (const char c : text.substr(2)) {
        if (c < '0' || c > '9')
            return -1;
        value += (c - '0') * scale;
        scale /= 10;
    }
    // Turns down "0.10" as a second spelling of "0.1", and "0.0" as well, so an accepted text has
    // a value above 0.
    if (text.back() == '0')
        return -1;
    return value;
}

// Names both the data rows and the failure messages, as in "band 3 grade 7", so a failure points
// at its cell.
QByteArray cellName(int band, int grade) {
    return "band " + QByteArray::number(band) + " grade " + QByteArray::number(grade);
}

// A type of its own, so that the catch in the failure test cannot mistake another exception for
// it. It carries the number of the read that threw, counted from 1.
struct GradeReadFailed {
    int call;
};

} // namespace

// Qt Test finds and runs the private slots by itself. A slot ending in _data is no test: it fills
// the rows for the slot of the same name without that ending, which runs once for each row, so the
// two must be renamed together. QFETCH finds a column by its name and type, which must match the
// addColumn call.
class ToleranceTableTest : public QObject {
    Q_OBJECT

private slots:
    void cellText_data();
    void cellText();
    void cellsHaveTheDecimalForm();
    void rowsIncrease();
    void columnsIncrease();
    void cellsUseTheDistinctValues();

    void selectBand_data();
    void selectBand();

    void toMainParameter_data();
    void toMainParameter();

    void lookUpFindsGrade_data();
    void lookUpFindsGrade();
    void lookUpFindsNoGrade_data();
    void lookUpFindsNoGrade();
    void lookUpWithoutBandNeverReadsGrade_data();
    void lookUpWithoutBandNeverReadsGrade();
    void lookUpPassesOnGradeReadFailure_data();
    void lookUpPassesOnGradeReadFailure();
};

void ToleranceTableTest::cellText_data() {
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QByteArray>("expected");
    for (int band = 1; band <= 8; ++band) {
        for (int grade = 1; grade <= 12; ++grade) {
            // Band 3 grade 7, for instance, expects standardValues[2][6], which is "0.02".
            QTest::newRow(cellName(band, grade).constData())
                << band << grade << QByteArray(standardValues[band - 1][grade - 1]);
        }
    }
}

void ToleranceTableTest::cellText() {
    QFETCH(int, band);
    QFETCH(int, grade);
    QFETCH(QByteArray, expected);
    QCOMPARE(toBytes(tolerance::cellText(band, grade)), expected);
}

void ToleranceTableTest::cellsHaveTheDecimalForm() {
    for (int band = 1; band <= 8; ++band) {
        for (int grade = 1; grade <= 12; ++grade) {
            const std::string_view text = tolerance::cellText(band, grade);
            // Malformed text gives -1 and fails here; "0.1" gives 1000 and passes.
            QVERIFY2(tenThousandths(text) > 0,
                     (cellName(band, grade) + ": \"" + toBytes(text) + "\"").constData());
        }
    }
}

// Comparing neighbours is enough to order the whole row. The comparison is strict, so two equal
// cells fail too.
void ToleranceTableTest::rowsIncrease() {
    for (int band = 1; band <= 8; ++band) {
        for (int grade = 2; grade <= 12; ++grade) {
            QVERIFY2(tenThousandths(tolerance::cellText(band, grade - 1)) <
                         tenThousandths(tolerance::cellText(band, grade)),
                     cellName(band, grade).constData());
        }
    }
}

// The same check with the grade held fixed: grade 1 climbs from 4 ten-thousandths in band 1 to 20
// in band 8.
void ToleranceTableTest::columnsIncrease() {
    for (int grade = 1; grade <= 12; ++grade) {
        for (int band = 2; band <= 8; ++band) {
            QVERIFY2(tenThousandths(tolerance::cellText(band - 1, grade)) <
                         tenThousandths(tolerance::cellText(band, grade)),
                     cellName(band, grade).constData());
        }
    }
}

void ToleranceTableTest::cellsUseTheDistinctValues() {
    // The set compares views by their text, not their address, so repeated values from the 96
    // cells fold into one entry.
    std::set<std::string_view> used;
    for (int band = 1; band <= 8; ++band) {
        for (int grade = 1; grade <= 12; ++grade)
            used.insert(tolerance::cellText(band, grade));
    }
    // Equal sizes, together with each listed value being found in the set, mean that the table
    // shows these values and no others.
    QCOMPARE(used.size(), distinctValues.size());
    for (const char* value : distinctValues)
        QVERIFY2(used.contains(value), value);
    // Checks the list itself: strictly ascending also means free of duplicates, which the size
    // comparison above depends on.
    for (std::size_t i = 1; i < distinctValues.size(); ++i)
        QVERIFY2(tenThousandths(distinctValues[i - 1]) < tenThousandths(distinctValues[i]),
                 distinctValues[i]);
}

void ToleranceTableTest::selectBand_data() {
    QTest::addColumn<float>("mainParameter");
    QTest::addColumn<int>("band"); // 0: no band

    // Each bound belongs to the band it closes and the next float up to the band after: 10 and the
    // float below it give band 1, the float above it band 2. At 0 only the float above has a band,
    // and above 250 there is none.
    for (int k = 0; k <= 8; ++k) {
        const float bound = bounds[k];
        const QByteArray name = QByteArray::number(bound);
        const int closedBy = k;
        const int openedBy = k == 8 ? 0 : k + 1;
        QTest::newRow(("bound " + name).constData()) << bound << closedBy;
        QTest::newRow(("just above " + name).constData())
            << std::nextafter(bound, floatInfinity) << openedBy;
        QTest::newRow(("just below " + name).constData())
            << std::nextafter(bound, -floatInfinity) << closedBy;
    }
    QTest::newRow("negative zero") << -0.0f << 0;
    QTest::newRow("-5") << -5.0f << 0;
    // FLT_MIN is a tiny positive number, so the most negative finite float has to be written as
    // -FLT_MAX.
    QTest::newRow("largest negative") << -FLT_MAX << 0;
    QTest::newRow("negative infinity") << -floatInfinity << 0;
    QTest::newRow("positive infinity") << floatInfinity << 0;
    // NaN compares false with every bound, so a selection that only asks whether a bound was
    // passed could let it slip into a band.
    QTest::newRow("NaN") << floatNaN << 0;
    QTest::newRow("negative NaN") << -floatNaN << 0;
    QTest::newRow("smallest normal") << FLT_MIN << 1;
    QTest::newRow("10.5") << 10.5f << 2;
    QTest::newRow("50") << 50.0f << 5;
    QTest::newRow("250.5") << 250.5f << 0;
    QTest::newRow("largest float") << FLT_MAX << 0;
}

void ToleranceTableTest::selectBand() {
    QFETCH(float, mainParameter);
    QFETCH(int, band);
    const std::optional<tolerance::SizeBand> selected = tolerance::selectBand(mainParameter);
    // An empty result becomes 0, the data column's mark for no band.
    QCOMPARE(selected.value_or(0), band);
}

void ToleranceTableTest::toMainParameter_data() {
    QTest::addColumn<double>("typed");
    QTest::addColumn<float>("expected");

    QTest::newRow("50") << 50.0 << 50.0f;
    // Floats near 10 lie 2^-20 apart, about 9.5e-7. An excess of 1e-7 is under half a step and
    // vanishes, while 1e-6 in the next row lands one step up. Near 250 the step is 2^-16, about
    // 1.5e-5.
    QTest::newRow("10.0000001") << 10.0000001 << 10.0f;
    QTest::newRow("10.000001") << 10.000001 << 10.0f + 0x1p-20f;
    QTest::newRow("250.000001") << 250.000001 << 250.0f;
    QTest::newRow("250.00001") << 250.00001 << 250.0f + 0x1p-16f;
    // The smallest positive float is 2^-149, about 1.4e-45. 1e-45 is more than half of it and
    // rounds up to it; 1e-46 is less and becomes zero, keeping its sign.
    QTest::newRow("1e-45") << 1e-45 << 0x1p-149f;
    QTest::newRow("1e-46") << 1e-46 << 0.0f;
    QTest::newRow("-1e-46") << -1e-46 << -0.0f;
    // The largest float is about 3.4e38, so this finite double has no finite float near enough.
    QTest::newRow("1e39") << 1e39 << floatInfinity;
    QTest::newRow("1e300") << 1e300 << floatInfinity;
    QTest::newRow("-1e300") << -1e300 << -floatInfinity;
    QTest::newRow("largest double") << DBL_MAX << floatInfinity;
    QTest::newRow("positive infinity") << doubleInfinity << floatInfinity;
    QTest::newRow("negative infinity") << -doubleInfinity << -floatInfinity;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << floatNaN;
    QTest::newRow("positive zero") << 0.0 << 0.0f;
    QTest::newRow("negative zero") << -0.0 << -0.0f;

    // Exactly half way rounds to the bound, whose significand is even; anything above goes up.
    struct Excess {
        float bound;
        // Half the distance from bound to nextUp, the most that can be added before rounding
        // leaves the bound.
        double largestExcess;
        float nextUp;
    };
    // The step between floats doubles at each power of two: it is 2^-20 from 8 to 16 and 2^-19
    // from 16 to 32, so the half step is 2^-21 for 10 but 2^-20 for 16 and 25.
    constexpr std::array<Excess, 9> excesses{{
        {0, 0x1p-150, 0x1p-149f},
        {10, 0x1p-21, 10 + 0x1p-20f},
        {16, 0x1p-20, 16 + 0x1p-19f},
        {25, 0x1p-20, 25 + 0x1p-19f},
        {40, 0x1p-19, 40 + 0x1p-18f},
        {63, 0x1p-19, 63 + 0x1p-18f},
        {100, 0x1p-18, 100 + 0x1p-17f},
        {160, 0x1p-17, 160 + 0x1p-16f},
        {250, 0x1p-17, 250 + 0x1p-16f},
    }};
    for (const Excess& e : excesses) {
        const QByteArray name = QByteArray::number(e.bound);
        // A double holds this sum exactly, so the row tests a true tie; the row after it uses the
        // very next double.
        const double halfWay = double(e.bound) + e.largestExcess;
        QTest::newRow((name + " + largest excess").constData()) << halfWay << e.bound;
        QTest::newRow((name + " + just over largest excess").constData())
            << std::nextafter(halfWay, doubleInfinity) << e.nextUp;
    }

    // From below: half way to the next float down still becomes the bound.
    QTest::newRow("10 - 2^-21") << 10 - 0x1p-21 << 10.0f;
    QTest::newRow("just under 10 - 2^-21") << std::nextafter(10 - 0x1p-21, 0.0) << 10.0f - 0x1p-20f;
    // Just below 16 the step is 2^-20, half of what it is above, so the tie lies at 2^-21 here and
    // not at the 2^-20 of the list.
    QTest::newRow("16 - 2^-21") << 16 - 0x1p-21 << 16.0f;
    QTest::newRow("250 - 2^-17") << 250 - 0x1p-17 << 250.0f;

    // FLT_MAX is 2^128 - 2^104 and the step there is 2^104, so half a step more is 2^103. The tie
    // goes to infinity, because the significand of FLT_MAX is odd.
    const double halfWayToInfinity = double(FLT_MAX) + 0x1p103;
    QTest::newRow("largest float") << double(FLT_MAX) << FLT_MAX;
    QTest::newRow("half way above largest float") << halfWayToInfinity << floatInfinity;
    QTest::newRow("just under half way above largest float")
        << std::nextafter(halfWayToInfinity, 0.0) << FLT_MAX;
    QTest::newRow("negative half way above largest float") << -halfWayToInfinity << -floatInfinity;
    QTest::newRow("negative just under half way above largest float")
        << -std::nextafter(halfWayToInfinity, 0.0) << -FLT_MAX;
}

void ToleranceTableTest::toMainParameter() {
    QFETCH(double, typed);
    QFETCH(float, expected);
    const float actual = tolerance::toMainParameter(typed);
    QVERIFY2(sameFloat(actual, expected),
             ("got " + hexFloat(actual) + ", expected " + hexFloat(expected)).constData());
}

void ToleranceTableTest::lookUpFindsGrade_data() {
    QTest::addColumn<float>("mainParameter");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QByteArray>("expectedText");
    for (int band = 1; band <= 8; ++band) {
        for (int grade = 1; grade <= 12; ++grade) {
            QTest::newRow(cellName(band, grade).constData())
                << insideBand[band - 1] << grade << QByteArray(standardValues[band - 1][grade - 1]);
        }
    }
}

void ToleranceTableTest::lookUpFindsGrade() {
    QFETCH(float, mainParameter);
    QFETCH(int, grade);
    QFETCH(QByteArray, expectedText);
    // Counts the callback's runs; the lambda captures it by reference.
    int reads = 0;
    const tolerance::Outcome outcome = tolerance::lookUp(mainParameter, [&] {
        ++reads;
        return double(grade);
    });
    QCOMPARE(outcome.kind, tolerance::Outcome::Kind::CellText);
    QCOMPARE(toBytes(outcome.text), expectedText);
    // Grade 7 must take seven reads: the lookup has to ask again for each grade it tries, from 1
    // upwards, and stop at the match.
    QCOMPARE(reads, grade);
}

void ToleranceTableTest::lookUpFindsNoGrade_data() {
    QTest::addColumn<float>("mainParameter");
    QTest::addColumn<double>("gradeValue");
    // The entries with 2^-49 and 2^-53 are the doubles right next to 12 and 1, so even the
    // smallest deviation from a whole grade must find nothing.
    const struct {
        const char* name;
        double value;
    } notGrades[] = {
        {"0", 0.0},
        {"13", 13.0},
        {"7.5", 7.5},
        {"6.9999", 6.9999},
        {"-1", -1.0},
        {"negative zero", -0.0},
        {"12 + 2^-49", 12 + 0x1p-49},
        {"1 - 2^-53", 1 - 0x1p-53},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"infinity", doubleInfinity},
    };
    for (int band = 1; band <= 8; ++band) {
        for (const auto& notGrade : notGrades) {
            QTest::newRow(
                ("band " + QByteArray::number(band) + " grade " + notGrade.name).constData())
                << insideBand[band - 1] << notGrade.value;
        }
    }
}

void ToleranceTableTest::lookUpFindsNoGrade() {
    QFETCH(float, mainParameter);
    QFETCH(double, gradeValue);
    int reads = 0;
    const tolerance::Outcome outcome = tolerance::lookUp(mainParameter, [&] {
        ++reads;
        return gradeValue;
    });
    QCOMPARE(outcome.kind, tolerance::Outcome::Kind::NoGrade);
    QVERIFY(outcome.text.empty());
    // One read for each of the twelve grades, with none skipped for a value that is plainly out of
    // range.
    QCOMPARE(reads, 12);
}

void ToleranceTableTest::lookUpWithoutBandNeverReadsGrade_data() {
    QTest::addColumn<float>("mainParameter");
    QTest::newRow("0") << 0.0f;
    QTest::newRow("negative zero") << -0.0f;
    QTest::newRow("-5") << -5.0f;
    QTest::newRow("negative infinity") << -floatInfinity;
    // The first float above 250, the upper end of band 8.
    QTest::newRow("250 + 2^-16") << 250.0f + 0x1p-16f;
    QTest::newRow("250.5") << 250.5f;
    QTest::newRow("positive infinity") << floatInfinity;
    QTest::newRow("NaN") << floatNaN;
}

void ToleranceTableTest::lookUpWithoutBandNeverReadsGrade() {
    QFETCH(float, mainParameter);
    int reads = 0;
    const tolerance::Outcome outcome = tolerance::lookUp(mainParameter, [&] {
        ++reads;
        // A valid grade, so a lookup that did read it could not pass for one that found no grade.
        return 1.0;
    });
    QCOMPARE(outcome.kind, tolerance::Outcome::Kind::NoBand);
    QVERIFY(outcome.text.empty());
    QCOMPARE(reads, 0);
}

void ToleranceTableTest::lookUpPassesOnGradeReadFailure_data() {
    QTest::addColumn<float>("mainParameter");
    QTest::addColumn<int>("failingRead");
    QTest::newRow("band 1, first read") << 5.0f << 1;
    // 250 still belongs to band 8, as each band includes its upper bound.
    QTest::newRow("band 8, first read") << 250.0f << 1;
    QTest::newRow("band 5, seventh read") << 50.0f << 7;
    QTest::newRow("band 5, twelfth read") << 50.0f << 12;
}

void ToleranceTableTest::lookUpPassesOnGradeReadFailure() {
    QFETCH(float, mainParameter);
    QFETCH(int, failingRead);
    int reads = 0;
    // Until the failing read the grade is one that no test accepts, so the chain goes on.
    const auto readGrade = [&]() -> double {
        // Counted before the throw, so the failing read is included in the total.
        ++reads;
        if (reads == failingRead)
            throw GradeReadFailed{reads};
        return 13.0;
    };
    try {
        tolerance::lookUp(mainParameter, readGrade);
        // Reached only if the lookup swallowed the exception or stopped before the failing read.
        QFAIL("lookUp returned although reading the grade failed");
    } catch (const GradeReadFailed& failure) {
        QCOMPARE(failure.call, failingRead);
    }
    // Holds only if nothing was read again after the failure.
    QCOMPARE(reads, failingRead);
}

// Runs without an application object, as these tests use plain values and no event loop.
QTEST_APPLESS_MAIN(ToleranceTableTest)
#include "tolerance_table_test.moc"

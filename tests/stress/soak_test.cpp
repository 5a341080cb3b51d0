// Long runs through the real windows: the examples window opened and closed ten thousand times,
// and a hundred thousand lookups of seeded random texts, each checked against the outcome its
// texts were made for. Neither may leave widgets behind or let memory grow past what the first
// thousand rounds needed.

#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "recording_seam.h"
#include "tolerance_table.h"

#include <QElapsedTimer>
#include <QFile>

#include <random>

namespace {

constexpr int examplesCycles = 10'000;
constexpr int lookUpClicks = 100'000;
constexpr int settledRounds = 1'000;
constexpr qint64 allowedGrowthKb = 2 * 1024;
constexpr std::uint32_t seed = 20261221;

// The offscreen platform can't raise a window and warns so at every show; ten thousand of those
// would push every other message out of the log, which keeps only the first two thousand.
QtMessageHandler testLog = nullptr;
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == u"This plugin does not support raise()")
        return;
    testLog(type, context, message);
}

struct ProcessMemory {
    qint64 peakKb = -1;     // VmHWM
    qint64 residentKb = -1; // VmRSS
};

ProcessMemory processMemory() {
    ProcessMemory memory;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "VmHWM:")
            memory.peakKb = fields[1].toLongLong();
        else if (fields[0] == "VmRSS:")
            memory.residentKb = fields[1].toLongLong();
    }
    return memory;
}

QString fullWidth(const QString& text) {
    QString wide;
    for (QChar c : text) {
        if (c.isDigit())
            wide += QChar(u'０' + (c.unicode() - u'0'));
        else if (c == u'.')
            wide += u'．';
        else
            wide += c;
    }
    return wide;
}

// One click's texts and what the click must give for them.
struct RandomClick {
    QString mainParameter;
    QString grade;
    QString result; // when the click doesn't fail
    bool fails = false;
};

// Texts of every kind a user might leave in the boxes, each with its known outcome: numbers in
// each band, dressed in full-width digits, spaces or a unit; the bounds and just past them; no
// number at all; grades written many ways; no grade; grades that don't convert.
class RandomClicks {
public:
    explicit RandomClicks(std::uint32_t seed) : random_(seed) {}

    RandomClick next() {
        const auto [mainParameter, band] = randomMainParameter();
        const auto [grade, gradeNumber] = randomGrade();
        RandomClick click{mainParameter, grade, {}, false};
        if (band == 0)
            return click; // Cdj is never read
        if (gradeNumber < 0) {
            click.fails = true;
        } else if (gradeNumber > 0) {
            const std::string_view cell = tolerance::cellText(band, gradeNumber);
            click.result = QString::fromLatin1(cell.data(), qsizetype(cell.size()));
        }
        return click;
    }

private:
    static constexpr int failing = -1;
    static constexpr int noGrade = 0;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <class T, std::size_t n> const T& pick(const T (&choices)[n]) {
        return choices[below(int(n))];
    }

    // A text and the band it gives, 0 for none.
    std::pair<QString, int> randomMainParameter() {
        const int kind = below(4);
        if (kind <= 1)
            return inBand();
        if (kind == 2) {
            static const std::pair<const char*, int> bounds[] = {
                {"0", 0},         {"10", 1},         {"16", 2},        {"25", 3},
                {"40", 4},        {"63", 5},         {"100", 6},       {"160", 7},
                {"250", 8},       {"250.5", 0},      {"-0", 0},        {"10.0000001", 1},
                {"10.000001", 2}, {"250.000001", 8}, {"250.00001", 0}, {"1e-46", 0},
                {"1e-45", 1},     {"2.5e2", 8},      {"0.0000001", 1}, {"-1e-45", 0}};
            const auto& [text, band] = pick(bounds);
            return {QString::fromLatin1(text), band};
        }
        static const char* const noBand[] = {"",   "abc", "mm50", "．",   "e5",    "+-5",
                                             "٥٠", "300", "-5",   "1e39", "1e999", "inf"};
        if (below(3) > 0)
            return {QString::fromUtf8(pick(noBand)), 0};
        return {randomJunk(), 0};
    }

    // A number of thousandths inside the band, so that narrowing can't move it to a neighbour.
    std::pair<QString, int> inBand() {
        const int band = 1 + below(tolerance::bandCount);
        const int lower = int(tolerance::bandBounds[band - 1]) * 1000;
        const int upper = int(tolerance::bandBounds[band]) * 1000;
        const int thousandths = lower + 1 + below(upper - lower);
        const QString number = QStringLiteral("%1.%2")
                                   .arg(thousandths / 1000)
                                   .arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
        switch (below(5)) {
        case 0:
            return {fullWidth(number), band};
        case 1:
            return {"  " + number, band};
        case 2:
            return {number + "mm", band};
        case 3:
            return {fullWidth(number) + QStringLiteral("毫米"), band};
        default:
            return {number, band};
        }
    }

    // A text and the grade it converts to; noGrade for a number that is none, failing for a
    // text that doesn't convert.
    std::pair<QString, int> randomGrade() {
        const int kind = below(4);
        if (kind <= 1) {
            const int grade = 1 + below(tolerance::gradeCount);
            const QString digits = QString::number(grade);
            switch (below(7)) {
            case 0:
                return {fullWidth(digits), grade};
            case 1:
                return {" " + digits + " ", grade};
            case 2:
                return {digits + ".0", grade};
            case 3:
                return {"+0" + digits, grade};
            case 4:
                return {QString::number(grade * 10) + "e-1", grade};
            case 5:
                return {QChar(0x3000) + digits, grade};
            default:
                return {digits, grade};
            }
        }
        if (kind == 2) {
            static const char* const noGrades[] = {"0",   "13", "7.5", "-7",        "6.9999",
                                                   "1e3", "-0", "0.5", "12.000001", "1e-300"};
            return {QString::fromLatin1(pick(noGrades)), noGrade};
        }
        static const char* const notNumbers[] = {"",  "abc", "7a", "7 8",   "inf",     "nan", "0x7",
                                                 "٧", "७",   "  ", "1e999", "7\u200F", "--7"};
        if (below(3) > 0)
            return {QString::fromUtf8(pick(notNumbers)), failing};
        return {randomJunk(), failing};
    }

    // Letters, signs, ideographs and emoji, digits too, but never a number at the start.
    QString randomJunk() {
        static const QStringList starts = {"a", "b", "x",  "z",  "!",  "?",
                                           "#", "@", "中", "文", "字", QStringLiteral("😀")};
        static const QString rest = QStringLiteral("abxz!?#@中文字0123456789 .e");
        QString junk = starts[below(int(starts.size()))];
        const int length = below(20);
        for (int i = 0; i < length; ++i)
            junk += rest[below(int(rest.size()))];
        return junk;
    }

    std::mt19937 random_;
};

} // namespace

class SoakTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { testLog = qInstallMessageHandler(dropRaiseWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(testLog); }
    void init() { openMainWindow(); }
    void cleanup() { closeAll(); }

    void openAndCloseTheExamplesWindow() {
        RecordingSeam seam;
        const int baseline = liveWidgets();
        ProcessMemory settled;
        QElapsedTimer clock;
        clock.start();
        for (int cycle = 1; cycle <= examplesCycles; ++cycle) {
            clickShowExamples();
            QWidget* examples = examplesWindow();
            if (!examples || !examples->isVisible())
                QFAIL(qPrintable(QStringLiteral("cycle %1: no examples window").arg(cycle)));
            // Exposed and painted, as on a screen.
            QCoreApplication::processEvents();
            if (!doubleClickPicture())
                QFAIL(qPrintable(QStringLiteral("cycle %1: no picture").arg(cycle)));
            const int live = liveWidgets();
            if (live != baseline || !examplesWindows().isEmpty())
                QFAIL(qPrintable(QStringLiteral("cycle %1: %2 widgets live after the close, %3 "
                                                "before the first open")
                                     .arg(cycle)
                                     .arg(live)
                                     .arg(baseline)));
            if (!seam.reports.isEmpty())
                QFAIL(qPrintable(QStringLiteral("cycle %1: %2").arg(cycle).arg(seam.reports[0])));
            seam.clear();
            if (cycle == settledRounds)
                settled = processMemory();
        }
        report("open and close cycles", examplesCycles, clock.elapsed(), settled);
        QCOMPARE(liveWidgets(), baseline);
        expectMemoryHeld(settled, processMemory());
    }

    void lookUpRandomTexts() {
        qInfo("seed %u", seed);
        RandomClicks clicks(seed);
        RecordingSeam seam;
        const int baseline = liveWidgets();
        ProcessMemory settled;
        int failures = 0;
        QElapsedTimer clock;
        clock.start();
        for (int n = 1; n <= lookUpClicks; ++n) {
            const RandomClick click = clicks.next();
            enter(click.mainParameter, click.grade);
            const QString before = tgcz()->text();
            clickLookUp();
            const QString expected = click.fails ? before : click.result;
            const qsizetype reports = click.fails ? 1 : 0;
            if (tgcz()->text() != expected || seam.reports.size() != reports)
                QFAIL(qPrintable(QStringLiteral("click %1, TD \"%2\", Cdj \"%3\": Tgcz \"%4\" "
                                                "and %5 reports, expected \"%6\" and %7")
                                     .arg(n)
                                     .arg(click.mainParameter, click.grade, tgcz()->text())
                                     .arg(seam.reports.size())
                                     .arg(expected)
                                     .arg(reports)));
            failures += int(click.fails);
            seam.clear();
            // The boxes repaint as they would between a user's clicks.
            if (n % 100 == 0)
                QCoreApplication::processEvents();
            if (n == settledRounds)
                settled = processMemory();
        }
        report("lookups", lookUpClicks, clock.elapsed(), settled);
        qInfo("%d of them failed on the grade", failures);
        QCOMPARE(liveWidgets(), baseline);
        expectMemoryHeld(settled, processMemory());
    }

private:
    static void report(const char* what, int rounds, qint64 ms, const ProcessMemory& settled) {
        const ProcessMemory now = processMemory();
        qInfo("%d %s in %lld ms (%.1f us each); VmHWM %lld kB and VmRSS %lld kB after %d, "
              "%lld kB and %lld kB at the end",
              rounds, what, ms, 1000.0 * double(ms) / rounds, settled.peakKb, settled.residentKb,
              settledRounds, now.peakKb, now.residentKb);
    }
    static void expectMemoryHeld(const ProcessMemory& settled, const ProcessMemory& atEnd) {
        QVERIFY2(settled.peakKb > 0 && settled.residentKb > 0, "/proc/self/status is readable");
        QVERIFY2(
            atEnd.peakKb - settled.peakKb <= allowedGrowthKb,
            qPrintable(QStringLiteral("VmHWM grew by %1 kB").arg(atEnd.peakKb - settled.peakKb)));
        QVERIFY2(
            atEnd.residentKb - settled.residentKb <= allowedGrowthKb,
            qPrintable(
                QStringLiteral("VmRSS grew by %1 kB").arg(atEnd.residentKb - settled.residentKb)));
    }
};

ZORVANE_GUI_TEST_MAIN(SoakTest)
#include "soak_test.moc"

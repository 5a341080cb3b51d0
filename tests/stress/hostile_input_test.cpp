// Hostile texts in TD and Cdj, clicked through the real main window: huge texts, control
// characters, broken UTF-16, bidirectional marks, emoji, digits of other scripts and endless
// exponents. Each row gives what Tgcz then shows and whether the click fails; none may crash,
// hang or take long, and the window goes on working after each.

#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "recording_seam.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

using forms::Operation;

namespace {

constexpr qsizetype megabyte = 1 << 20;
constexpr qsizetype longExponent = 100'000;
// The best of a few clicks is timed: the first one after the texts were entered also takes the
// focus from the box, and another process may hold the processor for a while.
constexpr int timedRuns = 5;
constexpr qint64 clickBudgetNs = 50'000'000;

QString repeated(QChar c, qsizetype count) {
    return QString(count, c);
}
// text after enough zeros to make count characters in all.
QString zeroPadded(const QString& text, qsizetype count) {
    return repeated(u'0', count - text.size()) + text;
}

} // namespace

class HostileInputTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openMainWindow();
        tgcz()->setText(earlier);
    }
    void cleanup() { closeAll(); }

    void hostileText_data() {
        QTest::addColumn<QString>("mainParameter");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("gradeReads");
        QTest::addColumn<bool>("fails");
        const QString seven = QStringLiteral("7");
        const QString fifty = QStringLiteral("50");
        // The main parameter in TD, with grade 7: a number at its start gives its band, anything
        // else the main parameter 0, and so the empty text with the grade never read.
        const auto inTD = [&](const char* tag, const QString& text, const char* result, int reads) {
            QTest::newRow(tag) << text << seven << QString::fromUtf8(result) << reads << false;
        };
        inTD("TD 1 MB of nines is beyond float range", repeated(u'9', megabyte), "", 0);
        inTD("TD 50 after 1 MB of zeros", zeroPadded(fifty, megabyte), "0.03", 7);
        inTD("TD 50 and 1 MB of fraction zeros", "50." + repeated(u'0', megabyte), "0.03", 7);
        inTD("TD 50 after 1 MB of spaces", repeated(u' ', megabyte) + fifty, "0.03", 7);
        inTD("TD NUL after 50", fifty + QChar(0), "0.03", 7);
        inTD("TD NUL before 50", QChar(0) + fifty, "", 0);
        inTD("TD escape and bell before 50", "\x1b\a" + fifty, "", 0);
        inTD("TD tab and line feed before 50", "\t\n" + fifty, "0.03", 7);
        inTD("TD DEL after 50", fifty + QChar(0x7f), "0.03", 7);
        inTD("TD lone high surrogate alone", QString(QChar(0xD800)), "", 0);
        inTD("TD lone high surrogate before 50", QChar(0xD800) + fifty, "", 0);
        inTD("TD lone low surrogate after 50", fifty + QChar(0xDC00), "0.03", 7);
        inTD("TD right-to-left mark before 50", QChar(0x200F) + fifty, "", 0);
        inTD("TD right-to-left mark after 50", fifty + QChar(0x200F), "0.03", 7);
        inTD("TD right-to-left override before 05", QChar(0x202E) + QStringLiteral("05"), "", 0);
        inTD("TD zero-width no-break space before 50", QChar(0xFEFF) + fifty, "", 0);
        inTD("TD no-break space before 50", QChar(0xA0) + fifty, "0.03", 7);
        inTD("TD emoji alone", QStringLiteral("😀"), "", 0);
        inTD("TD emoji after 50", fifty + QStringLiteral("😀"), "0.03", 7);
        inTD("TD Arabic-Indic 50", QStringLiteral("٥٠"), "", 0);
        inTD("TD Devanagari 50", QStringLiteral("५०"), "", 0);
        inTD("TD 5 then an Arabic-Indic 0", QStringLiteral("5٠"), "0.012", 7);
        inTD("TD full-width 50", QStringLiteral("５０"), "0.03", 7);
        inTD("TD full-width 250.5", QStringLiteral("２５０．５"), "", 0);
        inTD("TD full-width minus zero", QStringLiteral("－０"), "", 0);
        inTD("TD 1e and 100000 nines", "1e" + repeated(u'9', longExponent), "", 0);
        inTD("TD 1e- and 100000 nines", "1e-" + repeated(u'9', longExponent), "", 0);
        inTD("TD 1e and 100000 digits making 1", "1e" + zeroPadded("1", longExponent), "0.012", 7);
        inTD("TD 5e and 100000 zeros", "5e" + repeated(u'0', longExponent), "0.012", 7);
        inTD("TD -0", "-0", "", 0);
        inTD("TD spaces only", "   ", "", 0);
        inTD("TD ideographic spaces only", repeated(QChar(0x3000), 3), "", 0);

        // The grade in Cdj, with the main parameter 50 (band (40, 63]): a text that is no
        // number stops the click at its first read, with Tgcz as it was.
        const auto inCdj = [&](const char* tag, const QString& text, const char* result,
                               int reads) {
            QTest::newRow(tag) << fifty << text << QString::fromUtf8(result) << reads << false;
        };
        const auto failingInCdj = [&](const char* tag, const QString& text) {
            QTest::newRow(tag) << fifty << text << earlier << 1 << true;
        };
        failingInCdj("Cdj 1 MB of nines", repeated(u'9', megabyte));
        inCdj("Cdj 7 after 1 MB of zeros", zeroPadded(seven, megabyte), "0.03", 7);
        inCdj("Cdj 13 after 1 MB of zeros", zeroPadded("13", megabyte), "", 12);
        inCdj("Cdj 7 amid 1 MB of spaces",
              repeated(u' ', megabyte / 2) + seven + repeated(u' ', megabyte / 2), "0.03", 7);
        failingInCdj("Cdj NUL after 7", seven + QChar(0));
        failingInCdj("Cdj NUL alone", QString(QChar(0)));
        inCdj("Cdj tab and line feed around 7", "\t7\n", "0.03", 7);
        failingInCdj("Cdj escape before 7", "\x1b" + seven);
        failingInCdj("Cdj lone high surrogate", QString(QChar(0xD800)));
        failingInCdj("Cdj lone low surrogate after 7", seven + QChar(0xDC00));
        failingInCdj("Cdj right-to-left mark after 7", seven + QChar(0x200F));
        failingInCdj("Cdj right-to-left override before 7", QChar(0x202E) + seven);
        failingInCdj("Cdj emoji", QStringLiteral("😀"));
        failingInCdj("Cdj Arabic-Indic 7", QStringLiteral("٧"));
        failingInCdj("Cdj Devanagari 7", QStringLiteral("७"));
        inCdj("Cdj full-width 7", QStringLiteral("７"), "0.03", 7);
        inCdj("Cdj full-width 12", QStringLiteral("１２"), "0.3", 12);
        inCdj("Cdj 7e and 100000 zeros", "7e" + repeated(u'0', longExponent), "0.03", 7);
        failingInCdj("Cdj 1e and 100000 nines", "1e" + repeated(u'9', longExponent));
        inCdj("Cdj 1e- and 100000 nines", "1e-" + repeated(u'9', longExponent), "", 12);
        inCdj("Cdj -0", "-0", "", 12);
        failingInCdj("Cdj spaces only", "   ");
        inCdj("Cdj ideographic spaces around 7", QChar(0x3000) + seven + QChar(0x3000), "0.03", 7);

        QTest::newRow("both 1 MB, TD no number so Cdj unread")
            << repeated(u'x', megabyte) << repeated(u'9', megabyte) << QString() << 0 << false;
        QTest::newRow("both 1 MB, twelve reads of the grade")
            << zeroPadded("5", megabyte) << zeroPadded("13", megabyte) << QString() << 12 << false;
    }
    void hostileText() {
        QFETCH(QString, mainParameter);
        QFETCH(QString, grade);
        QFETCH(QString, result);
        QFETCH(int, gradeReads);
        QFETCH(bool, fails);
        enter(mainParameter, grade);
        QVERIFY2(boxesHold(mainParameter, grade), "TD and Cdj hold the texts whole");
        RecordingSeam seam;

        QElapsedTimer clock;
        clock.start();
        clickLookUp();
        const qint64 took = clock.elapsed();

        QCOMPARE(tgcz()->text(), result);
        QCOMPARE(seam.count(Operation::ReadText, "Cdj"), gradeReads);
        QCOMPARE(seam.count(Operation::WriteText, "Tgcz"), fails ? 0 : 1);
        QCOMPARE(seam.reports.size(), fails ? 1 : 0);
        // A report quotes the text, but only its start, so that a huge text can't flood it.
        if (fails)
            QVERIFY2(seam.reports.first().size() < 80, qPrintable(seam.reports.first()));
        QVERIFY2(boxesHold(mainParameter, grade), "the click wrote neither TD nor Cdj");
        // The first click after a megabyte was entered takes a few hundred milliseconds, as the
        // focus leaves the box; a pass over the text for each character would take minutes.
        QVERIFY2(took < 5000, qPrintable(QStringLiteral("the click took %1 ms").arg(took)));

        seam.clear();
        enter("50", "7");
        clickLookUp();
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
        QVERIFY(seam.reports.isEmpty());
    }

    // The last row converts thirteen megabytes: the main parameter once and the grade twelve
    // times, since it is read afresh for every grade tested.
    void clickWithMegabyteTexts_data() {
        QTest::addColumn<QString>("mainParameter");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("gradeReads");
        QTest::newRow("1 MB grade 1 after one read")
            << zeroPadded("5", megabyte) << zeroPadded("1", megabyte) << 1;
        QTest::newRow("1 MB grade that fails")
            << zeroPadded("50", megabyte) << repeated(u'9', megabyte) << 1;
        QTest::newRow("1 MB main parameter in no band")
            << repeated(u'9', megabyte) << repeated(u'x', megabyte) << 0;
        QTest::newRow("1 MB grade read twelve times")
            << zeroPadded("5", megabyte) << zeroPadded("13", megabyte) << 12;
    }
    void clickWithMegabyteTexts() {
        QFETCH(QString, mainParameter);
        QFETCH(QString, grade);
        QFETCH(int, gradeReads);
        enter(mainParameter, grade);
        QVERIFY2(boxesHold(mainParameter, grade), "TD and Cdj hold the texts whole");
        RecordingSeam seam;

        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < timedRuns; ++run) {
            seam.clear();
            QElapsedTimer clock;
            clock.start();
            clickLookUp();
            best = std::min(best, clock.nsecsElapsed());
            QCOMPARE(seam.count(Operation::ReadText, "Cdj"), gradeReads);
        }
        const double bestMs = double(best) / 1e6;
        qInfo("best of %d clicks: %.1f ms", timedRuns, bestMs);
        QVERIFY2(best < clickBudgetNs, qPrintable(QStringLiteral("best click %1 ms").arg(bestMs)));
    }

private:
    bool boxesHold(const QString& mainParameter, const QString& grade) const {
        return td()->text() == mainParameter && cdj()->currentText() == grade;
    }
};

ZORVANE_GUI_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"

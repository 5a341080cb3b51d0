// The click of Command查询, driven through the real main window: what it writes into Tgcz, how
// often it reads and converts each input, and where a failure stops it.

#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "recording_seam.h"

#include <QAbstractItemView>

using forms::Operation;

// Each test starts from a freshly opened window whose result box holds the text earlier, then
// enters inputs, clicks and compares the box. A click can end in three ways: it writes a value, it
// writes an empty text for no band or no grade, or it fails and leaves earlier standing. A
// RecordingSeam made after the inputs are entered records the calls of the click alone and can
// refuse one of them.
class LookUpToleranceTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openMainWindow();
        // Marks the box, so that a click that stopped before writing can be told from one that
        // wrote its result.
        tgcz()->setText(earlier);
    }
    void cleanup() { closeAll(); }

    void initialInputsGive003() {
        tgcz()->clear();
        clickLookUp();
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
    }

    // gradeReads follows from a chain of tests for grades 1 to 12 that reads and converts Cdj anew
    // at each test: grade 7 is found at the seventh read, a grade outside the chain costs all 12,
    // and without a band the chain is never entered, which gives 0.
    void query_data() {
        QTest::addColumn<QString>("mainParameter");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("gradeReads");
        auto row = [](const char* tag, const QString& d, const QString& g, const QString& result,
                      int reads) { QTest::newRow(tag) << d << g << result << reads; };
        row("initial inputs", "50", "7", "0.03", 7);

        // Band bounds, with grade 1: each bound closes its band.
        row("0 is no band", "0", "1", "", 0);
        row("negative is no band", "-5", "1", "", 0);
        // Negative zero compares equal to 0, and the first band begins above 0.
        row("negative zero is no band", "-0", "1", "", 0);
        row("10 closes band 1", "10", "1", "0.0004", 1);
        // A band excludes its lower bound and includes its upper one: 10 is in band 1, while 10.5
        // and 16 are in band 2.
        row("10.5 opens band 2", "10.5", "1", "0.0005", 1);
        row("16 closes band 2", "16", "1", "0.0005", 1);
        row("25 closes band 3", "25", "1", "0.0006", 1);
        row("40 closes band 4", "40", "1", "0.0008", 1);
        row("63 closes band 5", "63", "1", "0.001", 1);
        row("100 closes band 6", "100", "1", "0.0012", 1);
        row("160 closes band 7", "160", "1", "0.0015", 1);
        row("250 closes band 8", "250", "1", "0.002", 1);
        row("250.5 is no band", "250.5", "1", "", 0);

        // The main parameter is single precision before any band test.
        row("10.0000001 narrows to 10", "10.0000001", "1", "0.0004", 1);
        // Floats just above 10 are about 0.00000095 apart. An excess of 0.0000001 is less than
        // half that step and rounds away; 0.000001 rounds to the next float, which is in band 2.
        row("10.000001 stays above 10", "10.000001", "1", "0.0005", 1);
        row("250.000001 narrows to 250", "250.000001", "1", "0.002", 1);
        // Near 250 the step is about 0.000015, so 0.00001 is more than half of it and rounds up
        // past the last bound, while the 0.000001 of the row before is lost.
        row("250.00001 stays above 250", "250.00001", "1", "", 0);
        row("1e-46 narrows to 0", "1e-46", "1", "", 0);
        // The least positive float is about 1.4e-45. 1e-45 rounds up to it and is above 0; 1e-46
        // is less than half of it and becomes 0.
        row("1e-45 is the least float", "1e-45", "1", "0.0004", 1);
        // The largest float is about 3.4e38. Numbers beyond the range fall in no band and empty
        // the box; they are not reported as failures.
        row("1e39 beyond float range", "1e39", "1", "", 0);
        row("1e300 beyond float range", "1e300", "1", "", 0);
        row("-1e300 beyond float range", "-1e300", "1", "", 0);
        row("1e999 beyond double range", "1e999", "1", "", 0);

        // The main parameter is the number at the start of TD's text.
        row("letters give 0, grade unread", "abc", "abc", "", 0);
        // An empty grade would fail to convert, but without a band it isn't read, so the click
        // ends normally.
        row("empty gives 0, grade unread", "", "", "", 0);
        // The main parameter may be followed by other text. The grade may not: 7a stops the click
        // in the test further down.
        row("number before a unit", "50mm", "7", "0.03", 7);
        row("leading white space", "  50", "7", "0.03", 7);
        row("full-width digits", QStringLiteral("５０"), "7", "0.03", 7);

        // The grade chain, in band 1.
        row("grade 1 after one read", "5", "1", "0.0004", 1);
        row("grade 12 after twelve reads", "5", "12", "0.12", 12);
        row("full-width grade", "5", QStringLiteral("７"), "0.012", 7);
        row("grade with white space", "5", " 7 ", "0.012", 7);
        row("grade 7.0", "5", "7.0", "0.012", 7);
        // The grade is compared as a number, not as text: 70e-1 is 7.
        row("grade 70e-1", "5", "70e-1", "0.012", 7);
        // No grade empties the box, as no band does, after all twelve tests.
        row("grade 13 is no grade", "5", "13", "", 12);
        row("grade 0 is no grade", "5", "0", "", 12);
        // Neither rounded nor truncated: 7.5 and 6.9999 match no grade.
        row("grade 7.5 is no grade", "5", "7.5", "", 12);
        row("grade -7 is no grade", "5", "-7", "", 12);
        row("grade 6.9999 is no grade", "5", "6.9999", "", 12);

        // Other bands' chains, and cells kept in their stored form.
        row("band 8 grade 12", "250", "12", "0.6", 12);
        row("band 4 grade 9", "30", "9", "0.06", 9);
        // 12 lies in band 2, above 10 and up to 16. The cell must appear as 0.01, with no zeros
        // added to match its neighbours.
        row("band 2 grade 6", "12", "6", "0.01", 6);
        row("band 2 grade 11", "12", "11", "0.1", 11);
        row("band 7 grade 4", "150", "4", "0.012", 4);
    }
    void query() {
        QFETCH(QString, mainParameter);
        QFETCH(QString, grade);
        QFETCH(QString, result);
        QFETCH(int, gradeReads);
        enter(mainParameter, grade);
        RecordingSeam seam;

        clickLookUp();

        QCOMPARE(tgcz()->text(), result);
        // One read and one conversion of TD serve all the band tests, in contrast to Cdj, which is
        // read and converted again for each grade test.
        QCOMPARE(seam.count(Operation::ReadText, "TD"), 1);
        QCOMPARE(seam.count(Operation::LeadingNumber), 1);
        QCOMPARE(seam.count(Operation::ReadText, "Cdj"), gradeReads);
        QCOMPARE(seam.count(Operation::StrictNumber), gradeReads);
        QCOMPARE(seam.count(Operation::WriteText, "Tgcz"), 1);
        QCOMPARE(seam.count(Operation::ReadText, "Tgcz"), 0);
        QVERIFY(seam.reports.isEmpty());
        // The inputs are never written.
        QCOMPARE(td()->text(), mainParameter);
        QCOMPARE(cdj()->currentText(), grade);
    }

    // Here a band is found, so the grade is converted, and text that isn't wholly one finite
    // number fails.
    void gradeThatDoesNotConvertStopsTheClick_data() {
        QTest::addColumn<QString>("grade");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        QTest::newRow("number then letter") << "7a";
        QTest::newRow("beyond double range") << "1e999";
        QTest::newRow("infinity") << "inf";
        QTest::newRow("two numbers") << "7 8";
    }
    void gradeThatDoesNotConvertStopsTheClick() {
        QFETCH(QString, grade);
        enter("50", grade);
        RecordingSeam seam;

        clickLookUp();

        // Unlike a grade that converts but isn't in the chain, one that doesn't convert leaves the
        // box alone.
        QCOMPARE(tgcz()->text(), earlier);
        // The first grade test already fails, so there is no second read.
        QCOMPARE(seam.count(Operation::ReadText, "Cdj"), 1);
        QCOMPARE(seam.count(Operation::WriteText), 0);
        QCOMPARE(seam.reports.size(), 1);
        QVERIFY2(seam.reports.first().contains(QStringLiteral("“%1”").arg(grade)),
                 qPrintable(seam.reports.first()));

        // The window goes on working.
        cdj()->setEditText("7");
        // Drops the first click's report, so the check below sees just the second click.
        seam.clear();
        clickLookUp();
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
        QVERIFY(seam.reports.isEmpty());
    }

    // One row for each way a click can end without a failure, as each makes its own sequence of
    // calls.
    void eachFailingCallStopsTheClickThere_data() {
        QTest::addColumn<QString>("mainParameter");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("result");
        QTest::newRow("cell text") << "50"
                                   << "7"
                                   << "0.03";
        QTest::newRow("no band") << "0"
                                 << "7"
                                 << "";
        QTest::newRow("no grade") << "50"
                                  << "13"
                                  << "";
    }
    void eachFailingCallStopsTheClickThere() {
        QFETCH(QString, mainParameter);
        QFETCH(QString, grade);
        QFETCH(QString, result);
        enter(mainParameter, grade);
        RecordingSeam seam;
        clickLookUp();
        // A copy, because clear() empties the seam's own list while the loop still needs the
        // sequence.
        const std::vector<forms::Call> normalCalls = seam.calls;
        // Keeps the loop from passing without having refused anything.
        QVERIFY(normalCalls.size() > 3);

        for (std::size_t refused = 0; refused < normalCalls.size(); ++refused) {
            const forms::Call& call = normalCalls[refused];
            const QByteArray where = QByteArray("refusing call ") + QByteArray::number(refused) +
                                     " (" + operationName(call.operation) + " " +
                                     call.subject.toUtf8() + ")";
            tgcz()->setText(earlier);
            seam.clear();
            // Set after clear(), which also lifts a refusal: the last click of this loop counts on
            // that.
            seam.refusedCall = refused;

            clickLookUp();

            if (forms::canFail(call.operation)) {
                // The refused call is itself recorded, so refusing number 3 must leave exactly 4
                // calls: nothing runs after it.
                QVERIFY2(seam.calls.size() == refused + 1, where.constData());
                QVERIFY2(seam.reports.size() == 1, where.constData());
                // Holds for a refusal at any point, the final write included, so the click must
                // not empty the box before it has its result.
                QVERIFY2(tgcz()->text() == earlier, where.constData());
            } else {
                // A call that can't fail goes through though refused, and the click makes its full
                // sequence.
                QVERIFY2(seam.calls.size() == normalCalls.size(), where.constData());
                QVERIFY2(seam.reports.isEmpty(), where.constData());
            }
            QVERIFY2(td()->text() == mainParameter, where.constData());
            QVERIFY2(cdj()->currentText() == grade, where.constData());

            // With the refusal lifted, the same inputs must give the normal result, so the failed
            // click left nothing behind.
            seam.clear();
            clickLookUp();
            QVERIFY2(tgcz()->text() == result, where.constData());
        }
    }

    // Three clicks in one window, so each starts from the result of the one before: a stale 0.03
    // must go, and an empty box must stay empty.
    void noBandEmptiesTheBoxAndNoGradeKeepsItEmpty() {
        clickLookUp();
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
        enter("300", "7");
        clickLookUp();
        QCOMPARE(tgcz()->text(), QString());
        enter("50", "13");
        clickLookUp();
        QCOMPARE(tgcz()->text(), QString());
    }

    void pickingAGradeChangesOnlyTheEditField() {
        cdj()->showPopup();
        QAbstractItemView* list = cdj()->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QModelIndex twelve = cdj()->model()->index(11, 0);
        // The row must be inside the viewport before its rectangle is used to aim the mouse.
        list->scrollTo(twelve);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(twelve).center());
        QTRY_VERIFY(!list->isVisible());

        QCOMPARE(cdj()->currentText(), QStringLiteral("12"));
        // Picking a grade calculates nothing; the new result comes with the next click, from the
        // initial main parameter 50 and grade 12.
        QCOMPARE(tgcz()->text(), earlier);
        clickLookUp();
        QCOMPARE(tgcz()->text(), QStringLiteral("0.3"));
    }

    void inputsOfAnyLengthAreReadWhole() {
        // Past Qt's default limit of 32767 characters, the number's last digits and the grade
        // would be cut off.
        enter(QString(40000, '0') + "50", QString(40000, ' ') + "7");
        RecordingSeam seam;
        clickLookUp();
        QVERIFY(seam.reports.isEmpty());
        // A main parameter cut at the limit would be all zeros, so no band, and the box would be
        // empty.
        QCOMPARE(tgcz()->text(), QStringLiteral("0.03"));
    }

    void typedInputsAreTakenAsTyped() {
        // Selected first, so that the keys replace the initial text instead of adding to it.
        td()->selectAll();
        QTest::keyClicks(td(), "160");
        cdj()->lineEdit()->selectAll();
        QTest::keyClicks(cdj()->lineEdit(), "1");
        // An editable combo box can complete typed text from its list, where 12 also begins with
        // 1; the field must hold just what was typed.
        QCOMPARE(cdj()->currentText(), QStringLiteral("1"));
        clickLookUp();
        QCOMPARE(tgcz()->text(), QStringLiteral("0.0015"));
    }
};

ZORVANE_GUI_TEST_MAIN(LookUpToleranceTest)
#include "look_up_tolerance_test.moc"

// Every runtime call of every procedure refused in turn, through the seam: the procedure stops
// at the refused call and runs nothing after it, the failure is reported once, no other text
// changes, no widget is left behind, and the next click works as if nothing had happened. The
// calls that can't fail (forms::canFail) are refused too: the procedure must not notice.

#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "recording_seam.h"

using forms::Operation;

namespace {

// The calls of a click of Command查询 that tests gradeReads grades, then writes Tgcz.
QStringList lookUpCalls(int gradeReads) {
    // Three calls for TD, three for each grade read and two for the write make 5 + 3 * gradeReads:
    // 5 calls when the grade is never read, 26 for seven reads, 41 for twelve.
    QStringList calls{"control by name TD", "read text TD", "LeadingNumber"};
    for (int grade = 1; grade <= gradeReads; ++grade)
        calls << "control by name Cdj"
              << "read text Cdj"
              << "StrictNumber";
    return calls << "control by name Tgcz"
                 << "write text Tgcz";
}

// Labels a failed check with the call refused at the time. The index counts from zero, so in a
// lookup index 2 gives "refusing call 2 (LeadingNumber)".
QByteArray refusing(qsizetype index, const QStringList& calls) {
    return QStringLiteral("refusing call %1 (%2)").arg(index).arg(calls[index]).toUtf8();
}

} // namespace

// Each test but endProgram loops over the calls its click should make, refuses one per round,
// checks the outcome and then clicks again with nothing refused. QObject has to stay the first
// base, as moc requires.
class FaultInjectionTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row, not before each refusal. A loop that needs untouched
    // windows in every round has to call reopenMainWindow() itself.
    void init() { openMainWindow(); }
    void cleanup() { closeAll(); }

    void lookUpTolerance_data() {
        QTest::addColumn<QString>("mainParameter");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("gradeReads");
        // No grade is tested when the main parameter lies in no band, so the grade 7 entered here
        // plays no part and the list is the shortest one, 5 calls.
        QTest::newRow("no band, grade never read") << "300"
                                                   << "7"
                                                   << "" << 0;
        QTest::newRow("grade 1 after one read") << "5"
                                                << "1"
                                                << "0.0004" << 1;
        QTest::newRow("grade 7 after seven reads") << "50"
                                                   << "7"
                                                   << "0.03" << 7;
        QTest::newRow("grade 12 after twelve reads") << "250"
                                                     << "12"
                                                     << "0.6" << 12;
        // Grades 1 to 12 are each compared with a fresh read, so 13 costs as many reads as 12
        // does. It matches none of them, and the empty text is written.
        QTest::newRow("grade 13 is no grade after twelve reads") << "50"
                                                                 << "13"
                                                                 << "" << 12;
    }
    void lookUpTolerance() {
        QFETCH(QString, mainParameter);
        QFETCH(QString, grade);
        QFETCH(QString, result);
        QFETCH(int, gradeReads);
        const QStringList calls = lookUpCalls(gradeReads);
        enter(mainParameter, grade);
        RecordingSeam seam;
        tgcz()->setText(earlier);
        clickLookUp();
        // The run without a refusal comes first: it proves that the expected list is right, and
        // the loop below takes its indexes and prefixes from that list.
        QCOMPARE(describe(seam.calls), calls);
        QCOMPARE(tgcz()->text(), result);
        QVERIFY(seam.reports.isEmpty());
        // A copy, because seam.clear() empties the recorded calls before each round. The texts in
        // calls name a call, but only these records carry the operation and subject that the
        // checks below need.
        const std::vector<forms::Call> unrefused = seam.calls;

        for (qsizetype refused = 0; refused < calls.size(); ++refused) {
            const QByteArray where = refusing(refused, calls);
            const forms::Call& call = unrefused[std::size_t(refused)];
            tgcz()->setText(earlier);
            const int widgetsBefore = liveWidgets();
            seam.clear();
            // Set after clear(), so that the index counts from the first call of the coming click:
            // 0 refuses "control by name TD".
            seam.refusedCall = std::size_t(refused);

            clickLookUp();

            const QStringList made = describe(seam.calls);
            if (forms::canFail(call.operation)) {
                // The refused call is itself recorded, hence the + 1. With index 1 refused, the
                // list must be "control by name TD", "read text TD" and nothing more.
                QVERIFY2(made == calls.mid(0, refused + 1),
                         where + ": " + made.join(", ").toUtf8());
                QVERIFY2(seam.reports.size() == 1, where);
                expectReportNames(seam.reports.first(), call, grade, where);
                // The write to Tgcz is the last call, so a click stopped anywhere, even at the
                // write itself, must leave the text set before it.
                QVERIFY2(tgcz()->text() == earlier, where);
            } else {
                QVERIFY2(made == calls, where + ": " + made.join(", ").toUtf8());
                QVERIFY2(seam.reports.isEmpty(), where);
                QVERIFY2(tgcz()->text() == result, where);
            }
            QVERIFY2(td()->text() == mainParameter, where);
            QVERIFY2(cdj()->currentText() == grade, where);
            QVERIFY2(liveWidgets() == widgetsBefore, where);

            // After a refusal that the procedure didn't notice, Tgcz already holds the result.
            // Putting the earlier text back makes the check below depend on what this click
            // writes.
            tgcz()->setText(earlier);
            seam.clear();
            clickLookUp();
            QVERIFY2(describe(seam.calls) == calls, where + ": the next click");
            QVERIFY2(tgcz()->text() == result, where + ": the next click");
            QVERIFY2(seam.reports.isEmpty(), where + ": the next click");
        }
    }

    void showExamples_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("calls");
        const QString show = "show " + examplesClass();
        // This row has two calls and so two rounds, one refusing the creation and one the show.
        // The other rows have a single round.
        QTest::newRow("first click makes the instance")
            << "no instance" << QStringList{"create instance " + examplesClass(), show};
        QTest::newRow("click while the window is shown") << "shown" << QStringList{show};
        // Unloading takes the window away but not the instance, so the next click makes no second
        // one.
        QTest::newRow("click after the window was unloaded") << "unloaded" << QStringList{show};
    }
    void showExamples() {
        QFETCH(QString, before);
        QFETCH(QStringList, calls);

        for (qsizetype refused = 0; refused < calls.size(); ++refused) {
            const QByteArray where = refusing(refused, calls);
            // An instance made in one round would still exist in the next, and the expected
            // "create instance" call would then be missing.
            reopenMainWindow();
            RecordingSeam seam;
            // Counted before the examples window is opened, this is what must remain once it is
            // closed. widgetsBefore below also includes that window if the row starts with it
            // shown, and is the count a refused show must keep.
            const int mainWindowOnly = liveWidgets();
            bringExamplesTo(before);
            // A QVERIFY that fails inside bringExamplesTo returns only from there, so the test has
            // to stop itself.
            if (QTest::currentTestFailed())
                return;
            // Null in the rows "no instance" and "unloaded", which is why the later checks on it
            // let null pass.
            QWidget* const shownBefore = examplesWindow();
            const int widgetsBefore = liveWidgets();
            enterDistinctTexts();
            // The clicks that set up the state went through the same seam. Their calls must be
            // dropped, or they would shift the refused index and appear in the list.
            seam.clear();
            seam.refusedCall = std::size_t(refused);

            clickShowExamples();

            const QStringList made = describe(seam.calls);
            const bool refusedShow = calls[refused].startsWith("show ");
            if (refusedShow) {
                QVERIFY2(made == calls.mid(0, refused + 1),
                         where + ": " + made.join(", ").toUtf8());
                QVERIFY2(seam.reports.size() == 1, where);
                QVERIFY2(seam.reports.first().contains(examplesClass()),
                         where + ": " + seam.reports.first().toUtf8());
                // Whatever window there was stays as it was, and no window is loaded.
                QVERIFY2(examplesWindow() == shownBefore, where);
                QVERIFY2(!shownBefore || shownBefore->isVisible(), where);
                QVERIFY2(liveWidgets() == widgetsBefore, where);
            } else {
                QVERIFY2(made == calls, where + ": " + made.join(", ").toUtf8());
                QVERIFY2(seam.reports.isEmpty(), where);
                QVERIFY2(examplesWindow() && examplesWindow()->isVisible(), where);
            }
            expectDistinctTextsKept(where);

            // The instance that the refused click made, if it made one, is the one shown now.
            seam.clear();
            clickShowExamples();
            QVERIFY2(describe(seam.calls) == QStringList{"show " + examplesClass()},
                     where + ": the next click");
            QVERIFY2(seam.reports.isEmpty(), where + ": the next click");
            QVERIFY2(examplesWindow() && examplesWindow()->isVisible(), where + ": the next click");
            // A window that was already there must be shown again, not replaced by another.
            QVERIFY2(!shownBefore || examplesWindow() == shownBefore, where + ": the next click");
            QVERIFY2(doubleClickPicture(), where);
            QVERIFY2(examplesWindows().isEmpty(), where + ": closing after the next click");
            QVERIFY2(liveWidgets() == mainWindowOnly, where + ": closing after the next click");
            expectDistinctTextsKept(where);
        }
    }

    void closeExamples_data() {
        QTest::addColumn<bool>("closedBefore");
        QTest::addColumn<QStringList>("calls");
        const QString unload = "unload " + examplesClass();
        QTest::newRow("first double-click makes the global object")
            << false << QStringList{"create instance Global", unload};
        QTest::newRow("double-click once the global object is made") << true << QStringList{unload};
    }
    void closeExamples() {
        QFETCH(bool, closedBefore);
        QFETCH(QStringList, calls);

        for (qsizetype refused = 0; refused < calls.size(); ++refused) {
            const QByteArray where = refusing(refused, calls);
            reopenMainWindow();
            RecordingSeam seam;
            const int mainWindowOnly = liveWidgets();
            // Both states end with the window open, as there must be a picture to double-click.
            // The longer one has been through an unload, so the global object already exists.
            bringExamplesTo(closedBefore ? "shown again after an unload" : "shown");
            if (QTest::currentTestFailed())
                return;
            QWidget* const shown = examplesWindow();
            const int widgetsBefore = liveWidgets();
            enterDistinctTexts();
            seam.clear();
            seam.refusedCall = std::size_t(refused);

            // True means that there was a picture to double-click, not that the window closed, so
            // it is expected even when the unload is refused.
            QVERIFY2(doubleClickPicture(), where);

            const QStringList made = describe(seam.calls);
            if (calls[refused].startsWith("unload ")) {
                QVERIFY2(made == calls.mid(0, refused + 1),
                         where + ": " + made.join(", ").toUtf8());
                QVERIFY2(seam.reports.size() == 1, where);
                QVERIFY2(seam.reports.first().contains(examplesClass()),
                         where + ": " + seam.reports.first().toUtf8());
                // The pointers are compared first, so isVisible() is called only on a window that
                // still exists.
                QVERIFY2(examplesWindow() == shown && shown->isVisible(), where);
                QVERIFY2(liveWidgets() == widgetsBefore, where);
            } else {
                QVERIFY2(made == calls, where + ": " + made.join(", ").toUtf8());
                QVERIFY2(seam.reports.isEmpty(), where);
                QVERIFY2(examplesWindows().isEmpty(), where);
                // Here the unload went through although the creation was refused, so the count
                // falls to that of the main window alone.
                QVERIFY2(liveWidgets() == mainWindowOnly, where);
            }
            expectDistinctTextsKept(where);

            // The global object that the refused double-click made, if it made one, is kept.
            if (examplesWindows().isEmpty())
                clickShowExamples();
            // Drops the calls of the click that may just have reopened the window, leaving only
            // those of the double-click to compare.
            seam.clear();
            QVERIFY2(doubleClickPicture(), where + ": the next double-click");
            QVERIFY2(describe(seam.calls) == QStringList{"unload " + examplesClass()},
                     where + ": the next double-click");
            QVERIFY2(seam.reports.isEmpty(), where + ": the next double-click");
            QVERIFY2(examplesWindows().isEmpty(), where + ": the next double-click");
            QVERIFY2(liveWidgets() == mainWindowOnly, where + ": the next double-click");
            QVERIFY2(window()->isVisible(), where);
            expectDistinctTextsKept(where);
        }
    }

    void endProgram_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("examples never made") << "no instance";
        QTest::newRow("examples shown") << "shown";
    }
    void endProgram() {
        QFETCH(QString, before);
        RecordingSeam seam;
        bringExamplesTo(before);
        if (QTest::currentTestFailed())
            return;
        QWidget* const shown = examplesWindow();
        enterDistinctTexts();
        const int widgetsBefore = liveWidgets();
        seam.clear();
        // Ending the program makes one call, so index 0 is the only one to refuse and no loop is
        // needed.
        seam.refusedCall = 0;

        // End can't fail: refused, it still ends the program.
        QCOMPARE(clickExitInEventLoop(), 0);
        QCOMPARE(describe(seam.calls), QStringList{"end"});
        QVERIFY(seam.reports.isEmpty());
        // Ending leaves the windows as they are: the same count, and the same examples window or
        // none.
        QCOMPARE(liveWidgets(), widgetsBefore);
        QCOMPARE(examplesWindow(), shown);
        expectDistinctTextsKept("refused end");

        seam.clear();
        QCOMPARE(clickExitInEventLoop(), 0);
        QCOMPARE(describe(seam.calls), QStringList{"end"});
        QVERIFY(seam.reports.isEmpty());
    }

private:
    // From a freshly opened main window: "no instance" does nothing, "shown" opens the examples
    // window, "unloaded" opens and closes it, "shown again after an unload" opens it once more.
    void bringExamplesTo(const QString& state) {
        // The order matters: each state is reached by passing through those before it. "unloaded"
        // has index 2, so the loop opens the window at step 1 and closes it at step 2.
        const QStringList steps = {"no instance", "shown", "unloaded",
                                   "shown again after an unload"};
        const qsizetype last = steps.indexOf(state);
        QVERIFY2(last >= 0, qPrintable(state));
        // Starts at 1 because "no instance" is the state of a fresh window and needs no click.
        for (qsizetype step = 1; step <= last; ++step) {
            if (steps[step].startsWith("shown")) {
                showExamplesByClick();
                QVERIFY(examplesWindow());
            } else {
                QVERIFY(doubleClickPicture());
                QVERIFY(examplesWindows().isEmpty());
            }
        }
    }

    void enterDistinctTexts() {
        // Three different texts, so that a text written to the wrong box shows up as a change.
        enter("63", "5");
        tgcz()->setText("0.012");
    }
    void expectDistinctTextsKept(const QByteArray& where) {
        QVERIFY2(td()->text() == "63", where);
        QVERIFY2(cdj()->currentText() == "5", where);
        QVERIFY2(tgcz()->text() == "0.012", where);
    }

    // A report names what failed: the control, or for a conversion the text it was given.
    static void expectReportNames(const QString& report, const forms::Call& call,
                                  const QString& grade, const QByteArray& where) {
        // The quotation marks are part of the match, so for grade 1 a stray digit elsewhere in the
        // report isn't enough.
        const QString named =
            call.operation == Operation::StrictNumber ? u'“' + grade + u'”' : call.subject;
        QVERIFY2(report.contains(named), where + ": " + report.toUtf8());
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
ZORVANE_GUI_TEST_MAIN(FaultInjectionTest)
#include "fault_injection_test.moc"

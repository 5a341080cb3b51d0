// The examples window, opened from the real main window: one instance, at most one window, the
// picture shown from its top-left, a double-click that closes it, and Command退出 ending all.

#include "event_loop.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "recording_seam.h"

#include <QScreen>

using forms::Operation;

namespace {

// Counts the times a window was raised: QWidget::raise() tells the window so by a z-order
// change, also where the platform can't raise windows.
class RaiseCounter : public QObject {
public:
    // The counter becomes a child of the window it watches, so Qt deletes it with that window and
    // a test that creates one with new needn't delete it.
    explicit RaiseCounter(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
    int raises = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The comparison adds 1 for a z-order change and 0 for any other event. The base class's
        // filter returns false, so the window still receives every event it would have had without
        // the counter.
        raises += event->type() == QEvent::ZOrderChange;
        return QObject::eventFilter(watched, event);
    }
};

// Comparing two QImages also compares their formats, so the expected picture and the grabs are
// both brought to RGB32 before a test compares them.
QImage applicationExamplesPicture() {
    return QImage(QStringLiteral(":/assets/application_examples.bmp"))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test slot, and once more for each data row,
// so every case opens its own main window and also passes through the text checks in cleanup().
// QObject has to stay the first base, as moc requires.
class ExamplesWindowTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        openMainWindow();
        // These inputs agree with the answer set by hand below: 63 is the closed upper bound of
        // band 5, (40, 63], and grade 5 of that band is 0.012. No query is clicked, so the seam of
        // a test sees nothing of one.
        enter("63", "5");
        tgcz()->setText("0.012");
    }
    void cleanup() {
        // The main window's texts are untouched by whatever the examples window went through.
        if (window()) {
            QCOMPARE(td()->text(), QStringLiteral("63"));
            QCOMPARE(cdj()->currentText(), QStringLiteral("5"));
            QCOMPARE(tgcz()->text(), QStringLiteral("0.012"));
        }
        closeAll();
    }

    void oneInstanceAndAtMostOneWindowOverAnyClicks() {
        RecordingSeam seam;
        QVERIFY(examplesWindows().isEmpty());
        for (int round = 0; round < 3; ++round) {
            for (int click = 0; click < 3; ++click) {
                showExamplesByClick();
                QCOMPARE(examplesWindows().size(), 1);
                QVERIFY(examplesWindow()->isVisible());
            }
            // Rounds 0 and 2 close by double-click and round 1 by the close box, so a window is
            // opened again after each way of closing.
            if (round % 2 == 0)
                QVERIFY(doubleClickPicture({100, 100}));
            else
                examplesWindow()->close(); // the close box
            QVERIFY(examplesWindows().isEmpty());
        }
        // Three rounds of three clicks make nine shows, but one instance: Form1 keeps its
        // reference while the window is unloaded, so later rounds load a new window into the same
        // instance.
        QCOMPARE(seam.count(Operation::CreateInstance, examplesClass()), 1);
        QCOMPARE(seam.count(Operation::Show, examplesClass()), 9);
        QVERIFY(seam.reports.isEmpty());
    }

    void clickBringsTheShownWindowToTheFront() {
        showExamplesByClick();
        QWidget* examples = examplesWindow();
        QVERIFY(examples);
        QVERIFY(QTest::qWaitForWindowActive(examples));
        // The user goes back to the main window, which now stands before the examples.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QVERIFY(!examples->isActiveWindow());
        // Installed only after the first show, the counter sees nothing but the raise that the
        // second click causes.
        const auto* counter = new RaiseCounter(*examples);

        showExamplesByClick();

        // The same pointer shows that the click reused the window rather than replacing it.
        QCOMPARE(examplesWindow(), examples);
        QCOMPARE(counter->raises, 1);
        QVERIFY(QTest::qWaitForWindowActive(examples));
        QCOMPARE(QApplication::activeWindow(), examples);
    }

    void windowFrame() {
        showExamplesByClick();
        QWidget* examples = examplesWindow();
        QCOMPARE(examples->windowTitle(), QStringLiteral("Zorvane"));
        QCOMPARE(examples->size(), QSize(649, 473));
        QCOMPARE(examples->minimumSize(), examples->maximumSize());
        QCOMPARE(examples->windowFlags(), window()->windowFlags());
        QCOMPARE(picture(examples)->geometry(), QRect(0, 0, 649, 473));
    }

    void showsThePictureUnscaledFromItsTopLeft() {
        showExamplesByClick();
        const QImage picture = applicationExamplesPicture();
        // The picture is one pixel wider and one taller than the window, so an unscaled display
        // loses its last column and last row. Scaling it to fit, or centring it, would not give
        // the crop compared below.
        QCOMPARE(picture.size(), QSize(650, 474));
        const QImage shown =
            examplesWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(649, 473));
        QVERIFY(shown == picture.copy(0, 0, 649, 473));
    }

    void reloadedWindowIsCentredAndShowsThePictureAgain() {
        showExamplesByClick();
        const QRect centred = examplesWindow()->geometry();
        const QPoint offset =
            centred.center() - examplesWindow()->screen()->availableGeometry().center();
        // The tolerance leaves room for rounding when the window's size and the screen's free area
        // differ by an odd number of pixels.
        QVERIFY(offset.manhattanLength() <= 2);
        // Moved off centre first, the window would come back at (10, 10) if reloading kept its
        // last position.
        examplesWindow()->move(10, 10);
        QVERIFY(doubleClickPicture({5, 5}));

        showExamplesByClick();
        QCOMPARE(examplesWindow()->geometry(), centred);
        const QImage shown =
            examplesWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown == applicationExamplesPicture().copy(0, 0, 649, 473));
    }

    void doubleClickAnywhereCloses_data() {
        QTest::addColumn<QPoint>("where");
        QTest::newRow("top-left corner") << QPoint(0, 0);
        // The window is 649 by 473, so its last pixel is (648, 472).
        QTest::newRow("bottom-right corner") << QPoint(648, 472);
        QTest::newRow("middle") << QPoint(324, 236);
        QTest::newRow("white margin") << QPoint(646, 470);
    }
    void doubleClickAnywhereCloses() {
        QFETCH(QPoint, where);
        showExamplesByClick();
        // Created after the show, the seam records only what the double-click does.
        RecordingSeam seam;
        QVERIFY(doubleClickPicture(where));
        QVERIFY(examplesWindows().isEmpty());
        QCOMPARE(seam.count(Operation::Unload, examplesClass()), 1);
        QVERIFY(window()->isVisible());
    }

    void otherInputLeavesTheWindowOpen_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("single click") << "click";
        QTest::newRow("right double-click") << "right double-click";
        QTest::newRow("key press") << "key";
        QTest::newRow("drag") << "drag";
    }
    void otherInputLeavesTheWindowOpen() {
        QFETCH(QString, input);
        showExamplesByClick();
        QWidget* box = picture(examplesWindow());
        // The window is already shown, so any call the seam records comes from the input under
        // test.
        RecordingSeam seam;
        if (input == "click") {
            QTest::mouseClick(box, Qt::LeftButton, {}, {50, 50});
        } else if (input == "right double-click") {
            QTest::mouseDClick(box, Qt::RightButton, {}, {50, 50});
        } else if (input == "key") {
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_A})
                QTest::keyClick(examplesWindow(), key);
        } else {
            QTest::mousePress(box, Qt::LeftButton, {}, {50, 50});
            QTest::mouseMove(box, {200, 150});
            QTest::mouseRelease(box, Qt::LeftButton, {}, {200, 150});
        }
        // Gives a close that was only queued time to happen before the window is checked.
        QTest::qWait(20);
        QVERIFY(examplesWindow());
        QVERIFY(examplesWindow()->isVisible());
        QVERIFY(seam.calls.empty());
    }

    void exitEndsTheProgramWithWhateverWindowsAreOpen_data() {
        QTest::addColumn<QString>("before");
        // The examples instances that the clicks before the exit click made.
        QTest::addColumn<int>("instances");
        QTest::newRow("examples never made") << "nothing" << 0;
        QTest::newRow("examples shown") << "show" << 1;
        QTest::newRow("examples closed") << "show and close" << 1;
    }
    void exitEndsTheProgramWithWhateverWindowsAreOpen() {
        QFETCH(QString, before);
        QFETCH(int, instances);
        RecordingSeam seam;
        // Both "show" and "show and close" start this way; the second then closes the window
        // again.
        if (before.startsWith("show"))
            showExamplesByClick();
        if (before == "show and close")
            QVERIFY(doubleClickPicture({1, 1}));
        QCOMPARE(seam.count(Operation::CreateInstance, examplesClass()), instances);
        // From here on the counts belong to the exit click alone.
        seam.clear();

        QCOMPARE(clickExitInEventLoop(), 0);

        QCOMPARE(seam.count(Operation::End), 1);
        QCOMPARE(seam.count(Operation::CreateInstance, examplesClass()), 0);
        // Ending the program unloads nothing, which is why an examples window that was open still
        // exists in the check below.
        QCOMPARE(seam.count(Operation::Unload), 0);
        QCOMPARE(int(examplesWindows().size()), before == "show" ? 1 : 0);
    }

    // The examples window is still open here, so the event loop must end although another window
    // remains.
    void closingTheMainWindowEndsTheProgram() {
        showExamplesByClick();
        QCOMPARE(test_support::runInEventLoop([this] { window()->close(); }), 0);
        QVERIFY(!window());
    }

    void failingShowStopsTheClickAndKeepsTheInstance() {
        RecordingSeam seam;
        // Calls are counted from 0: call 0, creating the instance, succeeds and call 1, the show,
        // is refused. The click then leaves an instance without a window, and the next click must
        // show that instance rather than make another.
        seam.refusedCall = 1; // create instance, then show
        showExamplesByClick();
        QCOMPARE(seam.reports.size(), 1);
        QVERIFY(examplesWindows().isEmpty());

        seam.clear();
        showExamplesByClick();
        QCOMPARE(seam.count(Operation::CreateInstance), 0);
        QVERIFY(examplesWindow());
        QVERIFY(seam.reports.isEmpty());
    }

    void failingUnloadStopsTheDoubleClick() {
        showExamplesByClick();
        RecordingSeam seam;
        // The numbering relies on the global object not existing yet. If it did, the unload would
        // be call 0 and would not be refused.
        seam.refusedCall = 1; // create the global object, then unload
        QVERIFY(doubleClickPicture({10, 10}));
        QCOMPARE(seam.count(Operation::CreateInstance, QStringLiteral("Global")), 1);
        QCOMPARE(seam.reports.size(), 1);
        QVERIFY(examplesWindow());
        QVERIFY(examplesWindow()->isVisible());

        seam.clear();
        QVERIFY(doubleClickPicture({10, 10}));
        QVERIFY(examplesWindows().isEmpty());
        // The global object is made once and kept.
        QCOMPARE(seam.count(Operation::CreateInstance), 0);
    }
};

// A class with Q_OBJECT in a .cpp file needs its moc output included after the class definition.
// Qt Test finds the private slots through that meta-object code.
ZORVANE_GUI_TEST_MAIN(ExamplesWindowTest)
#include "examples_window_test.moc"

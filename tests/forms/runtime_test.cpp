// The forms runtime on a small window of its own: controls by name and their texts, the
// conversions as procedures call them, event delivery of failures, and the life of instances.

#include "controls.h"
#include "conversions.h"
#include "event_loop.h"
#include "failure.h"
#include "font_coverage.h"
#include "global.h"
#include "gui_test_main.h"
#include "recording_seam.h"
#include "runtime.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace {

// The window the tests run on. A test reaches its instance through the fixture's reference, puts a
// procedure into onButton and clicks Button to have it run from a real click. The constructor and
// destructor keep the count of instances, so a test can tell unloading a window, which leaves the
// count as it was, from ending an instance, which lowers it.
class SmallForm : public forms::Form {
public:
    static QString className() { return QStringLiteral("SmallForm"); }
    SmallForm() : Form(className()) { ++alive; }
    ~SmallForm() override { --alive; }

    static inline int alive = 0;
    // Empty in a fresh instance. The tests store lambdas that capture their locals by reference,
    // so Button must not be clicked once the test that set it has returned.
    std::function<void()> onButton;

protected:
    // Runs again when the window is shown after an unload, so it builds all the controls and
    // relies on nothing from an earlier load.
    void load(QWidget& window) override {
        window.setObjectName(className());
        window.resize(120, 80);
        auto* box = new QLineEdit(&window);
        box->setObjectName("Box");
        auto* combo = new QComboBox(&window);
        combo->setObjectName("Combo");
        combo->setEditable(true);
        combo->addItems({"1", "2"});
        // addItems() on an empty combo box selects its first item, so the selection is taken back
        // here; otherwise the index would be 0 and the field would read 1.
        combo->setCurrentIndex(-1);
        // QComboBox has no property named text, so this stores a dynamic one and doesn't itself
        // touch the edit field. The tests expect 7 in the field all the same, a text that is not
        // among the items.
        combo->setProperty("text", "7");
        auto* label = new QLabel("label", &window);
        label->setObjectName("Label");
        auto* button = new QPushButton("button", &window);
        button->setObjectName("Button");
        // The procedure is looked up at the click, not now, so a test may replace it while the
        // window is loaded. With none set, a click does nothing.
        forms::onClick(*button, [this] {
            if (onButton)
                onButton();
        });
    }
};

// The characters of text that the default font, which the message box uses, can't draw.
QString undrawable(const QString& text) {
    return test_support::missingCharacters(QApplication::font(), text);
}

// The message of the Failure that call raises, or an empty string if it raises none; comparing the
// result with an expected message therefore also catches a call that went through. Other
// exceptions pass on to the caller.
QString failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const forms::Failure& failure) {
        return failure.message();
    }
    return {};
}

} // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees texts or
    // windows left by another.
    void init() {
        forms::createInstance(form);
        forms::show(*form);
        QVERIFY(QTest::qWaitForWindowExposed(form->window()));
    }
    void cleanup() {
        // Ending the run must take the instance and empty the reference, though form is a member
        // that lives on through all the tests. Anything a test left alive would show in the count
        // here.
        forms::finishRun();
        QCOMPARE(SmallForm::alive, 0);
        QVERIFY(!form);
    }

    void readsAndWritesTexts() {
        // Mixes full-width digits with ASCII: the text must come back as written, not normalised
        // as a number would be.
        forms::writeText(forms::controlByName(*form, "Box"), QStringLiteral("０.５ mm"));
        QCOMPARE(forms::readText(forms::controlByName(*form, "Box")), QStringLiteral("０.５ mm"));
        // A combo box reads as its edit field, which the description's text filled.
        QWidget& combo = forms::controlByName(*form, "Combo");
        QCOMPARE(forms::readText(combo), QStringLiteral("7"));
        QCOMPARE(static_cast<QComboBox&>(combo).currentIndex(), -1);
    }

    void callsThatCannotBeMadeFail_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such control") << "find Nothing"
                                         << "窗口“SmallForm”中没有控件“Nothing”。";
        QTest::newRow("read a label") << "read Label"
                                      << "无法读取控件“Label”的文本。";
        QTest::newRow("write a combo box") << "write Combo"
                                           << "无法写入控件“Combo”的文本。";
        QTest::newRow("control of an unloaded window") << "find after unload"
                                                       << "窗口“SmallForm”中没有控件“Box”。";
    }
    // The call column picks the branch below, and the last branch takes any name the others don't
    // know, so a new row needs a branch of its own.
    void callsThatCannotBeMadeFail() {
        QFETCH(QString, call);
        QFETCH(QString, message);
        const QString failure = failureOf([&] {
            if (call == "find Nothing")
                forms::controlByName(*form, "Nothing");
            else if (call == "read Label")
                forms::readText(forms::controlByName(*form, "Label"));
            else if (call == "write Combo")
                forms::writeText(forms::controlByName(*form, "Combo"), "1");
            else {
                // The instance outlives its window, so form is still valid for the lookup; it
                // fails with the same message as a name that doesn't exist.
                forms::Global().unload(*form);
                forms::controlByName(*form, "Box");
            }
        });
        QCOMPARE(failure, message);
        QCOMPARE(undrawable(failure), QString());
    }

    // Operations travel as int, which Qt's meta-type system knows without a registration, and are
    // cast back in the test.
    void refusedCallsFailAndOthersOnlyWatch_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("fails");
        QTest::newRow("control by name") << int(forms::Operation::ControlByName) << true;
        QTest::newRow("read text") << int(forms::Operation::ReadText) << true;
        QTest::newRow("write text") << int(forms::Operation::WriteText) << true;
        QTest::newRow("StrictNumber") << int(forms::Operation::StrictNumber) << true;
        QTest::newRow("show") << int(forms::Operation::Show) << true;
        QTest::newRow("unload") << int(forms::Operation::Unload) << true;
        QTest::newRow("LeadingNumber") << int(forms::Operation::LeadingNumber) << false;
        QTest::newRow("create instance") << int(forms::Operation::CreateInstance) << false;
        QTest::newRow("end") << int(forms::Operation::End) << false;
    }
    void refusedCallsFailAndOthersOnlyWatch() {
        QFETCH(int, operation);
        QFETCH(bool, fails);
        // Found and filled before the seam exists, so that these calls aren't recorded and the
        // call under test is number 0, the one refused.
        QWidget& box = forms::controlByName(*form, "Box");
        forms::writeText(box, "12");
        RecordingSeam seam;
        seam.refusedCall = 0;
        const QString failure = failureOf([&] {
            switch (forms::Operation(operation)) {
            case forms::Operation::ControlByName:
                forms::controlByName(*form, "Box");
                break;
            case forms::Operation::ReadText:
                forms::readText(box);
                break;
            case forms::Operation::WriteText:
                // Differs from the 12 already there, so a write that got through in spite of the
                // refusal would show in the box.
                forms::writeText(box, "99");
                break;
            case forms::Operation::StrictNumber:
                forms::StrictNumber("7");
                break;
            case forms::Operation::Show:
                forms::show(*form);
                break;
            case forms::Operation::Unload:
                forms::Global().unload(*form);
                break;
            // Refused, yet the instance is made: 2 are alive, the fixture's and this one, which
            // goes with its reference at the end of the case.
            case forms::Operation::CreateInstance: {
                forms::Reference<SmallForm> another;
                forms::createInstance(another);
                QCOMPARE(SmallForm::alive, 2);
                break;
            }
            case forms::Operation::End: {
                // End ends the running event loop, so it is called inside one; a failure it
                // raised there is raised again here.
                QString raised;
                // The message leaves the loop as a string, so no exception has to pass through
                // Qt's event loop.
                QCOMPARE(test_support::runInEventLoop([&] { raised = failureOf(forms::end); }), 0);
                if (!raised.isEmpty())
                    forms::fail(raised);
                break;
            }
            // Takes LeadingNumber. An operation with a row but no case would land here too, and
            // the comparison of the recorded operation would then fail.
            default:
                QCOMPARE(forms::LeadingNumber("7"), 7.0);
            }
        });
        QCOMPARE(!failure.isEmpty(), fails);
        // canFail() must agree with what the refusal has just shown, since other tests use it to
        // decide what to expect.
        QCOMPARE(forms::canFail(forms::Operation(operation)), fails);
        QCOMPARE(undrawable(failure), QString());
        QCOMPARE(int(seam.calls.size()), 1);
        QCOMPARE(int(seam.calls.front().operation), operation);
        // A refused call changes nothing.
        QCOMPARE(static_cast<QLineEdit&>(box).text(), QStringLiteral("12"));
        QVERIFY(form->window());
    }

    void strictNumberQuotesTheTextThatFailed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "无法把文本“abc”转换为数字。";
        QTest::newRow("empty") << ""
                               << "无法把文本“”转换为数字。";
        // 1000 characters are quoted as the first 40 and an ellipsis, which keeps the message
        // short enough to read.
        QTest::newRow("long text cut short")
            << QString(1000, 'x') << "无法把文本“" + QString(40, 'x') + "…”转换为数字。";
    }
    void strictNumberQuotesTheTextThatFailed() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(failureOf([&] { forms::StrictNumber(text); }), message);
        QCOMPARE(undrawable(message), QString());
    }

    void failureLeavingAProcedureIsReportedOnceAndTheProgramGoesOn_data() {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("report");
        QTest::newRow("runtime failure") << "failure"
                                         << "无法读取控件“Label”的文本。";
        QTest::newRow("other exception") << "exception"
                                         << "运行时错误：broken";
        QTest::newRow("out of memory") << "bad_alloc"
                                       << "内存不足。";
    }
    void failureLeavingAProcedureIsReportedOnceAndTheProgramGoesOn() {
        QFETCH(QString, thrown);
        QFETCH(QString, report);
        bool ranPastTheFailure = false;
        // Every branch throws, so the flag stays false unless the failure is swallowed inside the
        // procedure.
        form->onButton = [&] {
            if (thrown == "failure")
                forms::readText(forms::controlByName(*form, "Label"));
            else if (thrown == "exception")
                throw std::runtime_error("broken");
            else
                throw std::bad_alloc();
            ranPastTheFailure = true;
        };
        RecordingSeam seam;
        auto* button = form->window()->findChild<QPushButton*>("Button");
        QTest::mouseClick(button, Qt::LeftButton);
        // Comparing the whole list catches a missing report as well as a second one.
        QCOMPARE(seam.reports, QStringList{report});
        QCOMPARE(undrawable(report), QString());
        QVERIFY(!ranPastTheFailure);

        // The same button with a procedure that works: the failure must have left the window and
        // its click handling usable.
        form->onButton = [&] { forms::writeText(forms::controlByName(*form, "Box"), "ok"); };
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::readText(forms::controlByName(*form, "Box")), QStringLiteral("ok"));
    }

    void aProcedureMayUnloadItsOwnWindow() {
        // Watches the widget itself, which form->window() no longer gives after the unload.
        QPointer<QWidget> window = form->window();
        bool stillValid = false;
        form->onButton = [&] {
            forms::Global().unload(*form);
            // Button is still delivering its click here, so the window may not be deleted yet,
            // although the form has already let go of it. Deletion has to wait until the event
            // loop runs again, which the QTRY_VERIFY below allows for.
            stillValid = !window.isNull() && !form->window();
        };
        QTest::mouseClick(window->findChild<QPushButton*>("Button"), Qt::LeftButton);
        QVERIFY(stillValid);
        QTRY_VERIFY(window.isNull());
        // The instance lives on, and its next show loads the window afresh.
        forms::show(*form);
        QVERIFY(form->window());
        // 7 again, because load() ran anew on a new window.
        QCOMPARE(forms::readText(forms::controlByName(*form, "Combo")), QStringLiteral("7"));
    }

    void unloadingAWindowThatIsNotLoadedDoesNothing() {
        forms::Global global;
        // The first call unloads the window that init() showed; the second finds none and must
        // neither fail nor end the instance.
        global.unload(*form);
        global.unload(*form);
        QVERIFY(!form->window());
        QCOMPARE(SmallForm::alive, 1);
    }

    void referenceGoingEarlyTakesItsInstance() {
        {
            // The inner block ends the reference before the run is over. The count must fall from
            // 2 to 1 at once, without waiting for finishRun(), and the fixture's instance must
            // stay.
            forms::Reference<SmallForm> local;
            forms::createInstance(local);
            QCOMPARE(SmallForm::alive, 2);
        }
        QCOMPARE(SmallForm::alive, 1);
    }

private:
    forms::Reference<SmallForm> form;
};

ZORVANE_GUI_TEST_MAIN(RuntimeTest)
#include "runtime_test.moc"

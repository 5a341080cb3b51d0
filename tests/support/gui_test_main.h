#pragma once
// The main() of a GUI test: real widgets on the offscreen platform, whatever the caller's
// environment says, with the runtime's default font and Qt's texts in Chinese, as the program
// starts, and no test left hanging on a dialog.

#include "runtime.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace test_support {

// Lets the next modal dialog open while it lives, for a test that looks at one; its answer
// looks at the dialog and must close it. An answer left unused goes with it, so that it can't
// answer a later test's dialog with what this test has let go.
class ExpectedModalDialog {
public:
    explicit ExpectedModalDialog(std::function<void(QWidget& dialog)> answer)
        : answer_(std::move(answer)) {
        current() = this;
    }
    ~ExpectedModalDialog() { current() = nullptr; }
    ExpectedModalDialog(const ExpectedModalDialog&) = delete;
    ExpectedModalDialog& operator=(const ExpectedModalDialog&) = delete;

    bool answered() const { return answered_; }

    // Gives dialog to the expectation that waits for one, if any; false when none does.
    static bool answer(QWidget& dialog) {
        ExpectedModalDialog* const expected = std::exchange(current(), nullptr);
        if (!expected)
            return false;
        expected->answered_ = true;
        expected->answer_(dialog);
        return true;
    }

private:
    static ExpectedModalDialog*& current() {
        static ExpectedModalDialog* waiting = nullptr;
        return waiting;
    }

    std::function<void(QWidget& dialog)> answer_;
    bool answered_ = false;
};

// A modal dialog would wait for a user who isn't there; end the test run loudly instead, unless
// the test said it expects one.
inline void failOnModalDialogs(QApplication& application) {
    auto* watch = new QTimer(&application);
    QObject::connect(watch, &QTimer::timeout, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || ExpectedModalDialog::answer(*dialog))
            return;
        std::fprintf(stderr, "FAIL: an unexpected modal dialog opened: %s\n",
                     qPrintable(dialog->windowTitle()));
        std::abort();
    });
    watch->start(20);
}

} // namespace test_support

#define ZORVANE_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication application(argc, argv);                                                      \
        if (!forms::installUserInterfaceDefaults())                                                \
            return EXIT_FAILURE;                                                                   \
        test_support::failOnModalDialogs(application);                                             \
        TestClass test;                                                                            \
        const int status = QTest::qExec(&test, argc, argv);                                        \
        forms::finishRun();                                                                        \
        return status;                                                                             \
    }

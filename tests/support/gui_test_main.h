#pragma once
// The main() of a GUI test: real widgets on the offscreen platform, whatever the caller's
// environment says, with the runtime's default font, and no test left hanging on a dialog.

#include "runtime.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace test_support {

// A modal dialog would wait for a user who isn't there; end the test run loudly instead.
inline void failOnModalDialogs(QApplication& application) {
    auto* watch = new QTimer(&application);
    QObject::connect(watch, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "FAIL: an unexpected modal dialog opened: %s\n",
                         qPrintable(dialog->windowTitle()));
            std::abort();
        }
    });
    watch->start(20);
}

} // namespace test_support

#define ZORVANE_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char** argv) {                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        QApplication application(argc, argv);                                                      \
        if (!forms::installDefaultFont())                                                          \
            return EXIT_FAILURE;                                                                   \
        test_support::failOnModalDialogs(application);                                             \
        TestClass test;                                                                            \
        const int status = QTest::qExec(&test, argc, argv);                                        \
        forms::finishRun();                                                                        \
        return status;                                                                             \
    }

// The first show of Zorvane's examples window: the program starts as usual, and a while after
// its main window is on screen a mouse click on Command应用举例 opens the examples window. Prints
// the time from the click to that window's first exposure, and the resident memory just before
// the click and once the window is on screen: the picture is decoded in between, on first use.

#include "examples_show.h"
#include "form1.h"
#include "probe_support.h"
#include "runtime.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

int main(int argc, char** argv) {
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    if (!forms::installUserInterfaceDefaults())
        return EXIT_FAILURE;
    forms::Reference<Form1> mainWindow;
    bench::ExamplesShow show(
        [&](const QWindow& window) { return &window != mainWindow->window()->windowHandle(); },
        [&] {
            auto* const button =
                mainWindow->window()->findChild<QPushButton*>(QStringLiteral("Command应用举例"));
            if (!button)
                qFatal("the main window has no Command应用举例");
            QTest::mouseClick(button, Qt::LeftButton);
        });
    forms::openStartUpWindow(mainWindow);
    const int status = mainWindow->window() ? QApplication::exec() : EXIT_FAILURE;
    forms::finishRun();
    return status;
}

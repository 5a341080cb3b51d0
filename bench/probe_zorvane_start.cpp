// Zorvane's start, as the program makes it, up to the main window on screen: prints the time
// from main() to the window's first exposure and the memory the process holds by then.

#include "form1.h"
#include "probe_support.h"
#include "runtime.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    bench::FirstExposureWatch watch([](const QWindow&) { return true; },
                                    [&] { bench::reportStartUpAndQuit(sinceMain); });
    if (!forms::installUserInterfaceDefaults())
        return EXIT_FAILURE;
    forms::Reference<Form1> mainWindow;
    forms::openStartUpWindow(mainWindow);
    const int status = mainWindow->window() ? QApplication::exec() : EXIT_FAILURE;
    forms::finishRun();
    return status;
}

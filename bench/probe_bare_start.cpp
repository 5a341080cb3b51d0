// The floor of Zorvane's start: a plain Qt window with the main window's controls, up to its
// first exposure. Prints the same figures as the Zorvane probe.
//
//   --no-font         leaves out the embedded font that Zorvane installs at start
//   --no-translation  leaves out the Chinese translation of Qt's texts that it installs as well
//   --decode-picture  decodes the examples picture at start, as an eager program would: the
//                     harness's check that the memory figures would show such work

#include "bare_main_window.h"
#include "probe_support.h"
#include "runtime.h"

#include <QApplication>
#include <QPixmap>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    bool font = true;
    bool translation = true;
    bool decodePicture = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-font") == 0) {
            font = false;
        } else if (std::strcmp(argv[i], "--no-translation") == 0) {
            translation = false;
        } else if (std::strcmp(argv[i], "--decode-picture") == 0) {
            decodePicture = true;
        } else {
            qWarning("unknown option %s", argv[i]);
            return EXIT_FAILURE;
        }
    }
    bench::FirstExposureWatch watch([](const QWindow&) { return true; },
                                    [&] { bench::reportStartUpAndQuit(sinceMain); });
    if (font && !forms::installDefaultFont())
        return EXIT_FAILURE;
    if (translation && !forms::installQtTranslation())
        return EXIT_FAILURE;
    QPixmap picture;
    if (decodePicture && !picture.load(QStringLiteral(":/assets/application_examples.bmp")))
        return EXIT_FAILURE;
    bench::BareMainWindow window;
    window.show();
    return QApplication::exec();
}

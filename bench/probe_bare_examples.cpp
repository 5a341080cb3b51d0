// The floor of the examples window's first show: the same start of Zorvane's main window, then a
// plain 649×473 window whose label shows the picture, decoded at start, before the timing.
// Prints the same figures as the Zorvane probe.
//
//   --decode-in-show  decodes the picture within the timing instead, as Zorvane does: what is
//                     left between this and Zorvane is the forms runtime's own work

#include "examples_show.h"
#include "form1.h"
#include "probe_support.h"
#include "runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    const bool decodeInShow = argc == 2 && std::strcmp(argv[1], "--decode-in-show") == 0;
    if (argc > 1 && !decodeInShow) {
        qWarning("usage: probe_bare_examples [--decode-in-show]");
        return EXIT_FAILURE;
    }
    if (!forms::installUserInterfaceDefaults())
        return EXIT_FAILURE;
    const QString pictureFile = QStringLiteral(":/assets/application_examples.bmp");
    QPixmap picture;
    if (!decodeInShow && !picture.load(pictureFile))
        return EXIT_FAILURE;
    forms::Reference<Form1> mainWindow;
    std::unique_ptr<QWidget> examples;
    bench::ExamplesShow show(
        [&](const QWindow& window) { return examples && &window == examples->windowHandle(); },
        [&] {
            examples = std::make_unique<QWidget>();
            examples->setWindowTitle(QStringLiteral("Zorvane"));
            auto* const label = new QLabel(examples.get());
            label->setGeometry(0, 0, 649, 473);
            label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
            label->setPixmap(decodeInShow ? QPixmap(pictureFile) : picture);
            examples->setFixedSize(649, 473);
            examples->setGeometry(
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, examples->size(),
                                    QGuiApplication::primaryScreen()->availableGeometry()));
            examples->show();
        });
    forms::openStartUpWindow(mainWindow);
    const int status = mainWindow->window() ? QApplication::exec() : EXIT_FAILURE;
    examples.reset();
    forms::finishRun();
    return status;
}

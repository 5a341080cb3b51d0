#include "event_loop.h"

#include <QApplication>
#include <QTimer>

namespace test_support {

int runInEventLoop(const std::function<void()>& input) {
    // Timers of this call's own, so that neither can fire in a later test.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, input);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    start.start(0);
    guard.start(5000);
    return QApplication::exec();
}

} // namespace test_support

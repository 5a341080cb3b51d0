/*
 * Supplies the measuring steps that run inside a probe. An application-wide event filter spots the
 * first accepted window and queues a callback, which typically reads the clock and the memory,
 * prints one line and quits the event loop. The application object must exist before a watch is
 * made.
 */
#include "probe_support.h"

#include "image_reads.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdio>
#include <cstring>

namespace bench {

void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

ResidentMemory residentMemory() {
    ResidentMemory memory;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    // Without a status file both figures stay at -1.
    if (!status)
        return memory;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kiB = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kiB) == 1)
            memory.peakKiB = kiB;
        else if (std::sscanf(line, "VmRSS: %ld kB", &kiB) == 1)
            memory.currentKiB = kiB;
    }
    std::fclose(status);
    return memory;
}

FirstExposureWatch::FirstExposureWatch(std::function<bool(const QWindow&)> accept,
                                       std::function<void()> reached)
    : accept_(std::move(accept)), reached_(std::move(reached)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstExposureWatch::eventFilter(QObject* watched, QEvent* event) {
    if (seen_ || event->type() != QEvent::Expose)
        return false;
    // Expose events also arrive when a window stops being exposed, hence the isExposed test.
    const auto* window = qobject_cast<const QWindow*>(watched);
    if (!window || !window->isExposed() || !accept_(*window))
        return false;
    // Set before the callback is queued, so a further expose event can't queue a second one.
    seen_ = true;
    // A widget window paints while it handles its expose event, which comes after this filter:
    // the figures are taken once that is done.
    QMetaObject::invokeMethod(
        this, [this] { reached_(); }, Qt::QueuedConnection);
    // Returning false lets the event go on to the window.
    return false;
}

void reportFigures(std::initializer_list<std::pair<const char*, long long>> figures) {
    const char* separator = "";
    for (const auto& [name, value] : figures) {
        std::printf("%s%s=%lld", separator, name, value);
        separator = " ";
    }
    std::printf("\n");
    // Stdout on a pipe is fully buffered; without the flush the harness would get the line only at
    // exit, and its report time would include the shutdown.
    std::fflush(stdout);
}

void reportStartUpAndQuit(const QElapsedTimer& sinceMain) {
    const qint64 exposed = sinceMain.nsecsElapsed();
    const ResidentMemory memory = residentMemory();
    reportFigures({{"exposed_ns", exposed},
                   {"hwm_kib", memory.peakKiB},
                   {"rss_kib", memory.currentKiB},
                   {"bmp_reads", bmpImageReads()}});
    QCoreApplication::quit();
}

} // namespace bench

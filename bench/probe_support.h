#pragma once
// What every start-up probe shares: the offscreen platform, the moment a window is first on
// screen, the process's resident memory, and the one line of figures the harness reads.
//
// A probe is a program of its own, so that each run starts as cold as the real program does.

#include <QElapsedTimer>
#include <QObject>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <utility>

namespace bench {

// Probes measure the offscreen platform whatever the caller's environment says, so that runs on
// different machines and in CI measure the same thing. Call it before QApplication.
void useOffscreenPlatform();

struct ResidentMemory {
    long peakKiB = -1;    // VmHWM
    long currentKiB = -1; // VmRSS
};

// This process's peak and current resident set, from /proc/self/status.
ResidentMemory residentMemory();

// Calls reached once, after the first window that accept takes has been exposed and painted.
// Installed on the application, so that it sees windows that don't exist yet.
class FirstExposureWatch : public QObject {
public:
    FirstExposureWatch(std::function<bool(const QWindow&)> accept, std::function<void()> reached);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QWindow&)> accept_;
    std::function<void()> reached_;
    bool seen_ = false;
};

// Prints the figures as one line of name=value pairs, the probe's whole output on stdout.
void reportFigures(std::initializer_list<std::pair<const char*, long long>> figures);

// Prints a start-up probe's figures, taken now: the time since main() began, the memory held and
// the images read from .bmp files, then ends the event loop.
void reportStartUpAndQuit(const QElapsedTimer& sinceMain);

} // namespace bench

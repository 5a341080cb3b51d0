/*
 * Chains two exposure watches around one timed call. The first exposed window starts a single-shot
 * timer, whose callback takes the baseline figures, starts the clock and calls open_. The second
 * watch then waits for the examples window, and its callback prints the figures and ends the event
 * loop.
 */
#include "examples_show.h"

#include "image_reads.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

namespace bench {
namespace {

// Long enough for the start's own events to be done, so that only the show is timed.
constexpr std::chrono::milliseconds userPause{50};

} // namespace

ExamplesShow::ExamplesShow(std::function<bool(const QWindow&)> isExamples,
                           std::function<void()> open)
    : open_(std::move(open)),
      mainWindowShown_([](const QWindow&) { return true; },
                       [this] { QTimer::singleShot(userPause, [this] { openExamples(); }); }),
      examplesShown_(
          [this, isExamples = std::move(isExamples)](const QWindow& window) {
              // The clock is invalid until openExamples starts it, so the main window's own
              // exposure can't end the measurement.
              return sinceOpen_.isValid() && isExamples(window);
          },
          [this] { report(); }) {}

void ExamplesShow::openExamples() {
    beforeOpen_ = residentMemory();
    bmpReadsBeforeOpen_ = bmpImageReads();
    sinceOpen_.start();
    open_();
}

void ExamplesShow::report() {
    // The time is read first, so that reading the memory figures isn't counted in it.
    const qint64 shown = sinceOpen_.nsecsElapsed();
    const ResidentMemory shownMemory = residentMemory();
    reportFigures({{"shown_ns", shown},
                   {"rss_before_kib", beforeOpen_.currentKiB},
                   {"rss_after_kib", shownMemory.currentKiB},
                   {"hwm_kib", shownMemory.peakKiB},
                   {"bmp_reads_before", bmpReadsBeforeOpen_},
                   {"bmp_reads_after", bmpImageReads()}});
    QCoreApplication::quit();
}

} // namespace bench

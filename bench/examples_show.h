#pragma once
// The timing of a first show of the examples window, shared by Zorvane's probe and its floor: a
// while after the main window is first on screen, as a user would click, open() is timed from
// its call to the first exposure of the window that isExamples takes.

#include "probe_support.h"

#include <QElapsedTimer>

#include <functional>

namespace bench {

class ExamplesShow {
public:
    ExamplesShow(std::function<bool(const QWindow&)> isExamples, std::function<void()> open);

private:
    void openExamples();
    void report();

    std::function<void()> open_;
    FirstExposureWatch mainWindowShown_;
    FirstExposureWatch examplesShown_;
    QElapsedTimer sinceOpen_;
    ResidentMemory beforeOpen_;
    int bmpReadsBeforeOpen_ = 0;
};

} // namespace bench

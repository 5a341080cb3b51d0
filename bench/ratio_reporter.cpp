/*
 * Passes each batch of results on to the console reporter while keeping one time per benchmark
 * name, then prints the requested ratios below the console report. ReportRuns fills two maps that
 * share their keys, and Finalize looks up both names of a pair there, so it has to come last.
 */
#include "ratio_reporter.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>

namespace bench {

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
      ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            anyFailed_ = true;
            continue;
        }
        const std::string& name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        // A stored median is not replaced by a single repetition; until one arrives, the latest
        // repetition stands.
        if (fromMedian_[name] && !median)
            continue;
        // Dividing by the unit's multiplier gives seconds, and 1e9 makes them nanoseconds: 2.5
        // microseconds is 2.5 / 1e6 * 1e9 = 2500.
        nanoseconds_[name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        fromMedian_[name] = median;
    }
}

std::optional<double> RatioReporter::nanoseconds(const std::string& name) const {
    const auto found = nanoseconds_.find(name);
    if (found == nanoseconds_.end())
        return std::nullopt;
    return found->second;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\nRatios to floors measured in this run (real time per iteration; medians when "
           "repeated):\n";
    for (const Ratio& ratio : ratios_) {
        const std::optional<double> figure = nanoseconds(ratio.figure);
        const std::optional<double> floor = nanoseconds(ratio.floor);
        // A pair with either side unmeasured gets no line, and a zero floor never reaches the
        // division.
        if (!figure || !floor || *floor <= 0)
            continue;
        char line[256];
        std::snprintf(line, sizeof line, "  %-24s / %-20s = %9.2f   (%.1f ns / %.2f ns)\n",
                      ratio.figure.c_str(), ratio.floor.c_str(), *figure / *floor, *figure, *floor);
        out << line;
    }
    out.flush();
}

} // namespace bench

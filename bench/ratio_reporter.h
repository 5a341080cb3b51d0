#pragma once
// Google Benchmark's console report, followed by each figure as a ratio to its floor, both
// measured in the same run: the only comparison that means anything from one machine to the next.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string figure; // benchmark names
        std::string floor;
    };

    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // A benchmark's real time per iteration in nanoseconds: the median when it was repeated.
    // Nothing when it did not run or failed.
    std::optional<double> nanoseconds(const std::string& name) const;

    // Whether any benchmark stopped with an error of its own.
    bool anyFailed() const { return anyFailed_; }

private:
    std::vector<Ratio> ratios_;
    std::map<std::string, double> nanoseconds_;
    std::map<std::string, bool> fromMedian_;
    bool anyFailed_ = false;
};

} // namespace bench

#pragma once
// One run of a start-up probe as a process of its own, timed from outside.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Runs program with arguments and returns the figures it printed, with three of the harness's own:
// spawn_to_report_ns, from just before the process is made to the arrival of its figures;
// wall_ns, from then to its exit; and cpu_ns, the processor time it used, which a busy machine
// disturbs less than the others. Throws std::runtime_error when the probe can't start, prints
// no figures, or fails.
std::map<std::string, double> runProbe(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments);

} // namespace bench

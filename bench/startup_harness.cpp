// Runs the start-up probes, each as a process of its own, many times over and interleaved, and
// reports Zorvane's figures as ratios to their floors measured in the same run: the start to the
// main window on screen, its peak resident memory, and the first show of the examples window.
// It also tells, from a count of image reads and from the memory figures, whether the examples
// picture waits for its first use.
//
//   startup_harness [--runs N] [--probes DIR]
//
// N runs of each probe (default 20), after one warm-up run each when N > 1. The probes are
// looked for beside this program unless DIR says otherwise. Exits non-zero only when a probe
// fails to run or to report: the ratios are figures, not pass marks.

#include "probe_process.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Variant {
    std::string label;
    std::string program;
    std::vector<std::string> arguments;
};

const Variant zorvaneStart{"Zorvane", "probe_zorvane_start", {}};
const Variant bareStart{"bare Qt window, with the font and translation", "probe_bare_start", {}};
const Variant bareStartNoFont{"bare Qt window, no font", "probe_bare_start", {"--no-font"}};
const Variant bareStartNoTranslation{
    "bare Qt window, no translation", "probe_bare_start", {"--no-translation"}};
const Variant bareStartDecoding{
    "bare Qt window, picture decoded at start", "probe_bare_start", {"--decode-picture"}};
const Variant zorvaneExamples{"Zorvane", "probe_zorvane_examples", {}};
const Variant bareExamples{
    "bare 649x473 window, picture decoded before", "probe_bare_examples", {}};
const Variant bareExamplesDecoding{"bare 649x473 window, picture decoded in the show",
                                   "probe_bare_examples",
                                   {"--decode-in-show"}};

const std::vector<const Variant*> variants{
    &zorvaneStart,      &bareStart,       &bareStartNoFont, &bareStartNoTranslation,
    &bareStartDecoding, &zorvaneExamples, &bareExamples,    &bareExamplesDecoding};

// The examples picture as Qt holds it once decoded: 650 by 474 pixels of 32 bits.
constexpr double decodedPictureKiB = 650.0 * 474 * 4 / 1024;

using Samples = std::map<std::string, std::vector<double>>; // figure name: one value a run

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Options {
    int runs = 20;
    std::filesystem::path probes;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    options.probes = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--runs") == 0 && hasValue) {
            options.runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--probes") == 0 && hasValue) {
            options.probes = argv[++i];
        } else {
            throw std::runtime_error(std::string("unknown option ") + argv[i] +
                                     "; usage: startup_harness [--runs N] [--probes DIR]");
        }
    }
    if (options.runs < 1)
        throw std::runtime_error("--runs needs a count of at least 1");
    return options;
}

class Report {
public:
    explicit Report(const std::map<const Variant*, Samples>& samples) : samples_(samples) {}

    double at(const Variant& variant, const std::string& figure) const {
        return median(samples_.at(&variant).at(figure));
    }

    // One figure of Zorvane's beside its floor's, and the one as a ratio to the other.
    void ratioLine(const char* what, const Variant& ours, const Variant& floor,
                   const std::string& figure, double scale, const char* unit,
                   const char* goal) const {
        const double mine = at(ours, figure);
        const double floorValue = at(floor, figure);
        const int decimals = scale == 1 ? 0 : 2;
        std::printf("  %-34s %10.*f %-4s %10.*f %-4s %6.3f   %s\n", what, decimals, mine / scale,
                    unit, decimals, floorValue / scale, unit, mine / floorValue, goal);
    }

private:
    const std::map<const Variant*, Samples>& samples_;
};

void printStartUp(const Report& report) {
    std::printf("\nStart-up to the main window exposed (floor: %s)\n", bareStart.label.c_str());
    std::printf("  %-34s %15s %15s %6s   %s\n", "", "Zorvane", "floor", "ratio", "goal");
    report.ratioLine("main() to exposed", zorvaneStart, bareStart, "exposed_ns", 1e6, "ms",
                     "<= 1.10");
    report.ratioLine("process start to exposed", zorvaneStart, bareStart, "spawn_to_report_ns", 1e6,
                     "ms", "<= 1.10");
    report.ratioLine("whole process, start to exit", zorvaneStart, bareStart, "wall_ns", 1e6, "ms",
                     "");
    report.ratioLine("whole process, processor time", zorvaneStart, bareStart, "cpu_ns", 1e6, "ms",
                     "");
    report.ratioLine("peak resident memory (VmHWM)", zorvaneStart, bareStart, "hwm_kib", 1, "KiB",
                     "<= 1.10");
    std::printf("Against the floor without the embedded font (%s):\n",
                bareStartNoFont.label.c_str());
    report.ratioLine("main() to exposed", zorvaneStart, bareStartNoFont, "exposed_ns", 1e6, "ms",
                     "");
    report.ratioLine("process start to exposed", zorvaneStart, bareStartNoFont,
                     "spawn_to_report_ns", 1e6, "ms", "");
    report.ratioLine("whole process, processor time", zorvaneStart, bareStartNoFont, "cpu_ns", 1e6,
                     "ms", "");
    report.ratioLine("peak resident memory (VmHWM)", zorvaneStart, bareStartNoFont, "hwm_kib", 1,
                     "KiB", "");
    std::printf("Against the floor without the translation of Qt's texts (%s):\n",
                bareStartNoTranslation.label.c_str());
    report.ratioLine("main() to exposed", zorvaneStart, bareStartNoTranslation, "exposed_ns", 1e6,
                     "ms", "");
    report.ratioLine("whole process, processor time", zorvaneStart, bareStartNoTranslation,
                     "cpu_ns", 1e6, "ms", "");
    report.ratioLine("peak resident memory (VmHWM)", zorvaneStart, bareStartNoTranslation,
                     "hwm_kib", 1, "KiB", "");
}

void printExamples(const Report& report) {
    std::printf("\nFirst show of the examples window, click to exposed (floor: %s)\n",
                bareExamples.label.c_str());
    std::printf("  %-34s %15s %15s %6s\n", "", "Zorvane", "floor", "ratio");
    report.ratioLine("click to exposed", zorvaneExamples, bareExamples, "shown_ns", 1e6, "ms", "");
    report.ratioLine("peak resident memory (VmHWM)", zorvaneExamples, bareExamples, "hwm_kib", 1,
                     "KiB", "");
    std::printf("Against the floor that decodes the picture within the show too (%s):\n",
                bareExamplesDecoding.label.c_str());
    report.ratioLine("click to exposed", zorvaneExamples, bareExamplesDecoding, "shown_ns", 1e6,
                     "ms", "");
}

// Whether the examples picture waits for the first show: how often each probe read a .bmp file,
// at start and over the first show, with the counter checked on a floor that reads it at start;
// and, beside that, the resident memory that its decoding takes.
void printLazyPicture(const Report& report) {
    const double readsAtStart = report.at(zorvaneStart, "bmp_reads");
    const double controlReads = report.at(bareStartDecoding, "bmp_reads");
    const double readsBeforeShow = report.at(zorvaneExamples, "bmp_reads_before");
    const double readsOverShow = report.at(zorvaneExamples, "bmp_reads_after") - readsBeforeShow;
    std::printf("\nThe examples picture, read and decoded (%.0f KiB) on first use only?\n",
                decodedPictureKiB);
    std::printf("  .bmp reads: Zorvane at start %.0f (the floor that reads it at start: %.0f); "
                "before the first show %.0f, over it %.0f\n",
                readsAtStart, controlReads, readsBeforeShow, readsOverShow);

    const double hwmAtStart = report.at(zorvaneStart, "hwm_kib") - report.at(bareStart, "hwm_kib");
    const double controlHwm =
        report.at(bareStartDecoding, "hwm_kib") - report.at(bareStart, "hwm_kib");
    const auto growth = [&](const Variant& variant) {
        return report.at(variant, "rss_after_kib") - report.at(variant, "rss_before_kib");
    };
    std::printf("  VmHWM at start over the floor's: Zorvane %+.0f KiB, the floor that reads it at "
                "start %+.0f KiB\n",
                hwmAtStart, controlHwm);
    std::printf("  RSS growth over the first show over the floor's: Zorvane %+.0f KiB\n",
                growth(zorvaneExamples) - growth(bareExamples));

    const char* verdict = "not decided: the counter missed the floor's read at start";
    if (controlReads == 1) {
        if (readsAtStart == 0 && readsBeforeShow == 0 && readsOverShow == 1)
            verdict = "read and decoded once, on the first show of the examples window";
        else
            verdict = "NOT LAZY: the picture is read before its window is first shown, or more "
                      "than once";
    }
    std::printf("  verdict: %s\n", verdict);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parseOptions(argc, argv);
        const auto runOnce = [&](const Variant& variant) {
            return bench::runProbe(options.probes / variant.program, variant.arguments);
        };
        if (options.runs > 1) {
            for (const Variant* variant : variants)
                runOnce(*variant);
        }
        std::map<const Variant*, Samples> samples;
        for (int run = 0; run < options.runs; ++run) {
            // Each run starts at another variant, so that a drift of the machine is shared out.
            for (std::size_t k = 0; k < variants.size(); ++k) {
                const Variant* variant = variants[(run + k) % variants.size()];
                for (const auto& [figure, value] : runOnce(*variant))
                    samples[variant][figure].push_back(value);
            }
        }
        std::printf("Zorvane start-up benchmarks: medians of %d runs of each probe, interleaved, "
                    "on the offscreen platform; %ld cores online\n",
                    options.runs, sysconf(_SC_NPROCESSORS_ONLN));
        const Report report(samples);
        printStartUp(report);
        printExamples(report);
        printLazyPicture(report);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_harness: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

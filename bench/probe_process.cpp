/*
 * Spawns a program with its stdout on a pipe and its stderr in a temporary file, then times it
 * from the parent's side. The first line of output marks the moment of the report; the rest is
 * drained, the child is reaped, and only then is the line parsed into figures. The parent's own
 * timings are added to the same map. Failures surface as exceptions that carry the program's path,
 * and those raised once the child has run for a while also carry its stderr text.
 */
#include "probe_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A probe that has shown no window by then is stuck, not slow.
constexpr int reportTimeoutMs = 30'000;

double nanosecondsBetween(Clock::time_point from, Clock::time_point to) {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count());
}

std::runtime_error probeError(const std::filesystem::path& program, const std::string& what) {
    return std::runtime_error(program.string() + ": " + what);
}

// What a probe says on stderr, Qt's warnings mostly, is kept aside and shown only when it fails.
class ErrorOutput {
public:
    ErrorOutput() : fd_(mkstemp(path_)) {
        if (fd_ < 0)
            throw std::runtime_error(std::string("no file for a probe's errors: ") +
                                     std::strerror(errno));
        // With its name removed at once, the file lasts just as long as a descriptor to it is
        // open, so nothing is left behind even if this process dies.
        unlink(path_);
    }
    // A copy would close the same descriptor twice.
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;
    ~ErrorOutput() { close(fd_); }

    int fd() const { return fd_; }

    std::string text() const {
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        off_t offset = 0;
        // The child's stderr shares this descriptor's file position, which its writes leave at the
        // end. Reading at an explicit offset starts from byte 0 and doesn't move that position.
        while ((got = pread(fd_, buffer, sizeof buffer, offset)) > 0) {
            text.append(buffer, std::size_t(got));
            offset += got;
        }
        return text;
    }

private:
    // Must stay declared before fd_: mkstemp replaces the X's in this array while fd_ is being
    // initialised.
    char path_[32] = "/tmp/zorvane_probe_XXXXXX";
    int fd_;
};

// Reads the probe's output up to its first line feed, or to its end.
std::string readFirstLine(int fd, const std::filesystem::path& program) {
    std::string line;
    char c = 0;
    while (line.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        // The limit applies to each wait, not to the whole line: every byte received starts a new
        // 30 s.
        const int polled = poll(&ready, 1, reportTimeoutMs);
        if (polled == 0)
            throw probeError(program, "reported nothing within 30 s");
        if (polled < 0 && errno == EINTR)
            continue;
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        // At end of output whatever has arrived is returned, even an empty line; runProbe checks
        // the exit status before parsing it.
        if (got <= 0)
            break;
        line.push_back(c);
    }
    return line;
}

std::map<std::string, double> parseFigures(const std::string& line,
                                           const std::filesystem::path& program) {
    std::map<std::string, double> figures;
    std::istringstream pairs(line);
    std::string pair;
    while (pairs >> pair) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw probeError(program, "printed \"" + line + "\", not name=value pairs");
        // "rss_kib=20480 bmp_reads=0" gives two entries, 20480 and 0. A repeated name keeps its
        // last value.
        figures[pair.substr(0, equals)] = std::stod(pair.substr(equals + 1));
    }
    if (figures.empty())
        throw probeError(program, "printed no figures");
    return figures;
}

} // namespace

std::map<std::string, double> runProbe(const std::filesystem::path& program,
                                       const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0)
        throw probeError(program, std::strerror(errno));
    const ErrorOutput errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.fd(), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, so words must be complete before they are
    // taken and must outlive the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const Clock::time_point started = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, the reads below would never see the end of the output.
    close(output[1]);
    // posix_spawn returns the error number itself, so errno isn't consulted.
    if (spawned != 0) {
        close(output[0]);
        throw probeError(program, std::strerror(spawned));
    }

    std::string line;
    try {
        line = readFirstLine(output[0], program);
    } catch (const std::runtime_error& error) {
        // The child may still be running. It is killed and reaped before its stderr is read, so no
        // zombie remains and the text is final.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(output[0]);
        throw probeError(program, error.what() + ("\n" + errors.text()));
    }
    const Clock::time_point reported = Clock::now();
    // Whatever the probe prints after its figures is read and dropped, so that it can't block.
    char rest[256];
    for (;;) {
        const ssize_t got = read(output[0], rest, sizeof rest);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so earlier probes don't add to it.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const Clock::time_point ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw probeError(program,
                         "failed (wait status " + std::to_string(status) + ")\n" + errors.text());

    std::map<std::string, double> figures = parseFigures(line, program);
    figures["spawn_to_report_ns"] = nanosecondsBetween(started, reported);
    figures["wall_ns"] = nanosecondsBetween(started, ended);
    // Seconds and microseconds both become nanoseconds: 250000 µs of user time and 50000 µs of
    // system time give 3e8.
    figures["cpu_ns"] = 1e9 * double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        1e3 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return figures;
}

} // namespace bench

// Starts the floor program, the program's start-up probe and the floor with one label in turn,
// many times, and prints the medians of their first paint, their whole run and their peak memory
// as rows of a table. The target is a ratio to the empty floor; the floor with a label shows how
// much of the difference any window with text pays.
//
//   velmora_bench_launch RUNS LABEL FLOOR PROGRAM TEXT-FLOOR
//
// Both programs get the same environment; each run's clock starts just before the process is
// spawned and stops when it has been waited for, so loading, start-up and exit are all counted.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double firstPaintMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
};

struct Series {
    std::vector<double> firstPaintMs;
    std::vector<double> exitMs;
    std::vector<double> peakMiB;
};

pid_t g_child = 0;

void KillChild(int) {
    if (g_child > 0)
        kill(g_child, SIGKILL);
}

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool RunOnce(const char* program, Run& run) {
    int output[2];
    if (pipe(output) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);

    const long long start = NowNs();
    setenv("VELMORA_BENCH_T0_NS", std::to_string(start).c_str(), 1);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return false;
    }
    g_child = child;
    alarm(60); // a program that never paints must not hang the benchmark

    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(output[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long end = NowNs();
    alarm(0);
    g_child = 0;

    const std::size_t at = text.find("first_paint_ns ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not paint and end normally (status %d)\n", program, status);
        return false;
    }
    run.firstPaintMs = std::strtod(text.c_str() + at + 15, nullptr) / 1e6;
    run.exitMs = static_cast<double>(end - start) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void Add(Series& series, const Run& run) {
    series.firstPaintMs.push_back(run.firstPaintMs);
    series.exitMs.push_back(run.exitMs);
    series.peakMiB.push_back(run.peakMiB);
}

// | Measure | Velmora | Reference | Target | Met |
void PrintRow(const char* measure, const char* label, int runs, double ours, double floor, double textFloor,
              const char* unit) {
    constexpr double Target = 1.25;
    const double ratio = ours / floor;
    std::printf("| %s, %s (median of %d) | %.1f %s | floor %.1f %s, ratio %.2f; floor with a label %.1f %s, ratio "
                "%.2f | ratio <= %.2f | %s |\n",
                measure, label, runs, ours, unit, floor, unit, ratio, textFloor, unit, ours / textFloor, Target,
                ratio <= Target ? "yes" : "NO");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s RUNS LABEL FLOOR PROGRAM TEXT-FLOOR\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const char* label = argv[2];
    const char* floorProgram = argv[3];
    const char* ourProgram = argv[4];
    const char* textFloorProgram = argv[5];
    signal(SIGALRM, KillChild);

    Run run;
    // One unmeasured run of each fills the page cache and the font cache.
    const std::array<const char*, 3> programs{floorProgram, ourProgram, textFloorProgram};
    for (const char* program : programs) {
        if (!RunOnce(program, run))
            return 1;
    }
    std::array<Series, 3> series;
    for (int index = 0; index < runs; ++index) {
        // In turn, and in reverse order every other round, so drift of the machine hits all alike.
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t which = index % 2 == 0 ? turn : programs.size() - 1 - turn;
            if (!RunOnce(programs[which], run))
                return 1;
            Add(series[which], run);
        }
    }
    const Series& floor = series[0];
    const Series& ours = series[1];
    const Series& textFloor = series[2];
    PrintRow("Start-up to first paint", label, runs, Median(ours.firstPaintMs), Median(floor.firstPaintMs),
             Median(textFloor.firstPaintMs), "ms");
    PrintRow("Start-up to exit", label, runs, Median(ours.exitMs), Median(floor.exitMs), Median(textFloor.exitMs),
             "ms");
    PrintRow("Peak memory of start-up", label, runs, Median(ours.peakMiB), Median(floor.peakMiB),
             Median(textFloor.peakMiB), "MiB");
    return 0;
}

// Starts the floor and the program's start-up probe in alternating pairs, and after each pair a
// fresh process that goes on to its first Proceed and first report, and a second of each. Prints
// rows of a table: the medians of each measure, and for start-up the median of the pairs' ratios,
// so a machine that gets slower or faster during the run hits both programs of a pair alike.
//
//   velmora_bench_launch PAIRS LABEL FLOOR PROGRAM FIRST-USE
//
// Every program gets the same environment. A run's clock starts just before the process is
// spawned and stops when it has been waited for, so loading, start-up and exit all count; its CPU
// time and peak memory come from the kernel's account of the child. With VELMORA_BENCH_XSERVER_PID
// set, each launch waits until the X server has closed the previous client's connection, so no
// program pays for the teardown of the one before.
#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr double StartupTarget = 1.25;
constexpr double MemoryTarget = 1.15;
constexpr double FirstUseTargetMs = 10;

struct Run {
    double exitMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    std::map<std::string, double> figuresMs; // the "name_ns value" lines the program printed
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

double Ms(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// The X server keeps one descriptor per client: their count is back where it started once the
// server has closed the previous program's connection and freed what it held.
class ServerBarrier {
public:
    ServerBarrier() {
        if (const char* pid = std::getenv("VELMORA_BENCH_XSERVER_PID")) {
            m_folder = std::string("/proc/") + pid + "/fd";
            m_idle = count();
        }
    }

    void wait() const {
        if (m_folder.empty())
            return;
        const long long giveUp = NowNs() + 5'000'000'000LL;
        while (count() > m_idle) {
            if (NowNs() > giveUp) {
                std::fprintf(stderr, "the X server still holds a client after 5 s\n");
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

private:
    int count() const {
        DIR* folder = opendir(m_folder.c_str());
        if (!folder)
            return 0;
        int entries = 0;
        while (readdir(folder))
            ++entries;
        closedir(folder);
        return entries;
    }

    std::string m_folder;
    int m_idle = 0;
};

bool RunOnce(const char* program, const ServerBarrier& barrier, Run& run) {
    barrier.wait();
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

    run = Run{};
    char name[64];
    long long value = 0;
    int used = 0;
    for (const char* line = text.c_str(); std::sscanf(line, "%63s %lld%n", name, &value, &used) == 2; line += used)
        run.figuresMs[name] = static_cast<double>(value) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !run.figuresMs.count("first_paint_ns")) {
        std::fprintf(stderr, "%s did not paint and end normally (status %d)\n", program, status);
        return false;
    }
    run.exitMs = static_cast<double>(end - start) / 1e6;
    run.cpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
    return true;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double Median(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// A measure taken of both programs of every pair.
struct Paired {
    std::vector<double> ours;
    std::vector<double> floor;
    std::vector<double> ratios;

    void add(double ourValue, double floorValue) {
        ours.push_back(ourValue);
        floor.push_back(floorValue);
        ratios.push_back(ourValue / floorValue);
    }
};

// | Measure | Velmora | Reference | Target | Met |
void PrintPaired(const char* measure, const char* label, const Paired& paired, const char* unit, double target) {
    const double ratio = Median(paired.ratios);
    std::printf("| %s, %s (%zu pairs) | %.1f %s | floor %.1f %s; ratio %.2f (median of the pairs' ratios; "
                "quartiles %.2f to %.2f) | ",
                measure, label, paired.ratios.size(), Median(paired.ours), unit, Median(paired.floor), unit, ratio,
                Percentile(paired.ratios, 0.25), Percentile(paired.ratios, 0.75));
    if (target > 0)
        std::printf("ratio <= %.2f | %s |\n", target, ratio <= target ? "yes" : "NO");
    else
        std::printf(" |  |\n");
}

void PrintFirstUse(const char* measure, const char* label, const std::vector<double>& values, double target) {
    const double median = Median(values);
    std::printf("| %s, %s (%zu fresh processes) | median %.2f ms, p90 %.2f ms, max %.2f ms | | ", measure, label,
                values.size(), median, Percentile(values, 0.9), *std::max_element(values.begin(), values.end()));
    if (target > 0)
        std::printf("median < %.0f ms | %s |\n", target, median < target ? "yes" : "NO");
    else
        std::printf(" |  |\n");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PAIRS LABEL FLOOR PROGRAM FIRST-USE\n", argv[0]);
        return 2;
    }
    const int pairs = std::atoi(argv[1]);
    const char* label = argv[2];
    const char* floorProgram = argv[3];
    const char* ourProgram = argv[4];
    const char* firstUseProgram = argv[5];
    signal(SIGALRM, KillChild);
    const ServerBarrier barrier;

    Run floor;
    Run ours;
    Run firstUse;
    // One unmeasured run of each fills the page cache and the font cache.
    if (!RunOnce(floorProgram, barrier, floor) || !RunOnce(ourProgram, barrier, ours) ||
        !RunOnce(firstUseProgram, barrier, firstUse))
        return 1;

    Paired firstPaint;
    Paired exit;
    Paired cpu;
    Paired memory;
    std::vector<double> firstProceed;
    std::vector<double> firstReport;
    std::vector<double> secondProceed;
    std::vector<double> secondReport;
    std::vector<double> idleCpu;
    std::vector<double> firstUseMemory;
    for (int round = 0; round < pairs; ++round) {
        if (!RunOnce(floorProgram, barrier, floor) || !RunOnce(ourProgram, barrier, ours))
            return 1;
        firstPaint.add(ours.figuresMs["first_paint_ns"], floor.figuresMs["first_paint_ns"]);
        exit.add(ours.exitMs, floor.exitMs);
        cpu.add(ours.cpuMs, floor.cpuMs);
        memory.add(ours.peakMiB, floor.peakMiB);

        setenv("VELMORA_BENCH_ROUND", std::to_string(round).c_str(), 1);
        if (!RunOnce(firstUseProgram, barrier, firstUse))
            return 1;
        firstProceed.push_back(firstUse.figuresMs["first_proceed_ns"]);
        firstReport.push_back(firstUse.figuresMs["first_report_ns"]);
        secondProceed.push_back(firstUse.figuresMs["second_proceed_ns"]);
        secondReport.push_back(firstUse.figuresMs["second_report_ns"]);
        idleCpu.push_back(firstUse.figuresMs["idle_cpu_ns"]);
        firstUseMemory.push_back(firstUse.peakMiB);
    }
    PrintPaired("Start-up to first paint", label, firstPaint, "ms", StartupTarget);
    PrintPaired("Start-up to exit", label, exit, "ms", 0);
    PrintPaired("CPU time of start-up to exit", label, cpu, "ms", 0);
    PrintPaired("Peak memory of start-up", label, memory, "MiB", MemoryTarget);
    PrintFirstUse("First Proceed to painted details window", label, firstProceed, FirstUseTargetMs);
    PrintFirstUse("Second Proceed, same person, after the same pause", label, secondProceed, 0);
    PrintFirstUse("First Save to painted report window", label, firstReport, FirstUseTargetMs);
    PrintFirstUse("Second Save, after the same pause", label, secondReport, 0);
    PrintFirstUse("CPU time while waiting for the first Proceed", label, idleCpu, 0);
    std::printf("| Peak memory of a fresh process after two Proceeds and reports, %s | %.1f MiB | | | |\n", label,
                Median(firstUseMemory));
    return 0;
}

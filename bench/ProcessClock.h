#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_BENCH_PHASE_END(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define VELMORA_BENCH_PHASE_END(name)
#endif

namespace velmora::bench {

// The launcher and the programs it starts read the same steady clock.
inline long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU time of the whole process so far, every thread, user and system.
inline long long ProcessCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// One figure for the launcher, a line "name value" on standard output. Under
// valgrind --tool=callgrind each figure also ends a profile of its own, named after it, so the
// instructions of every phase (start-up, waiting, Proceed, report) can be read apart.
inline void Report(const char* name, long long nanoseconds) {
    VELMORA_BENCH_PHASE_END(name);
    std::printf("%s %lld\n", name, nanoseconds);
    std::fflush(stdout);
}

// The launcher reads the steady clock just before it starts a program and hands the reading over
// in VELMORA_BENCH_T0_NS; the program reports how long after that its first paint was done.
inline void ReportFirstPaint() {
    if (const char* start = std::getenv("VELMORA_BENCH_T0_NS"))
        Report("first_paint_ns", SteadyNs() - std::strtoll(start, nullptr, 10));
}

} // namespace velmora::bench

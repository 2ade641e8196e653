#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace velmora::bench {

// The launcher reads the steady clock just before it starts a program and hands the reading over
// in VELMORA_BENCH_T0_NS; the program prints how long after that its first paint was done.
inline void ReportFirstPaint() {
    const char* start = std::getenv("VELMORA_BENCH_T0_NS");
    if (!start)
        return;
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    std::printf("first_paint_ns %lld\n", static_cast<long long>(now - std::strtoll(start, nullptr, 10)));
    std::fflush(stdout);
}

} // namespace velmora::bench

#!/usr/bin/env bash
# Builds the benchmarks in ./build-bench (Release) and runs them all: start-up against the floor
# in alternating pairs with the first Proceed and report of fresh processes, the window
# interactions with the memory check, on the offscreen platform and on a virtual X screen, and
# Google Benchmark for the pure parts. Installs what is missing. Prints one table. With --results
# FILE, also writes the table, the machine it ran on and the machine's load into FILE.
#   STARTUP_PAIRS (40) and CYCLES (500) change the number of repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."

results=""
if [ "${1:-}" = "--results" ]; then
    results=${2:?--results needs a file name}
fi
pairs=${STARTUP_PAIRS:-40}
cycles=${CYCLES:-500}

bash scripts/install-deps.sh run screen bench

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCHMARKS=ON \
    -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
bin=build-bench/bench

# Every run gets settings and runtime folders of its own: the user's are never touched, and no
# copy of the program running on this desktop can make start-up stop at its single-instance rule.
# They live in memory (tmpfs), as a desktop's runtime folder does: on a disk, the lock file's
# flush to the disk alone would cost start-up a millisecond or more.
tmpfs=/run/user/$(id -u)
[ -d "$tmpfs" ] && [ -w "$tmpfs" ] || tmpfs=/dev/shm
home=$(mktemp -d -p "$tmpfs" velmora-bench.XXXXXX)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home" "$home/runtime"
export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" LC_ALL=C.UTF-8
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)

rows=()
collect() {
    local line
    while IFS= read -r line; do
        rows+=("$line")
    done < <("$@")
}

collect env QT_QPA_PLATFORM=offscreen "$bin/velmora_bench_launch" "$pairs" offscreen \
    "$bin/velmora_bench_floor" "$bin/velmora_bench_startup" "$bin/velmora_bench_first_use"
collect env QT_QPA_PLATFORM=offscreen "$bin/velmora_bench_interaction" "$cycles" offscreen

# Xvfb picks a free display and writes its number to the pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r -u 3 first
read -r -u 3 second
if [ "${first%% *}" = pid ]; then
    xvfb=${first#pid }
    display=$second
else
    xvfb=${second#pid }
    display=$first
fi
# The launcher waits for the server to let go of each program before it starts the next.
collect env QT_QPA_PLATFORM=xcb DISPLAY=":$display" VELMORA_BENCH_XSERVER_PID="$xvfb" \
    "$bin/velmora_bench_launch" "$pairs" Xvfb \
    "$bin/velmora_bench_floor" "$bin/velmora_bench_startup" "$bin/velmora_bench_first_use"
collect env QT_QPA_PLATFORM=xcb DISPLAY=":$display" "$bin/velmora_bench_interaction" "$cycles" Xvfb

# Google Benchmark, CPU time per call: name,iterations,real_time,cpu_time,time_unit,...
while IFS=, read -r name _ _ cpu unit _; do
    name=${name//\"/}
    printf -v row '| %s (Google Benchmark, CPU time per call) | %.1f %s | | | |' "${name#BM_}" "$cpu" "$unit"
    rows+=("$row")
done < <("$bin/velmora_bench_pure" --benchmark_format=csv --benchmark_min_time=0.5 2>/dev/null | grep '^"BM_')

table=$(
    echo "| Measure | Velmora | Reference | Target | Met |"
    echo "|---|---|---|---|---|"
    printf '%s\n' "${rows[@]}"
)
echo "$table"
load_after=$(cut -d ' ' -f 1-3 /proc/loadavg)
echo "Load average (1, 5, 15 min): $load_before before, $load_after after."

if [ -n "$results" ]; then
    cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
    memory=$(awk '/^MemTotal:/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
    qt=$(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)
    {
        echo "# Benchmark figures"
        echo
        echo "Measured with \`bash scripts/bench.sh\` on $(date -u +%Y-%m-%d): $(nproc) cores, $cpu, $memory of memory,"
        echo "$(. /etc/os-release && echo "$PRETTY_NAME"), Qt $qt, Release build."
        echo "Load average (1, 5, 15 min): $load_before before the run, $load_after after it."
        echo
        echo "$table"
    } >"$results"
fi

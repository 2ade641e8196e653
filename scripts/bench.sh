#!/usr/bin/env bash
# Builds the benchmarks in ./build-bench (Release) and runs them all: start-up against the floor
# programs, the window interactions with the memory check, on the offscreen platform and on a
# virtual X screen, and Google Benchmark for the pure parts. Installs what is missing. Prints one
# table. With --results FILE, also writes the table and the machine it ran on into FILE.
#   STARTUP_RUNS (20) and CYCLES (500) change the number of repetitions.
set -euo pipefail
cd "$(dirname "$0")/.."

results=""
if [ "${1:-}" = "--results" ]; then
    results=${2:?--results needs a file name}
fi
startup_runs=${STARTUP_RUNS:-20}
cycles=${CYCLES:-500}

bash scripts/install-deps.sh run screen bench

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCHMARKS=ON \
    -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
bin=build-bench/bench

# Every run gets settings and runtime folders of its own: the user's are never touched, and no
# copy of the program running on this desktop can make start-up stop at its single-instance rule.
home=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" LC_ALL=C.UTF-8

rows=()
collect() {
    local line
    while IFS= read -r line; do
        rows+=("$line")
    done < <("$@")
}

collect env QT_QPA_PLATFORM=offscreen "$bin/velmora_bench_launch" "$startup_runs" offscreen \
    "$bin/velmora_bench_floor" "$bin/velmora_bench_startup" "$bin/velmora_bench_floor_text"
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
collect env QT_QPA_PLATFORM=xcb DISPLAY=":$display" "$bin/velmora_bench_launch" "$startup_runs" Xvfb \
    "$bin/velmora_bench_floor" "$bin/velmora_bench_startup" "$bin/velmora_bench_floor_text"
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

if [ -n "$results" ]; then
    cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
    memory=$(awk '/^MemTotal:/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo)
    qt=$(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)
    {
        echo "# Benchmark figures"
        echo
        echo "Measured with \`bash scripts/bench.sh\` on $(date -u +%Y-%m-%d): $(nproc) cores, $cpu, $memory of memory,"
        echo "$(. /etc/os-release && echo "$PRETTY_NAME"), Qt $qt, Release build."
        echo
        echo "$table"
    } >"$results"
fi

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in ./build-fuzz (our code instrumented, ASan and UBSan)
# and runs each for a bounded time, FUZZ_SECONDS (30) by default, starting from the committed
# seed corpus in fuzz/corpus. Any crash or broken property fails the run and leaves the input in
# build-fuzz/artifacts; it then belongs in the tests as a regression input once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run fuzz

seconds=${FUZZ_SECONDS:-30}
compiler=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$compiler" ]; then
    echo "fuzz: clang++ is not installed." >&2
    exit 1
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_BUILD_FUZZERS=ON -DVELMORA_BUILD_TESTS=OFF >/dev/null
targets=(fuzz_readingfile fuzz_textencoding fuzz_linkdetection fuzz_referral)
cmake --build build-fuzz --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/artifacts
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
for target in "${targets[@]}"; do
    seeds=fuzz/corpus/${target#fuzz_}
    # New inputs go to a scratch folder, so the committed seeds stay as they are.
    mkdir -p "$work/$target"
    log=build-fuzz/artifacts/$target.log
    if build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/artifacts/$target-" "$work/$target" "$seeds" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz: $target ran ${seconds} s, ${runs:-?} inputs, no failure"
    else
        echo "fuzz: $target FAILED; the log follows, the input is in build-fuzz/artifacts" >&2
        tail -n 40 "$log" >&2
        failed=1
    fi
done
exit $failed

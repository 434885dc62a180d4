#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for a
# bounded time on its corpus under tests/fixtures/fuzz (copied, so the kept
# seeds stay as they are). Usage: tools/run_fuzzers.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DQG_BUILD_FUZZERS=ON -DQG_BUILD_TESTS=OFF -DQG_BUILD_BENCH=OFF
cmake --build build/fuzz --target fuzz_save_file fuzz_game_data fuzz_template_file

export ASAN_OPTIONS="detect_leaks=0"
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for pair in save_file:save game_data:game_data template_file:template; do
    target="fuzz_${pair%%:*}"
    corpus="build/fuzz/corpus/${pair##*:}"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp tests/fixtures/fuzz/"${pair##*:}"/* "$corpus"/
    echo "== $target for ${seconds}s"
    # A fixed seed, so a run repeats the same inputs in the same order.
    ./build/fuzz/fuzz/"$target" -seed=1 -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="build/fuzz/$target-" "$corpus" 2>&1 | grep -E "stat::number_of_executed_units|ERROR|SUMMARY|Done"
done

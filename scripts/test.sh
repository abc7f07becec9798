#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
# BREVAN_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan
# (without the benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${BREVAN_SANITIZE:-0}" = 1 ]; then build=build-asan; opts=(-DCMAKE_BUILD_TYPE=Debug -DBREVAN_SANITIZE=ON); fi
cmake -S . -B "$build" -G Ninja "${opts[@]}"
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest_opts=(--test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)")
# BREVAN_SHUFFLE=1 (CI) runs the test programs in a random order and each shuffles its cases;
# a failing program prints the seed that GTEST_RANDOM_SEED replays.
if [ "${BREVAN_SHUFFLE:-0}" = 1 ]; then
  export GTEST_SHUFFLE=1
  ctest_opts+=(--schedule-random)
fi
ctest "${ctest_opts[@]}"

#!/usr/bin/env bash
# Builds the resource-table fuzz target with clang's libFuzzer and runs it briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
out=build-fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc \
  fuzz/restable_fuzz.cpp src/platform/resources/restable.cpp -o "$out/restable_fuzz"
# Seeds: a built table and a small ELF module carrying one.
[ -f build/bin/fixture_module ] && cp build/bin/fixture_module "$out/corpus/elf_seed"
[ -f build/fixture_resources.bin ] && cp build/fixture_resources.bin "$out/corpus/table_seed"
"$out/restable_fuzz" -max_total_time="$seconds" -max_len=65536 "$out/corpus"

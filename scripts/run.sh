#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target brevan
cd build/bin
exec ./brevan

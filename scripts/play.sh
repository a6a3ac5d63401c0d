#!/usr/bin/env bash
# Installs what is missing, builds the game and starts zarn from the runnable installation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARN_TESTS=OFF -DZARN_BENCH=OFF
cmake --build build -j "$(nproc)"
cd build/bin
exec ./zarn "$@"

#!/usr/bin/env bash
# Builds the program optimised, with its converter library and data files, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFRETWYN_TESTS=OFF
cmake --build build/release -j "$(nproc)"
exec build/release/bin/fretwyn "$@"

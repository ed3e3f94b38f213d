#!/usr/bin/env bash
# Builds the program and runs it. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target rover
exec build/release/app/rover "$@"

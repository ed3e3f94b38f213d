#!/usr/bin/env bash
# Fuzzes the save file decoder for SECONDS seconds (default 60), starting from a corpus of real
# encoded saves; fails when the fuzzer finds a crash, a sanitizer report or a broken round trip.
# FUZZ_BUILD_DIR overrides the build folder (default build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build/fuzz}"

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROVER_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_save_decode save_corpus

# New inputs go to a scratch corpus, so the generated seeds stay as they are.
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"
"$build/tests/fuzz/fuzz_save_decode" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$corpus" "$build/tests/fuzz/save_corpus"

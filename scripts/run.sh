#!/usr/bin/env bash
# Builds the game and runs it: in a window where a display is available, otherwise the
# autopilot plays every level headless and prints its results. Extra arguments go to the
# program instead (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target rover
if (($# == 0)) && [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    exec build/release/app/rover --headless --autoplay
fi
exec build/release/app/rover "$@"

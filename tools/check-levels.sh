#!/usr/bin/env bash
# Plays every level with the autopilot under several seeds and reports how often each level
# finishes. Exits 0 only when every level finished with every seed.
#   tools/check-levels.sh [--seeds N] [--rover PATH] [extra rover options, e.g. --levels 1-5]
set -euo pipefail
cd "$(dirname "$0")/.."

seeds=5
rover=build/release/app/rover
extra=()
while (($#)); do
    case "$1" in
        --seeds) seeds="$2"; shift 2 ;;
        --rover) rover="$2"; shift 2 ;;
        *) extra+=("$1"); shift ;;
    esac
done

if [[ ! -x "$rover" ]]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$(nproc)" --target rover >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((seed = 1; seed <= seeds; ++seed)); do
    # Each seed plays from a fresh save so runs do not influence each other.
    "$rover" --headless --autoplay --seed "$seed" --data-dir "$work/seed$seed" "${extra[@]}" \
        >"$work/seed$seed.txt" 2>"$work/seed$seed.log" || true
done

cat "$work"/seed*.txt | awk -v seeds="$seeds" '
    /^level [0-9]+: / {
        level = $2; sub(":", "", level)
        played[level]++
        if ($3 == "finished") finished[level]++
        if (!(level in order)) { order[level] = ++count; levels[count] = level }
    }
    END {
        failed = 0
        for (i = 1; i <= count; ++i) {
            l = levels[i]
            f = finished[l] + 0
            printf "level %s: finished %d of %d (%.0f%%)\n", l, f, played[l], 100 * f / played[l]
            if (f != played[l] || played[l] != seeds) failed++
        }
        printf "levels checked: %d, with a failure: %d\n", count, failed
        exit (count == 0 || failed) ? 1 : 0
    }'

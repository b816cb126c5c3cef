#!/usr/bin/env bash
# The helped search against the one-core search, as a table in Markdown: for
# each of maps 6 and 20, the process held to 3, 5 and 8 usable cores
# (taskset), those cores idle or one of them kept busy by another process,
# the median seconds of `voskel-cli solve N --helpers H` for H = 0 (one core)
# to 4, and each against H = 0 of the same cores and load, run in turn.
# Usage: bench/helpers-table.sh <build>/cli/voskel-cli [runs] [first core]
set -euo pipefail
cli=$1
runs=${2:-7}
first=${3:-$(($(nproc) - 8))}
[ "$first" -ge 0 ] || { echo "needs 8 cores" >&2; exit 1; }

busy=
trap '[ -n "$busy" ] && kill "$busy" 2>/dev/null; true' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { # cores, map, helpers
    for _ in $(seq 1 "$runs"); do
        taskset -c "$1" "$cli" solve "$2" --helpers "$3" 2>/dev/null | sed -n 's/^seconds //p'
    done | median
}

echo "cores: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg), $runs runs each, medians"
echo
echo "| Map | Usable cores | Load | One core | 1 helper | 2 helpers | 3 helpers | 4 helpers |"
echo "|----:|-------------:|:-----|---------:|---------:|----------:|----------:|----------:|"
for map in 6 20; do
    for usable in 3 5 8; do
        cores="$first-$((first + usable - 1))"
        for load in idle "one busy"; do
            if [ "$load" = "one busy" ]; then
                taskset -c "$first" sh -c 'while :; do :; done' &
                busy=$!
            fi
            one=$(seconds "$cores" "$map" 0)
            row="| $map | $usable | $load | $(awk -v s="$one" 'BEGIN { printf "%.1f ms", s * 1000 }') |"
            for helpers in 1 2 3 4; do
                t=$(seconds "$cores" "$map" "$helpers")
                row="$row $(awk -v s="$t" -v o="$one" 'BEGIN { printf "%.1f ms (%.2fx)", s * 1000, o / s }') |"
            done
            echo "$row"
            if [ -n "$busy" ]; then
                kill "$busy"
                wait "$busy" 2>/dev/null || true
                busy=
            fi
        done
    done
done

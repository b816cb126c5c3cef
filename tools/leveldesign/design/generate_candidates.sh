#!/bin/bash
# The generated candidates the third edition was assembled from: rooms
# without symmetry, boxes placed by the backward search, in the sizes the
# catalogue's counts need (many narrow and low rooms for the early climb),
# stores of ten or more boxes, and rooms that keep one blind cell as a stored
# mark for the last designed map. Each run is cut off after a while, so a
# loaded machine gets fewer candidates; the seeds are fixed.
#
# usage: tools/leveldesign/design/generate_candidates.sh BUILD OUT_DIR [JOBS]
# Then: assemble_catalogue.py BUILD ... 'OUT_DIR/*.txt' ... (see the README).
set -u
build=${1:?usage: generate_candidates.sh BUILD OUT_DIR [JOBS]}
out=${2:?usage: generate_candidates.sh BUILD OUT_DIR [JOBS]}
jobs=${3:-3}
D=$build/tools/leveldesign/design/ld_design
mkdir -p "$out"

rooms() { # seeds... : mid-sized rooms
    for seed in "$@"; do
        for cfg in "7 7 3" "8 7 3" "8 8 3" "8 7 4" "9 7 4" "9 8 4" "9 9 4" "8 9 4" "9 10 5" "9 9 5" "10 7 4" "11 9 6"; do
            set -- $cfg
            timeout 120 "$D" random $1 $2 $3 "$seed" 60 --min-depth 16 --sym 0 --cap 1500000 >>"$out/rooms_$1x$2b$3.txt" 2>/dev/null
        done
    done
}
small() { # seeds... : narrow and low rooms, deep for their size
    for seed in "$@"; do
        for cfg in "9 7 4" "8 7 4" "9 6 4" "8 6 3" "9 7 3" "7 7 3" "9 7 5" "7 8 3" "8 8 3"; do
            set -- $cfg
            timeout 60 "$D" random $1 $2 $3 "$seed" 60 --min-depth 20 --sym 0 --cap 1500000 >>"$out/small_$1x$2b$3.txt" 2>/dev/null
        done
    done
}
stores() { # seeds... : ten boxes or more, targets as one patch
    for seed in "$@"; do
        for cfg in "12 10 10" "13 11 11" "12 12 10" "11 11 10"; do
            set -- $cfg
            timeout 300 "$D" random $1 $2 $3 "$seed" 4 --store --min-depth 30 --sym 0 --cap 2500000 >>"$out/store_$1x$2b$3.txt" 2>/dev/null
        done
    done
}
lasts() { # seeds... : one blind cell kept as a stored mark
    for seed in "$@"; do
        for cfg in "12 11 8" "11 10 7" "10 10 7" "11 9 7"; do
            set -- $cfg
            timeout 300 "$D" random $1 $2 $3 "$seed" 8 --min-depth 28 --keep-blind --sym 0 --cap 3000000 >>"$out/last_$1x$2b$3.txt" 2>/dev/null
        done
    done
}

pids=()
rooms $(seq 101 160) & pids+=($!)
small $(seq 1000 1400) & pids+=($!)
[ "$jobs" -ge 3 ] && { stores $(seq 1 200) & pids+=($!); }
[ "$jobs" -ge 4 ] && { lasts $(seq 1 300) & pids+=($!); }
wait "${pids[@]}"
[ "$jobs" -lt 3 ] && stores $(seq 1 200)
[ "$jobs" -lt 4 ] && lasts $(seq 1 300)
exit 0

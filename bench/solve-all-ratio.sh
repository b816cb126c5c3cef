#!/usr/bin/env bash
# Wall time of `voskel-cli solve --all` on one core and on every core (its
# default), the ratio of the two, and whether both printed the same (but for
# the seconds). Usage: bench/solve-all-ratio.sh <build>/cli/voskel-cli [runs]
set -euo pipefail
cli=$1
runs=${2:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

wall() { # output file, arguments...
    local file=$1
    shift
    local start end
    start=$(date +%s.%N)
    "$cli" solve --all "$@" >"$file"
    end=$(date +%s.%N)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

echo "cores: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq 1 "$runs"); do
    one=$(wall "$out/one" --jobs 1)
    all=$(wall "$out/all")
    same=identical
    diff <(sed -E 's/ seconds [0-9.]+$//' "$out/one") <(sed -E 's/ seconds [0-9.]+$//' "$out/all") >/dev/null ||
        same=DIFFERENT
    awk -v r="$run" -v one="$one" -v all="$all" -v same="$same" \
        'BEGIN { printf "run %d: --jobs 1 %.2f s, default %.2f s, %.1fx; output %s\n", r, one, all, one / all, same }'
done

#!/usr/bin/env bash
# `voskel-cli solve --all` prints the same lines in map order whether it runs
# one search at a time, a few side by side, or one per core (the default);
# only the seconds may differ.
set -euo pipefail
cli=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

without_times() { sed -E 's/ seconds [0-9.]+$//' "$1"; }

"$cli" solve --all --jobs 1 >"$out/one"
"$cli" solve --all --jobs 3 >"$out/three"
"$cli" solve --all >"$out/default"

lines=$(wc -l <"$out/one")
[ "$lines" -eq 135 ] || { echo "expected 134 maps and a total, got $lines lines"; exit 1; }
for n in $(seq 1 134); do
    sed -n "${n}p" "$out/one" | grep -q "^map $n status SOLVER_" || { echo "line $n is not map $n"; exit 1; }
done
for jobs in three default; do
    if ! diff <(without_times "$out/one") <(without_times "$out/$jobs"); then
        echo "--jobs 1 and $jobs differ"
        exit 1
    fi
done
# Bad job counts, a missing count and unknown flags are refused.
for bad in "--jobs 0" "--jobs -1" "--jobs x" "--jobs" "--push-list" "--jobs 2 --helpers 2"; do
    # shellcheck disable=SC2086 # each case is several arguments
    if "$cli" solve --all $bad >/dev/null 2>&1; then
        echo "solve --all $bad was taken"
        exit 1
    fi
done
echo "solve --all: the same $((lines - 1)) maps with 1, 3 and the default number of jobs"

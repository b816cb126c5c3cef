#!/usr/bin/env bash
# `voskel-cli solve N` prints the same search, push for push, without helper
# threads, with two, and with as many as the game would start; only the
# seconds may differ. Helper counts beyond the range are refused.
set -euo pipefail
cli=$1

without_times() { grep -v '^seconds '; }

for map in 6 20; do
    alone=$("$cli" solve "$map" --helpers 0 | without_times)
    for helpers in "--helpers 2" ""; do
        # shellcheck disable=SC2086 # the empty choice is no argument at all
        if [ "$("$cli" solve "$map" $helpers | without_times)" != "$alone" ]; then
            echo "map $map: '${helpers:-the default}' differs from no helpers"
            exit 1
        fi
    done
done
for bad in 5 -1 x; do
    if "$cli" solve 1 --helpers "$bad" >/dev/null 2>&1; then
        echo "--helpers $bad was taken"
        exit 1
    fi
done
echo "solve N: the same searches of maps 6 and 20 with 0, 2 and the default number of helpers"

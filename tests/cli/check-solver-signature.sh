#!/usr/bin/env bash
# What the search does, pinned: every map's status, states, pushes and push
# list from `voskel-cli solve --all` (times left out) must be the committed
# signature's, line for line. A change that alters any of them fails here
# and is remade on purpose.
set -euo pipefail
cli=$1
signature=$2
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$cli" solve --all --push-lists | grep '^map ' | sed -E 's/ seconds [0-9.]+$//' >"$out"
if ! diff <(grep '^map ' "$signature") "$out" >"$out.diff"; then
    echo "The search no longer does what tests/cli/solver-signature.txt says (< committed, > now):"
    head -40 "$out.diff" | cut -c1-200
    echo "If the change is meant (a new catalogue, a new rule), remake the signature and the figures with"
    echo "    tools/solver/remake-figures.sh <build>/cli/voskel-cli"
    echo "and commit tests/cli/solver-signature.txt and docs/solver-figures.md."
    rm -f "$out.diff"
    exit 1
fi
rm -f "$out.diff"
echo "solver signature: all $(wc -l <"$out") maps as committed"

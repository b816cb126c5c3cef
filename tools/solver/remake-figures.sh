#!/usr/bin/env bash
# Remakes what the solver is held to, from one run of the whole catalogue:
#   tests/cli/solver-signature.txt  every map's status, states, pushes and push
#                                   list (no times), which the ctest check
#                                   solver_signature compares with a fresh run
#   docs/solver-figures.md          its "Every map" table and outcome line,
#                                   with the run's times (one search at a time)
# Run it after a change that is meant to alter what the search does (a new
# map catalogue, a new rule), then review and commit both files.
# Usage: tools/solver/remake-figures.sh <build>/cli/voskel-cli
set -euo pipefail
cli=$(readlink -f "$1")
cd "$(dirname "$(readlink -f "$0")")/../.."
signature=tests/cli/solver-signature.txt
figures=docs/solver-figures.md
marker='<!-- Everything below is made by tools/solver/remake-figures.sh; do not edit by hand. -->'

run=$(mktemp)
trap 'rm -f "$run" "$run.md"' EXIT
"$cli" solve --all --jobs 1 --push-lists >"$run"
grep -q '^total seconds ' "$run" || { echo "$cli gave no whole run" >&2; exit 1; }

{
    echo "# What the solver does on every catalogue map: status, states committed,"
    echo "# pushes and the push list (x0,y0,x1,y1 each). Made by tools/solver/remake-figures.sh."
    grep '^map ' "$run" | sed -E 's/ seconds [0-9.]+$//'
} >"$signature"

grep -qxF "$marker" "$figures" || { echo "$figures has no line: $marker" >&2; exit 1; }
{
    sed "/^$(printf '%s' "$marker" | sed 's/[]\/$*.^[]/\\&/g')\$/q" "$figures"
    echo
    awk '
        /^map / {
            for (i = 1; i < NF; i++) f[$i] = $(i + 1)
            n++; s[f["status"]]++
            rows = rows sprintf("| %d | %s | %d | %s | %s |\n", f["map"], f["status"], f["states"],
                                f["status"] == "SOLVER_FINISHED" ? f["pushes"] : "-", f["seconds"])
        }
        /^total seconds / { total = $3 }
        END {
            printf "Outcomes: %d solved (`SOLVER_FINISHED`), %d without a solution (`SOLVER_NO_SOLUTION`), ", \
                s["SOLVER_FINISHED"], s["SOLVER_NO_SOLUTION"]
            printf "%d beyond the pool (`SOLVER_GAVE_UP`); %s s for all %d maps, one search at a time.\n\n", \
                s["SOLVER_GAVE_UP"], total, n
            print "| Map | Status | States | Pushes | Seconds |"
            print "|----:|:-------|-------:|-------:|--------:|"
            printf "%s", rows
        }' "$run"
} >"$run.md"
cp "$run.md" "$figures"
echo "remade $signature and $figures from one run of $cli"

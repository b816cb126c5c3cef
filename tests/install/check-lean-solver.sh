#!/usr/bin/env bash
# The installed programs carry the game's own search only: the solver's
# reference forms, which the tests and the benchmarks hold it to, are in no
# installed binary. (nm must see the search's own symbols, or the check
# would prove nothing.)
# Usage: check-lean-solver.sh BUILD_DIR
build=$1
source "$(dirname "$0")/common.sh"
need_tool nm binutils
install_tree

checked=0
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q 'ELF' || continue
    symbols=$(nm -C "$file" 2>/dev/null || true)
    grep -q 'CSolverSearch::' <<<"$symbols" || continue
    if grep -E 'CReferenceSearch|CReferenceForm' <<<"$symbols" | head -3 | grep .; then
        fail "${file#"$prefix"/} carries the solver's reference forms"
    fi
    checked=$((checked + 1))
done < <(find "$prefix" -type f -perm -u+x -print0)
[ "$checked" -gt 0 ] || fail "no installed binary with the solver's symbols to look at"
echo "lean solver: $checked installed binaries, none with a reference form"

#!/usr/bin/env bash
# Fails when a C++ source of the tree is not as clang-format (with the
# repository's .clang-format) would write it; lists the files that drift.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    rewrite the files in place
# The formatter is pinned to one major version (VD_CLANG_FORMAT in
# tools/setup/packages.sh): another version lays out some constructs
# differently, and the check must give the same answer on every machine.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup/packages.sh
formatter=$VD_CLANG_FORMAT
command -v "$formatter" >/dev/null ||
    { echo "check-format: $formatter is missing (Debian package of the same name)" >&2; exit 2; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else # an unpacked copy of the tree: every source outside the build folders
    mapfile -t files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi
if [ "${1:-}" = "--fix" ]; then
    printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$formatter" -i
    exit 0
fi
# One formatter per file, many at once; each prints the name of a file that drifts.
mapfile -t drift < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$formatter" | sort)
if [ ${#drift[@]} -ne 0 ]; then
    echo "check-format: ${#drift[@]} file(s) differ from $formatter; run tools/check-format.sh --fix:"
    printf '  %s\n' "${drift[@]}"
    exit 1
fi
echo "check-format: all ${#files[@]} C++ files as $formatter writes them"

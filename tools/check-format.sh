#!/usr/bin/env bash
# Fails when a C++ source of the tree is not as clang-format (with the
# repository's .clang-format) would write it; lists the files that drift.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    rewrite the files in place
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is missing (Debian: clang-format)" >&2; exit 2; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else # an unpacked copy of the tree: every source outside the build folders
    mapfile -t files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
drift=()
for file in "${files[@]}"; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || drift+=("$file")
done
if [ ${#drift[@]} -ne 0 ]; then
    echo "check-format: ${#drift[@]} file(s) differ from clang-format; run tools/check-format.sh --fix:"
    printf '  %s\n' "${drift[@]}"
    exit 1
fi
echo "check-format: all ${#files[@]} C++ files as clang-format writes them"

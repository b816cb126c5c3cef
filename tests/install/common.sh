# Shared by the install checks: lay the build out in a throw-away prefix.
# Sourced; expects $build (the build folder) to be set.
set -euo pipefail

SKIP=77 # ctest's SKIP_RETURN_CODE for these tests

skip() {
    echo "SKIPPED: $*"
    exit $SKIP
}

need_tool() { # tool, package
    command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (Debian package $2)"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/voskel-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

install_tree() {
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
        cat "$work/install.log" >&2
        fail "cmake --install into $prefix"
    }
}

# The one installed file matching a pattern under the prefix.
installed_file() { # folder under the prefix, name pattern
    local found
    found=$(find "$prefix/$1" -maxdepth 1 -name "$2" 2>/dev/null)
    [ -n "$found" ] || fail "nothing like $1/$2 was installed"
    [ "$(printf '%s\n' "$found" | wc -l)" -eq 1 ] || fail "more than one $1/$2 was installed: $found"
    printf '%s\n' "$found"
}

#!/usr/bin/env bash
# The package set-up of ./play and ./run-tests (tools/setup/ensure-packages.sh),
# with stand-ins for dpkg-query and apt-get on the PATH: quiet when nothing
# is missing; when another package manager holds the lock, one line saying
# so and a wait, then the install; a lock that is never let go, or any other
# failure, fails the step and names the log.
# Usage: check-package-setup.sh SOURCE_DIR
source_dir=$1
source "$(dirname "$0")/common.sh"
ensure="$source_dir/tools/setup/ensure-packages.sh"

bin="$work/bin"
mkdir -p "$bin"
# dpkg-query: installed are the packages listed in $work/installed.
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/sh
pkg=$(eval echo "\${$#}")
grep -qx "$pkg" "$STUB_DIR/installed" && printf 'install ok installed'
exit 0
STUB
# apt-get: fails with apt's lock message while $work/locked-tries counts
# above 0, then does the work (an install marks the packages installed).
cat >"$bin/apt-get" <<'STUB'
#!/bin/sh
n=$(cat "$STUB_DIR/locked-tries")
if [ "$n" -gt 0 ]; then
    echo $((n - 1)) >"$STUB_DIR/locked-tries"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
[ -e "$STUB_DIR/broken" ] && { echo "E: Unable to locate package nosuch" >&2; exit 100; }
echo "apt-get $*" >>"$STUB_DIR/calls"
[ "$1" = install ] && shift 3 && printf '%s\n' "$@" >>"$STUB_DIR/installed"
exit 0
STUB
chmod +x "$bin/dpkg-query" "$bin/apt-get"
# As root, so no sudo; a short poll so that the waits are quick.
run() {
    STUB_DIR="$work" PATH="$bin:$PATH" VD_PACKAGES_LOG="$work/packages.log" VD_PACKAGES_LOCK_POLL=0.01 \
        VD_PACKAGES_LOCK_WAIT=${LOCK_WAIT:-5} as_root "$ensure" "$@"
}
as_root() { # the script calls sudo unless it runs as root
    if [ "$(id -u)" -eq 0 ]; then "$@"; else skip "needs root (the script would call sudo)"; fi
}
expect_lines() { # file, count, what
    [ "$(grep -c . "$1")" -eq "$2" ] || fail "$3: expected $2 lines, got: $(cat "$1")"
}

: >"$work/installed"
echo 0 >"$work/locked-tries"
echo alpha >"$work/installed"
run alpha >"$work/out" 2>&1 || fail "nothing missing, yet it failed: $(cat "$work/out")"
[ ! -s "$work/out" ] || fail "nothing missing, yet it said: $(cat "$work/out")"

# The lock is held for three tries of the update: one line about it, then on.
echo 3 >"$work/locked-tries"
run alpha beta gamma >"$work/out" 2>&1 || fail "the set-up failed behind a lock let go: $(cat "$work/out")"
[ "$(grep -c 'holds the lock; waiting' "$work/out")" -eq 1 ] || fail "not one line about the lock: $(cat "$work/out")"
grep -qx 'apt-get install -y --no-install-recommends beta gamma' "$work/calls" ||
    fail "the missing packages were not installed: $(cat "$work/calls")"
expect_lines "$work/out" 4 "a wait, then the update and the install"

# A lock that is never let go: the step fails after the wait, naming the log.
echo 1000000 >"$work/locked-tries"
LOCK_WAIT=1 run delta >"$work/out" 2>&1 && fail "a lock never let go did not fail the set-up"
grep -q "failed; the package manager's output is in $work/packages.log" "$work/out" ||
    fail "the failure does not name the log: $(cat "$work/out")"

# Any other failure fails at once, without a word about a lock.
echo 0 >"$work/locked-tries"
: >"$work/broken"
run epsilon >"$work/out" 2>&1 && fail "a failed apt-get did not fail the set-up"
grep -q 'holds the lock' "$work/out" && fail "a failure that is no lock was taken for one"
echo "package set-up: quiet when complete, waits for a held lock, fails otherwise"

#!/usr/bin/env bash
# The part of check-installed-game.sh that runs on the X display.
# Usage: run-installed-game.sh PROGRAM DATA_FOLDER CLOSE_WINDOW_SCRIPT [WM_CLASS]
# WM_CLASS: the desktop entry's StartupWMClass, which the window's class must
# match for a dock to pair the window with its entry (checked with xprop).
set -uo pipefail
program=$1
dir=$2
close_window=$3
wm_class=${4:-}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "--- the game's output:" >&2
    cat "$log" >&2
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

"$program" >"$log" 2>&1 &
pid=$!
window=$(timeout 30 xdotool search --sync --name '^Voskel Dorrin - Map 1/134$' | head -1)
[ -n "$window" ] || fail "no window \"Voskel Dorrin - Map 1/134\" within 30 seconds"

# The launcher runs the game in place of itself (same process) in the data folder.
[ -f "$dir/voskel.sol" ] || fail "$dir/voskel.sol was not created"
# Created empty; the solver's record of map 1 may have reached it already,
# since records are written as they are made, but nothing else.
if [ -s "$dir/voskel.sol" ]; then
    [ "$(head -c 5 "$dir/voskel.sol" | od -An -c | tr -s ' ')" = " M 1 \r \n [" ] ||
        fail "$dir/voskel.sol holds more than the first map's solver record"
fi
[ "$(readlink "/proc/$pid/cwd")" = "$dir" ] || fail "the game does not run in $dir"

if [ -n "$wm_class" ] && command -v xprop >/dev/null 2>&1; then
    classes=$(xprop -id "$window" WM_CLASS)
    [[ "$classes" == *"\"$wm_class\""* ]] || fail "the window's class is not $wm_class: $classes"
fi

python3 "$close_window" "$window" || fail "could not ask the window to close"
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game did not end within 15 seconds of closing its window"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the game ended with exit code $status"
# The solution file is still there after the game's write-back.
[ -f "$dir/voskel.sol" ] || fail "$dir/voskel.sol is gone after the game ended"

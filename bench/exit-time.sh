#!/usr/bin/env bash
# How long the game takes to end after Game > Exit, with no search running.
# Starts the game on a private Xvfb display (no window manager), waits until
# map 1 is up and its search has long ended, chooses Exit from the menu by its
# keys and times from the key press until the process is gone. Prints one
# line per run and the median.
#
#   bench/exit-time.sh <voskel-dorrin binary> [runs]
set -uo pipefail

game=$(readlink -f "${1:?game binary}")
runs=${2:-5}
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool (Debian: xvfb xdotool)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/voskel-exit.XXXXXX")
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
: >"$work/voskel.sol"

times=()
for ((run = 1; run <= runs; run++)); do
    (cd "$work" && exec env QT_QPA_PLATFORM=xcb "$game") >>"$work/game.log" 2>&1 &
    game_pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Voskel Dorrin - Map 1/134$' 2>/dev/null | head -1)
    [ -n "$win" ] || { echo "the game window did not come up" >&2; exit 1; }
    sleep "${VD_EXIT_WAIT:-1}" # map 1's search takes milliseconds; it is over by then
    xdotool windowfocus --sync "$win" key alt+g
    # The menu is a window of its own; wait until it shows.
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --classname '^voskel-dorrin$' 2>/dev/null | wc -l)" -ge 2 ] && break
        sleep 0.02
    done
    start=$(date +%s.%N)
    xdotool key x
    while kill -0 "$game_pid" 2>/dev/null; do
        # A zombie has ended; only its parent, this script, has yet to reap it.
        [ "$(ps -o stat= -p "$game_pid" 2>/dev/null | cut -c1)" = "Z" ] && break
        sleep 0.005
    done
    end=$(date +%s.%N)
    wait "$game_pid" 2>/dev/null
    game_pid=
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    printf 'run %d: %.3f s from Exit to the end of the process\n' "$run" "$t"
    times+=("$t")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "median of %d runs: %.3f s\n", NR, a[int((NR + 1) / 2)] }'

#!/usr/bin/env bash
# The real game on a private X server (Xvfb), ended from outside after a
# record was made: map 1 is played to its end by arrow keys (the completion
# records it before map 2 is shown), then the game gets SIGTERM, or its X
# server dies. Either way the record must be in voskel.sol, beside the record
# that was there before, and the game must end with exit code 0.
#
#   game-end-e2e.sh <voskel-dorrin binary> <res folder>
# Exit 0 pass, 1 fail, 77 skipped (tools missing).
set -uo pipefail

game=$(readlink -f "${1:?game binary}")
res=$(readlink -f "${2:?res folder}")
source "$(dirname "$(readlink -f "$0")")/../e2e/e2e-lib.sh"
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: this test needs $tool (Debian: xvfb xdotool)"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/voskel-game-end.XXXXXX")
xvfb_pid=
game_pid=
failed=0
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$failed" -ne 0 ]; then echo "logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

moves=$(shipped_moves "$res" 1) || fail "no shipped solution for map 1"
arrow_keys "$moves" arrows

# A record of another map, there before the game starts; it must stay as it is.
other=$'M40\r\n[\x01\x02\x02\x02]\r\n'
has_other() { LC_ALL=C grep -a -q -F "$other" "$work/run/voskel.sol"; }
has_map1() { LC_ALL=C grep -a -q $'^M1\r$' "$work/run/voskel.sol"; }

# play_then END: starts X and the game, completes map 1, then ends it by END
# ("sigterm" or "display-lost") and checks what the game left.
play_then() {
    local end=$1
    rm -rf "$work/run" && mkdir -p "$work/run"
    printf '%s' "$other" >"$work/run/voskel.sol"
    : >"$work/display"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(tr -dc 0-9 <"$work/display")"

    (cd "$work/run" && exec env QT_QPA_PLATFORM=xcb "$game") >"$work/game.log" 2>&1 &
    game_pid=$!
    local win
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Voskel Dorrin - Map 1/134$' 2>/dev/null | head -1)
    [ -n "$win" ] || fail "$end: the game window did not come up"
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers --delay 15 "${arrows[@]}"
    title2() { [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "Voskel Dorrin - Map 2/134" ]; }
    wait_until 30 title2 || fail "$end: completing map 1 did not lead to map 2"

    case $end in
    sigterm) kill -TERM "$game_pid" ;;
    display-lost) kill "$xvfb_pid" ;;
    esac
    ended() { ! kill -0 "$game_pid" 2>/dev/null; }
    wait_until 30 ended || fail "$end: the game did not end"
    wait "$game_pid"
    local status=$?
    game_pid=
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=

    [ "$status" -eq 0 ] || fail "$end: the game exited with status $status"
    has_map1 || fail "$end: no record of map 1 in voskel.sol"
    has_other || fail "$end: the record of map 40 was changed or lost"
    echo "ok: $end after map 1 was completed: exit 0, the record is in the file"
}

play_then sigterm
play_then display-lost
echo "game end test passed"

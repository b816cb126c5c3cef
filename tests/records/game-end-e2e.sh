#!/usr/bin/env bash
# The real game ended from outside after a record was made, on a private X
# server (Xvfb) and on a private headless Wayland compositor (weston):
#   sigterm              map 1 played to its end by arrow keys (the completion
#                        records it before map 2 is shown), then SIGTERM
#   display-lost         the same, then the X server dies
#   display-lost-unread  the X server dies while the game's standard error is
#                        a pipe nobody reads (Qt's warning must not end it by
#                        SIGPIPE before its records are safe)
#   kill9                SIGKILL once the solver's record of map 1 is in the
#                        file, which happens while the game runs
#   wayland-lost-unread  on Wayland, the compositor dies while the game's
#                        standard error is a pipe nobody reads
# The record must be in voskel.sol, beside the record that was there before,
# and the game must end with exit code 0 (SIGKILL aside).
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
weston_pid=
game_pid=
failed=0
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$failed" -ne 0 ]; then echo "logs kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

moves=$(shipped_moves "$res" 1) || fail "no shipped solution for map 1"
arrow_keys "$moves" arrows

# A record of another map, there before the game starts; it must stay as it is.
other=$'M40\r\n[\x01\x02\x02\x02]\r\n'
# holds BYTES: whether voskel.sol holds BYTES (the file is not text: grep
# would split both at every LF).
holds() {
    python3 -c 'import sys; sys.exit(0 if sys.argv[1].encode("latin-1") in open(sys.argv[2], "rb").read() else 1)' \
        "$1" "$work/run/voskel.sol" 2>/dev/null
}
has_other() { holds "$other"; }
has_map1() { holds $'M1\r\n'; }
has_solver_map1() { holds $'M1\r\n['; }

fresh_folder() {
    rm -rf "$work/run" && mkdir -p "$work/run"
    printf '%s' "$other" >"$work/run/voskel.sol"
}

# start_game [unread]: the game in $work/run, its output in game.log, or
# with "unread" its standard error a FIFO whose only reader is gone by the
# time the game runs (the shell holds it open just long enough for the
# game's open not to block).
start_game() {
    if [ "${1:-}" = unread ]; then
        rm -f "$work/stderr.fifo" && mkfifo "$work/stderr.fifo"
        exec 8<>"$work/stderr.fifo"
        (exec 8<&- && cd "$work/run" && exec "$game" 2>"$work/stderr.fifo") >"$work/game.log" &
        game_pid=$!
        wait_until 10 test -e "/proc/$game_pid/fd/2" && wait_until 10 test "$(readlink "/proc/$game_pid/fd/2")" = "$(readlink -f "$work/stderr.fifo")"
        exec 8<&-
    else
        (cd "$work/run" && exec "$game") >"$work/game.log" 2>&1 &
        game_pid=$!
    fi
}

# wait_for_game_end: waits for the game and leaves its status in $status.
wait_for_game_end() {
    ended() { ! kill -0 "$game_pid" 2>/dev/null; }
    wait_until 30 ended || fail "$1: the game did not end"
    wait "$game_pid" 2>/dev/null
    status=$?
    game_pid=
}

start_x() {
    : >"$work/display"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 20 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
    export QT_QPA_PLATFORM=xcb
}

stop_x() {
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

# x_game_then END: starts X and the game, and ends it by END.
x_game_then() {
    local end=$1 win
    fresh_folder
    start_x
    start_game "$([ "$end" = display-lost-unread ] && echo unread)"
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Voskel Dorrin - Map 1/134$' 2>/dev/null | head -1)
    [ -n "$win" ] || fail "$end: the game window did not come up"
    if [ "$end" = kill9 ]; then
        # The solver records map 1 within milliseconds of the start and the
        # record goes to the file at once; the game is never told to end.
        wait_until 10 has_solver_map1 || fail "$end: the solver's record of map 1 did not reach the running game's file"
        kill -KILL "$game_pid"
        wait_for_game_end "$end"
        stop_x
        [ "$status" -eq 137 ] || fail "$end: the game ended with status $status, not by the kill"
        has_solver_map1 || fail "$end: the solver's record of map 1 is not in voskel.sol"
        has_other || fail "$end: the record of map 40 was changed or lost"
        echo "ok: $end while the game ran: the solver's record of map 1 is in the file"
        return
    fi
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers --delay 15 "${arrows[@]}"
    title2() { [ "$(xdotool getwindowname "$win" 2>/dev/null)" = "Voskel Dorrin - Map 2/134" ]; }
    wait_until 30 title2 || fail "$end: completing map 1 did not lead to map 2"

    case $end in
    sigterm) kill -TERM "$game_pid" ;;
    display-lost | display-lost-unread) kill "$xvfb_pid" ;;
    esac
    wait_for_game_end "$end"
    stop_x

    [ "$status" -eq 0 ] || fail "$end: the game exited with status $status"
    has_map1 || fail "$end: no record of map 1 in voskel.sol"
    has_other || fail "$end: the record of map 40 was changed or lost"
    echo "ok: $end after map 1 was completed: exit 0, the record is in the file"
}

# wayland_game_lost: the game on a headless weston, whose end is the game's.
wayland_game_lost() {
    local end=wayland-lost-unread
    local plugins
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
    if ! command -v weston >/dev/null 2>&1 || ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
        echo "skipped: $end needs weston and qt6-wayland"
        return
    fi
    fresh_folder
    local runtime="$work/xdg-runtime" socket="voskel-e2e-$$"
    mkdir -m 0700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
        >"$work/weston.log" 2>&1 &
    weston_pid=$!
    wait_until 20 test -S "$runtime/$socket" || fail "$end: weston did not start"
    (
        unset DISPLAY
        export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
        start_game unread
        echo "$game_pid" >"$work/game.pid"
        wait "$game_pid" 2>/dev/null
        echo $? >"$work/game.status"
    ) &
    local runner=$!
    wait_until 30 has_solver_map1 || fail "$end: the game did not come up and record map 1"
    kill "$weston_pid"
    wait "$weston_pid" 2>/dev/null
    weston_pid=
    wait_until 30 test -s "$work/game.status" || fail "$end: the game did not end"
    wait "$runner"
    status=$(cat "$work/game.status")
    [ "$status" -eq 0 ] || fail "$end: the game exited with status $status"
    has_solver_map1 || fail "$end: the record of map 1 is not in voskel.sol"
    has_other || fail "$end: the record of map 40 was changed or lost"
    echo "ok: $end: exit 0 as for a lost X display, the records are in the file"
}

x_game_then sigterm
x_game_then display-lost
x_game_then display-lost-unread
x_game_then kill9
wayland_game_lost
echo "game end test passed"

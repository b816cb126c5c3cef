#!/usr/bin/env bash
# The real game on a Wayland desktop, started the way the desktop entry
# starts it (through the launcher, which checks the display plugin first)
# with WAYLAND_DISPLAY alone set: Qt connects natively, the window carries
# the desktop entry's id as its app id and the whole title, the board shows
# on the screen tile for tile, and a SIGTERM ends the game cleanly.
# Run inside with-weston.sh (the ctest entry does).
#
#   wayland-game-e2e.sh <voskel-dorrin binary> <res folder> <launcher> <desktop entry id>
# Exit 0 pass, 1 fail, 77 skipped.
set -uo pipefail
game=$(readlink -f "${1:?game binary}")
res=$(readlink -f "${2:?res folder}")
launcher=$(readlink -f "${3:?launcher}")
app_id=${4:?desktop entry id}
source "$(dirname "$(readlink -f "$0")")/e2e-lib.sh"
[ -n "${WAYLAND_DISPLAY:-}" ] || fail "run inside with-weston.sh"
for tool in weston-screenshooter convert python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: needs $tool"; exit 77; }
done
[ -x /usr/bin/convert ] && convert() { /usr/bin/convert "$@"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/voskel-wayland-e2e.XXXXXX")
failed=0
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    if [ "$failed" -ne 0 ]; then echo "logs and pictures kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# Qt's own choice of platform: the launcher and the game see only WAYLAND_DISPLAY.
unset QT_QPA_PLATFORM
export XDG_DATA_HOME="$work/data" HOME="$work/home" VD_SILENT=1
mkdir -p "$HOME"
(cd "$work" && WAYLAND_DEBUG=client exec "$launcher" "$game") >"$work/game.log" 2>&1 &
game_pid=$!

protocol() { grep -o "xdg_toplevel@[0-9]*\.$1(\"[^\"]*\")" "$work/game.log" | tail -1 | sed 's/.*("\(.*\)")/\1/'; }
titled() { [ -n "$(protocol set_title)" ] && [ -n "$(protocol set_app_id)" ]; }
wait_until 30 titled || fail "no Wayland window appeared"
[ "$(protocol set_app_id)" = "$app_id" ] || fail "the window's app id is '$(protocol set_app_id)', not $app_id"
[ "$(protocol set_title)" = "Voskel Dorrin - Map 1/134" ] || fail "the title is '$(protocol set_title)'"
# The title comes with the window; its first picture follows.
drawn() { grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/game.log"; }
wait_until 30 drawn || fail "the window was never drawn"
echo "ok: a native Wayland window, app id $app_id, title \"Voskel Dorrin - Map 1/134\""

TILE=30
# The board on the screen: map 1's 10 x 8 cells, found by its keeper, who
# stands on view cell (5, 4).
here=$(dirname "$(readlink -f "$0")")
convert "$res/tiles.xpm" -depth 8 "$work/tiles.ppm"
map_rows 1 | view_layout 10 8 >"$work/map1"
board_on_screen() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && weston-screenshooter >/dev/null 2>&1) || return 1
    local shot keeper
    shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -1)
    [ -n "$shot" ] || return 1
    convert "$shot" -depth 8 "$work/screen.ppm" && rm -f "$shot"
    keeper=$(python3 "$here/screen-cells.py" find "$work/screen.ppm" "$work/tiles.ppm" 6)
    [ -n "$keeper" ] || return 1
    read -r kx ky <<<"$keeper"
    python3 "$here/screen-cells.py" layout "$work/screen.ppm" "$work/tiles.ppm" 1 \
        $((kx - 5 * TILE)) $((ky - 4 * TILE)) 0 0 10 8 >"$work/seen" &&
        cmp -s "$work/seen" "$work/map1"
}
wait_until 30 board_on_screen || fail "map 1 does not show on the screen: $(cat "$work/seen" 2>/dev/null)"
echo "ok: map 1 shows on the screen, tile for tile"

kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with $status on SIGTERM"
[ -f "$XDG_DATA_HOME/voskel-dorrin/voskel.sol" ] || fail "the solution file is gone"
echo "ok: SIGTERM ends the game with 0"
echo "Wayland game test passed"

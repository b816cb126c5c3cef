#!/usr/bin/env bash
# End-to-end check of the real game window on a private X server (Xvfb):
# starts voskel-dorrin in an empty folder with an empty voskel.sol, drives it
# with xdotool (arrow keys, clicks, an accelerator, a menu), and compares the
# board on screenshots with the tiles of res/tiles.xpm, pixel for pixel.
#
# Every wait polls for what it waits for, up to a generous limit: a slow
# machine only makes the test slower, while a wrong picture, title or size
# fails it, with the screenshots kept for a look.
#
#   game-window-e2e.sh <voskel-dorrin binary> <res folder>
# Exit 0 pass, 1 fail, 77 skipped (tools missing).
set -uo pipefail

game=$(readlink -f "${1:?game binary}")
res=$(readlink -f "${2:?res folder}")
source "$(dirname "$(readlink -f "$0")")/e2e-lib.sh"

missing=()
for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "SKIPPED: the end-to-end window test needs ${missing[*]} (Debian: xvfb xdotool imagemagick)"
    exit 77
fi
# ImageMagick's own convert, not a stand-in earlier on the PATH.
[ -x /usr/bin/convert ] && convert() { /usr/bin/convert "$@"; }

TILE=30
make_workspace voskel-e2e

# ---- A display of our own.
start_xvfb 1024x768

# ---- Tiles: t0.ppm .. t7.ppm from the strip.
[ -f "$res/tiles.xpm" ] || fail "no tile strip at $res/tiles.xpm"
for i in 0 1 2 3 4 5 6 7; do
    convert "$res/tiles.xpm" -crop "${TILE}x${TILE}+$((i * TILE))+0" +repage "$work/t$i.ppm" ||
        fail "cannot cut tile $i from the strip"
done

# expected_board NAME < layout: NAME.ppm, the board as the tiles draw it.
expected_board() {
    local args=() line i
    while read -r line; do
        args+=("(")
        for ((i = 0; i < ${#line}; i++)); do args+=("$work/t${line:i:1}.ppm"); done
        args+=(+append ")")
    done
    convert "${args[@]}" -append "$work/$1.ppm"
}

# Window geometry: WX, WY, WW, WH.
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/W&/p')"
    WW=$WWIDTH
    WH=$WHEIGHT
}

shot=0
# board_is NAME COLS ROWS: the bottom of the window is exactly the board
# NAME.ppm (COLS x ROWS cells) and the window is exactly that wide.
board_is() {
    local name=$1 w=$(($2 * TILE)) h=$(($3 * TILE))
    window_geometry
    [ "$WW" -eq "$w" ] || return 1
    shot=$((shot + 1))
    import -window root "$work/shot$shot.png" 2>/dev/null || return 1
    convert "$work/shot$shot.png" -crop "${w}x${h}+$WX+$((WY + WH - h))" +repage "$work/board$shot.ppm" || return 1
    local diff
    diff=$(compare -metric AE "$work/$name.ppm" "$work/board$shot.ppm" null: 2>&1)
    [ "$diff" = "0" ]
}

# expect_board NAME COLS ROWS WHAT: waits for the board, or fails telling
# which cells differ.
expect_board() {
    local name=$1 cols=$2 rows=$3
    shift 3
    if wait_until 15 board_is "$name" "$cols" "$rows"; then
        echo "ok: $*"
        return
    fi
    window_geometry
    local bad=() r c
    if [ -f "$work/board$shot.ppm" ]; then
        for ((r = 0; r < rows; r++)); do
            for ((c = 0; c < cols; c++)); do
                local g="${TILE}x${TILE}+$((c * TILE))+$((r * TILE))" d
                convert "$work/$name.ppm" -crop "$g" +repage "$work/want.ppm"
                convert "$work/board$shot.ppm" -crop "$g" +repage "$work/got.ppm"
                d=$(compare -metric AE "$work/want.ppm" "$work/got.ppm" null: 2>&1)
                [ "$d" = "0" ] || bad+=("($c,$r)")
            done
        done
    fi
    fail "$*: window ${WW}x${WH}, expected a board of ${cols}x${rows} cells; differing view cells: ${bad[*]:-none}"
}

title_is() { [ "$(xdotool getwindowname "$win")" = "$1" ]; }

# Sends keys to the game window, which has to hold the focus (there is no
# window manager to give it).
keys() {
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers "$@"
}

# click_cell COLS ROWS C R: a left click on view cell (C, R) of a board of
# COLS x ROWS cells.
click_cell() {
    window_geometry
    local h=$(($2 * TILE))
    xdotool mousemove --sync $((WX + $3 * TILE + TILE / 2)) $((WY + WH - h + $4 * TILE + TILE / 2)) click 1
}

# ---- Start the game where it finds an empty solution file. Its xdg-open is
# a stand-in that notes what it was asked to open and complains on its error
# stream, as the real one does on a desktop without a browser.
mkdir -p "$work/run" "$work/stubs"
: >"$work/run/voskel.sol"
cat >"$work/stubs/xdg-open" <<STUB
#!/bin/sh
echo "xdg-open: no method available for opening '\$1'" >&2
echo "xdg-open stand-in wrote to its output" 
printf '%s\n' "\$1" >>"$work/opened"
STUB
chmod +x "$work/stubs/xdg-open"
export PATH="$work/stubs:$PATH"
(cd "$work/run" && exec env QT_QPA_PLATFORM=xcb "$game") >"$work/game.log" 2>&1 &
game_pid=$!

title1="Voskel Dorrin - Map 1/134"
win=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title1}\$" 2>/dev/null | head -1)
[ -n "$win" ] || fail "no window titled \"$title1\" appeared"
echo "ok: the window \"$title1\" is up"

# Map 1 is 8 x 8 cells in a 10 x 8 view.
map_rows 1 | view_layout 10 8 | expected_board map1
expect_board map1 10 8 "map 1 fills exactly the view area below the menu and the toolbar"

# Down pushes the box below the keeper (4, 4) onto the target at (4, 6).
map_rows 1 | edit_cells 4,4,_ 4,5,^ 4,6,@ | view_layout 10 8 | expected_board pushed_down
keys Down
expect_board pushed_down 10 8 "Down pushes the box onto the target"

# Ctrl+Z, an accelerator, takes the push back.
keys ctrl+z
expect_board map1 10 8 "Ctrl+Z undoes the push"

# Escape closes a menu opened by its key, and the next arrow key goes to the
# board: Down pushes the box again instead of opening the menu once more.
menu_open() { [ "$(xdotool search --onlyvisible --classname '^voskel-dorrin$' 2>/dev/null | wc -l)" -ge 2 ]; }
menu_shut() { ! menu_open; }
keys alt+o
wait_until 15 menu_open || fail "Alt+O opened no menu"
xdotool key Escape
wait_until 15 menu_shut || fail "Escape did not close the menu"
xdotool key Down
expect_board pushed_down 10 8 "after Escape closed the menu, Down pushes the box"
menu_shut || fail "Down after Escape opened the menu again"
keys ctrl+z
expect_board map1 10 8 "Ctrl+Z undoes the push"

# F1 opens the how-to page with the desktop's handler; what the handler says
# stays off the game's terminal.
keys F1
opened() { grep -q 'howto\.html$' "$work/opened" 2>/dev/null; }
wait_until 15 opened || fail "F1 did not ask xdg-open for the how-to page"
sleep 0.5 # the stand-in has said its words by now, wherever they went
if grep -q 'xdg-open' "$work/game.log"; then
    fail "xdg-open's words reached the game's terminal"
fi
echo "ok: F1 opens the how-to page, and xdg-open's words stay off the terminal"

# An arrow key into a wall changes nothing and shows nothing.
keys Right
expect_board map1 10 8 "Right into the wall does nothing"

# A click on the box left of the keeper pushes it to (2, 4).
map_rows 1 | edit_cells 2,4,# 3,4,^ 4,4,_ | view_layout 10 8 | expected_board clicked
click_cell 10 8 4 4
expect_board clicked 10 8 "a click on the box walks up to it and pushes it"

# A click on a wall is answered with a message box.
click_cell 10 8 3 0
box=$(timeout 15 xdotool search --sync --onlyvisible --name '^ERROR$' 2>/dev/null | head -1)
[ -n "$box" ] || fail "a click on a wall showed no \"ERROR\" box"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
gone() { ! xdotool search --onlyvisible --name '^ERROR$' >/dev/null 2>&1; }
wait_until 15 gone || fail "the \"ERROR\" box did not close on Return"
echo "ok: a click on a wall shows the ERROR box, Return closes it"

# The Option menu by its mnemonic, then Next M&ap: map 2, 9 x 9 cells in a
# 10 x 9 view, so the window grows by a row.
# menu_item ALT_KEY ITEM_KEY: opens a menu by its mnemonic, waits for the
# popup (a window of its own, beside the main window) and picks an item.
menu_item() {
    keys "$1"
    wait_until 15 menu_open || fail "$1 opened no menu"
    xdotool key "$2"
}
menu_item alt+o a
wait_until 15 title_is "Voskel Dorrin - Map 2/134" || fail "Next Map from the menu did not load map 2"
map_rows 2 | view_layout 10 9 | expected_board map2
expect_board map2 10 9 "Option > Next Map loads map 2 and the window fits it"

# Game > Exit ends the program.
menu_item alt+g x
ended() { ! kill -0 "$game_pid" 2>/dev/null; }
wait_until 15 ended || fail "Game > Exit did not end the program"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "ok: Game > Exit ends the program"

# ---- A completed level is recorded at exit and found at the next start.
# Map 20 is beyond the solver's pool, so the player's record is the only one.
start_game() {
    (cd "$work/run" && exec env QT_QPA_PLATFORM=xcb "$game") >>"$work/game.log" 2>&1 &
    game_pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title1}\$" 2>/dev/null | head -1)
    [ -n "$win" ] || fail "the game did not come up again"
}
select_map() {
    keys ctrl+m
    local dlg
    dlg=$(timeout 15 xdotool search --sync --onlyvisible --name '^Select Map$' 2>/dev/null | head -1)
    [ -n "$dlg" ] || fail "Ctrl+M showed no \"Select Map\" dialog"
    xdotool windowfocus --sync "$dlg" 2>/dev/null
    xdotool key ctrl+a
    xdotool type "$1"
    xdotool key Return
    wait_until 15 title_is "Voskel Dorrin - Map $1/134" || fail "Select Map did not load map $1"
}
exit_game() {
    menu_item alt+g x
    wait_until 15 ended || fail "Game > Exit did not end the program"
    wait "$game_pid"
    game_pid=
}

# ---- An arrow held down through a completion walks nothing on the next map.
# Map 1 ends with a push down; on map 2 a held Down would push the box below
# the keeper. The key stays down through the congratulation window (which
# closes by itself after three seconds) and well into map 2, repeating all
# the while, and is let go only then.
start_game
moves=$(shipped_moves "$res" 1) || fail "no shipped solution for map 1"
arrow_keys "${moves%?}" arrows # all but the last move
[ "${moves: -1}" = "D" ] || fail "map 1's shipped solution no longer ends with a push down"
keys --delay 15 "${arrows[@]}"
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool keydown Down
wait_until 30 title_is "Voskel Dorrin - Map 2/134" || { xdotool keyup Down; fail "completing map 1 did not lead to map 2"; }
# The game takes the focus back itself when the congratulation window goes
# (there is no window manager here to hand it back), so the repeats reach it.
sleep 1.5
xdotool keyup Down
expect_board map2 10 9 "a Down held through the completion of map 1 leaves map 2 as it loaded"
exit_game

start_game
select_map 20
moves=$(shipped_moves "$res" 20) || fail "no shipped solution for map 20"
arrow_keys "$moves" arrows
keys --delay 15 "${arrows[@]}"
# The congratulation window closes on the last key's release; map 21 follows.
wait_until 30 title_is "Voskel Dorrin - Map 21/134" || fail "completing map 20 did not lead to map 21"
echo "ok: map 20 played to its end by keys leads to map 21"
exit_game
pushes=$(printf '%s' "$moves" | tr -cd 'LURD' | wc -c)
record_bracket() { LC_ALL=C grep -a -A1 $'^M20\r$' "$work/run/voskel.sol" | sed -n 2p | head -c1; }
[ "$(record_bracket)" = "{" ] || fail "no player record for map 20 in voskel.sol after exit"
echo "ok: the exit wrote map 20's player record ($pushes pushes)"

# The next start finds it: One Step Solution is enabled on map 20 and moves the keeper.
start_game
select_map 20
map_rows 20 | view_layout 11 10 | expected_board map20
expect_board map20 11 10 "map 20 loads as stored"
keys ctrl+s
changed() { ! board_is map20 11 10; }
wait_until 15 changed || fail "One Step Solution did nothing on map 20: its record was not found"
echo "ok: the next start finds the record (One Step Solution replays it)"
exit_game
# The beeps of every run above said nothing on the terminal, sound card or not.
if grep -E -m3 'ALSA lib|canberra' "$work/game.log"; then
    fail "the sound library wrote to the terminal"
fi
echo "ok: no sound library text on the terminal"
echo "end-to-end window test passed"

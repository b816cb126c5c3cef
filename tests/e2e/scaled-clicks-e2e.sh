#!/usr/bin/env bash
# Clicks on a scaled screen, through the real window system: the game runs on
# a private X server (Xvfb) at QT_SCALE_FACTOR 1.25, 1.5, 1.75 and 2, and
# xdotool clicks the first and the last physical pixel of cells of map 1.
# Each click must land in the cell that shows under the pointer, never in a
# neighbour. The board is read back from screenshots, cell by cell.
#
#   scaled-clicks-e2e.sh <voskel-dorrin binary> <res folder> [SCALE...]
# Exit 0 pass, 1 fail, 77 skipped (tools missing).
set -uo pipefail

game=$(readlink -f "${1:?game binary}")
res=$(readlink -f "${2:?res folder}")
shift 2
scales=("$@")
[ ${#scales[@]} -ne 0 ] || scales=(1.25 1.5 1.75 2)
here=$(dirname "$(readlink -f "$0")")
source "$here/e2e-lib.sh"

missing=()
for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "SKIPPED: the scaled-click test needs ${missing[*]} (Debian: xvfb xdotool imagemagick python3)"
    exit 77
fi
[ -x /usr/bin/convert ] && convert() { /usr/bin/convert "$@"; }

make_workspace voskel-scaled
start_xvfb 1280x1024
convert "$res/tiles.xpm" -depth 8 "$work/tiles.ppm" || fail "cannot read the tile strip"

# Map 1: 8 x 8 cells in a 10 x 8 view. The keeper stands on view cell (5, 4),
# the free floor above it is (5, 3), the box on its left (4, 4); walls are on
# its right and a box below it.
COLS=10
ROWS=8
map_rows 1 | view_layout $COLS $ROWS >"$work/start"
map_rows 1 | edit_cells 4,4,_ 4,3,^ | view_layout $COLS $ROWS >"$work/up"
map_rows 1 | edit_cells 2,4,# 3,4,^ 4,4,_ | view_layout $COLS $ROWS >"$work/pushed_left"

# The view's logical offset in the window: the view fills the window's
# bottom right, and the window is the logical size times the scale, rounded
# (a step of the scale, at least 1, between sizes, so the rounding is undone).
measure() {
    eval "$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/W&/p')"
    local wlog hlog
    wlog=$(python3 -c "print(round($WWIDTH / $scale))")
    hlog=$(python3 -c "print(round($WHEIGHT / $scale))")
    OX=$((wlog - COLS * 30))
    OY=$((hlog - ROWS * 30))
}

shot=0
board_shows() { # layout file
    shot=$((shot + 1))
    import -window root -depth 8 "$work/shot$shot.ppm" 2>/dev/null || return 1
    python3 "$here/screen-cells.py" layout "$work/shot$shot.ppm" "$work/tiles.ppm" "$scale" \
        "$WX" "$WY" "$OX" "$OY" $COLS $ROWS >"$work/seen" || return 1
    cmp -s "$work/seen" "$1"
}
expect_board() { # layout file, what
    if ! wait_until 15 board_shows "$1"; then
        echo "--- expected"; cat "$1"; echo "--- seen"; cat "$work/seen"
        fail "scale $scale: $2"
    fi
}
no_message_box() { ! xdotool search --onlyvisible --name '^ERROR$' >/dev/null 2>&1; }

# click CELL_X CELL_Y first|last first|last: the view cell's first or last
# physical column, and its first or last physical row.
click() {
    local x y
    x=$(python3 "$here/screen-cells.py" pixel "$scale" "$OX" "$1" "$3")
    y=$(python3 "$here/screen-cells.py" pixel "$scale" "$OY" "$2" "$4")
    xdotool mousemove --sync $((WX + x)) $((WY + y)) click 1
}

# Each row: the click, then the board it must leave. A click that lands in
# the wrong cell walks, pushes or shows a message box, and the next row's
# board never shows.
CASES=(
    "5 4 last last start the keeper's own cell, last column and row"
    "5 4 first first start the keeper's own cell, first column and row"
    "5 4 last first start the keeper's own cell, last column, first row"
    "5 4 first last start the keeper's own cell, first column, last row"
    "5 3 first last up the last row of the cell above walks up"
    "5 4 last first start the first row of the keeper's old cell walks back"
    "5 3 last last up the last pixel of the cell above walks up"
    "5 4 first first start the first pixel of the keeper's old cell walks back"
    "4 4 last last pushed_left the last pixel of the box on the left pushes it"
)

for scale in "${scales[@]}"; do
    mkdir -p "$work/run$scale"
    : >"$work/run$scale/voskel.sol"
    (cd "$work/run$scale" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" VD_SILENT=1 "$game") \
        >"$work/game.log" 2>&1 &
    game_pid=$!
    win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Voskel Dorrin - Map 1/134$' 2>/dev/null | head -1)
    [ -n "$win" ] || fail "scale $scale: no game window"
    measure
    expect_board "$work/start" "map 1 as it loads (view offset $OX, $OY)"
    for row in "${CASES[@]}"; do
        read -r cx cy col line board what <<<"$row"
        click "$cx" "$cy" "$col" "$line"
        expect_board "$work/$board" "$what"
        no_message_box || fail "scale $scale: $what: a message box came up"
    done
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers ctrl+z
    expect_board "$work/start" "Ctrl+Z takes the push back"
    echo "ok: scale $scale: ${#CASES[@]} clicks on the first and last pixels of cells, each in its own cell"
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
done
echo "scaled-click test passed"

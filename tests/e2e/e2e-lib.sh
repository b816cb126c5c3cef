# Sourced by the end-to-end scripts: waiting, failing, the keys that play a
# shipped solution, and the maps as the view lays them out. A script that
# sources it keeps its scratch folder in $work, its verdict in $failed and
# the res folder in $res.

# Runs COMMAND every tenth of a second until it succeeds; fails after SECONDS.
#   wait_until SECONDS COMMAND...
wait_until() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.1
    done
}

# Says why the test failed, shows the game's output and ends the script.
fail() {
    echo "FAIL: $*"
    failed=1
    [ -s "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
    exit 1
}

# Prints map N's shipped solution from RES/solutions.txt; fails if it has none.
#   shipped_moves RES N
shipped_moves() {
    local moves
    moves=$(awk -v map="$2" '$1 == map { print $2; exit }' "$1/solutions.txt")
    [ -n "$moves" ] && printf '%s\n' "$moves"
}

# Fills the array named ARRAY with one arrow key name per move of MOVES
# (l u r d, capitals for pushes).
#   arrow_keys MOVES ARRAY
arrow_keys() {
    local moves=$1 i
    local -n keys_out=$2
    keys_out=()
    for ((i = 0; i < ${#moves}; i++)); do
        case ${moves:i:1} in
        l | L) keys_out+=(Left) ;;
        u | U) keys_out+=(Up) ;;
        r | R) keys_out+=(Right) ;;
        d | D) keys_out+=(Down) ;;
        esac
    done
}

# map_rows N: the rows of catalogue map N, as res/maps.txt writes them.
map_rows() {
    awk -v n="map $1" '$0 == n { on = 1; next } on && /^$/ { exit } on { print }' "$res/maps.txt"
}

# edit_cells X,Y,CODE ... < map rows: the rows with those cells changed
# ("_" stands for floor, which would not survive the word splitting).
edit_cells() {
    awk -v edits="$*" '
        BEGIN { n = split(edits, e, " ") }
        { rows[NR - 1] = $0 }
        END {
            for (i = 1; i <= n; i++) {
                split(e[i], f, ",")
                rows[f[2]] = substr(rows[f[2]], 1, f[1]) f[3] substr(rows[f[2]], f[1] + 2)
            }
            for (y = 0; y < NR; y++) print rows[y]
        }'
}

# view_layout COLS ROWS < map rows: one tile number per view cell, the map
# centred as the game centres it (the odd column right, the odd row below).
view_layout() {
    awk -v vc="$1" -v vr="$2" '
        { rows[NR - 1] = $0; if (length($0) > w) w = length($0) }
        END {
            h = NR; ox = int((vc - w) / 2); oy = int((vr - h) / 2)
            tile["+"] = 0; tile["-"] = 2; tile[" "] = 1; tile["_"] = 1; tile["*"] = 1; tile["#"] = 3
            tile["@"] = 4; tile["."] = 5; tile["^"] = 6; tile["$"] = 7
            for (r = 0; r < vr; r++) {
                line = ""
                for (c = 0; c < vc; c++) {
                    x = c - ox; y = r - oy; t = 2
                    if (x >= 0 && x < w && y >= 0 && y < h) t = tile[substr(rows[y], x + 1, 1)]
                    line = line t
                }
                print line
            }
        }'
}

# A scratch folder in $work, removed at the end unless the test failed, and
# the game and the X server this script started ($game_pid, $xvfb_pid) ended.
#   make_workspace NAME
make_workspace() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    xvfb_pid=
    game_pid=
    failed=0
    trap e2e_cleanup EXIT
}
e2e_cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    if [ "$failed" -ne 0 ]; then
        echo "screenshots and logs kept in $work"
    else
        rm -rf "$work"
    fi
}

# A display of our own: Xvfb picks a free number and reports it; DISPLAY is set.
#   start_xvfb WIDTHxHEIGHT
start_xvfb() {
    Xvfb -displayfd 5 -screen 0 "$1x24" -br -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_until 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
}

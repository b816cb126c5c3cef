# Sourced by the end-to-end scripts: waiting, failing, and the keys that play
# a shipped solution. A script that sources it keeps its scratch folder in
# $work and its verdict in $failed.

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

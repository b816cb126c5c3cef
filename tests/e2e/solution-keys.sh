# Sourced by the end-to-end scripts: the keys that play a shipped solution.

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

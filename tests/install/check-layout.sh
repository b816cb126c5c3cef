#!/usr/bin/env bash
# The installed tree holds together wherever it is put: bin/voskel-dorrin is a
# relative link to the launcher, the game sits beside the launcher, and the
# how-to page is where the game looks for it from its own folder.
# Usage: check-layout.sh BUILD_DIR SOURCE_DIR HAS_GAME(0|1) HOWTO_FROM_GAME
# HOWTO_FROM_GAME is the path the game is built to look for its page at.
build=$1
source_dir=$2
has_game=$3
howto=$4
source "$(dirname "$0")/common.sh"
install_tree

# Relative destinations: the tree still works after it is moved.
mv "$prefix" "$work/moved"
prefix="$work/moved"

[ -x "$prefix/bin/voskel-cli" ] || fail "bin/voskel-cli is not installed"
"$prefix/bin/voskel-cli" catalogue >/dev/null || fail "the installed voskel-cli does not run"

if [ "$has_game" != 1 ]; then
    echo "layout: no game in this build (Qt not found), checked the tool only"
    exit 0
fi

link="$prefix/bin/voskel-dorrin"
[ -L "$link" ] || fail "bin/voskel-dorrin is not a link"
target=$(readlink "$link")
case "$target" in /*) fail "bin/voskel-dorrin points to the absolute $target" ;; esac
launcher=$(readlink -f "$link")
[ -x "$launcher" ] || fail "bin/voskel-dorrin leads to $launcher, which is not there"
case "$launcher" in "$(readlink -f "$prefix")"/*) ;; *) fail "the launcher $launcher is outside the prefix" ;; esac
game="$(dirname "$launcher")/voskel-dorrin"
[ -x "$game" ] && [ ! -L "$game" ] || fail "no game binary beside the launcher ($game)"

[ -n "$howto" ] || fail "no how-to path given"
[ -f "$(dirname "$game")/$howto" ] || fail "the game looks for its how-to page at $howto, which is not installed"
cmp -s "$(dirname "$game")/$howto" "$source_dir/res/howto.html" || fail "the installed how-to page is not res/howto.html"
echo "layout: bin/voskel-dorrin -> $target, game, launcher and how-to page in place"

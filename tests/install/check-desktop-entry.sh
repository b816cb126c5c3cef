#!/usr/bin/env bash
# The installed desktop entry is valid, starts a program that is installed,
# and names an icon installed in every size of the hicolor theme.
# Usage: check-desktop-entry.sh BUILD_DIR
build=$1
source "$(dirname "$0")/common.sh"
need_tool desktop-file-validate desktop-file-utils
install_tree

entry=$(installed_file share/applications '*.desktop')
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"

key() { sed -n "s/^$1=//p" "$entry" | head -1; }
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "Categories is not Game;LogicGame;"
exec_program=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/bin/$exec_program" ] || fail "Exec=$exec_program is not installed in bin"
icon=$(key Icon)
for size in 16 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no $size-pixel icon $icon.png"
    if command -v identify >/dev/null 2>&1; then
        [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not $size by $size"
    fi
done
echo "desktop entry $(basename "$entry"): valid"

#!/usr/bin/env bash
# The installed game starts from its desktop entry's command under Xvfb, in a
# fresh XDG_DATA_HOME: the launcher makes the data folder with an empty
# voskel.sol and runs the game there; the window comes up on map 1 and closes
# the ordinary way.
# Usage: check-installed-game.sh BUILD_DIR
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
need_tool xvfb-run xvfb
need_tool xauth xauth
need_tool xdotool xdotool
need_tool python3 python3
install_tree

entry=$(installed_file share/applications '*.desktop')
program=$(sed -n 's/^Exec=//p' "$entry" | head -1 | cut -d' ' -f1)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry" | head -1)

# A player who never ran the game: nothing of it in the data folder, nor in home.
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export PATH="$prefix/bin:$PATH" VD_SILENT=1
unset QT_QPA_PLATFORM

timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
    "$here/run-installed-game.sh" "$program" "$XDG_DATA_HOME/voskel-dorrin" "$here/close-window.py" "$wm_class" ||
    fail "the installed game did not start and close as it should"
echo "installed game: started from '$program' in a fresh data folder and closed"

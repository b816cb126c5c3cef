#!/usr/bin/env bash
# Runs a command as a client of a private headless Wayland compositor
# (Debian's weston, headless backend, CPU renderer): a socket of its own in a
# runtime folder of its own, so that runs side by side never meet. The
# command gets WAYLAND_DISPLAY and XDG_RUNTIME_DIR, QT_QPA_PLATFORM=wayland,
# and no DISPLAY: only the Wayland compositor to reach.
#
#   with-weston.sh COMMAND...
# Exit: the command's; 77 (skipped) without weston or Qt's Wayland plugin.
set -uo pipefail
if ! command -v weston >/dev/null 2>&1; then
    echo "SKIPPED: needs weston (Debian package weston)"
    exit 77
fi
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
    echo "SKIPPED: needs Qt's Wayland plugin (Debian package qt6-wayland)"
    exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/voskel-wayland.XXXXXX")
chmod 700 "$runtime"
socket=wayland-voskel
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

# --debug lets weston-screenshooter take pictures of the screen.
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$socket" --idle-time=0 --debug --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAIL: weston did not start"
    cat "$runtime/weston.log"
    exit 1
fi

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"

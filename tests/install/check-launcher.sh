#!/usr/bin/env bash
# The launcher, with a stand-in for the game that reports where it was started:
# the data folder and its empty voskel.sol are made once, an existing file is
# left as it is, XDG_DATA_HOME falls back to ~/.local/share, and an installed
# launcher reached through a link finds the game beside itself.
# Usage: check-launcher.sh SOURCE_DIR
source_dir=$1
source "$(dirname "$0")/common.sh"
launcher="$source_dir/packaging/launcher/voskel-dorrin-launcher"

stub="$work/stub"
cat >"$stub" <<'STUB'
#!/bin/sh
printf '%s %s\n' "$PWD" "$(wc -c <voskel.sol)"
STUB
chmod +x "$stub"

expect() { # what, expected, actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

export HOME="$work/home"
mkdir -p "$HOME"
# A desktop to start on; the cases without one come last.
export DISPLAY=:0
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A fresh data folder.
out=$(XDG_DATA_HOME="$work/data" "$launcher" "$stub")
expect "fresh data folder" "$work/data/voskel-dorrin 0" "$out"

# A second start keeps what the game wrote.
printf 'M1\r\n[]\r\n' >"$work/data/voskel-dorrin/voskel.sol"
out=$(XDG_DATA_HOME="$work/data" "$launcher" "$stub")
expect "existing solution file" "$work/data/voskel-dorrin 8" "$out"

# No XDG_DATA_HOME, or a relative one, which the XDG rules say to ignore.
out=$(env -u XDG_DATA_HOME "$launcher" "$stub")
expect "no XDG_DATA_HOME" "$HOME/.local/share/voskel-dorrin 0" "$out"
out=$(cd "$work" && XDG_DATA_HOME=relative "$launcher" "$stub")
expect "relative XDG_DATA_HOME" "$HOME/.local/share/voskel-dorrin 0" "$out"

# A relative path to the game still works from the data folder.
out=$(cd "$work" && XDG_DATA_HOME="$work/data2" "$launcher" ./stub)
expect "relative game path" "$work/data2/voskel-dorrin 0" "$out"

# Installed: bin/voskel-dorrin -> ../libexec/voskel-dorrin-launcher, game beside it.
mkdir -p "$work/usr/bin" "$work/usr/libexec"
cp "$launcher" "$work/usr/libexec/voskel-dorrin-launcher"
cp "$stub" "$work/usr/libexec/voskel-dorrin"
ln -s ../libexec/voskel-dorrin-launcher "$work/usr/bin/voskel-dorrin"
out=$(XDG_DATA_HOME="$work/data3" "$work/usr/bin/voskel-dorrin")
expect "installed launcher" "$work/data3/voskel-dorrin 0" "$out"

# No game: a clear message and no data folder.
if XDG_DATA_HOME="$work/data4" "$launcher" "$work/no-such-game" 2>"$work/err"; then
    fail "the launcher succeeded without a game"
fi
grep -q "the game is not at" "$work/err" || fail "no message for a missing game"
[ ! -e "$work/data4" ] || fail "a data folder was made without a game"
# No desktop: one line that says so, a non-zero exit, and nothing started or
# made. Either display variable, or a platform chosen by hand, is enough.
no_desktop() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
if no_desktop XDG_DATA_HOME="$work/data5" "$launcher" "$stub" >"$work/out" 2>"$work/err"; then
    fail "the launcher started the game without a desktop"
fi
[ ! -s "$work/out" ] || fail "the game was started without a desktop: $(cat "$work/out")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line without a desktop: $(cat "$work/err")"
grep -q "needs a graphical desktop.*DISPLAY.*WAYLAND_DISPLAY" "$work/err" ||
    fail "the line does not say what is missing: $(cat "$work/err")"
[ ! -e "$work/data5" ] || fail "a data folder was made without a desktop"
no_desktop "$launcher" --check-desktop 2>/dev/null && fail "--check-desktop passed without a desktop"
for var in DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=offscreen; do
    out=$(no_desktop "$var" XDG_DATA_HOME="$work/data6" "$launcher" "$stub")
    expect "start with $var alone" "$work/data6/voskel-dorrin 0" "$out"
    no_desktop "$var" "$launcher" --check-desktop || fail "--check-desktop failed with $var"
done
# A desktop that Qt has no display plugin for: one line naming the package,
# exit 69, nothing started. The stand-in links no Qt, so the plugin folder
# known to the launcher is QT_PLUGIN_PATH's alone. Each row: the desktop's
# variables, the plugins installed (- for none), started or refused.
plugin_cases=(
    "WAYLAND_DISPLAY=w - refused"
    "WAYLAND_DISPLAY=w libqxcb.so refused"
    "WAYLAND_DISPLAY=w libqwayland-generic.so started"
    "WAYLAND_DISPLAY=w,DISPLAY=:0 libqxcb.so started"
    "DISPLAY=:0 libqwayland-generic.so refused"
    "DISPLAY=:0 libqxcb.so started"
    "QT_QPA_PLATFORM=offscreen - started"
)
n=0
for row in "${plugin_cases[@]}"; do
    read -r vars plugins want <<<"$row"
    n=$((n + 1))
    plugin_dir="$work/plugins$n"
    mkdir -p "$plugin_dir/platforms"
    [ "$plugins" = - ] || : >"$plugin_dir/platforms/$plugins"
    IFS=, read -ra desktop <<<"$vars"
    status=0
    no_desktop "${desktop[@]}" QT_PLUGIN_PATH="$plugin_dir" XDG_DATA_HOME="$work/data7" "$launcher" "$stub" \
        >"$work/out" 2>"$work/err" || status=$?
    case $want in
    started)
        [ $status -eq 0 ] && [ -s "$work/out" ] || fail "$vars with $plugins: not started: $(cat "$work/err")"
        ;;
    refused)
        [ $status -eq 69 ] || fail "$vars with $plugins: exit $status, not 69"
        [ ! -s "$work/out" ] || fail "$vars with $plugins: the game was started"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$vars with $plugins: not one line: $(cat "$work/err")"
        grep -q "qt6-wayland" "$work/err" || fail "$vars with $plugins: the line names no package: $(cat "$work/err")"
        ;;
    esac
done
echo "launcher: all cases as expected"

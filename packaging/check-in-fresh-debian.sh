#!/usr/bin/env bash
# Installs the game's Debian package on a clean Debian 12 (a debootstrap
# minbase chroot) with `apt-get install ./file.deb`, as a player would, and
# starts the game there under Xvfb from its desktop entry as a new user.
# Needs root and the Debian mirror; the first run makes the clean system
# (a few minutes) and keeps it at CHROOT.base to copy from next time.
#
# Usage: packaging/check-in-fresh-debian.sh PACKAGE.deb [CHROOT]   (CHROOT: /tmp/deb-check)
set -euo pipefail
deb=$(readlink -f "$1")
root=${2:-/tmp/deb-check}
base="$root.base"
checks="$(cd "$(dirname "$0")/../tests/install" && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap, chroot)" >&2; exit 1; }
step() { printf '\n=== %s\n' "$*"; }

if [ ! -f "$base/.ready" ]; then
    step "Making a clean Debian 12 in $base"
    command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
    rm -rf "$base"
    mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$root.debootstrap.log" 2>&1
    cp /etc/resolv.conf "$base/etc/resolv.conf"
    # The host's sources (with its security updates) in place of the plain list.
    cp /etc/apt/sources.list.d/debian.sources "$base/etc/apt/sources.list.d/"
    rm -f "$base/etc/apt/sources.list"
    touch "$base/.ready"
fi

# The copy has the host's /dev bound into it: never delete it while that holds.
unmount_all() {
    local m
    for m in "$root/dev" "$root/proc"; do
        mountpoint -q "$m" && umount -l "$m"
    done
    return 0
}
step "A fresh copy at $root"
unmount_all
if mountpoint -q "$root/dev" || mountpoint -q "$root/proc"; then
    echo "FAILED: $root still has mounts; not deleting it" >&2
    exit 1
fi
rm -rf "$root"
cp -a "$base" "$root"
trap unmount_all EXIT
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
# Root's PATH, and the games folders that Debian's PATH for a session has.
in_root() {
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/local/games:/usr/games \
        HOME=/root \
        DEBIAN_FRONTEND=noninteractive "$@"
}

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
in_root apt-get install -y -q "./tmp/$(basename "$deb")" | tail -3

step "Everything the game loads comes with the package"
missing=$(in_root sh -c 'ldd /usr/libexec/voskel-dorrin /usr/lib/*/qt6/plugins/platforms/libqxcb.so /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' | grep 'not found' || true)
[ -z "$missing" ] || { echo "FAILED: missing libraries: $missing" >&2; exit 1; }
echo "no library missing"

step "The desktop entry, its program and its icon"
entry=$(in_root sh -c 'ls /usr/share/applications/*.desktop' | grep -v mimeinfo | head -1)
program=$(sed -n 's/^Exec=//p' "$root$entry" | head -1 | cut -d' ' -f1)
icon=$(sed -n 's/^Icon=//p' "$root$entry" | head -1)
in_root sh -c "command -v '$program'" || { echo "FAILED: $program is not on the PATH" >&2; exit 1; }
ls "$root/usr/share/icons/hicolor/"*/apps/"$icon.png"

step "Starting it under Xvfb as a new user"
# Only the tools that drive the check, after the game's own dependencies.
in_root apt-get install -y -qq --no-install-recommends xvfb xauth xdotool python3 >/dev/null
in_root useradd -m player
mkdir -p "$root/opt/check"
cp "$checks/run-installed-game.sh" "$checks/close-window.py" "$root/opt/check/"
in_root runuser -u player -- env HOME=/home/player VD_SILENT=1 \
    timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
    /opt/check/run-installed-game.sh "$program" /home/player/.local/share/voskel-dorrin /opt/check/close-window.py
ls -l "$root/home/player/.local/share/voskel-dorrin/"
echo
echo "PASSED: the package installs on a clean Debian 12 and its game starts from the desktop entry"

#!/usr/bin/env bash
# `cpack -G DEB` makes one package that depends on the Qt 6 runtime, the Qt
# display plugins for X11 and Wayland, the fonts and libcanberra, and holds
# the installed tree under /usr. A build with the Debian layout
# (VD_INSTALL_LAYOUT=debian, as the .deb is built) is also checked the way
# Debian checks a package: lintian at its default level, the AppStream
# validator at its most pedantic and desktop-file-validate, all without a
# single remark. (That it installs and runs on a fresh Debian is checked in a
# chroot: packaging/check-in-fresh-debian.sh.)
# Usage: check-debian-package.sh BUILD_DIR
build=$1
source "$(dirname "$0")/common.sh"
need_tool cpack cmake
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev
layout=$(sed -n 's/^VD_INSTALL_LAYOUT:STRING=//p' "$build/CMakeCache.txt")
if [ "$layout" = debian ]; then
    need_tool lintian lintian
    need_tool appstreamcli appstream
    need_tool desktop-file-validate desktop-file-utils
    bindir=games
    datadir=share/games/voskel-dorrin
else
    bindir=bin
    datadir=share/voskel-dorrin
fi

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
}
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
wanted=(libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins qt6-wayland fonts-dejavu-core)
grep -q '^CANBERRA_FOUND:INTERNAL=1$' "$build/CMakeCache.txt" && wanted+=(libcanberra0)
for pkg in "${wanted[@]}"; do
    [[ ", $depends," == *", $pkg"[\ ,]* ]] || fail "Depends lacks $pkg: $depends"
done

# Names only: "./usr/bin/x", or "./usr/bin/x -> target" for a link.
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$work/contents"
expect_entry() { # pattern
    grep -Eq "$1" "$work/contents" || fail "the package holds no $1"
}
expect_entry "^\./usr/$bindir/voskel-dorrin -> \.\./libexec/voskel-dorrin-launcher$"
expect_entry '^\./usr/libexec/voskel-dorrin *$'
expect_entry '^\./usr/libexec/voskel-dorrin-launcher *$'
expect_entry "^\./usr/$bindir/voskel-cli *$"
expect_entry "^\./usr/$datadir/howto\.html *$"
expect_entry '^\./usr/share/applications/[^/]+\.desktop *$'
expect_entry '^\./usr/share/metainfo/[^/]+\.metainfo\.xml *$'
expect_entry '^\./usr/share/man/man6/voskel-dorrin\.6\.gz *$'
expect_entry '^\./usr/share/man/man6/voskel-cli\.6\.gz *$'
for size in 16 32 48 64 128 256; do
    expect_entry "^\./usr/share/icons/hicolor/${size}x${size}/apps/voskel-dorrin\.png *$"
done
echo "package $(basename "$deb"): Depends: $depends"
[ "$layout" = debian ] || exit 0

# ---- Debian's own checks. Each prints what it says, for the record.
# lintian warns on stderr when run as root; that line is about the check,
# not the package.
echo "--- lintian $(basename "$deb")"
status=0
lintian "$deb" >"$work/lintian.out" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.out"
grep -v '^running with root privileges is not recommended!$' "$work/lintian.err" >&2 || true
[ $status -eq 0 ] && [ ! -s "$work/lintian.out" ] || fail "lintian has remarks on the package"
echo "(no remark)"

mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
metainfo=$(find "$work/tree/usr/share/metainfo" -name '*.metainfo.xml')
entry=$(find "$work/tree/usr/share/applications" -name '*.desktop')
echo "--- appstreamcli validate --pedantic --no-net $(basename "$metainfo")"
status=0
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.out" 2>&1 || status=$?
cat "$work/appstream.out"
# A remark is a line of its own: "E:", "W:", "I:" or "P:" (pedantic), the
# component and what is wrong; the closing line is the verdict with counts.
[ $status -eq 0 ] && ! grep -Eq '^[EWIP]: |Validation was successful:' "$work/appstream.out" ||
    fail "the AppStream validator has remarks"
echo "--- desktop-file-validate $(basename "$entry")"
status=0
desktop-file-validate "$entry" >"$work/desktop.out" 2>&1 || status=$?
cat "$work/desktop.out"
[ $status -eq 0 ] && [ ! -s "$work/desktop.out" ] || fail "desktop-file-validate has remarks"
echo "(no remark)"
# The window's app id on Wayland is the desktop entry's id.
[ "$(basename "$entry" .desktop)" = "$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -1)" ] ||
    fail "the desktop entry and the AppStream id differ"
echo "package checks passed"

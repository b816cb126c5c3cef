#!/usr/bin/env bash
# `cpack -G DEB` makes one package that depends on the Qt 6 runtime, the Qt
# display plugins and libcanberra, and holds the installed tree under /usr.
# (That it installs and runs on a fresh Debian is checked in a chroot:
# packaging/check-in-fresh-debian.sh.)
# Usage: check-debian-package.sh BUILD_DIR
build=$1
source "$(dirname "$0")/common.sh"
need_tool cpack cmake
need_tool dpkg-deb dpkg
need_tool dpkg-shlibdeps dpkg-dev

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
}
debs=("$work"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
wanted=(libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins)
grep -q '^CANBERRA_FOUND:INTERNAL=1$' "$build/CMakeCache.txt" && wanted+=(libcanberra0)
for pkg in "${wanted[@]}"; do
    [[ ", $depends," == *", $pkg"[\ ,]* ]] || fail "Depends lacks $pkg: $depends"
done

# Names only: "./usr/bin/x", or "./usr/bin/x -> target" for a link.
dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' >"$work/contents"
expect_entry() { # pattern
    grep -Eq "$1" "$work/contents" || fail "the package holds no $1"
}
expect_entry '^\./usr/bin/voskel-dorrin -> \.\./libexec/voskel-dorrin-launcher$'
expect_entry '^\./usr/libexec/voskel-dorrin *$'
expect_entry '^\./usr/libexec/voskel-dorrin-launcher *$'
expect_entry '^\./usr/bin/voskel-cli *$'
expect_entry '^\./usr/share/applications/[^/]+\.desktop *$'
expect_entry '^\./usr/share/metainfo/[^/]+\.metainfo\.xml *$'
for size in 16 32 48 64 128 256; do
    expect_entry "^\./usr/share/icons/hicolor/${size}x${size}/apps/voskel-dorrin\.png *$"
done
echo "package $(basename "$deb"): Depends: $depends"

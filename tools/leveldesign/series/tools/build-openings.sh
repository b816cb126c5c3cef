#!/bin/sh
# Builds ld_openings and ld_keyfirst against a design-tools build folder (cmake -DVD_DESIGN_TOOLS=ON),
# by default build/tools; the programs land in that folder's tools/leveldesign.
#   tools/leveldesign/series/tools/build-openings.sh [BUILD]
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../.." && pwd)
build=${1:-$root/build/tools}
b=$(cd "$build" && pwd)
for tool in ld_openings ld_keyfirst; do
${CXX:-g++} -O2 -std=c++20 -Wall -Wextra -I"$root/tools/leveldesign" -I"$root" -I"$b" "$here/$tool.cpp" \
    "$b/tools/leveldesign/libleveldesign.a" "$b/tools/leveldesign/libld_metrics.a" \
    -Wl,--start-group "$b"/libvoskel_session.a "$b"/libvoskel_board.a "$b"/libvoskel_render.a \
    "$b"/libvoskel_records.a "$b"/libvoskel_solver.a "$b"/libvoskel_platform.a -Wl,--end-group \
    -lpthread -o "$b/tools/leveldesign/$tool"
echo "$b/tools/leveldesign/$tool"
done

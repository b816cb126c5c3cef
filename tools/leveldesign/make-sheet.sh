#!/usr/bin/env bash
# Draws every map of res/maps.txt into docs/catalogue-sheet.png with the
# game's own renderer and tiles. Builds ld_sheet in build/tools-sheet first.
#   tools/leveldesign/make-sheet.sh [ld_sheet options, e.g. --shrink 1]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
cmake -S . -B build/tools-sheet -G Ninja -DVD_DESIGN_TOOLS=ON -DVD_GUI=OFF -DVD_TESTS=OFF -DVD_BENCH=OFF \
    >build/tools-sheet.configure.log 2>&1 || { cat build/tools-sheet.configure.log; exit 1; }
cmake --build build/tools-sheet -j 4 --target ld_sheet
build/tools-sheet/tools/leveldesign/ld_sheet res/maps.txt res/tiles.xpm docs/catalogue-sheet.png "$@"

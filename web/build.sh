#!/usr/bin/env bash
# Builds the browser edition into build/web/site (or the folder given as $1):
# first the catalogue compiler for this machine, then the WebAssembly module
# with Debian's emscripten. Prints the site folder's path.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
out=${1:-build/web}
host=${out}-host
jobs=${VD_JOBS:-4}
mkdir -p "$(dirname "$out")"
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVD_GUI=OFF -DVD_TESTS=OFF -DVD_BENCH=OFF \
    >"$host.configure.log" 2>&1 || { cat "$host.configure.log"; exit 1; }
cmake --build "$host" --target catalogue-gen -j "$jobs" >/dev/null
# Debian's emscripten finds its optimizer's modules through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Whatever emscripten builds for itself, it builds on as many cores as the rest.
export EMCC_CORES=${EMCC_CORES:-$jobs}
emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVD_HOST_CATALOGUE_GEN="$PWD/$host/catalogue-gen" >"$out.configure.log" 2>&1 ||
    { cat "$out.configure.log"; exit 1; }
cmake --build "$out" -j "$jobs" >&2
echo "$PWD/$out/site"

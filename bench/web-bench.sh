#!/usr/bin/env bash
# Builds the browser edition, a second one whose search Asyncify instruments
# as well, and the native voskel-cli, then prints the browser edition's
# figures (bench/web-bench.mjs). Figures of a run are in docs/web-figures.md.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
jobs=${VD_JOBS:-4}
site=$(web/build.sh build/web-bench)
NODE_PATH=${NODE_PATH:-/usr/share/nodejs} emcmake cmake -S . -B build/web-bench-instrumented -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DVD_HOST_CATALOGUE_GEN="$PWD/build/web-bench-host/catalogue-gen" \
    -DVD_WEB_ASYNCIFY_REMOVE= >/dev/null
NODE_PATH=${NODE_PATH:-/usr/share/nodejs} cmake --build build/web-bench-instrumented -j "$jobs" >/dev/null
cmake -S . -B build/web-bench-native -G Ninja -DCMAKE_BUILD_TYPE=Release -DVD_GUI=OFF -DVD_TESTS=OFF -DVD_BENCH=OFF \
    >/dev/null
cmake --build build/web-bench-native --target voskel-cli -j "$jobs" >/dev/null
(cd web/tests && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error >/dev/null; })
node bench/web-bench.mjs "$site" build/web-bench-native/cli/voskel-cli "$PWD/build/web-bench-instrumented/site"

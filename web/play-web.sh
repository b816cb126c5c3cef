#!/usr/bin/env bash
# ./play --web [--port N]: installs what the browser edition needs, builds it
# and serves it on 127.0.0.1 only (a free port unless N is given), printing
# the address to open. Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
port=0
if [ "${1:-}" = "--port" ] && [ -n "${2:-}" ]; then
    port=$2
elif [ $# -ne 0 ]; then
    echo "usage: ./play --web [--port N]" >&2
    exit 2
fi
source tools/setup/packages.sh
tools/setup/ensure-packages.sh "${VD_WEB_PACKAGES[@]}"
echo "Building the browser edition (build/play-web) ..."
site=$(web/build.sh build/play-web 2>build/play-web.log) || { tail -n 20 build/play-web.log >&2; exit 1; }
echo "Serving $site"
exec node web/serve.mjs "$site" "$port" | sed -u 's|^http|Open http|'

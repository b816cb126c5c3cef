#!/usr/bin/env bash
# The browser edition's stage of ./run-tests: builds the site into BUILD_DIR
# (default build/web), fetches playwright-core as the lock file pins it when
# it is not there yet, and runs the tests in Debian's chromium, each on a
# private port with a fresh browser profile.
#   VD_PICTURE_TOOL: the desktop's picture of a map (web/reference), built by
#   the main build; without it the picture tests are skipped.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
out=${1:-build/web}
site=$(web/build.sh "$out")
# Installed again only when the lock file changed since (the copy beside
# the packages says which lock they were installed from).
if ! cmp -s web/tests/package-lock.json web/tests/node_modules/.installed-from-lock 2>/dev/null; then
    (cd web/tests && npm ci --no-audit --no-fund --loglevel=error >/dev/null &&
        cp package-lock.json node_modules/.installed-from-lock)
fi
cd web/tests
VD_SITE=$site node --test game.test.mjs

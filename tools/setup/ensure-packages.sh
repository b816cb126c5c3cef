#!/usr/bin/env bash
# Installs the Debian packages given as arguments that are not installed yet.
# Uses sudo when not root. Quiet when everything is already there; otherwise
# one line per step, with the package manager's own output in a log file
# (build/packages.log, or $VD_PACKAGES_LOG) whose path is printed on failure.
set -euo pipefail

missing=()
for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo_cmd=(sudo)
    else
        echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
        exit 1
    fi
fi

log=${VD_PACKAGES_LOG:-"$(cd "$(dirname "$0")/../.." && pwd)/build/packages.log"}
mkdir -p "$(dirname "$log")"
: >"$log"

# step TEXT COMMAND...: one line for the step; the command's output goes to the log.
step() {
    local text=$1
    shift
    echo "Packages: $text"
    if ! "$@" >>"$log" 2>&1; then
        echo "Packages: $text failed; the package manager's output is in $log" >&2
        tail -n 5 "$log" | sed 's/^/  /' >&2
        exit 1
    fi
}

export DEBIAN_FRONTEND=noninteractive
step "updating the package lists (apt-get update)" "${sudo_cmd[@]}" apt-get update
step "installing ${missing[*]}" \
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
echo "Packages: done (apt-get's output is in $log)"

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

# Another package manager at work (an unattended upgrade, a second set-up)
# holds dpkg's or apt's lock. The step waits for it, saying so once, rather
# than fail at once; VD_PACKAGES_LOCK_WAIT seconds at most (default 10 min).
lock_wait=${VD_PACKAGES_LOCK_WAIT:-600}
lock_poll=${VD_PACKAGES_LOCK_POLL:-3}
lock_said=0
held_lock() { # log of the failed try
    grep -Eq 'Could not get lock|Unable to (acquire|lock)|is another process using it' "$1"
}

# step TEXT COMMAND...: one line for the step; the command's output goes to the log.
step() {
    local text=$1 try deadline=$((SECONDS + lock_wait))
    shift
    echo "Packages: $text"
    try=$(mktemp)
    while ! "$@" >"$try" 2>&1; do
        cat "$try" >>"$log"
        if held_lock "$try" && [ "$SECONDS" -lt "$deadline" ]; then
            [ $lock_said -eq 1 ] || echo "Packages: another package manager holds the lock; waiting for it to finish"
            lock_said=1
            sleep "$lock_poll"
            continue
        fi
        rm -f "$try"
        echo "Packages: $text failed; the package manager's output is in $log" >&2
        tail -n 5 "$log" | sed 's/^/  /' >&2
        exit 1
    done
    cat "$try" >>"$log"
    rm -f "$try"
}

export DEBIAN_FRONTEND=noninteractive
step "updating the package lists (apt-get update)" "${sudo_cmd[@]}" apt-get update
step "installing ${missing[*]}" \
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
echo "Packages: done (apt-get's output is in $log)"

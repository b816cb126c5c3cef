#!/usr/bin/env bash
# The installed AppStream metainfo validates and launches the installed
# desktop entry.
# Usage: check-metainfo.sh BUILD_DIR
build=$1
source "$(dirname "$0")/common.sh"
need_tool appstreamcli appstream
install_tree

metainfo=$(installed_file share/metainfo '*.metainfo.xml')
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] || fail "the launchable $launchable is not installed"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo" | head -1)
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the metainfo file is not named after its id $id"
echo "metainfo $(basename "$metainfo"): valid"

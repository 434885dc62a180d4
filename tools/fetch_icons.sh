#!/usr/bin/env bash
# Installs the pinned game-icons set from the npm registry into a cache folder.
# Usage: fetch_icons.sh CACHE_DIR VERSION
# Never fails the build: without npm or network it warns and leaves no icon file,
# and the painted kit then draws plain faces.
set -u
cache="$1"
version="$2"
package="@iconify-json/game-icons"
icons="$cache/node_modules/$package/icons.json"
stamp="$cache/version.txt"

if [ -f "$icons" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then
    exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
    echo "[warning] npm is missing: the interface icons are painted as plain faces" >&2
    exit 0
fi
mkdir -p "$cache"
if npm install --prefix "$cache" --no-save --no-audit --no-fund --loglevel=error "$package@$version" >&2 &&
    [ -f "$icons" ]; then
    echo "$version" >"$stamp"
else
    echo "[warning] $package@$version could not be fetched: the interface icons are painted as plain faces" >&2
fi
exit 0

#!/bin/sh
# Installs what is missing, builds the editor and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh run
scripts/build.sh build
if [ ! -x build/ui/talquin ]; then
    echo "Built the pattern engine; the main window is not part of this build yet."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No desktop display found (DISPLAY is not set): built build/ui/talquin, not started." >&2
    exit 1
fi
exec build/ui/talquin

#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Usage: scripts/deps.sh [run|test]   (default: run)
set -eu

RUN_PKGS="build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev fonts-wqy-microhei"
TEST_PKGS="sdcc xvfb xauth jwm xdotool imagemagick xclip x11-utils fontconfig"

case "${1:-run}" in
    run)  pkgs="$RUN_PKGS" ;;
    test) pkgs="$RUN_PKGS $TEST_PKGS" ;;
    *)    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=""
for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "Missing packages:$missing" >&2
    echo "Run as root: apt-get update && apt-get install -y$missing" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing

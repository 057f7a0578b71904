#!/bin/sh
# Installs what is missing, builds the editor and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh run
scripts/build.sh build
exec build/ui/talquin

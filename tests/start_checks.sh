#!/bin/sh
# The program started on a machine that is not as it expects: without a
# display, with a display that cannot be reached, without its Chinese font.
# Usage: start_checks.sh PROGRAM
set -u
prog=${1:?usage: $0 PROGRAM}
work=$(mktemp -d "${TMPDIR:-/tmp}/talquin-start.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

failures=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with the given environment changes; status in $status,
# standard error in $work/err.
start() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 4 "$prog" >"$work/out" 2>"$work/err"
    status=$?
}

start
if [ "$status" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] \
    && grep -q '^talquin: no desktop display found; .*set DISPLAY' "$work/err"; then
    ok "no display: one line and status 1"
else
    fail "no display: status $status, output:"; cat "$work/err"
fi

start DISPLAY=:5917
if [ "$status" = 1 ] && grep -q '^talquin: could not connect to the desktop display ":5917"' "$work/err"; then
    ok "unreachable display: a clear line and status 1"
else
    fail "unreachable display: status $status, output:"; cat "$work/err"
fi

# A font configuration that knows no font at all.
mkdir -p "$work/fonts" "$work/cache"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
font_line='talquin: the font "WenQuanYi Micro Hei" is not installed.*fonts-wqy-microhei'

start QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$work/fonts.conf" XDG_RUNTIME_DIR="$work"
if [ "$status" = 124 ] && [ "$(grep -c "$font_line" "$work/err")" = 1 ]; then
    ok "missing font: named once with its package, and the program runs on"
else
    fail "missing font: status $status (124 means it ran until stopped), output:"; cat "$work/err"
fi

start QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
if [ "$status" = 124 ] && ! grep -q "$font_line" "$work/err"; then
    ok "font installed: no word about it"
else
    fail "font installed: status $status, output:"; cat "$work/err"
fi

[ "$failures" = 0 ]

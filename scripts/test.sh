#!/bin/sh
# Installs what is missing, builds, and runs every test twice: in a plain
# build and in one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)

scripts/build.sh build
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 600)

scripts/build.sh build-sanitize -DTALQUIN_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-sanitize && ctest --output-on-failure --parallel "$jobs" --timeout 600)

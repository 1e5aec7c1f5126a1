#!/usr/bin/env bash
# Installs what is missing, builds Release and starts ZELConfig (or the program named).
set -euo pipefail
cd "$(dirname "$0")"
PROGRAM="${1:-ZELConfig}"
case "$PROGRAM" in
  ZELConfig|QOMConfig) ;;
  *) echo "usage: $0 [ZELConfig|QOMConfig]" >&2; exit 2 ;;
esac
tools/deps.sh
# The programs only: no test, benchmark or tool program.
if [ ! -f build/build.ninja ] || ! grep -qx 'KW_BUILD_TESTS:BOOL=OFF' build/CMakeCache.txt; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKW_BUILD_TESTS=OFF >/dev/null
fi
cmake --build build --parallel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build/bin/$PROGRAM; no display to start it on (set DISPLAY, or run it under xvfb-run)." >&2
  exit 1
fi
cd build/bin
exec "./$PROGRAM" "${@:2}"

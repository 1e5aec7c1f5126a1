#!/usr/bin/env bash
# Builds Release and runs every benchmark; each prints its own figures.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
# The benchmarks need the test support libraries: they are built with the tests.
if [ ! -f build/build.ninja ] || ! grep -qx 'KW_BUILD_TESTS:BOOL=ON' build/CMakeCache.txt; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKW_BUILD_TESTS=ON >/dev/null
fi
cmake --build build --parallel
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in build/bench-bin/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done

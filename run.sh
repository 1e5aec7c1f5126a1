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
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel
cd build/bin
exec "./$PROGRAM" "${@:2}"

#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test with leak detection on (tests/lsan.supp names the few libraries of
# others whose leaks are not ours).
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
if [ ! -f build-test/build.ninja ] || ! grep -qx 'KW_BUILD_TESTS:BOOL=ON' build-test/CMakeCache.txt; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKW_SANITIZE=ON -DKW_BUILD_TESTS=ON >/dev/null
fi
cmake --build build-test --parallel
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-test
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each for SECONDS seconds (default 60), starting from its committed
# corpus. New inputs go to build-fuzz/corpus/<target>/, faults to build-fuzz/crashes/<target>/;
# a fault's reproducer belongs in fuzz/corpus/<target>/ once mended, so the replay test keeps it.
#   fuzz/run.sh [SECONDS] [TARGET...]
# A target whose parser the program runs in a child process (xls: the kwxlsreader child over
# freexl) runs in fork mode with fuzz/<target>.supp, so a fault of the library does not end
# the run. Afterwards each fault it saved is run alone again (without the suppressions too
# when it does not recur with them): one whose stack reaches the library before our code goes
# to build-fuzz/crashes/<target>/library/; one in our code, or one that recurs and cannot be
# placed, fails the run; one that never recurs alone is listed.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings langpack skintext iptext fleet xlsx xls)
forked=" xls "
declare -A library=([xls]=libfreexl)

command -v clang++ >/dev/null || { echo "clang++ is not installed (Debian packages clang libclang-rt-14-dev)"; exit 1; }
[ -f "$(clang++ -print-runtime-dir)/libclang_rt.fuzzer-x86_64.a" ] ||
  { echo "clang's libFuzzer runtime is not installed (Debian package libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev)"; exit 1; }
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKW_SANITIZE=ON -DKW_FUZZ=ON -DKW_BUILD_TESTS=ON \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null || exit 1
fi
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
cmake --build build-fuzz --parallel "${KW_FUZZ_JOBS:-4}" --target "${build_targets[@]}" || exit 1

asan_options=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
fuzz_options=(-rss_limit_mb=2048 -max_len=65536 -timeout=10)

# Whose is the first frame of a report that is in the library or at a line of our sources
# (not the sanitizers' or libFuzzer's frames, which name the fuzz program): library, ours or
# nothing.
place() {
  awk -v ours="$PWD/[^ ()]+:[0-9]+" -v lib="$2" '/^ *#[0-9]+ 0x/ {
      if (lib != "" && index($0, lib)) { print "library"; exit }
      if ($0 ~ ours) { print "ours"; exit } }' "$1"
}

status=0
for t in "${targets[@]}"; do
  crashes="build-fuzz/crashes/$t"
  mkdir -p "build-fuzz/corpus/$t" "$crashes"
  export ASAN_OPTIONS=$asan_options
  [ -f "fuzz/$t.supp" ] && export ASAN_OPTIONS="$asan_options:suppressions=$PWD/fuzz/$t.supp"
  mode=()
  [[ $forked == *" $t "* ]] && mode=(-fork="${KW_FUZZ_FORKS:-2}" -ignore_crashes=1)
  stamp="build-fuzz/$t.started"
  touch "$stamp"
  echo "== $t for ${seconds}s${mode:+ (fork mode)}"
  build-fuzz/fuzz-bin/fuzz_"$t" "${mode[@]}" -max_total_time="$seconds" "${fuzz_options[@]}" \
    -artifact_prefix="$crashes/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" >"build-fuzz/$t.log" 2>&1
  rc=$?
  tail -n 3 "build-fuzz/$t.log"
  if [ ${#mode[@]} -eq 0 ]; then
    [ $rc -eq 0 ] || status=1
    continue
  fi
  ours=0 theirs=0 alone=0
  mkdir -p "$crashes/library"
  scratch=$(mktemp -d build-fuzz/replay.XXXXXX)
  while IFS= read -r -d '' fault; do
    report="$fault.report"
    # A fault may follow from a suppressed report of the library (its writes past a buffer):
    # it then shows alone only with that report.
    where=alone
    for options in "$ASAN_OPTIONS" "$asan_options"; do
      if ! ASAN_OPTIONS=${options/abort_on_error=1/abort_on_error=0} build-fuzz/fuzz-bin/fuzz_"$t" "${fuzz_options[@]}" -artifact_prefix="$scratch/" \
          "$fault" >"$report" 2>&1; then
        where=$(place "$report" "${library[$t]:-}")
        break
      fi
    done
    case $where in
      library) theirs=$((theirs + 1)); mv "$fault" "$report" "$crashes/library/" ;;
      alone) alone=$((alone + 1)); echo "fault that does not recur alone: $fault" ;;
      *) ours=$((ours + 1)); echo "fault in our code: $fault (report $report)" ;;
    esac
  done < <(find "$crashes" -maxdepth 1 -type f -newer "$stamp" ! -name '*.report' -print0)
  rm -rf "$scratch"
  runs=$(grep -oE '^#[0-9]+' "build-fuzz/$t.log" | tail -n 1 | tr -d '#')
  echo "$t: ${runs:-0} runs; faults in our code: $ours, in ${library[$t]:-the library}: $theirs" \
    "($crashes/library/), not recurring alone: $alone"
  [ $rc -eq 0 ] && [ $ours -eq 0 ] || status=1
done
exit $status

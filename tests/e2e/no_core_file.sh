#!/usr/bin/env bash
# Starts the real program (offscreen, in a copy of the program directory) with core files
# allowed and checks that it turns them off itself: its core size limit becomes 0, and a
# signal that would dump core leaves no core file.
#   no_core_file.sh PROGRAM
set -uo pipefail
program=$1

work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program output ---"
  tail -n 40 "$work/program.log" 2>/dev/null
  exit 1
}

bindir=$(dirname "$program")
name=$(basename "$program")
mkdir -p "$work/bin"
cp "$program" "$work/bin/"
for item in "$bindir"/lib*.so* "$bindir"/*.qm "$bindir"/Style.css "$bindir"/Lang "$bindir"/Skin "$bindir"/Manual; do
  [ -e "$item" ] && cp -a "$item" "$work/bin/"
done
echo '{"devices": []}' >"$work/fleet.json"

ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"
[ "$(ulimit -c)" != 0 ] || { echo "SKIP: core files cannot be allowed here"; exit 77; }

# The sanitizers turn core files off by themselves unless told not to.
(cd "$work/bin" && KWSDK_FLEET="$work/fleet.json" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}disable_coredump=0:detect_leaks=0" exec "./$name") \
  >"$work/program.log" 2>&1 &
app_pid=$!

core_limit() {
  awk '/^Max core file size/ { print $5 " " $6 }' "/proc/$app_pid/limits" 2>/dev/null
}
limit=""
for _ in $(seq 1 600); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended during start-up"
  limit=$(core_limit)
  [ "$limit" = "0 0" ] && break
  sleep 0.1
done
[ "$limit" = "0 0" ] || fail "the core size limit is '$limit', not 0"
kill -QUIT "$app_pid"
for _ in $(seq 1 300); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
cores=$(find "$work" -type f -regex '.*/core\(\.[0-9]+\)?' | head -n 3)
[ -z "$cores" ] || fail "a core file was written: $cores"
echo "PASS: $name runs with a core size limit of 0 and leaves no core file"

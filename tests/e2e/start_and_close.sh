#!/usr/bin/env bash
# Starts the real program under a private Xvfb display, with a small device fleet and a
# copy of the program directory, closes its main window as a window manager would and
# checks that the process ends with exit code 0.
#   start_and_close.sh PROGRAM X11_HELPER FLEET.json
# KW_E2E_SCREENSHOT=file.png also saves a picture of the screen once the window is up.
set -uo pipefail
program=$1
x11=$2
fleet=$3

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed (package xvfb); the whole-program test needs it"
  exit 77
fi

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- program output ---"
  cat "$work/program.log" 2>/dev/null | tail -n 60
  exit 1
}

# A private program directory, so Config/ and the fleet's changes are written there.
bindir=$(dirname "$program")
name=$(basename "$program")
mkdir -p "$work/bin"
cp "$program" "$work/bin/"
for item in "$bindir"/lib*.so* "$bindir"/*.qm "$bindir"/Style.css "$bindir"/Lang "$bindir"/Skin "$bindir"/Manual; do
  [ -e "$item" ] && cp -a "$item" "$work/bin/"
done
cp "$fleet" "$work/fleet.json"

# A display of our own; no TCP listener.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

# The window's title is the language pack's text for ProductName (the key without a pack).
title=$(python3 - "$work/bin/Lang/${name}_Lang_0.xml" <<'PY'
import sys, xml.etree.ElementTree as ET
try:
    for e in ET.parse(sys.argv[1]).getroot().iter():
        if e.get("name") == "ProductName" and e.get("value"):
            print(e.get("value")); break
    else:
        print("ProductName")
except Exception:
    print("ProductName")
PY
)

(cd / && KWSDK_FLEET="$work/fleet.json" QT_QPA_PLATFORM=xcb exec "$work/bin/$name") >"$work/program.log" 2>&1 &
app_pid=$!

"$x11" wait "$title" 60000 || fail "no window titled '$title' that takes WM_DELETE_WINDOW appeared"
if [ -n "${KW_E2E_SCREENSHOT:-}" ]; then
  sleep 1
  "$x11" grab "$KW_E2E_SCREENSHOT" || echo "screenshot failed"
fi
# Asked once, as a window manager would; the helper waited above until the window listens.
"$x11" close "$title" || fail "the close request was not delivered"
"$x11" gone "$title" 30000 || fail "the window is still shown 30 s after the close request"

for _ in $(seq 1 600); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program still runs 60 s after its window was closed"
fi
wait "$app_pid"
code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "the program ended with exit code $code"
echo "PASS: $name started under $DISPLAY, closed on request and ended with exit code 0"

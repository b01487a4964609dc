#!/usr/bin/env bash
# The real program in a real window on a virtual X display: the window's size,
# place and title, help screen 1 pixel for pixel as the headless host renders it,
# Esc to "Press any key to continue", and one more key ends the program.
# Usage: xvfb_test.sh KELVARA KELVARA-HEADLESS
set -euo pipefail
kelvara="$(realpath "$1")"
headless="$(realpath "$2")"
for tool in Xvfb xdotool xwininfo import compare; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (run scripts/setup)"; exit 1; }
done

tmp="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$tmp/program.log" ] && { echo "--- program output"; cat "$tmp/program.log"; }
  exit 1
}

# What the headless host shows for the same start: help screen 1, then the end line.
mkdir -p "$tmp/ref" "$tmp/work"
(cd "$tmp/ref" && "$headless" --out help.bmp >help.json && "$headless" --out end.bmp esc >end.json) ||
  fail "kelvara-headless could not render the reference frames"

# A free display number, chosen by Xvfb itself.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=":$(head -n 1 "$tmp/display")"

(cd "$tmp/work" && exec "$kelvara") >"$tmp/program.log" 2>&1 &
program_pid=$!

window="$(timeout 20 xdotool search --sync --name '^Kelvara\.$' | head -n 1)" || true
[ -n "$window" ] || fail "no window titled 'Kelvara.' appeared"
title="$(xdotool getwindowname "$window")"
[ "$title" = "Kelvara." ] || fail "title is '$title'"
info="$(xwininfo -id "$window")"
width="$(awk '/Width:/ {print $2}' <<<"$info")"
height="$(awk '/Height:/ {print $2}' <<<"$info")"
left="$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")"
top="$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")"
[ "$width" = 1777 ] && [ "$height" = 1000 ] || fail "window is ${width}x${height}, not 1777x1000"
[ "$left" = 0 ] && [ "$top" = 0 ] || fail "window is at ($left, $top), not at the desktop origin"

# Differing pixels between the window's area of the desktop and a reference frame.
differing() {
  import -window root -crop 1777x1000+0+0 +repage "$tmp/shot.png"
  compare -metric AE "$tmp/shot.png" "$1" null: 2>&1 || true
}
# The window shows the newest frame soon after it is presented; give it a moment.
same_as() {
  local d=""
  for _ in $(seq 50); do
    d="$(differing "$1")"
    [ "$d" = 0 ] && return 0
    sleep 0.2
  done
  echo "$d"
  return 1
}

d="$(same_as "$tmp/ref/help.bmp")" || fail "help screen differs from the headless frame in $d pixels"
echo "help screen 1 matches the headless frame"

xdotool mousemove 300 300
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key Escape
d="$(same_as "$tmp/ref/end.bmp")" || fail "after Esc the window differs from the headless frame in $d pixels"
echo "Esc shows 'Press any key to continue' as the headless host does"

xdotool key x
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end after the key"; fi
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "the program ended after one more key"

# Closing the window (the window manager's close request) ends the program at once.
(cd "$tmp/work" && exec "$kelvara") >"$tmp/program.log" 2>&1 &
program_pid=$!
window="$(timeout 20 xdotool search --sync --name '^Kelvara\.$' | head -n 1)" || true
[ -n "$window" ] || fail "no window appeared for the close test"
python3 - "$window" <<'PY' || fail "could not send the close request"
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]
class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
x.XFlush.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit(1)
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x.XFlush(display)
PY
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end when its window was closed"; fi
wait "$program_pid" || true
program_pid=""
echo "closing the window ended the program"

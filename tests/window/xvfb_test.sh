#!/usr/bin/env bash
# The real program in a real window on a virtual X display: the window's size,
# place and title, help screen 1 pixel for pixel as the headless host renders it,
# Esc to "Press any key to continue", and one more key ends the program; the failure
# box answered by keys and by the mouse; then the image-saving dialog opened with P
# and clicked with the mouse, against the headless host; and whole frames only,
# sampled many times while scenes draw long frames or present many times a frame.
# Usage: xvfb_test.sh KELVARA KELVARA-HEADLESS
set -euo pipefail
kelvara="$(realpath "$1")"
headless="$(realpath "$2")"
data="$(realpath "$(dirname "$0")/../../data")"
for tool in Xvfb xdotool xwininfo import compare identify; do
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

# The program ends by itself within ten seconds, with status 0, after $1.
ends_after() {
  for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end after $1"; fi
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" = 0 ] || fail "the program ended with status $status after $1"
}

# The program started in folder $1 and taken from help screen 1 to the menu.
start_in_menu() {
  (cd "$1" && exec "$kelvara") >"$tmp/program.log" 2>&1 &
  program_pid=$!
  window="$(timeout 20 xdotool search --sync --name '^Kelvara\.$' | head -n 1)" || true
  [ -n "$window" ] || fail "no window appeared for $2"
  same_as "$tmp/ref/help.bmp" >/dev/null || fail "help screen 1 did not appear for $2"
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key x
  sleep 0.5
}
# The same, then on into F1's scene.
start_in_scene() {
  start_in_menu "$@"
  xdotool key F1
  sleep 1
}

d="$(same_as "$tmp/ref/help.bmp")" || fail "help screen differs from the headless frame in $d pixels"
echo "help screen 1 matches the headless frame"

xdotool mousemove 300 300
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key Escape
d="$(same_as "$tmp/ref/end.bmp")" || fail "after Esc the window differs from the headless frame in $d pixels"
echo "Esc shows 'Press any key to continue' as the headless host does"

xdotool key x
ends_after "the key"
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

# The failure box: Ctrl+P in a scene whose picture folder is missing fails with
# "Path not found". The box shows over the picture and the error goes to standard
# error; Enter, Y and a click on Yes go on, Esc ends the program, and so (in a
# second run) does a click on No. The box is centred: Yes at (804-875, 528-551),
# No at (900-971, 528-551) for its four lines.
box_face_pixels() {
  import -window root -crop 600x120+588+440 +repage "$tmp/box.png"
  convert "$tmp/box.png" -format %c histogram:info:- | awk '/#D4D0C8/ {sub(":", "", $1); n = $1} END {print n + 0}'
}
box_shown() {
  for _ in $(seq 50); do [ "$(box_face_pixels)" -gt 10000 ] && return 0; sleep 0.2; done
  return 1
}
box_gone() {
  for _ in $(seq 50); do [ "$(box_face_pixels)" -lt 100 ] && return 0; sleep 0.2; done
  return 1
}
fail_once() {
  xdotool key ctrl+p
  box_shown || fail "Ctrl+P without its folder showed no failure box"
}
mkdir -p "$tmp/nofolder"
start_in_scene "$tmp/nofolder" "the failure-box test"
fail_once
grep -q "kelvara: error 76 at SaveImageAsBmp: Path not found: " "$tmp/program.log" ||
  fail "the failure was not written to standard error"
xdotool key Return
box_gone || fail "Enter did not close the failure box"
fail_once
xdotool key y
box_gone || fail "Y did not close the failure box"
fail_once
xdotool mousemove 840 540 click 1
box_gone || fail "a click on Yes did not close the failure box"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after Yes"
[ "$(grep -c "kelvara: error 76" "$tmp/program.log")" = 3 ] || fail "not every failure reached standard error"
fail_once
xdotool key Escape
ends_after "Esc in the failure box"
start_in_scene "$tmp/nofolder" "the failure-box test"
fail_once
xdotool mousemove 936 540 click 1
ends_after "a click on No in the failure box"
echo "the failure box shows, goes on after Enter, Y and Yes, and ends the program after Esc and No"

# The image-saving dialog in a running scene: P opens it, and clicks on a count row,
# an interval box and the Begin button answer as on the headless host. Only the
# panel is compared: the scene behind it runs at the machine's own speed.
mkdir -p "$tmp/ref/D:/CometImages" "$tmp/work/D:/CometImages"
dialog=(x F1 wait:3 P)
(cd "$tmp/ref" &&
  "$headless" --out dialog.bmp "${dialog[@]}" >/dev/null &&
  "$headless" --out dialog50.bmp "${dialog[@]}" click:500,394 >/dev/null &&
  "$headless" --out dialog2000.bmp "${dialog[@]}" click:500,394 click:720,600 >/dev/null &&
  "$headless" "${dialog[@]}" click:500,394 click:720,600 click:650,710 wait:3 >/dev/null) ||
  fail "kelvara-headless could not render the dialog frames"
for f in dialog dialog50 dialog2000; do
  convert "$tmp/ref/$f.bmp" -crop 366x531+400+250 +repage "$tmp/ref/$f-panel.png"
done
ref_saved=("$tmp/ref/D:/CometImages/"Comets*.bmp)
[ "${#ref_saved[@]}" = 1 ] && [ -f "${ref_saved[0]}" ] || fail "the headless run saved ${#ref_saved[@]} pictures, not 1"

panel_differing() {
  import -window root -crop 366x531+400+250 +repage "$tmp/panel.png"
  compare -metric AE "$tmp/panel.png" "$1" null: 2>&1 || true
}
same_panel() {
  local d=""
  for _ in $(seq 50); do
    d="$(panel_differing "$1")"
    [ "$d" = 0 ] && return 0
    sleep 0.2
  done
  echo "$d"
  return 1
}

start_in_scene "$tmp/work" "the dialog test"
xdotool key p
d="$(same_panel "$tmp/ref/dialog-panel.png")" || fail "the dialog after P differs from the headless one in $d pixels"
echo "P opens the image-saving dialog as on the headless host"
xdotool mousemove 500 394 click 1
d="$(same_panel "$tmp/ref/dialog50-panel.png")" || fail "after a click on 'Save 50 images' the dialog differs in $d pixels"
xdotool mousemove 720 600 click 1
d="$(same_panel "$tmp/ref/dialog2000-panel.png")" || fail "after a click on the box '2000' the dialog differs in $d pixels"
echo "clicks on a count row and an interval box answer as on the headless host"
xdotool mousemove 650 710 click 1
saved=()
for _ in $(seq 50); do
  saved=("$tmp/work/D:/CometImages/"Comets*.bmp)
  [ -f "${saved[0]}" ] && break
  sleep 0.2
done
[ -f "${saved[0]}" ] || fail "the Begin button saved no picture"
xdotool key ctrl+p  # ends the series before its next save
sleep 0.5
saved=("$tmp/work/D:/CometImages/"Comets*.bmp)
[ "${#saved[@]}" = 1 ] || fail "the Begin button saved ${#saved[@]} pictures, not 1"
size="$(identify -format '%wx%h' "${saved[0]}")"
ref_size="$(identify -format '%wx%h' "${ref_saved[0]}")"
[ "$size" = "$ref_size" ] || fail "the saved picture is $size, the headless one $ref_size"
d="$(panel_differing "$tmp/ref/dialog2000-panel.png")"
[ "$d" != 0 ] || fail "the dialog is still shown after Begin"
echo "the Begin button closes the dialog and saves one $size picture, as on the headless host"

xdotool key Escape
sleep 0.5
xdotool key x
ends_after "Esc and a key"

# Whole frames only. The window must show a picture exactly as the program
# presented it, never one it is still drawing: the Chesapeake scene past its
# impact draws its rows for long between presentations and polls a key after each,
# a globe close-up presents once per label, the demonstration presents while it
# calculates, and the single-impact study draws its views between presentations.
# A sample is one read of the window's column x = 5, a single X request, so it is
# one moment of the screen. Each presented frame of these scenes holds both the
# title band at (5, 5) and the key band at (5, 990), except the close-up's frames
# of its labels phase, which hold neither; so a sample with one band only, or (where
# every frame has them) without the bands, is a picture caught half drawn.
cat >"$tmp/sample.py" <<'PY'
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_uint32)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
args = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
        ctypes.c_int]
x.XGetImage.restype = ctypes.POINTER(XImage)
x.XGetImage.argtypes = args
x.XGetSubImage.restype = ctypes.POINTER(XImage)
x.XGetSubImage.argtypes = args + [ctypes.POINTER(XImage), ctypes.c_int, ctypes.c_int]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("no display")
root = x.XDefaultRootWindow(display)

# One X request reads the rectangle; read() gives its pixels as 0xRRGGBB by rows,
# or only the pixels at the given (column, row) places.
def reader(left, top, width, height):
    image = x.XGetImage(display, root, left, top, width, height, 0xFFFFFFFF, 2)
    if not image or image.contents.bits_per_pixel != 32:
        sys.exit("the root window is not 32 bits a pixel")
    stride = image.contents.bytes_per_line // 4
    def read(places=None):
        x.XGetSubImage(display, root, left, top, width, height, 0xFFFFFFFF, 2, image, 0, 0)
        d = image.contents.data
        if places:
            return [d[r * stride + c] & 0xFFFFFF for c, r in places]
        return [[d[r * stride + c] & 0xFFFFFF for c in range(width)] for r in range(height)]
    return read

if sys.argv[1] == "bands":
    # bands SECONDS: prints the samples, those with both bands, with neither, with one.
    read = reader(5, 0, 1, 1000)
    title, key = 0xD7D7D7, 0xD7D7B9
    samples = both = neither = 0
    end = time.monotonic() + float(sys.argv[2])
    while time.monotonic() < end:
        t, k = read([(0, 5), (0, 990)])
        a, b = t == title, k == key
        samples += 1
        both += a and b
        neither += not a and not b
    print(samples, both, neither, samples - both - neither)
else:
    # until LEFT TOP WIDTH HEIGHT RGB-FILE SECONDS: waits until the window's
    # rectangle holds the picture of the file (raw RGB); fails after SECONDS.
    left, top, width, height = map(int, sys.argv[2:6])
    raw = open(sys.argv[6], "rb").read()
    want = [[int.from_bytes(raw[3 * (r * width + c):3 * (r * width + c) + 3], "big") for c in range(width)]
            for r in range(height)]
    read = reader(left, top, width, height)
    end = time.monotonic() + float(sys.argv[7])
    while time.monotonic() < end:
        if read() == want:
            sys.exit(0)
    sys.exit(1)
PY

# The moment the samples of the Chesapeake and Carolina Bays scenes start from:
# their title band says "Time since Impact:" at (1056, 0) once the impact has
# begun, as the headless host draws it.
(cd "$data" && "$headless" --out "$tmp/ref/chesapeake.bmp" space ctrl+j wait:240 >/dev/null) ||
  fail "kelvara-headless could not render the Chesapeake frame"
convert "$tmp/ref/chesapeake.bmp" -crop 160x16+1056+0 +repage "rgb:$tmp/ref/since-impact.rgb"
mkdir -p "$tmp/scenes"
cp "$data/WorldOutlineData.dat" "$data/MarsOutlineData.dat" "$tmp/scenes/"

# whole_frames NAME RULE KEYS...: starts the program in the menu, types KEYS (the
# word since-impact waits for the title band to say so; sleep:S waits S seconds),
# then samples the window for two seconds. RULE bands: every sample holds both
# bands; labels: none holds one band only, and some hold neither (the labels phase).
whole_frames() {
  local name="$1" rule="$2"
  shift 2
  start_in_menu "$tmp/scenes" "$name"
  local word
  for word in "$@"; do
    case "$word" in
      since-impact)
        python3 "$tmp/sample.py" until 1056 0 160 16 "$tmp/ref/since-impact.rgb" 90 ||
          fail "$name: the title band never said 'Time since Impact:'" ;;
      sleep:*) sleep "${word#sleep:}" ;;
      *) xdotool key "$word" ;;
    esac
  done
  local counts samples both neither one
  counts="$(python3 "$tmp/sample.py" bands 2)" || fail "$name: the window could not be sampled"
  read -r samples both neither one <<<"$counts"
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  echo "$name: $samples samples, $both with both bands, $neither with neither, $one with one only"
  [ "$samples" -ge 100 ] || fail "$name: only $samples samples in two seconds"
  case "$rule" in
    bands) [ "$both" = "$samples" ] || fail "$name: $((samples - both)) of $samples samples were half-drawn pictures" ;;
    labels)
      [ "$one" = 0 ] || fail "$name: $one of $samples samples held one band only: half-drawn pictures"
      [ "$neither" -gt 0 ] || fail "$name: no sample showed a frame of the labels phase" ;;
  esac
}

whole_frames "Chesapeake Bay past its impact" bands ctrl+j since-impact
whole_frames "Carolina Bays close-up with labels" labels ctrl+s since-impact sleep:3 End Prior Prior Prior sleep:1
whole_frames "the demonstration while it calculates" bands ctrl+a sleep:1
whole_frames "the single-impact study" bands ctrl+l sleep:2
echo "the window showed whole presented frames only"

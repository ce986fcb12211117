#!/usr/bin/env bash
# Films through filmtool, worked by event scripts: a made 320 x 240 film plays
# to its end in a window at 0,0 and full screen at 160,120 of 640 x 480 (a
# grab taken on the way each time); Escape with --esc and a click stop it
# early, Escape without --esc does not; a film larger than every mode is not
# played; a cut film ends with the reader's error; bad arguments are refused.
set -eu
game=$1
dir=$2
tool=$GAFFERON_BINARY_DIR/filmtool
. "$(dirname "$0")/lib/workdir.sh"

run() {  # run NAME WANTED_STATUS ARGS..., the event script on standard input
  local name=$1 wanted=$2
  shift 2
  cat > script
  local status=0
  GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$tool" "$@" > "$name.log" 2>&1 || status=$?
  [ "$status" = "$wanted" ] || { echo "$name: exit status $status, wanted $wanted"; cat "$name.log"; exit 1; }
}

expect() {  # expect NAME LINE
  grep -qF "$2" "$1.log" || { echo "$1: missing: $2"; cat "$1.log"; exit 1; }
}

grab_size() {  # grab_size NAME BYTES: the grab, renamed NAME.tga, has that size
  test -f grab0001.tga || { echo "$1: no screen grab"; exit 1; }
  mv grab0001.tga "$1.tga"
  local size
  size=$(stat -c %s "$1.tga")
  [ "$size" = "$2" ] || { echo "$1: grab of $size bytes, wanted $2"; exit 1; }
}

early() {  # early NAME REASON: stopped for REASON before the film's 60 frames
  local shown
  shown=$(sed -n "s/^filmtool: $2 after \([0-9]*\) frames.*/\1/p" "$1.log")
  [ -n "$shown" ] && [ "$shown" -lt 60 ] || { echo "$1: not $2 early"; cat "$1.log"; exit 1; }
}

make_workdir "$dir"

run make 0 make f.flm --size 320x240 --frames 60 <<< "# no events"
expect make "filmtool: wrote 'f.flm': 60 frames of 320 x 240"
# The header, then frames of 8 + 76800 bytes, every 16th with a palette.
[ "$(stat -c %s f.flm)" = $((64 + 60 * (8 + 320 * 240) + 4 * 768)) ] || { echo "make: wrong film size"; exit 1; }

# A window takes the 16-bit 320 x 240 mode; a direct-colour grab is 24-bit.
run window 0 play f.flm <<< "100 key ScrollLock"
expect window "filmtool: MCIVideoPlay() = 0"
expect window "filmtool: ended after 60 frames; 320 x 240 at 0,0"
expect window "(320 x 240 16 bit colour)"
grab_size window $((18 + 320 * 240 * 3))

# Full screen the smallest mode that holds it is 640 x 480.
run fullscreen 0 play f.flm -fullscreen <<< "100 key ScrollLock"
expect fullscreen "filmtool: ended after 60 frames; 320 x 240 at 160,120"
expect fullscreen "(640 x 480 16 bit colour)"
grab_size fullscreen $((18 + 640 * 480 * 3))

run escape 0 play f.flm --esc <<< "100 key Escape"
expect escape "filmtool: MCIVideoPlay() = 0"
early escape "stopped by Escape"

run escape_ignored 0 play f.flm <<< "100 key Escape"
expect escape_ignored "filmtool: ended after 60 frames"

run click 0 play f.flm <<< "100 click 50 50"
early click "stopped by a click"

run make_big 0 make big.flm --size 2000x100 --frames 1 <<< "# no events"
run big 3 play big.flm <<< "# no events"
expect big "filmtool: MCIVideoPlay() = -1"

# Cut inside the fifth frame: four frames are shown, then the reader refuses.
head -c $((64 + 4 * (8 + 320 * 240) + 768 + 1000)) f.flm > cut.flm
run cut 1 play cut.flm <<< "# no events"
expect cut "ReadFilmFrame(): frame size wrong"
expect cut "filmtool: MCIVideoPlay() = -2"
expect cut "filmtool: stopped by a bad frame after 4 frames"

run missing 1 play nothing.flm <<< "# no events"
expect missing "mci open failed"

run no_file 2 play <<< "# no events"
run bad_size 2 make x.flm --size 0x5 --frames 1 <<< "# no events"
run bad_frames 2 make x.flm --size 8x8 --frames many <<< "# no events"
echo "filmtool: ok"

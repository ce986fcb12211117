#!/usr/bin/env bash
# The device-selection dialog through devselect, worked by event scripts: a
# grab, the card and its device picked and OK chooses card 0, device 0; a
# double click on the device does the same; Escape cancels and leaves the
# selection as it was.
set -eu
game=$1
dir=$2
tool=$GAFFERON_BINARY_DIR/devselect
. "$(dirname "$0")/lib/workdir.sh"

# The dialog on the 640 x 480 screen: first rows of the card and device lists,
# and the OK button.
card="100 113"
device="100 203"
ok="435 392"

run() {  # run NAME WANTED_STATUS, the script on standard input
  cat > script
  local status=0
  GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$tool" > "$1.log" 2>&1 || status=$?
  [ "$status" = "$2" ] || { echo "$1: exit status $status, wanted $2"; cat "$1.log"; exit 1; }
}

expect() {  # expect NAME LINE
  grep -qF "$2" "$1.log" || { echo "$1: missing: $2"; cat "$1.log"; exit 1; }
}

make_workdir "$dir"

run ok 0 <<EOF
100 key ScrollLock
150 click $card
200 click $device
250 click $ok
EOF
expect ok "devselect: before: card 0, device -1"
expect ok "devselect: WinSelectDevice() = 0"
expect ok "devselect: card 0, device 0"
test -s grab0001.tga || { echo "ok: no screen grab"; exit 1; }
# A 640 x 480 palettised grab: 18 bytes of header, 768 of palette, the pixels.
size=$(stat -c %s grab0001.tga)
[ "$size" = $((18 + 768 + 640 * 480)) ] || { echo "ok: grab of $size bytes"; exit 1; }

run double 0 <<EOF
100 click $device
130 click $device
EOF
expect double "devselect: card 0, device 0"

run escape 1 <<EOF
100 click $device
150 key Escape
EOF
expect escape "devselect: WinSelectDevice() = -1"
expect escape "devselect: card 0, device -1"

run open 3 <<EOF
100 click $card
EOF
expect open "devselect: the event script ended with the dialog still open"
echo "devselect: ok"

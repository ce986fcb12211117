#!/usr/bin/env bash
# A friendly watched in "Watch" through the 3D device: the career tool exports
# a club's team, the game plays it against itself and grabs the kick-off
# (GAFFERON_GRABS), then the mini scanner goes on (F7) with its caption
# sliding in (grab), an instant replay starts (F2) and stands paused with
# its bar (grab), and ends (F2); the window is closed in play (the exit
# list puts the screen back). The same
# script again with -no3d plays the match through the 256-colour renderer.
# WATCH_RUNS (3d, no3d or both, the default) picks the runs: ctest runs them
# as two tests side by side.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/friendly.sh"
make_workdir "$dir"
export_team

{
  friendly_start
  # in play, counted from the match's "Kick Off" line (each frame watched
  # before it costs much, a 3D frame most): the mini scanner and its caption;
  # an instant replay, paused
  cat <<'EOF2'
when InfoBar(): type 5
200 key F7
240 key ScrollLock
600 key F2
700 key ScrollLock
800 key F2
1000 close
EOF2
} > watch.txt

for run in ${WATCH_RUNS:-3d no3d}; do
  option=""
  [ "$run" = no3d ] && option=-no3d
  # Each run from the default options: the close keeps the first run's (the
  # mini scanner left on), which would turn it off with F7 here.
  rm -f grab*.tga OPTIONS.DAT
  code=0
  GAFFERON_SEED=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=watch.txt GAFFERON_GRABS=kickoff \
    "$game" -window $option -debug general=10 -log || code=$?
  # a closed window ends the game cleanly (code 0), its exit list run
  [ $code -eq 0 ] || { echo "$run: exit code $code, expected 0"; tail -5 stdout.log; exit 1; }
  test -f OPTIONS.DAT || { echo "$run: the close wrote no options file"; exit 1; }
  mv stdout.log "$run.log"
  check() { grep -qF -- "$1" "$run.log" || { echo "$run: missing in the log: $1"; exit 1; }; }
  if [ "$run" = 3d ]; then
    check "d3dware: match environment made (640 x 480"
    if grep -qF "swframe: match environment made" "$run.log"; then echo "3d: the 256-colour frame drew"; exit 1; fi
  else
    check "swframe: match environment made"
    if grep -qF "d3dware:" "$run.log"; then echo "no3d: the 3D frame drew"; exit 1; fi
  fi
  check 'InfoBar(): type -5 "Scanner On"'
  check "ClearTimerInterrupt(): cleared"
  names=(kickoff caption replay)
  [ -f "grab$(printf '%04d' ${#names[@]}).tga" ] || { echo "$run: fewer than ${#names[@]} grabs"; exit 1; }
  for i in "${!names[@]}"; do mv "grab$(printf '%04d' $((i + 1))).tga" "${run}_${names[$i]}.tga"; done
  # The kick-off grab shows the pitch, not the black the 3D match comes up
  # out of: its pixels hold many colours, a black frame one.
  "${GAFFERON_PYTHON:-python3}" - "${run}_kickoff.tga" <<'PY' || { echo "$run: the kick-off grab shows no picture"; exit 1; }
import sys
d = open(sys.argv[1], "rb").read()
start = 18 + d[0] + (d[5] | d[6] << 8) * ((d[7] + 7) // 8)
size = (d[16] + 7) // 8
pixels = {d[i:i + size] for i in range(start, len(d) - size + 1, size)}
sys.exit(0 if len(pixels) > 16 else 1)
PY
done
echo "watch in 3D: ok (check 3d_kickoff, 3d_caption, 3d_replay and the no3d_ grabs by eye)"

#!/usr/bin/env bash
# Frames a second the game shows in a real window during a watched 3D match:
# a friendly of one club's team against itself, followed in "Watch" through
# the 3D device for 30 seconds of play on the real clock, in an X window. The
# game's own frame counter (-debug graphics=10) logs each second how many
# frames it showed; this prints the seconds logged, their mean, the slowest
# second, and the frames skipped. The game shows at most 50 a second: a
# match moves 50 times a second and draws once a move. With QUICK=1 the run
# turns "Quick watch" on (F5) as the first count is logged: the match then
# moves, and may be drawn, 200 times a second, so the figure is how many
# frames the renderer and the window's present can show; the first second
# logged, shown before the key took effect, is left out of the figures.
# Run from the repository after a build:
#   bench/window_fps.sh [BUILD_DIR] [game options, e.g. -no3d]
#   QUICK=1 bench/window_fps.sh [BUILD_DIR]
# Uses $DISPLAY when set; otherwise starts Xvfb (Debian package xvfb) for the
# run. CORE picks the core the game runs on (default 0). PERF=FILE records
# where the game's time goes (perf record -e cpu-clock -g) into FILE; SECONDS_LOG=FILE
# keeps the game's per-second lines.
set -eu
build=$(cd "${1:-build}" && pwd)
shift || true
core=${CORE:-0}
quick=${QUICK:-0}
perf=()
if [ -n "${PERF:-}" ]; then perf=(perf record -q -e cpu-clock -F ${PERF_HZ:-2000} ${PERF_GRAPH:--g} -o "$(realpath -m "$PERF")" --); fi
secondsLog=${SECONDS_LOG:+$(realpath -m "$SECONDS_LOG")}
repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "window_fps: no DISPLAY and no Xvfb (apt-get install xvfb)"; exit 2; }
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  sleep 1
fi
export GAFFERON_BINARY_DIR=$build
. "$repo/tests/e2e/lib/workdir.sh"
. "$repo/tests/e2e/lib/friendly.sh"
make_workdir "$work/run"
export_team
# The start-up pictures, "Friendly", the team as both sides and "Play Match",
# with time to spare for a slow start on the real clock; then 30 seconds of
# the match from the frame counter's first line.
{
  cat <<'EOF'
250 click 600 120
400 click 600 120
600 click 600 120
2000 click 320 311
2400 click 320 145
2700 click 320 285
3000 click 220 405
when frames a second shown
EOF
  if [ "$quick" = 1 ]; then echo "1 key F5"; fi
  echo "3000 close"
} > events.txt
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy GAFFERON_SEED=1 GAFFERON_EVENTS=events.txt \
  timeout 300 taskset -c "$core" "${perf[@]}" "$build/game/gafferon" -window "$@" -debug graphics=10 -log > /dev/null 2>&1 || true
grep -q "match environment made" stdout.log || { echo "window_fps: the match did not start"; tail -5 stdout.log; exit 1; }
grep -h "frames a second shown" stdout.log > seconds.txt || true
if [ -n "$secondsLog" ]; then cp seconds.txt "$secondsLog"; fi
first=1
if [ "$quick" = 1 ]; then first=2; fi
tail -n +"$first" seconds.txt | awk '
  { fps = $2; sub(/\(/, "", $7); shown += $7; ticks += $9; n++; if (n == 1 || fps < low) low = fps
    s = $0; sub(/.*ticks, /, "", s); sub(/ skipped.*/, "", s); skipped += s }
  END { if (n == 0) { print "window_fps: no frame counts logged"; exit 1 }
        printf "watched 3D match in a window: %d seconds logged, %.1f frames a second shown on average, %.1f in the slowest second, %d frames skipped\n", n, shown * 100 / ticks, low, skipped }'

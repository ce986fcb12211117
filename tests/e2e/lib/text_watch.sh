# Sourced by the scripted runs with the text layout watch on
# (GAFFERON_TEXT_WATCH=1, which writes each fault it sees on standard error
# and among the trace lines).
#   text_watch_run GAME SEED  runs GAME on ./script with the watch on (the
#                             virtual clock, the game's generator seeded with
#                             SEED, traces at level 10 in stdout.log) and
#                             stops the script unless the run ended by File,
#                             "Quit", "Yes"; fail MESSAGE and has TEXT (a
#                             trace line holding TEXT, else fail) are there
#                             for the checks after it
#   text_watch_check SCREENS  stops the script when the watch saw a fault
#                             (stderr.log), listing each under the trace line
#                             of the screen that drew it: the last line of
#                             stdout.log before it that matches the extended
#                             regular expression SCREENS
#   grab T                    a grab at tick T, the pointer moved first to
#                             the top right corner, clear of the screens' texts
#   to_prematch OFFICE        from the office on a match day (its trace line
#                             OFFICE): "Info Box" (which stops the days),
#                             "Done", "Go To Game", today's fixtures left, to
#                             the pre-match pages
. "$(dirname "${BASH_SOURCE[0]}")/pointer.sh"

grab() {
  pointer_move $(($1 - 40)) 630 2
  echo "$1 key ScrollLock"
}

to_prematch() {
  echo "when $1"
  echo "100 click 320 455"
  echo "200 click 482 455"
  echo "300 click 482 430"
  echo "when TodaysFixtures(): day"
  echo "300 click 590 456"
  echo "when ShowPreMatchPage(): page 0"
}

text_watch_run() {
  local code=0
  GAFFERON_SEED=$2 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script GAFFERON_TEXT_WATCH=1 \
    "$1" -window -no3d -debug general=10 -log || code=$?
  [ $code -eq 0 ] || { echo "exit code $code, expected 0 (File, \"Quit\", \"Yes\")"; tail -5 stdout.log; exit 1; }
}

fail() { echo "$1"; exit 1; }
has() { grep -aqF -- "$1" stdout.log || fail "no line '$1'"; }

text_watch_check() {
  test -f stderr.log || { echo "no stderr.log"; exit 1; }
  local faults
  faults=$(grep -acE "text (layout|contrast):" stderr.log || true)
  [ "$faults" -gt 0 ] || return 0
  # (a line may start with the bell a grab writes)
  SCREENS=$1 awk '$0 ~ ENVIRON["SCREENS"] { sub(/^\a/, ""); screen = $0 }
       /text (layout|contrast):/ { if (screen != shown) { print "after \"" screen "\":"; shown = screen }; print "  " $0 }' \
    stdout.log
  echo "the text layout watch saw $faults faults (above)"
  exit 1
}

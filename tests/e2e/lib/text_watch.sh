# Sourced by the scripted runs with the text layout watch on
# (GAFFERON_TEXT_WATCH=1, which writes each fault it sees on standard error
# and among the trace lines).
#   text_watch_check SCREENS  stops the script when the watch saw a fault
#                             (stderr.log), listing each under the trace line
#                             of the screen that drew it: the last line of
#                             stdout.log before it that matches the extended
#                             regular expression SCREENS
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

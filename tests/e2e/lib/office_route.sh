# Sourced by the scripted runs that take a new career (seed 1) from the
# Manager's Office to the human club's first match, with the events of
# quit_route.sh:
#   match_day_route X  from tick 4400: three rounds of "Do A Week / Match
#                      Day" (the first ends in a club's offer for one of the
#                      manager's players, quit at the next round; the third
#                      brings a message box, clicked away), then "Go To Game",
#                      the only row left on the match day, Today's Fixtures
#                      (grab) and their exit; the pre-match pages from tick
#                      P (three grabs), "Play Match" and the view button at
#                      X (120 "Commentary", 320 "Scanner", 510 "Watch") at
#                      P + 940.
P=8500

match_day_route() {
  local t
  echo "# three weeks, a message box on the way clicked away"
  for t in 4400 5400 6400; do
    quit_talk "$t"
    printf '%d click 482 455\n%d click 482 430\n%d click 630 250\n' $((t + 60)) $((t + 120)) $((t + 700))
  done
  echo "# the match day: \"Go To Game\", Today's Fixtures (grab) and their exit"
  quit_talk 8000
  printf '8060 click 482 455\n8120 click 482 430\n8300 key ScrollLock\n8400 click 590 456\n'
  echo "# the pre-match pages (three grabs), \"Play Match\", the view"
  printf '%d key ScrollLock\n%d click 320 455\n' $((P + 240)) $((P + 340))
  printf '%d key ScrollLock\n%d click 510 455\n' $((P + 440)) $((P + 540))
  printf '%d key ScrollLock\n%d click 120 455\n' $((P + 640)) $((P + 740))
  printf '%d click %d 450\n' $((P + 940)) "$1"
}

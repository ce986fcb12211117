#!/usr/bin/env bash
# The screens where texts were seen not to read or to run into each other,
# with the text layout watch on (GAFFERON_TEXT_WATCH=1: each menu text that
# overlaps another, leaves its box or does not read against its background,
# the captions painted in the pictures included, is written on standard
# error). The career tool plays England's first top-division club (seed 2)
# 160 days into its first season, when two of its players are suspended,
# and saves it; the game loads it from the start page's "Load Game":
# - the two start-up pictures (grabbed) and the credits;
# - Club Menus, "View Squad": the suspended players' names in red (grab);
# - Club Menus, "Stats. Analysis": "Leadership" given the first priority
#   (its plus arrow) and "Tackling" the second (its slider at 50): their
#   heads side by side over the first two bars (grab);
# - "Do A Week / Match Day" until the club's match day, "Info Box", "Go To
#   Game", today's fixtures left, the pre-match pages, "Play Match" and
#   "Scanner": the match followed in Scanner, its speed raised twice to the
#   fastest (grab at the kick-off), to its end; the Subs/Tactics screens of
#   the breaks left by "Line-ups" and "Done";
# - Match Analysis and the day's results left; File, "Quit", "Yes".
# Message boxes are clicked away as they come and a club's offer for one of
# the club's players is turned down ("Quit Negotiations"). Every step waits
# on its trace line. The run fails naming each fault the watch saw, under the
# trace line of the screen that drew it.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
. "$(dirname "$0")/lib/forced_screens.sh"
. "$(dirname "$0")/lib/text_watch.sh"
make_workdir "$dir"

midseason_career "Mid-season" 160 --club -1 --seed 2

OFFICE="Office(): club 0 division 0 view 0 plays today 0"
MATCH_OFFICE="Office(): club 0 division 0 view 0 plays today 1"
LATER_OFFICE="Office(): club 0 division 0 view 1"
{
  echo "# the start-up pictures, each grabbed before its click"
  echo "200 key ScrollLock"
  echo "350 key ScrollLock"
  load_route
  echo "# a route gone astray ends here, well after the whole run"
  echo "300000 close"
  office_answers
  forced_screens
  echo "# Club Menus, \"View Squad\" (grab), back"
  echo "when $OFFICE"
  echo "100 click 205 8"
  echo "200 click 210 47"
  echo "when Squad(): club 0 lists"
  grab 300
  echo "400 click 590 456"
  echo "# Club Menus, \"Stats. Analysis\": Leadership's plus arrow (row 7), Tackling's"
  echo "# slider at 50 (row 2) (grab), Done"
  echo "when $OFFICE"
  echo "100 click 205 8"
  echo "200 click 210 67"
  echo "when PlayerSearch(): open option 21"
  echo "300 click 613 224"
  echo "400 click 558 144"
  grab 600
  echo "700 click 590 460"
  echo "# the days up to the match day: \"Done\", \"Do A Week / Match Day\""
  echo "each $OFFICE"
  echo "100 click 482 455"
  echo "200 click 482 430"
  echo "# the match day: \"Info Box\" (which stops the days above), \"Go To Game\","
  echo "# today's fixtures left; the pre-match pages, \"Play Match\", \"Scanner\""
  to_prematch "$MATCH_OFFICE"
  echo "300 click 320 455"
  echo "600 click 510 455"
  echo "900 click 120 455"
  echo "1200 click 320 450"
  echo "# Scanner from its kick-off: \"+\" twice, the fastest (grab)"
  echo "when InfoBar(): type 5"
  pointer_click 100 19 450
  pointer_click 200 19 450
  grab 400
  echo "# after the match: Match Analysis left, the results left"
  echo "when MatchAnalysis(): side"
  pointer_click 200 590 456
  echo "when ClassifiedResults(): day"
  echo "300 click 590 456"
  echo "# back in the office: File, \"Quit\", \"Yes\""
  echo "when $LATER_OFFICE"
  quit_events 200
} > script

text_watch_run "$game" 2
grep -aqE "Squad\(\): club 0 lists [0-9]+ players, [1-9][0-9]* suspended" stdout.log || fail "no suspended player on the squad"
has "PlayerSearch(): open option 21"
has "ShowPreMatchPage(): view mode 1"
has "overlay: environment made"
has "overlay: environment freed"
grep -aqE "Overlay: speed x [0-9]+" stdout.log || fail "Scanner's speed was not raised"
has "MatchAnalysis(): side"
has "DoMainMenu(): option -1"

name_grabs splash_second splash_first squad stats_analysis scanner
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"

# the watch: every fault it saw, on any screen, under the trace line of the
# screen that drew it
text_watch_check 'DoMainMenu\(\): option|Office\(\): club [0-9]+ division|Squad\(\)|PlayerSearch\(\): open|ShowPreMatchPage\(\): page|overlay: environment|InGameMenusLoop|MatchAnalysis\(\)|ClassifiedResults\(\)'
echo "readable screens: ok (check the grabs by eye)"

#!/usr/bin/env bash
# The longest names of a squad on the in-match Subs/Tactics screen and on the
# assistant's advice after the match, with the text layout watch on
# (GAFFERON_TEXT_WATCH=1: each menu text that overlaps another, leaves its box
# or does not read against its background is written on standard error). The
# career tool plays Inverskerry Victoria (Scotland, club 18; seed 9, the
# team picked before each match) 35 days into its first season, to Sat
# 04/09, a match day, and saves it; the game loads it from the start page's
# "Load Game":
# - "Info Box", "Go To Game", today's fixtures left, "Play Match", "Scanner"
#   at its fastest;
# - at half-time the club's forced Subs/Tactics screen (side 1, away), where
#   "Rossstrachkenna" (row 1) and his rating stand side by side (grab), left
#   by "Line-ups" and its "Done"; any other forced screen as it comes;
# - Match Analysis, its "Advice": the assistant's lines on the club's
#   players, the first about "A.Rossstrachkenna" (grab); the exit, Match
#   Analysis left, the day's results left; File, "Quit", "Yes".
# Message boxes are clicked away as they come and a club's offer for one of
# the club's players is turned down ("Quit Negotiations"). Every step waits on
# its trace line. The run fails naming each fault the watch saw, under the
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

club=18
midseason_career "Long names" 35 --country 1 --club $club --seed 9 --pick

MATCH_OFFICE="Office(): club $club division 0 view 0 plays today 1"
LATER_OFFICE="Office(): club $club division 0 view 1"
{
  load_route
  echo "# a route gone astray ends here, well after the whole run"
  echo "300000 close"
  office_answers
  echo "# the match day: \"Info Box\", \"Go To Game\", today's fixtures left, \"Play"
  echo "# Match\", \"Scanner\", and from its kick-off \"+\" twice, the fastest"
  to_prematch "$MATCH_OFFICE"
  echo "300 click 120 455"
  echo "600 click 320 450"
  echo "when InfoBar(): type 5"
  pointer_click 100 19 450
  pointer_click 200 19 450
  echo "# half-time: the club's Subs/Tactics screen (grab); \"Line-ups\", \"Done\""
  echo "when InGameMenusLoop(): menu 4, side 1, forced"
  grab 300
  pointer_click 400 320 460
  echo "when InGameMenusLoop(): menu 6"
  pointer_click 300 320 460
  forced_screens
  echo "# Match Analysis, \"Advice\" (grab), its exit; Match Analysis and the day's"
  echo "# results left"
  echo "when MatchAnalysis(): side"
  pointer_click 200 560 380
  echo "when Advice(): kind 0"
  grab 200
  pointer_click 300 590 456
  echo "when MatchAnalysis(): side"
  pointer_click 200 590 456
  echo "when ClassifiedResults(): day"
  echo "300 click 590 456"
  echo "when $LATER_OFFICE"
  quit_events 200
} > script

text_watch_run "$game" 9
has "ShowPreMatchPage(): view mode 1"
has "InGameMenusLoop(): menu 6, side 1, forced"
grep -aqE "Advice\(\): kind 0 side 1 club -1 lines [1-9]" stdout.log || fail "no advice on the club's players"
has "Advice(): leaves to option 77"
has "DoMainMenu(): option -1"

name_grabs subs_tactics advice
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"

text_watch_check 'DoMainMenu\(\): option|Office\(\): club [0-9]+ division|ShowPreMatchPage\(\): page|InGameMenusLoop|MatchAnalysis\(\)|Advice\(\)|ClassifiedResults\(\)'
echo "readable long names: ok (check the grabs by eye)"

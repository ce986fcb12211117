#!/usr/bin/env bash
# The screens that list players by name, with the text layout watch on
# (GAFFERON_TEXT_WATCH=1: each menu text that overlaps another, leaves its box
# or does not read against its background is written on standard error). The
# career tool plays Wendlebridge Rovers (England, club 17; seed 5, the manager
# with his clauses) 38 days into its first season, to Tue 07/09, when one of
# its players is suspended and one injured, and saves it; the game loads it
# from the start page's "Load Game":
# - Club Menus, "View Squad" (grab): the suspended and the injured player;
#   two of the longest names of the squad, out of the team, swapped into
#   shirts 16 and 15 (the right column's row 8 with the left's row 15, then
#   its row 6, where the swap has put the next of them, with row 14) (grab);
# - Club Menus, "Individual Training" (70): row 0's player chosen, then row
#   1's, so that row 0's keeps training values of his own (grab); the list
#   scrolled down to its end, where the injured and the suspended player
#   stand (grab);
# - Club Menus, "Stats. Analysis", "Set Pieces" from the Position list: the
#   set-piece page on its column page 2 (grab), then from the Page list page
#   1, "Details" (grab), and page 3, "Statistics" (grab);
# - Global Menus, "Player Search": the first result's page, "Buy Player" from
#   its action list: Negotiations (grab), "Quit Negotiations", back to the
#   office;
# - "Do A Week / Match Day" to Sat 11/09, at home to Fallowcaster Swifts,
#   "Info Box", "Go To Game", today's fixtures left: the pre-match line-ups
#   (grab), long names on both sides (shirt 16's and three of the away
#   side's too wide for the page's font), "Play Match", "Scanner" at its
#   fastest; at half-time the club's forced Subs/Tactics screen: the man of
#   row 9 off for the substitute of row 13 (grab), "Confirm" (grab), then
#   "Line-ups" (grab) and its "Done"; the other breaks left by "Line-ups" and
#   "Done";
# - Match Analysis and the day's results left; File, "Quit", "Yes".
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

club=17
midseason_career "Player lists" 38 --club $club --seed 5 --clauses

OFFICE="Office(): club $club division 0 view 0 plays today 0"
MATCH_OFFICE="Office(): club $club division 0 view 0 plays today 1"
LATER_OFFICE="Office(): club $club division 0 view 1"
# club_menu T Y: Club Menus, the row at Y, from tick T
club_menu() { printf '%d click 205 8\n%d click 210 %d\n' "$1" $(($1 + 100)) "$2"; }
# match_day: from the office on a match day: "Info Box" (which stops the
# days), "Go To Game", today's fixtures left; the pre-match line-ups (grab),
# "Play Match", "Scanner", and from its kick-off "+" twice, the fastest
match_day() {
  to_prematch "$MATCH_OFFICE"
  grab 300
  echo "600 click 120 455"
  echo "900 click 320 450"
  echo "when InfoBar(): type 5"
  pointer_click 100 19 450
  pointer_click 200 19 450
}
# after_match: Match Analysis left, the day's results left
after_match() {
  echo "when MatchAnalysis(): side"
  pointer_click 200 590 456
  echo "when ClassifiedResults(): day"
  echo "300 click 590 456"
}
{
  load_route
  echo "# a route gone astray ends here, well after the whole run"
  echo "300000 close"
  office_answers
  echo "# Club Menus, \"View Squad\" (grab); two long names into shirts 16 and 15"
  echo "# (grab); back"
  echo "when $OFFICE"
  club_menu 100 47
  echo "when Squad(): club $club lists"
  grab 300
  echo "400 click 340 277"
  echo "500 click 50 417"
  echo "600 click 340 237"
  echo "700 click 50 397"
  grab 900
  echo "1000 click 590 456"
  echo "# Club Menus, \"Individual Training\": row 0's player chosen, then row 1's"
  echo "# (row 0's keeps training values of his own) (grab); the list down to its"
  echo "# end (grab); back"
  echo "when $OFFICE"
  club_menu 100 267
  echo "when DoMainMenu(): option 70"
  echo "300 click 100 81"
  echo "400 click 100 101"
  grab 600
  for k in $(seq 12); do echo "$((600 + 30 * k)) click 52 426"; done
  grab 1100
  echo "1200 click 590 458"
  echo "# Club Menus, \"Stats. Analysis\": \"Set Pieces\" (grab of page 2); the Page"
  echo "# list's \"Details\" (grab) and \"Statistics\" (grab); Done"
  echo "when $OFFICE"
  club_menu 100 67
  echo "when PlayerSearch(): open option 21"
  echo "300 click 297 426"
  echo "400 click 300 284"
  grab 600
  echo "700 click 569 426"
  echo "800 click 569 364"
  grab 1000
  echo "1100 click 569 426"
  echo "1200 click 569 404"
  grab 1400
  echo "1500 click 590 460"
  echo "# Global Menus, \"Player Search\": the first result's page, \"Buy Player\":"
  echo "# Negotiations (grab), \"Quit Negotiations\"; back to the office"
  echo "when $OFFICE"
  echo "100 click 330 8"
  echo "200 click 340 47"
  echo "when PlayerSearch(): open option 19"
  echo "300 click 120 106"
  echo "600 click 120 455"
  echo "700 click 100 347"
  echo "when Negotiations(): open"
  grab 300
  echo "400 click 170 405"
  echo "when DoMainMenu(): option 4"
  echo "300 click 590 456"
  echo "when PlayerSearch(): open option 19"
  echo "300 click 590 460"
  echo "# the days up to each match day: \"Done\", \"Do A Week / Match Day\""
  echo "each $OFFICE"
  echo "100 click 482 455"
  echo "200 click 482 430"
  echo "# the league match at home (grab of the line-ups)"
  match_day
  echo "# half-time: row 9 off, row 13 on (grab), \"Confirm\" (grab); \"Line-ups\""
  echo "# (grab), \"Done\""
  echo "when InGameMenusLoop(): menu 4, side 0, forced"
  pointer_click 100 100 250
  pointer_click 200 100 330
  grab 300
  pointer_click 400 450 394
  grab 500
  pointer_click 600 320 460
  echo "when InGameMenusLoop(): menu 6"
  grab 300
  pointer_click 400 320 460
  forced_screens
  after_match
  echo "when $LATER_OFFICE"
  quit_events 200
} > script

text_watch_run "$game" 5
grep -aqE "Squad\(\): club $club lists [0-9]+ players, [1-9][0-9]* suspended, [1-9][0-9]* injured" stdout.log ||
  fail "no suspended and injured players on the squad"
has "TrainingRows(): player"
has "PlayerSearch(): open option 21"
grep -aqE "Negotiations\(\): open player [0-9]+ club [0-9]+ buying" stdout.log || fail "no Negotiations to buy"
has "ShowPreMatchPage(): view mode 1"
has "SubsTactics_Confirm(): side 0"
has "InGameMenusLoop(): menu 6, side 0, forced"
has "MatchAnalysis(): side"
has "DoMainMenu(): option -1"

name_grabs squad squad_swapped training_rows training_rows_end set_pieces_2 set_pieces_1 set_pieces_3 negotiations prematch \
  substitution substituted lineups
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"

text_watch_check 'DoMainMenu\(\): option|Office\(\): club [0-9]+ division|Squad\(\)|PlayerSearch\(\): open|Negotiations\(\): open|ShowPreMatchPage\(\): page|InGameMenusLoop|SubsTactics_Confirm|MatchAnalysis\(\)|ClassifiedResults\(\)'
echo "readable player lists: ok (check the grabs by eye)"

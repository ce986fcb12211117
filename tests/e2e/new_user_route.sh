#!/usr/bin/env bash
# A new user's first weeks of a career, with the text layout watch on
# (GAFFERON_TEXT_WATCH=1: each menu text that overlaps another, leaves its
# box or does not read against its background is written on standard error): seed 5, a new career at Kestledale
# Harriers (the sixth club of the Premier Division's first column).
# - Global Menus, "Player Search": the eighth result's page, "Buy Player":
#   Negotiations (grab), "Accept" at his club's price; "Do a Day" until his
#   club takes the bid and Negotiate Contract opens (grab), where the wage
#   goes up a thousand at each "Offer" until he signs.
# - "Do a Day" at every visit to the office (the first day ends July: the
#   office's autosave of a new month); each club's offer for one of the
#   club's players accepted ("Accept" on the Negotiations the day opens)
#   until one of them buys him.
# - Each match day: "Info Box" (the office's view 1, which stops the days
#   above), "Go To Game", Today's Fixtures left, the pre-match pages,
#   "Watch" (the 256-colour renderer, -no3d); after the match, Match
#   Analysis' Timeline tab (grab, the first match's) and its exit, the day's
#   Classified Results left; back in the office the normal view and the days
#   again, up to the fourth match day (more than a fortnight into the
#   season, when All Stars shows its team).
# - Then from the office: Club Data's Goal stats (grab); Global Menus, "All
#   Stars" (grab); Club Menus, "Finances" (grab), "Player Stats." (grab) and
#   "Individual Training" (the training rows, grab); "Training", its
#   Individual Training tab and the first row: the player's Individual
#   Training (grab), left back to the office; File, "Gafferon Background": the
#   help panel three pages down (grab), closed; File, "Quit", "Yes".
# Every step but the career's first screens waits on its trace line (the
# event script's "when" and "each" blocks). Message boxes are clicked away as
# they come. The run fails naming each fault the watch saw, under the trace
# line of the screen that drew it (the help panel's stand under the office's),
# once the grabs are named (they stay in the test's folder).
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/forced_screens.sh"
. "$(dirname "$0")/lib/text_watch.sh"
make_workdir "$dir"

# The office's own line: division 0, the normal view (view 0) on an ordinary
# day, Info Box (view 1) from the match day on.
DAY_OFFICE="division 0 view 0 plays today 0"
MATCH_OFFICE="division 0 view 0 plays today 1"
LATER_OFFICE="division 0 view 1 plays today 0"
# The row of Player Search's results bought; the match days played, the
# last of them more than a fortnight into the season (All Stars shows its
# team only then).
ROW=7
MATCHES=4
# grab T NAME: a grab at T, the pointer moved first to a corner clear of the
# screens' texts (NAME for the reader: the grabs are named after the run, in
# the order they are taken)
grab() {
  pointer_move $(($1 - 40)) 630 2
  echo "$1 key ScrollLock  # $2"
}
# menu T X Y: the menu bar's title at X, then its row at X + 10, Y
menu() { printf '%d click %d 8\n%d click %d %d\n' "$1" "$2" $(($1 + 100)) $(($2 + 10)) "$3"; }
{
  career_route | sed 's/^1500 click 150 94$/1500 click 150 224/'
  # a route gone astray ends here, well after the whole run
  echo "2000000 close"
  # Every message box (news, bids, transfers) clicked away, by a click beside
  # the screens' own controls: two blocks, one a little after the other, so
  # that a box that comes up as the one before it closes (while the first
  # block still waits on its click) is answered by the second, and so on.
  echo "each DoMessageBox(): "
  echo "100 click 630 250"
  echo "each DoMessageBox(): "
  echo "150 click 630 250"
  echo "# Negotiate Contract: \"Offer\"; rejected, a thousand more and \"Offer\""
  echo "each DoMainMenu(): option 14"
  grab 200 contract
  echo "300 click 170 380"
  for years in 1 2 3 4 5; do
    echo "each years $years rejected"
    echo "100 click 80 263"
    echo "200 click 170 380"
  done
  echo "# a club's offer for one of the club's players: \"Accept\""
  echo "each selling turn 0 offer"
  echo "300 click 469 370"
  forced_screens
  echo "# Player Search, the eighth result, \"Buy Player\", \"Accept\"; Done, Done"
  echo "when $DAY_OFFICE"
  menu 100 330 47
  echo "when PlayerSearch(): option 19 lists"
  echo "300 click 120 $((106 + 20 * ROW))"
  echo "when PlayerSearch(): row $ROW opens"
  echo "300 click 120 455"
  echo "400 click 100 347"
  echo "when buying turn 0"
  grab 200 negotiations
  echo "300 click 170 370"
  echo "when Negotiations(): concluded"
  echo "500 click 590 456"
  echo "700 click 590 460"
  echo "# a day at every visit to the office in its normal view"
  echo "each $DAY_OFFICE"
  echo "100 click 482 455"
  echo "200 click 482 410"
  echo "# a match day: Info Box (which stops the days above), \"Go To Game\","
  echo "# Today's Fixtures left; the pre-match pages, \"Play Match\", \"Watch\""
  echo "each $MATCH_OFFICE"
  echo "100 click 320 455"
  echo "200 click 482 455"
  echo "300 click 482 430"
  echo "each TodaysFixtures(): day"
  echo "300 click 590 456"
  echo "each ShowPreMatchPage(): page 0"
  echo "300 click 320 455"
  echo "600 click 510 455"
  echo "900 click 120 455"
  echo "1200 click 510 450"
  echo "# after the match: Match Analysis' Timeline tab, its exit; the results left"
  echo "each MatchAnalysis(): side"
  pointer_click 200 472 455
  echo "each MatchTimeline(): length"
  echo "300 click 590 456"
  echo "each ClassifiedResults(): day"
  echo "300 click 590 456"
  echo "# the first match's Timeline (grab)"
  echo "when MatchTimeline(): length"
  grab 200 timeline
  # Back in the office (Info Box) after each of the first MATCHES - 1
  # matches: the normal view again and "Do a Day", the days above until the
  # next match day.
  for _ in $(seq $((MATCHES - 1))); do
    echo "when $LATER_OFFICE"
    echo "100 click 320 455"
    echo "200 click 482 455"
    echo "300 click 482 410"
  done
  echo "# Club Data, Goal stats (grab)"
  echo "when $LATER_OFFICE"
  echo "100 click 158 455"
  echo "200 click 160 307"
  echo "when GoalStats(): club"
  grab 300 goal_stats
  echo "400 click 590 456"
  echo "# Global Menus, All Stars (grab)"
  echo "when $LATER_OFFICE"
  menu 100 300 187
  echo "when TeamOfSeason(): kind"
  grab 300 all_stars
  echo "400 click 585 455"
  echo "# Club Menus: Finances (grab)"
  echo "when $LATER_OFFICE"
  menu 100 205 247
  echo "when Finances(): club"
  grab 300 finances
  echo "400 click 588 454"
  echo "# Player Stats. (grab)"
  echo "when $LATER_OFFICE"
  menu 100 205 87
  echo "when DoMainMenu(): option 18"
  grab 300 player_stats
  echo "400 click 590 456"
  echo "# its exit leads to the squad (option 7, the next screen), whose exit to the office"
  echo "when DoMainMenu(): option 7"
  echo "300 click 590 456"
  echo "# Individual Training: the training rows (grab)"
  echo "when $LATER_OFFICE"
  menu 100 205 267
  echo "when DoMainMenu(): option 70"
  grab 300 training_rows
  echo "400 click 590 458"
  echo "# Training, its Individual Training tab, the first row (grab); Done, the office"
  echo "when $LATER_OFFICE"
  menu 100 205 147
  echo "when DoMainMenu(): option 23"
  echo "300 click 480 455"
  echo "400 click 120 94"
  echo "when IndividualTraining(): player"
  grab 300 individual_training
  echo "400 click 590 460"
  echo "when DoMainMenu(): option 23"
  echo "300 click 590 458"
  echo "# File, Gafferon Background: three pages down (grab), closed; the game quit"
  echo "when $LATER_OFFICE"
  menu 100 110 228
  echo "400 key PageDown"
  echo "500 key PageDown"
  echo "600 key PageDown"
  grab 800 help_panel
  echo "900 key Escape"
  quit_events 1100
} > script

text_watch_run "$game" 5
club=$(sed -nE 's/.*Office\(\): club ([0-9]+) division 0 view 0 plays today 0$/\1/p' stdout.log | head -1)
[ -n "$club" ] || fail "no office"
grep -aqF "DoMessageBox(): Kestledale Harriers " stdout.log || fail "the club is not Kestledale Harriers"
# the purchase: bid agreed at the selling club's price, contract signed
bought=$(sed -nE "s/.*PlayerSearch\(\): row $ROW opens player ([0-9]+)$/\1/p" stdout.log | head -1)
[ -n "$bought" ] || fail "no player opened from Player Search"
grep -aqE "Negotiations\(\): concluded player $bought bidder $club price [1-9]" stdout.log || fail "no bid for player $bought"
has "ContractScreen(): player $bought signs for club $club"
# the sale: a club's offer accepted, the player gone
grep -aE "Negotiations\(\): concluded player [0-9]+ bidder [0-9]+ " stdout.log | grep -qv " bidder $club " ||
  fail "no club's offer was accepted"
grep -aqE "DoMessageBox\(\): Kestledale Harriers have sold .* for " stdout.log || fail "no player was sold"
# a new month, the matches watched, the first league fortnight over
grep -aqE "Office\(\): autosave for month [0-9]+: 0$" stdout.log || fail "no new month"
[ "$(grep -acF "ShowPreMatchPage(): view mode 2" stdout.log)" = "$MATCHES" ] || fail "not $MATCHES matches watched"
[ "$(grep -acE "MatchTimeline\(\): length [0-9]+ events [0-9]+" stdout.log)" = "$MATCHES" ] || fail "not $MATCHES timelines"
# the screens
has "GoalStats(): club $club"
grep -aqE "TeamOfSeason\(\): kind 0 division 0 available 1 keeper [0-9]+" stdout.log || fail "All Stars shows no team"
has "Finances(): club $club"
# (a line may start with the bell a grab writes)
after=$(grep -aoE "DoMainMenu\(\): option -?[0-9]+" stdout.log | sed -n '/option 33$/,$p' | sed 's/.*option //' | tr '\n' ' ')
[ "$after" = "33 3 18 7 3 70 3 23 78 23 3 -1 " ] || fail "the screens after Finances: $after"
grep -aqE "IndividualTraining\(\): player [0-9]+ type [0-9]+ shares .* \(opened\)" stdout.log || fail "no Individual Training"

name_grabs negotiations contract timeline goal_stats all_stars finances player_stats training_rows individual_training \
  help_panel
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
grabs_differ individual_training help_panel

# the watch: every fault it saw, on any screen, under the trace line of the
# screen (or the day, or the pre-match page) that drew it
text_watch_check 'DoMainMenu\(\): option|Office\(\): club [0-9]+ division|ShowPreMatchPage\(\): page|PlayDayFixtures\(\): day|TeamOfSeason\(\)|MatchTimeline\(\)|IndividualTraining\(\): player'
echo "new user route: ok (check the grabs by eye: ${n} screens)"

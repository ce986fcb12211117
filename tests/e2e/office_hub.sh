#!/usr/bin/env bash
# The Manager's Office and the match day around it, in a new career (seed 5;
# OFFICE_SEED picks another when a changed world needs a new route):
# - the office: the normal view (grab), "Info Box" (grab), "Bids" (grab),
#   "Squad Info" (grab), the division list (grab) and Division 1 (grab), then
#   back to the Premier Division and the normal view;
# - three rounds of "Do A Week / Match Day" (the first ends in a club's offer
#   for one of the manager's players, quit; the third brings a message box,
#   clicked away), then "Go To Game", the only row left on the match day:
#   Today's Fixtures (grab), left by its exit;
# - the pre-match pages (grabs of the line-ups, the formation and the
#   opposition), "Play Match" and "Watch": the match drawn by the 256-colour
#   renderer, the Subs/Tactics screen at half-time left as it is;
# - Match Analysis: "Performance" (grab), its mode list (grab), "Defensive"
#   (grab), "Distribution" (grab), "Coverage" (grab), a midfielder picked on
#   the pitch (grab), then the Timeline (grab), Pitch Action (grab) and its
#   exit;
# - the news boxes clicked away; Classified Results (grab), its group list
#   (grab) and Division 1 (grab), then its exit to the office (grab);
# - "Squad" (grab), a player's page (grab), its action list (grab), "Set
#   Price" (grab): a million more, a hundred thousand less (grab), the exit
#   to his page (grab), back to the squad and the office (grab);
# - File, "Quit", "Yes".
# The log is checked for each step and the option sequence; the grabs are
# named and want a look by eye.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/forced_screens.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/pointer.sh"
. "$(dirname "$0")/lib/office_route.sh"
make_workdir "$dir"

# From the kick-off on the steps wait on the log's lines (the event script's
# "each" and "when" blocks): a Subs/Tactics screen that opens by itself, and
# the Match Analysis page, up by A ticks after its line (lib/office_route.sh
# has the earlier ticks).
A=100
{
  career_route
  cat <<'EOF2'
# the office: normal view, Info Box, Bids, Squad Info (each grabbed), Squad
# Info off; the division list (grab) and Division 1 (grab); the Premier
# Division again, Info Box off
3000 key ScrollLock
3100 click 320 455
3200 key ScrollLock
3300 click 448 379
3400 key ScrollLock
3500 click 576 379
3600 key ScrollLock
3650 click 576 379
3700 click 158 423
3800 key ScrollLock
3900 click 158 318
4000 key ScrollLock
4100 click 158 423
4200 click 158 298
4300 click 320 455
EOF2
  match_day_route 510
  echo "# half-time: the Subs/Tactics screen left as it is"
  forced_screens
  echo "# Match Analysis: Performance, the mode list, three modes, a player, the Timeline, Pitch Action, exit"
  echo "when MatchAnalysis(): side"
  echo "$A key ScrollLock"
  pointer_click $((A + 100)) 116 455
  cat <<EOF2
$((A + 200)) key ScrollLock
$((A + 300)) click 116 310
$((A + 400)) key ScrollLock
$((A + 500)) click 116 455
$((A + 600)) click 116 370
$((A + 700)) key ScrollLock
$((A + 800)) click 116 455
$((A + 900)) click 116 430
$((A + 1000)) key ScrollLock
$((A + 1100)) click 362 145
$((A + 1200)) key ScrollLock
$((A + 1300)) click 472 455
$((A + 1400)) key ScrollLock
$((A + 1500)) click 426 455
$((A + 1700)) key ScrollLock
$((A + 1800)) click 590 456
EOF2
  echo "# the news of the match"
  for k in 1 2 3 4 5 6; do pointer_click $((A + 1800 + 100 * k)) 320 240; done
  cat <<EOF2
# Classified Results (grab), the group list (grab), Division 1 (grab), exit:
# the office (grab)
$((A + 2540)) key ScrollLock
$((A + 2600)) click 224 80
$((A + 2700)) key ScrollLock
$((A + 2800)) click 60 119
$((A + 2900)) key ScrollLock
$((A + 3000)) click 590 456
$((A + 3200)) key ScrollLock
# Squad (grab), the second row's player (grab), his action list (grab), "Set
# Price" (grab), up a million, down a hundred thousand (grab), exit (grab),
# Done to the squad and its exit to the office (grab)
$((A + 3300)) click 320 423
$((A + 3500)) key ScrollLock
$((A + 3600)) click 130 134
$((A + 3800)) key ScrollLock
$((A + 3900)) click 120 455
$((A + 4000)) key ScrollLock
$((A + 4100)) click 110 347
$((A + 4300)) key ScrollLock
$((A + 4400)) click 263 298
$((A + 4500)) rclick 292 298
$((A + 4600)) key ScrollLock
$((A + 4700)) click 590 456
$((A + 4900)) key ScrollLock
$((A + 5000)) click 590 456
$((A + 5200)) click 590 456
$((A + 5400)) key ScrollLock
EOF2
  quit_events $((A + 5600))
  echo "$((A + 9300)) close"
} > script
GAFFERON_SEED=${OFFICE_SEED:-5} GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -no3d -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF -- "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 1 0 5 73 16 3 46 10 3 46 3 46 3 46 3 7 4 72 4 7 3 -1 " ] || fail "options: $options"

# 1. The office's views and divisions
has "Office(): club 3 division 0 view 0 plays today 0"
for v in 1 2 3; do has "Office(): view $v"; done
has "Office(): division 1"
has "Office(): division 0"
# 2, 3. The weeks, the match day's only row, today's fixtures, the match
[ "$(grep -cF "Office(): continue mode 1" stdout.log)" = 3 ] || fail "not three weeks"
has "Office(): club 3 division 0 view 0 plays today 1"
has "Office(): go to game, club 3"
has "TodaysFixtures(): exit, option 46"
has "ContinueGame(): mode 2"
has "ShowPreMatchPage(): view mode 2"
has "swframe: match environment made"
has "swframe: match environment freed"
# 4. The analysis: three modes, a player, the timeline
for m in 0 2 7; do has "MatchAnalysis(): mode $m"; done
grep -qE "MatchAnalysis\(\): player [0-9]+" stdout.log || fail "no player picked"
has "PostMatch(): tab to view 2"
grep -qE "MatchTimeline\(\): length [0-9]+ events [0-9]+" stdout.log || fail "no timeline"
has "PostMatch(): tab to view 3"
grep -qE "MatchPitchAction\(\): shots [0-9]+ - [0-9]+" stdout.log || fail "no pitch action"
has "PostMatch(): exit"
# 5, 6. The results, another group, the office again
grep -qE "RunDayResultsMenu\(\): [1-9][0-9]* results" stdout.log || fail "no results"
has "ClassifiedResults(): group 1 chosen"
has "ClassifiedResults(): exit, option 3"
# 7. Set Price: up a million, down a hundred thousand, kept
grep -qE "SetPrice\(\): player [0-9]+ plus 1000000 price" stdout.log || fail "no million more"
grep -qE "SetPrice\(\): player [0-9]+ less 100000 price" stdout.log || fail "no hundred thousand less"
set_to=$(sed -nE 's/.*SetPrice\(\): player [0-9]+ price set ([0-9]+).*/\1/p' stdout.log)
opened=$(sed -nE 's/.*SetPrice\(\): player [0-9]+ price ([0-9]+) valuation.*/\1/p' stdout.log)
[ -n "$set_to" ] && [ "$set_to" = $((opened + 900000)) ] || fail "the price set is ${set_to:-none}, opened at $opened"

name_grabs office info_box bids squad_info division_list division_1 todays_fixtures lineups formation opposition \
  analysis mode_list defensive distribution coverage picked timeline pitch_action results group_list results_division_1 \
  office_again squad player actions set_price price_changed player_again office_end
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
grabs_differ office info_box
grabs_differ info_box bids
grabs_differ bids squad_info
grabs_differ division_list division_1
grabs_differ analysis defensive
grabs_differ defensive distribution
grabs_differ distribution coverage
grabs_differ coverage picked
grabs_differ timeline pitch_action
grabs_differ results results_division_1
grabs_differ set_price price_changed
echo "office hub and match day: ok (check the grabs by eye: ${n} screens)"

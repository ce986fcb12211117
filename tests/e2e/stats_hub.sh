#!/usr/bin/env bash
# The statistics screens of a new career (seed 5; OFFICE_SEED picks another when
# a changed world needs a new route) after its first match day
# (the route of office_hub.sh: three weeks, "Go To Game", the match watched,
# its analysis left, the day's results left for the office), each grabbed:
# 1. "Club Data": Goal stats, its tabs to Attendance stats and Misc. stats;
#    Club Transfers and its "Players Sold" tab; Club Records; the Team Sheet;
# 2. "Match Stats.": the graphs on their attack page, then "Defence",
#    "Possession" and "Other Data"; "Show Stats": the table, its page list
#    and the "Defensive" page; back to the office;
# 3. the menu bar's Global Menus: Trophy Records with its cup list, the
#    League Cup and a season further back; League Records; Hotshots with its
#    division list, Division 1, and its first row's player page; the Average
#    Performance List; All Stars and "Bad Boys";
# 4. Fixtures, "Club Fixtures" and the hidden shortcut on the club's name (left, left, right,
#    left, right): the soak tool's Fixtures/Soak page, then Money, Squads,
#    Pick Team, a club's squad and money, and the exits back to the office;
# then File, "Quit", "Yes". The log is checked for each screen and the
# option sequence; the grabs want a look by eye.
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
# the Match Analysis page, up by A ticks after its line.
A=100
t=0
at() { echo "$t $*"; t=$((t + 100)); }
grab() { at key ScrollLock; }
club_data_row() { at click 158 455; at click 160 "$1"; }
global_row() { at click 300 8; at click 360 "$1"; }
{
  career_route
  match_day_route 510
  echo "# half-time: the Subs/Tactics screen left as it is"
  forced_screens
  echo "# Match Analysis left by its exit, the news of the match clicked away"
  echo "when MatchAnalysis(): side"
  pointer_click $((A + 1500)) 590 456
  for k in 1 2 3 4 5 6; do echo "$((A + 1500 + 100 * k)) click 320 240"; done
  echo "# Classified Results left for the office"
  echo "$((A + 2700)) click 590 456"
  t=$((A + 3000))
  echo "# 1. Club Data: Goal stats, Attendance stats, Misc. stats"
  club_data_row 307; grab
  at click 230 455; grab
  at click 410 455; grab
  at click 590 456
  echo "# Club Transfers, Players Sold; Club Records; the Team Sheet"
  club_data_row 347; grab
  at click 431 455; grab
  at click 590 456
  club_data_row 367; grab
  at click 590 456
  club_data_row 387; grab
  at click 590 456
  echo "# 2. Match Stats.: the graphs, three pages; Show Stats, the page list, Defensive"
  club_data_row 407; grab
  at click 180 431; grab
  at click 290 431; grab
  at click 510 431; grab
  at click 305 461; grab
  at click 154 455; grab
  at click 154 347; grab
  at click 590 456
  echo "# 3. Trophy Records: the cup list, the second cup, a season back"
  global_row 167; grab
  at click 196 455; grab
  at click 196 327; grab
  at click 45 440; grab
  at click 590 456
  echo "# League Records"
  global_row 287; grab
  at click 590 456
  echo "# Hotshots: the division list, Division 1, the first row's player, back"
  global_row 87; grab
  at click 320 455; grab
  at click 320 367; grab
  at click 200 110; grab
  at click 590 456; grab
  at click 585 455
  echo "# the Average Performance List; All Stars, Bad Boys"
  global_row 107; grab
  at click 585 455
  global_row 187; grab
  at click 178 455; grab
  at click 585 455
  echo "# 4. Fixtures, the shortcut on the club's name: the soak tool's pages"
  at click 482 423
  at click 482 355
  at click 120 36
  at click 120 36
  at rclick 120 36
  at click 120 36
  at rclick 120 36
  grab
  at click 48 455; grab
  at click 144 455; grab
  at click 336 455; grab
  at click 100 "${PICK_ROW_Y:-110}"; grab
  echo "# the exits: the club's squad to Pick Team, Cancel, the soak page, Fixtures, the office"
  at click 590 456
  at click 590 456
  at click 590 456
  at click 590 456
  at click 590 456
  grab
  quit_events "$t"
  echo "$((t + 4000)) close"
} > script
GAFFERON_SEED=${OFFICE_SEED:-5} GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -no3d -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF -- "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 1 0 5 73 16 3 46 10 3 46 3 46 3 46 3 29 30 31 3 36 3 27 3 32 3 61 60 3 44 3 45 3 34 4 34 3 \
76 3 58 3 8 67 63 64 65 66 8 3 -1 " ] || fail "options: $options"
# 1. Club Data
# the page lists the club's scorers: one at least, unless every goal it
# scored was an own goal of the other side
line=$(grep -oE "GoalStats\(\): club 3 scorers [0-9]+ scored [0-9]+" stdout.log | head -1)
[ -n "$line" ] || fail "no Goal stats"
scorers=$(echo "$line" | awk '{print $5}') scored=$(echo "$line" | awk '{print $7}')
own=$(grep -cF '"Own Goal scored by' stdout.log || true)
[ "$scorers" -ge 1 ] || [ "$scored" -le "$own" ] || fail "no scorers on Goal stats ($line, $own own goals)"
has "GoalStats(): tab to option 30"
has "GoalStats(): tab to option 31"
has "AttendanceStats(): club 3"
has "MiscStats(): club 3"
has "ClubTransfers(): club 3 tab 1"
has "ClubRecords(): club 3"
has "FixtureSheets(): club 3 played 1 first 0"
# 2. the match facts: three graph pages, the table, its Defensive page
grep -qE "MatchFacts\(\): graphs fixture [0-9]+ side 1 players 16 page 3" stdout.log || fail "no graphs"
for p in 1 2 4; do has "MatchFacts(): graphs page $p"; done
has "MatchFacts(): show stats"
has "MatchFacts(): page 1"
# 3. the menu bar's screens
has "Winners(): kind 1 offset 0"
has "Winners(): back refused at offset 0"
has "LeagueRecords(): fee club"
has "Hotshots(): division 1"
grep -qE "Hotshots\(\): row 0 player [0-9]+" stdout.log || fail "no player opened from Hotshots"
grep -qE "Hotshots\(\): kind 76, [1-9][0-9]* players ranked" stdout.log || fail "no performance list"
has "TeamOfSeason(): kind 1 division 0 available 0"
# 4. the soak tool's pages
for screen in SoakFixtures SoakMoney SoakSquads SoakPickTeam SoakClub; do has "$screen(): "; done

name_grabs todays_fixtures lineups formation opposition goal_stats attendance_stats misc_stats club_transfers players_sold club_records team_sheet \
  facts_graphs facts_defence facts_possession facts_other facts_table facts_page_list facts_defensive \
  trophy_records cup_list second_cup season_back league_records \
  hotshots division_list hotshots_division_1 hotshot_player hotshots_again average_performance all_stars bad_boys \
  soak_fixtures soak_money soak_squads soak_pick_team soak_club office_end
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
echo "statistics screens: ok (check the grabs by eye: ${n} screens)"

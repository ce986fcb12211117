#!/usr/bin/env bash
# A league fixture's venue from the first day to its match day (seed 5,
# England, Kestledale Harriers). On 31 July "Fixtures" (grab) lists Sat 28/08
# away at Wobbetstow Swifts; a friendly on Tue 24/08 against Coppelfield
# United is booked through "Arrange Friendly" (grab; the screen's draw of
# venues puts it at Coppelfield's ground); then "Do A Week / Match
# Day" runs the days, every match of the club (14/08, 17/08, 21/08, the
# friendly) is played in the Commentary view, and each match day the club's
# fixtures are looked at before "Go To Game" (grabs). On 28/08 the list, the
# day's fixtures and the match itself must name the same fixture with the same
# home club, day and competition as the list of 31 July; after the day's
# results the window is closed.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/match_day.sh"
make_workdir "$dir"

{
  # Select Team To Manage: Kestledale Harriers, the sixth club of the left
  # column (the clubs stand in name order), rather than the first
  career_route | sed 's/^1500 click 150 94$/1500 click 150 234/'
  cat <<'EOF'
# a route that goes astray ends here
400000 close
# 31 July: Club Menus, "Fixtures" (grab), Done
3000 click 205 8
3100 click 210 166
3200 move 320 470
3300 key ScrollLock
3400 click 590 456
# the office's "Fixtures", "Arrange Friendly"; the next fifteen days; Tue
# 24/08; the Conference; Coppelfield United (grab); OK
3600 click 482 423
3700 click 482 395
3900 click 25 423
4000 click 170 279
4100 click 446 436
4200 click 460 159
4300 key ScrollLock
4400 click 590 456
when ArrangeFriendly(): friendly on day 45
# a day without a match of the club: a talk quit, Done, "Do A Week / Match Day"
each plays today 0
EOF
  quit_talk 100
  printf '160 click 482 455\n220 click 482 430\n'
  echo '# a match day: Club Menus, "Fixtures" (grab), Done; then Done, "Go To Game", the day'"'"'s fixtures (grab) left'
  echo "each plays today 1"
  printf '100 click 205 8\n200 click 210 166\n300 move 320 470\n400 key ScrollLock\n500 click 590 456\n'
  quit_talk 700
  printf '760 click 482 455\n820 click 482 430\n1000 key ScrollLock\n1100 click 590 456\n'
  echo '# the pre-match pages: the line-ups (grab), "Play Match", "Commentary"'
  echo "each ShowPreMatchPage(): page 0"
  printf '240 key ScrollLock\n340 click 120 455\n540 click 120 450\n'
  forced_screens
  echo "# a club's offer for a player: quit the talk; a message box: clicked away"
  echo "each Negotiations(): open"
  quit_talk 100
  echo "each DoMessageBox(): "
  printf '100 click 320 240\n'
  echo "# after the match its analysis and the day's results are left"
  echo "each MatchAnalysis(): side"
  pointer_click 100 590 456
  echo "each ClassifiedResults(): day"
  pointer_click 200 590 456
  echo "# the results of 28/08 (their screen has no \"File\"): the window is closed"
  echo "when ClassifiedResults(): day 49"
  echo "100 close"
} > script
grep -q '^1500 click 150 234$' script || { echo "the club's click is not in the route"; exit 1; }

GAFFERON_SEED=5 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -no3d -debug general=20 -log
log=stdout.log
grep -qE "ClassifiedResults\(\): day 49 " "$log" || { echo "the route did not reach the results of 28/08"; exit 1; }
grep -qF "ArrangeFriendly(): friendly on day 45, club 95" "$log" ||
  { echo "no friendly against Coppelfield United on Tue 24/08"; exit 1; }

# The club's fixture of day 49 as a list opened on day D shows it:
# "fixture N day 49 code C V v club K".
listed() { sed -n "/ClubFixtures(): club 15 day $1,/,/ClubFixtures(): club .* day /p" "$log" |
             grep -oE "fixture [0-9]+ day 49 code [0-9]+ [HAN] v club [0-9]+" | head -1; }
first=$(listed 21)
last=$(listed 49)
[ -n "$first" ] || { echo "Fixtures on 31 July lists nothing on 28/08"; exit 1; }
[ -n "$last" ] || { echo "Fixtures on 28/08 lists nothing that day"; exit 1; }
echo "31 July: $first"
echo "28/08:   $last"
[ "${first#fixture * }" = "${last#fixture * }" ] ||
  { echo "the fixture of 28/08 changed: '$first' on 31 July, '$last' on the day"; exit 1; }
case "$first" in *" code 0 A v club 13") ;; *) echo "28/08 is not a league match away at Wobbetstow Swifts"; exit 1 ;; esac
fixture=$(echo "$last" | awk '{print $2}')
# every match of the club before it was played
for day in 35 38 42 45; do
  grep -qE "TodaysFixtures\(\): day $day layout .* human fixture" "$log" || { echo "no match day $day"; exit 1; }
done
grep -qE "TodaysFixtures\(\): day 49 layout .* human fixture $fixture$" "$log" ||
  { echo "the day's fixtures of 28/08 do not name fixture $fixture"; exit 1; }
# the club played it as the away side (side 1), as the list says
grep -qE "MatchAnalysis\(\): side 1 fixture $fixture$" "$log" ||
  { echo "fixture $fixture was not played with the club away: $(grep -F 'MatchAnalysis(): side' "$log" | tail -1)"; exit 1; }
grabs=(first_day_fixtures friendly_booked)
for day in 14_08 17_08 21_08 24_08 28_08; do grabs+=("fixtures_$day" "todays_fixtures_$day" "lineups_$day"); done
name_grabs "${grabs[@]}"
echo "fixture venue: ok (first_day_fixtures.tga, fixtures_28_08.tga, todays_fixtures_28_08.tga and"
echo "lineups_28_08.tga by eye: Wobbetstow Swifts at home to Kestledale Harriers on Sat 28/08)"

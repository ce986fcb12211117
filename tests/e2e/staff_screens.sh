#!/usr/bin/env bash
# Staff Appointments and Finances in a loaded career. The career tool plays
# one season with Nuthatchwick Harriers (England, club 89: a small balance) and
# saves it in slot 1; the game loads it from the start page's "Load Game".
# From the Manager's Office: Club Menus, "Finances" (grab) and back; Club
# Menus, "Staff Appointments": the keeping coaches, a level-6 candidate who
# refuses to join (the club cannot pay the release costs and 144 of his
# weekly wages; grab of the message), a level-3 one hired (grab of the
# question, then of the list), the youth scout sacked (grab of the question
# with his figures, then of the list); back to the office, seven times "Do a
# Day" (an event screen on the way is left by the same spot as "Done"), then
# Finances again (grab): the coaching-staff wages are up by the week's staff
# wages, the new keeping coach's among them. File, "Quit", "Yes".
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"

# The saved career, slot 1 of the save index.
# The club and seed (STAFF_CLUB, STAFF_SEED), and the levels of the third and
# fourth keeping coaches on the market (STAFF_HIRED, STAFF_REFUSED), are for
# finding a career that fits the route again when the generated world changes:
# the club needs an empty keeping-coach post, a youth scout, and a balance that
# pays for the third candidate but not for the fourth.
club=${STAFF_CLUB:-89}
seed=${STAFF_SEED:-1}
hired_level=${STAFF_HIRED:-3}
refused_level=${STAFF_REFUSED:-6}
saved_career "Season one" --club "$club" --seed "$seed"

{
  load_route
  cat <<'EOF2'
# Club Menus, "Finances" (grab), back
1400 click 205 8
1500 click 210 247
1700 key ScrollLock
1800 click 588 454
# Club Menus, "Staff Appointments"; the label "Keeping Coach" shows its candidates
2000 click 205 8
2100 click 210 227
2300 click 100 156
# the fourth candidate (the dearer), "Yes": he refuses (grab), the message clicked away
2400 click 520 196
2550 click 248 296
2650 key ScrollLock
2750 click 320 240
# the third (the cheaper): the question (grab), "Yes", the list (grab)
2900 click 520 176
3000 key ScrollLock
3100 click 248 296
3300 key ScrollLock
# the youth scout's figures: the question with his release cost (grab), "Yes", the list (grab)
3400 click 300 296
3500 key ScrollLock
3600 click 248 296
3800 key ScrollLock
# back to the office
3900 click 590 458
EOF2
  t=4100
  for _ in 1 2 3 4 5 6 7; do day_round "$t"; t=$((t + 300)); done
  echo "# Club Menus, \"Finances\" (grab), back"
  printf '%d click 205 8\n%d click 210 247\n%d key ScrollLock\n%d click 588 454\n' \
    "$t" $((t + 100)) $((t + 300)) $((t + 400))
  quit_events $((t + 600))
  echo "$((t + 4000)) close"
} > script
GAFFERON_SEED=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log

fail() { echo "$1"; exit 1; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
case "$options" in
  "24 49 3 33 3 13 3 "*"33 3 -1 ") ;;
  *) fail "options: $options" ;;
esac
days=$(grep -c "PlayDayFixtures(): day" stdout.log || true)
[ "$days" = 7 ] || fail "$days days were played, not 7"

refusal=$(grep -E "StaffScreen\(\): club $club, candidate [0-9]+ \(kind 1, level $refused_level\) refuses" stdout.log) ||
  fail "no refused hire"
# he refuses because the club cannot pay what he would cost
read -r needs balance < <(echo "$refusal" | sed -E 's/.* needs ([0-9]+), balance (-?[0-9]+)/\1 \2/')
[ "$needs" -gt "$balance" ] || fail "refused though the club could pay: $refusal"
grep -qF "DoMessageBox(): This person doesn't want to join your club." stdout.log || fail "no refusal message"
hire=$(grep -E "StaffScreen\(\): club $club hires candidate [0-9]+ as kind 1, level $hired_level, weekly wage" stdout.log) ||
  fail "no hire"
wage=${hire##* }
[ "$wage" -gt 0 ] || fail "the hired coach has no wage"
# the sack: the release cost leaves the club's balance and reaches the money pool
sack=$(grep -E "StaffScreen\(\): club $club sacks kind 8" stdout.log) || fail "no sacking"
read -r cost b0 b1 p0 p1 < <(echo "$sack" |
  sed -E 's/.* for ([0-9]+): balance (-?[0-9]+) -> (-?[0-9]+), pool (-?[0-9]+) -> (-?[0-9]+)/\1 \2 \3 \4 \5/')
[ "$cost" -gt 0 ] && [ $((b0 - b1)) = "$cost" ] && [ $((p1 - p0)) = "$cost" ] || fail "sacking: $sack"
bill=$(grep -E "StaffScreen\(\): club $club pays its staff" stdout.log | tail -1 | sed -E 's/.* staff ([0-9]+) a week/\1/')
[ "$bill" -ge "$wage" ] || fail "the week's staff wages $bill leave out the new coach's $wage"
# seven days later the coaching-staff wages are up by a week of the staff's wages
mapfile -t coaching < <(grep -E "Finances\(\): club $club" stdout.log | sed -E 's/.*coaching staff wages (-?[0-9]+),.*/\1/')
[ "${#coaching[@]}" = 2 ] || fail "Finances was shown ${#coaching[@]} times"
[ $((coaching[1] - coaching[0])) = "$bill" ] ||
  fail "coaching-staff wages ${coaching[0]} -> ${coaching[1]}, not up by the week's $bill"

name_grabs finances refused hire_question hired sack_question sacked finances_week
echo "staff screens: ok (check finances, refused, hire_question, hired, sack_question, sacked and finances_week.tga by eye)"

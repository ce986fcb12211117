#!/usr/bin/env bash
# The training screens in a loaded career. The career tool plays one season
# with Dunmercombe Wanderers (England, club 60) whose manager holds the
# training clause (--clauses) and saves it in slot 1; the game loads it from
# the start page's "Load Game". With the clause the club hires its own staff:
# first a coach on Staff Appointments. Then Club Menus, "Training" (23):
# - Skill painted on three days of the first keeper's week (row 0) and the
#   second keeper given "Regular Training" by his plan list (grab of the list);
# - "Retrain as Attacker" from the Retraining tab, then row 7: 22 weeks asked
#   (grab of the question), "Yes";
# - Team Training (22): the Penalties drill into three slots (grab), back by
#   "Training Schedule"; the "Improvement" head (20, grab) and back; the
#   Individual Training tab and a row: Individual Training (78, grab), a
#   share clicked, Done; back to the office.
# Seven times "Do a Day", then "Training" again (grab: the bars have moved),
# the Individual Training tab off, R.Langdalridge's row: his player page,
# "Improvement History" (28: the development chart, grab), back to his page,
# Done back to the schedule, back to the office. File, "Quit", "Yes".
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"

saved_career "Training" --club 60 --seed 3 --clauses

{
  load_route
  cat <<'EOF2'
# Club Menus, "Staff Appointments": the first coach offered, "Yes"; back
1400 click 205 8
1500 click 210 227
1700 click 520 136
1800 click 300 310
2000 click 590 458
# Club Menus, "Training" (grab)
2200 click 205 8
2300 click 210 147
2500 key ScrollLock
# the Skill tool, then days 2-4 of row 0
2600 click 82 412
2700 click 272 94
2750 click 298 94
2800 click 324 94
# the "Custom" plan made a week of skill work (its seven day buttons), then
# given to the four young defenders (rows 4, 6, 7 and 9) by their plan lists
2900 click 238 412
3000 click 264 412
3100 click 290 412
3200 click 316 412
3300 click 342 412
3400 click 368 412
3500 click 394 412
3600 click 428 206
3700 click 450 228
3800 click 428 262
3900 click 450 284
4000 click 428 290
4100 click 450 312
4200 click 428 346
4300 click 450 368
# row 1's plan list (grab), "Regular Training"
4650 click 428 122
4700 key ScrollLock
4800 click 450 184
# the Retraining tab, "Retrain as Attacker", row 7: the question (grab), "Yes" (grab)
4900 click 158 455
5000 click 120 430
5100 click 120 290
5200 key ScrollLock
5300 click 300 310
5400 key ScrollLock
# Team Training: the Penalties drill into three slots (grab); "Training Schedule"
5500 click 320 455
5700 click 224 375
5800 click 232 99
5850 click 282 137
5900 click 332 175
6000 key ScrollLock
6100 click 300 455
# the "Improvement" head (grab), back
6300 click 536 70
6500 key ScrollLock
6600 click 596 460
# the Individual Training tab, row 0: Individual Training (grab); a share; Done
6800 click 480 455
6900 click 120 94
7100 key ScrollLock
7200 click 260 320
7300 click 590 460
# back to the office
7500 click 590 458
EOF2
  t=7700
  for _ in 1 2 3 4 5 6 7; do day_round "$t"; t=$((t + 300)); done
  cat <<EOF2
# Club Menus, "Training" again (grab); the Individual Training tab off
$t click 205 8
$((t + 100)) click 210 147
$((t + 300)) key ScrollLock
$((t + 400)) click 480 455
# R.Langdalridge (row 7): his page, the action list, "Improvement History" (grab)
$((t + 500)) click 120 290
$((t + 700)) click 120 455
$((t + 800)) click 110 427
$((t + 1000)) key ScrollLock
# back to his page, Done to the schedule, back to the office
$((t + 1100)) click 590 456
$((t + 1300)) click 590 456
$((t + 1500)) click 590 458
EOF2
  quit_events $((t + 1800))
  echo "$((t + 6000)) close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 49 3 13 3 23 22 23 20 23 78 23 3 46 3 46 3 46 3 46 3 46 3 46 3 46 3 23 4 28 4 3 -1 " ] ||
  fail "options: $options"
days=$(grep -c "PlayDayFixtures(): day" stdout.log || true)
[ "$days" = 7 ] || fail "$days days were played, not 7"
has "StaffScreen(): club 60 hires candidate"
grep -q "DoMessageBox(): You have not hired any coaching staff" stdout.log && fail "the club has no coaching staff"

# the schedule: three days painted, the plans given, the retraining ordered
for day in 1 2 3; do has "TrainingSchedule(): player 404 day $day -> 0"; done
for p in 410 415 418 422; do has "TrainingSchedule(): player $p plan 0"; done
has "TrainingSchedule(): player 405 plan 2"
has "TrainingSchedule(): player 418 retrains as type 3 over 22 weeks"
for slot in "day 0 slot 0" "day 1 slot 1" "day 2 slot 2"; do has "TeamTraining(): $slot -> kind 3"; done
has "Improvement(): skill 44"
has "TrainingSchedule(): individual training 1"
has "IndividualTraining(): player 404 type 0 shares 40 30 30 (opened)"
grep -qE "IndividualTraining\(\): player 404 type 0 shares [0-9]+ [0-9]+ [0-9]+ \(left\)" stdout.log ||
  fail "Individual Training was not left"
grep -F "IndividualTraining(): player 404" stdout.log | tail -1 | grep -q "40 30 30" && fail "no share changed"

# a week later: training values up, the retraining under way
after=$(grep -n "PlayDayFixtures(): day 6" stdout.log | cut -d: -f1)
tail -n +"$after" stdout.log > week.log
grep -qE "TrainingSchedule\(\): player [0-9]+ training \+[1-9]" week.log || fail "no training value moved in the week"
left=$(sed -nE 's/.*player 418 training .*, retraining ([0-9]+) of 22 weeks left/\1/p' week.log | tail -1)
[ -n "$left" ] && [ "$left" -lt 22 ] || fail "the retraining did not move: ${left:-none} of 22 weeks left"
has "DevChart(): player 418 at"

name_grabs schedule plan_list retrain_question retrained team_training improvement individual_training \
  schedule_week dev_chart
echo "training screens: ok (check the grabs by eye: ${n} screens)"

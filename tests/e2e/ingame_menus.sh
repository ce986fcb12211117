#!/usr/bin/env bash
# The in-match menus and a saved replay, in a friendly of the career tool's
# exported team against itself, watched in "Watch" on the virtual clock:
# - F1: the Pause menu; its "Watch" under Options opens Options, where the
#   model detail steps on and the crowd volume is set to 70%; "Done" goes
#   back to Pause and "Resume game" to the match (grabs of both menus);
# - half-time: the first side's Subs/Tactics screen opens by itself; shirt 9,
#   the captain, goes off for the first man on the bench and "Confirm" makes
#   the substitution; "Line-ups" is refused with "You have no captain"; on the
#   Duties page the man of row 5 (shirt 6) becomes captain; "Marking": its own
#   row 4 marks the opponent's row 9; "Line-ups" and its "Done"
#   leave; the second side's screen is left the same way (grabs of Subs/
#   Tactics, Marking and Line-ups);
# - at any later break (full time and the half of extra time when the match
#   goes on) both sides' screens open and are left the same way (grabs of
#   the first);
# - F2: an instant replay; Right to the bar's slot button (hot spot 19) and
#   Enter open the save screen; the third slot, "Save" (grab); Esc ends the
#   replay;
# - after the whistle Friendly Setup, "Done", the start page, "Replays": the
#   load list (grab), the third slot plays in "Watch"; Esc ends it and the
#   start page is back; the run starts a career and quits by the menu.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/pointer.sh"
. "$(dirname "$0")/lib/friendly.sh"
make_workdir "$dir"
export_team

# The steps after the kick-off wait on the log's lines (the event script's
# "when" blocks), so they need no match ticks: the first side's forced
# Subs/Tactics screen at half-time, the second side's, then the two breaks
# of the extra time (both sides' screens), and Friendly Setup after the
# whistle.
{
  friendly_start
  cat <<'EOF2'
# the Pause menu
3000 key F1
EOF2
  pointer_click 3100 444 372   # "Watch" under Options: the Options menu
  pointer_click 3300 300 157   # "Model Detail" steps on
  pointer_click 3500 372 295   # "Crowd Volume": 112 of 176 pixels, 70%
  echo "3590 key ScrollLock"
  pointer_click 3700 505 460   # "Done": back to Pause
  echo "3790 key ScrollLock"
  pointer_click 3900 320 455   # "Resume game"
  echo "4000 key F5"           # quick watch
  echo "when InGameMenusLoop(): menu 4, side 0, forced"
  # half-time, the first side
  pointer_click 100 100 230   # shirt 9 goes off...
  pointer_click 200 100 290   # ...for the first man on the bench
  echo "290 key ScrollLock"
  pointer_click 300 450 394   # "Confirm"
  pointer_click 400 320 460   # "Line-ups": "You have no captain"
  echo "490 key ScrollLock"
  pointer_click 500 283 170   # Duties: row 5 becomes captain
  pointer_click 600 320 440   # "Marking"
  pointer_click 700 260 374   # the Marking page
  pointer_click 800 45 180    # own row 4...
  pointer_click 900 450 280   # ...marks opponent row 9
  echo "990 key ScrollLock"
  pointer_click 1000 320 460  # "Line-ups"
  echo "1090 key ScrollLock"
  pointer_click 1100 320 460  # "Done"
  # the second side: its Line-ups and "Done"; then, in the second half, the
  # instant replay and its save screen
  echo "when InGameMenusLoop(): menu 4, side 1, forced"
  pointer_click 100 320 460
  pointer_click 200 320 460
  R=2500
  echo "$R key F2"
  for k in 1 2 3 4 5 6 7 8; do echo "$((R + 20 * k)) key Right"; done
  echo "$((R + 200)) key Return"
  pointer_click $((R + 300)) 320 143   # the third slot
  echo "$((R + 390)) key ScrollLock"
  pointer_click $((R + 400)) 220 441   # "Save"
  echo "$((R + 500)) key Escape"
  echo "$((R + 600)) key F5"
  # at every later break (full time and the half of extra time when the
  # match goes on; a stoppage) both sides' screens open: each is grabbed and
  # goes back to the match by "Line-ups" and "Done"
  echo "each InGameMenusLoop(): menu 4, side 0, forced"
  echo "90 key ScrollLock"
  for t in 100 200 400 500; do pointer_click $t 320 460; done
  # after the whistle: Friendly Setup's "Done", the start page's "Replays",
  # the third slot; Esc ends its replay
  echo "when DoMainMenu(): option 53"
  pointer_click 300 590 456
  pointer_click 500 320 386
  echo "690 key ScrollLock"
  pointer_click 700 320 167
  echo "1800 key ScrollLock"
  echo "1900 key Escape"
  # the start page again: the career route (its start-page clicks on) and the
  # quit by the menu
  pointer_move 2300 320 160
  career_route | awk -v shift=$((2600 - 900)) '/^[0-9]/ { if ($1 >= 900) { $1 += shift; print } }'
  quit_events 4800
  echo "11300 close"
} > menus.txt

# Seed 2: its friendly has no sending-off before half-time, whose forced
# screen for the side a man down would come before the first side's, and no
# stoppage that opens the second side's screen alone (the route would wait
# for the first side's); it has one later break. MENUS_SEED picks another
# seed when a changed world or match needs a new one.
GAFFERON_SEED=${MENUS_SEED:-2} GAFFERON_CLOCK=virtual GAFFERON_EVENTS=menus.txt "$game" -window -no3d -debug general=10 -log
options() { grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' '; }
want="24 53 54 53 24 55 56 24 1 0 5 73 16 3 -1 "
[ "$(options)" = "$want" ] || { echo "options: $(options), expected $want"; exit 1; }
check() { grep -qF -- "$1" stdout.log || { echo "missing in the log: $1"; exit 1; }; }
# the menus in the order they opened: Pause, Options, Pause; the first
# side's forced Subs/Tactics, Marking and Line-ups; the second side's
check "InGameMenusLoop(): menu 0, side 1 (tick"
check "InGameMenusLoop(): menu 1, side 1 (tick"
check "InGameMenusLoop(): menu 4, side 0, forced (tick"
check "InGameMenusLoop(): menu 12, side 0, forced"
check "InGameMenusLoop(): menu 6, side 0, forced"
check "InGameMenusLoop(): menu 4, side 1, forced"
check 'InfoBar(): type 11 "Player Off : '
check 'SubsTactics_Validate(): side 0: "You have no captain"'
check "InGame_SetDuty(): side 0, player 5 captain"
check "MarkingMenu(): side 0, row 4 marks opponent row 9"
check "SaveReplaySlot(): slot 2 saved"
check "LoadReplaySlot(): slot 2 loaded"
if grep -qF "Load Failed" stdout.log; then echo "a file did not load"; exit 1; fi
test -f Replay02.sav || { echo "no Replay02.sav"; exit 1; }
size=$(stat -c %s Replay02.sav)
[ "$size" = 390251 ] || { echo "Replay02.sav is $size bytes, not 390251"; exit 1; }
# the grabs: seven before the replay's save, one for each later break, and
# the load list and the playback
grabs=(grab*.tga)
[ "${#grabs[@]}" -ge 9 ] || { echo "only ${#grabs[@]} grabs"; exit 1; }
names=(options pause subs_confirm no_captain marking line_ups save_slots)
for ((i = 0; i < ${#grabs[@]} - 9; i++)); do names+=("break_$((i + 1))"); done
names+=(load_list playback)
for i in "${!names[@]}"; do mv "${grabs[$i]}" "${names[$i]}.tga"; done
echo "in-match menus: ok (check ${names[*]} .tga by eye)"

#!/usr/bin/env bash
# One friendly of the career tool's exported team against itself, watched
# through every change of view: the Pause menu (F1) takes it from "Watch" to
# "Scanner", "Commentary", "Watch", "Commentary", "Scanner", "Watch" and
# "Commentary" again, so each view is left for each other one. On the first
# visit of each view every in-match menu is opened from it: Esc gives the
# Line-ups, whose bar leads to Subs/Tactics, Pitch Action, Stats, Marking
# and Performance and back; in "Watch" the Pause menu's Options and "3D Card"
# too, and in "Scanner" its own "Subs/Tactics" button. Each menu is grabbed
# with the pointer moved to a spot of its own, and each grab must show the
# pointer there. The match is then played to its result (Scanner at its
# fastest; the forced Subs/Tactics screens of the breaks are left by
# "Line-ups" and "Done"). The same run goes through the 3D device and,
# with -no3d, through the 256-colour renderer.
# VIEWS_RUNS (3d, no3d or both, the default) picks the runs: ctest runs them
# as two tests side by side.
set -eu
game=$1
dir=$2
lib=$(cd "$(dirname "$0")/lib" && pwd)
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/forced_screens.sh"
. "$(dirname "$0")/lib/pointer.sh"
. "$(dirname "$0")/lib/friendly.sh"
make_workdir "$dir"
export_team

# grab T NAME X Y: the pointer to X, Y and a grab; the spot is noted for the
# check below.
grab() {
  pointer_move "$1" "$3" "$4"
  echo "$(($1 + 40)) key ScrollLock"
  echo "$2 $3 $4" >> spots.txt
}
# The nine buttons of the in-match menus' bar.
NAV_SUBS_A="120 420" NAV_PITCH="320 420" NAV_STATS_A="120 440" NAV_MARKING="320 440"
NAV_PERF_A="120 460" NAV_LINEUPS="320 460"
# tour T VIEW: Esc, the Line-ups, and every page of the bar; back to the match.
tour() {
  local t=$1 v=$2
  echo "$t key Escape"
  grab $((t + 60)) "${v}_line_ups" 600 60
  pointer_click $((t + 120)) $NAV_SUBS_A;  grab $((t + 180)) "${v}_subs_tactics" 620 120
  pointer_click $((t + 240)) $NAV_PITCH;   grab $((t + 300)) "${v}_pitch_action" 30 300
  pointer_click $((t + 360)) $NAV_STATS_A; grab $((t + 420)) "${v}_stats" 610 90
  pointer_click $((t + 480)) $NAV_MARKING; grab $((t + 540)) "${v}_marking" 20 20
  pointer_click $((t + 600)) $NAV_PERF_A;  grab $((t + 660)) "${v}_performance" 610 330
  pointer_click $((t + 720)) $NAV_LINEUPS
  pointer_click $((t + 780)) $NAV_LINEUPS   # "Done"
}
# to_view T X NAME: F1, the Pause menu (grabbed), the play mode's button.
to_view() {
  echo "$1 key F1"
  grab $(($1 + 60)) "$3_pause" 40 200
  pointer_click $(($1 + 120)) "$2" 252
}
WATCH=444 SCANNER=320 COMMENTARY=196

# events: the whole run. The tour of the views starts shortly after the
# kick-off, counted from the match's "Kick Off" line: every frame of a
# watched match before it costs much (a 3D frame most, above all under the
# sanitisers), and the views and menus are the same whenever in the match they
# are opened. The forced Subs/Tactics screens of the breaks and the end wait on
# the log's lines too (the event script's "each" and "when" blocks,
# lib/forced_screens.sh); when Friendly Setup is back after the whistle the
# window is closed.
events() {
  local t
  : > spots.txt
  friendly_start
  # "Play Match" (the end's wait for Friendly Setup must come after it), then
  # the kick-off
  echo "when DoMainMenu(): option 54"
  echo "when InfoBar(): type 5"
  t=200
  # Watch: the tour, Options and "3D Card" from the Pause menu
  tour $t watch; t=$((t + 900))
  echo "$t key F1"
  pointer_click $((t + 60)) 444 372;  grab $((t + 120)) watch_options 600 150
  pointer_click $((t + 180)) 505 460  # "Done": the Pause menu
  pointer_click $((t + 240)) 196 372; grab $((t + 300)) watch_video 20 460
  pointer_click $((t + 360)) 320 435  # "Cancel": the Pause menu
  grab $((t + 420)) watch_pause 40 200
  pointer_click $((t + 480)) $SCANNER 252; t=$((t + 600))
  # Scanner: the tour, then its own "Subs/Tactics" button
  tour $t scanner; t=$((t + 900))
  pointer_click $t 560 460;  grab $((t + 100)) scanner_button 300 20
  pointer_click $((t + 160)) $NAV_LINEUPS
  pointer_click $((t + 220)) $NAV_LINEUPS; t=$((t + 300))
  to_view $t $COMMENTARY scanner; t=$((t + 300))
  # Commentary: the tour
  tour $t commentary; t=$((t + 900))
  to_view $t $WATCH commentary; t=$((t + 300))
  to_view $t $COMMENTARY watch2; t=$((t + 300))
  to_view $t $SCANNER commentary2; t=$((t + 300))
  to_view $t $WATCH scanner2; t=$((t + 300))
  to_view $t $SCANNER watch3; t=$((t + 300))
  # the rest in Scanner at its fastest
  pointer_click $t 19 450; pointer_click $((t + 60)) 19 450
  forced_screens
  echo "when DoMainMenu(): option 53"
  echo "300 close"
}

for run in ${VIEWS_RUNS:-3d no3d}; do
  option=""
  [ "$run" = no3d ] && option=-no3d
  events > views.txt
  rm -f grab*.tga
  code=0
  GAFFERON_SEED=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=views.txt \
    "$game" -window $option -debug general=10 -log || code=$?
  mv stdout.log "$run.log"
  # a closed window ends the game cleanly (code 0), its exit list run
  [ $code -eq 0 ] || { echo "$run: exit code $code, expected 0"; tail -5 "$run.log"; exit 1; }
  check() { grep -qF -- "$1" "$run.log" || { echo "$run: missing in the log: $1"; exit 1; }; }
  # every change of view, in this order
  views=$(grep -oE "(d3dware|swframe|overlay|analysis): (match )?environment made" "$run.log" | head -12 | cut -d: -f1 | tr '\n' ' ')
  W=d3dware
  [ "$run" = no3d ] && W=swframe
  want="$W $W overlay overlay overlay analysis analysis $W analysis overlay $W overlay "
  [ "$views" = "$want" ] || { echo "$run: views made: $views, expected $want"; exit 1; }
  # every in-match menu from every view
  for code in 6 4 9 8 12 5; do
    n=$(grep -cE "InGameMenusLoop\(\): menu $code, side [01] \(" "$run.log" || true)
    [ "$n" -ge 3 ] || { echo "$run: menu $code opened $n times, not 3"; exit 1; }
  done
  check "InGameMenusLoop(): menu 1, side"
  check "InGameMenusLoop(): menu 2, side"
  check "InGameMenusLoop(): menu 4, side 0, forced"
  # the match was played to its result: Friendly Setup came back after it
  options=$(grep -aF "DoMainMenu(): option" "$run.log" | sed 's/.*option //' | tr '\n' ' ')
  [ "$options" = "24 53 54 53 " ] || { echo "$run: options $options, expected 24 53 54 53"; exit 1; }
  # each grab shows the pointer where the script put it
  "${GAFFERON_PYTHON:-python3}" "$lib/pointer_at.py" spots.txt || { echo "$run: the pointer is not where it was moved"; exit 1; }
  i=0
  while read -r name x y; do
    i=$((i + 1)); mv "$(printf 'grab%04d.tga' $i)" "${run}_$name.tga"
  done < spots.txt
done
echo "match views: ok (check the 3d_ and no3d_ grabs of the menus by eye)"

#!/usr/bin/env bash
# A new career continued to the human club's first match day with the text
# layout watch on (GAFFERON_TEXT_WATCH=1: each menu text that overlaps
# another, leaves its box or does not read against its background is written
# on standard error), with -no3d:
# - the pre-match pages and their bar of views (grabbed), then "Scanner";
# - Scanner: its "+" speed button (x 10), its "-" twice (x 2), the pop-up of
#   a player of the first side's diagram, its "Subs/Tactics" (grabbed) left by
#   "Line-ups" and "Done";
# - the Pause menu's "Commentary": its "+" twice (x 15), its "-" (x 10), its
#   "Subs/Tactics" button (the Line-ups page), the page's "Subs/Tactics" for
#   the human side (grabbed), left the same way;
# - the Pause menu's "Watch" (the 256-colour renderer): the picture, a replay
#   (F2), grabbed;
# then the window is closed. The run must answer every speed button in the
# log, leave no text layout or contrast fault, and grab each step.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/match_day.sh"
make_workdir "$dir"

# grab T NAME [X Y]: a grab at T, its name noted; the pointer is moved to X,
# Y first (by default a corner clear of the screens' texts; the watched match
# draws a frame when there is input to see)
grab() {
  pointer_move $(($1 - 40)) "${3:-630}" "${4:-2}"
  echo "$1 key ScrollLock"
  echo "$2" >> names.txt
}
# shot T NAME: a grab at T alone (the watched match, whose pointer the script
# leaves where it is)
shot() {
  echo "$1 key ScrollLock"
  echo "$2" >> names.txt
}

P=6560
: > names.txt
{
  career_route
  echo "60000 close"
  for t in $(seq 3100 400 6300); do match_day_round "$t"; done
  # the pre-match pages (the line-ups, the formation, the opposition), then
  # "Play Match": the bar of the three views
  grab $((P + 240)) prematch_lineups
  printf '%d click 320 455\n' $((P + 340))
  grab $((P + 440)) prematch_formation
  printf '%d click 510 455\n' $((P + 540))
  grab $((P + 640)) prematch_opposition
  printf '%d click 120 455\n' $((P + 740))
  grab $((P + 860)) view_choice
  printf '%d click 320 450\n' $((P + 940))
  # Scanner, from its kick-off
  echo "when InfoBar(): type 5"
  pointer_click 100 19 450
  grab 200 scanner_fast
  pointer_click 300 19 470
  pointer_click 400 19 470
  grab 560 scanner_popup 54 60
  pointer_click 600 560 460
  grab 700 scanner_subs
  pointer_click 760 320 460
  pointer_click 840 320 460
  # Commentary
  echo "920 key F1"
  pointer_click 1000 196 252
  pointer_click 1100 19 450
  pointer_click 1200 19 450
  grab 1300 commentary_fast
  pointer_click 1360 19 470
  grab 1460 commentary_slower
  pointer_click 1520 544 449
  grab 1640 commentary_lineups
  pointer_click 1700 520 420
  grab 1800 commentary_subs
  pointer_click 1840 320 460
  pointer_click 1920 320 460
  grab 2040 commentary_back
  # Watch through the 256-colour renderer, a replay
  echo "2100 key F1"
  pointer_click 2180 444 252
  shot 2600 watch
  echo "2660 key F2"
  # the replay: a grab key now and then goes unseen by the watched match, so
  # two of them (named watch_replay_N, not in names.txt)
  echo "2740 key ScrollLock"
  echo "2820 key ScrollLock"
  echo "3100 close"
  # a Subs/Tactics screen that opens by itself (a stoppage)
  forced_screens
} > script

code=0
GAFFERON_SEED=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script GAFFERON_TEXT_WATCH=1 \
  "$game" -window -no3d -debug general=10 -log || code=$?
[ $code -eq 0 ] || { echo "exit code $code, expected 0 (the window closed: a clean end)"; tail -5 stdout.log; exit 1; }
log=stdout.log
check() { grep -qF -- "$1" "$log" || { echo "missing in the log: $1"; exit 1; }; }
check "ShowPreMatchPage(): view mode 1"
check "overlay: environment made"
check "analysis: environment made"
check "swframe: match environment made"
# every speed button answered, in this order
speeds=$(grep -oE "(Overlay|Analysis): speed x [0-9]+" "$log" | tr '\n' ',')
want="Overlay: speed x 10,Overlay: speed x 5,Overlay: speed x 2,Analysis: speed x 10,Analysis: speed x 15,Analysis: speed x 10,"
[ "$speeds" = "$want" ] || { echo "speeds: $speeds, expected $want"; exit 1; }
# Scanner's "Subs/Tactics" opens that screen, Commentary's the Line-ups
# page (whose bar leads to it)
menus=$(grep -oE "InGameMenusLoop\(\): menu [0-9]+, side [01] \(" "$log" | grep -oE "menu [0-9]+" | tr '\n' ',')
want="menu 4,menu 6,menu 0,menu 6,menu 4,menu 6,menu 0,"
[ "$menus" = "$want" ] || { echo "in-match menus: $menus, expected $want"; exit 1; }
# no text layout or contrast fault from the bar of views on (the watch's
# faults stand among the trace lines, after the screen that drew them)
faults=$(sed -n '/ShowPreMatchPage(): page 5/,$p' "$log" | grep -aE "text (layout|contrast):" || true)
[ -z "$faults" ] || { echo "$faults"; echo "text layout faults (above)"; exit 1; }
# the grabs, named in turn; at least one of the replay
mapfile -t names < names.txt
name_grabs "${names[@]}"
k=0
for f in grab*.tga; do
  [ -f "$f" ] || break
  k=$((k + 1)); mv "$f" "watch_replay_$k.tga"
done
[ $k -ge 1 ] || { echo "no grab of the replay"; exit 1; }
echo "view layout: ok (check the grabs by eye)"

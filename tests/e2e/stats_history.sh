#!/usr/bin/env bash
# The records of a career two seasons on: the career tool plays two seasons
# (England, seed 3) and saves each; the second season's save is loaded
# through "Load Game". Then, each grabbed: the menu bar's Trophy Records with
# the seasons played, "League Trophies" and its division list, the Premier
# Division's winners; Club Menus, "Club Records": the club's records and
# honours; the office's "Club Data", "League Position History": the club's
# places and gates over the two seasons; then File, "Quit", "Yes". The log
# is checked for each screen and the option sequence.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"
# Two seasons: the second save goes into slot 1.
saved_career "Two Seasons" --club -1 --seed 3 --seasons 2
test -f SaveData/save2 && test -f SaveData/perm2 || { echo "the career tool saved no second season"; exit 1; }
mv SaveData/save2 SaveData/save1
mv SaveData/perm2 SaveData/perm1

t=1500
at() { echo "$t $*"; t=$((t + 100)); }
grab() { at key ScrollLock; }
{
  load_route
  echo "# Trophy Records: the cups' winners; League Trophies, the list, the Premier Division"
  at click 300 8
  at click 360 167
  grab
  at click 442 455
  grab
  at click 442 347
  grab
  at click 590 456
  echo "# Club Menus, Club Records"
  at click 170 8
  at click 230 187
  grab
  at click 590 456
  echo "# Club Data, League Position History"
  at click 158 455
  at click 160 427
  grab
  at click 590 456
  grab
  quit_events "$t"
  echo "$((t + 4000)) close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -no3d -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF -- "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 49 3 44 3 27 3 82 3 -1 " ] || fail "options: $options"
has "Winners(): kind 0 offset 0"
has "Winners(): kind 7 offset 0"
grep -qE "ClubRecords\(\): club [0-9]+ honours [0-9]+" stdout.log || fail "no club records"
grep -qE "LeagueHistory\(\): club [0-9]+ seasons 2" stdout.log || fail "not two seasons of history"
name_grabs trophy_records league_list premier_winners club_records league_history office_end
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
echo "records two seasons on: ok (check the grabs by eye: ${n} screens)"

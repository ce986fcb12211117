#!/usr/bin/env bash
# A new career on a machine with 16 MB (GAFFERON_PHYSMEM=16M) taken to its
# first match day (lib/office_route.sh): "Watch" is refused with "Not on a 16
# Mb machine." (grab of the box); the view kept, "Commentary", follows the
# match in the analysis view; then the window is closed.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/office_route.sh"
make_workdir "$dir"

{
  career_route
  match_day_route 510
  cat <<EOF2
# the box grabbed and clicked away
$((P + 1100)) key ScrollLock
$((P + 1200)) click 320 240
$((P + 2200)) close
EOF2
} > script
# The window closed in the middle of the match ends the game: its exit code
# is not what is checked here, the log is.
GAFFERON_PHYSMEM=16M GAFFERON_SEED=10 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script \
  "$game" -window -no3d -debug general=10,memory=1 -log || true

fail() { echo "$1"; exit 1; }
has() { grep -qF -- "$1" stdout.log || fail "no line '$1'"; }
has "using low memory settings"
has "Office(): go to game"
views=$(grep -F "ShowPreMatchPage(): view mode" stdout.log | sed 's/.*view mode //' | tr '\n' ';')
[ "$views" = "2 refused;" ] || fail "the views chosen: $views"
[ "$(grep -cF "DoMessageBox(): Not on a 16 Mb machine." stdout.log)" = 1 ] || fail "not one refusal"
has "analysis: environment made"
grep -qF "swframe: match environment made" stdout.log && fail "the match was watched"
name_grabs todays_fixtures lineups formation opposition refused
echo "low memory: ok (check refused.tga by eye)"

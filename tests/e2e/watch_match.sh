#!/usr/bin/env bash
# A new career continued to the human club's first match day, the match
# watched in "Watch" (the 256-colour 3D frame, paced at 50 frames a second)
# with its kick-offs and goals grabbed; see lib/match_day.sh. Seed 10 gives a
# match with goals in both halves (the human club loses 3-0), one club's offer
# for a player on the way to it, and its match day by tick 5000.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/match_day.sh"
make_workdir "$dir"
match_day 2 10
match_day_check 2 "swframe: match environment made" "swframe: match environment freed"
echo "watch match: ok (check lineups, formation, opposition, match_NN and results.tga by eye)"

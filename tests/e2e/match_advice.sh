#!/usr/bin/env bash
# The assistant's advice after the human club's first match, in a new career
# (seed 5; ADVICE_SEED picks another when a changed world needs a new route):
# the route of office_hub.sh to the match (three weeks, "Go To Game", the
# match watched, the Subs/Tactics screen at half-time left as it is), then
# - Match Analysis (grab) and its "Advice": the assistant's lines on the
#   human side's players (grab), under the match day's option;
# - the advice's exit: Match Analysis again (grab), left by its exit;
# - the news of the match clicked away; Classified Results left for the
#   office (grab);
# - File, "Quit", "Yes".
# The log is checked for each step and the option sequence; the grabs are
# named and want a look by eye.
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
# "each" and "when" blocks): a Subs/Tactics screen that opens by itself, each
# page after the match, up by A ticks after its line.
A=100
{
  career_route
  match_day_route 510
  echo "# half-time: the Subs/Tactics screen left as it is"
  forced_screens
  echo "# Match Analysis (grab), its \"Advice\""
  echo "when MatchAnalysis(): side"
  echo "$A key ScrollLock"
  pointer_click $((A + 100)) 560 380
  echo "# the advice (grab), its exit"
  echo "when Advice(): kind 0"
  echo "$A key ScrollLock"
  pointer_click $((A + 100)) 590 456
  echo "# Match Analysis again (grab), its exit; the news of the match"
  echo "when MatchAnalysis(): side"
  echo "$A key ScrollLock"
  pointer_click $((A + 100)) 590 456
  for k in 1 2 3 4 5 6; do echo "$((A + 100 + 100 * k)) click 320 240"; done
  cat <<EOF2
# Classified Results left for the office (grab)
$((A + 1300)) click 590 456
$((A + 1500)) key ScrollLock
EOF2
  quit_events $((A + 1700))
  echo "$((A + 5000)) close"
} > script
GAFFERON_SEED=${ADVICE_SEED:-5} GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -no3d -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF -- "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 1 0 5 73 16 3 46 10 3 46 3 46 3 46 3 -1 " ] || fail "options: $options"

# The match, then its analysis on the human side
has "ContinueGame(): mode 2"
has "swframe: match environment freed"
side=$(sed -nE 's/.*MatchAnalysis\(\): side ([01]) .*/\1/p' stdout.log | head -1)
[ -n "$side" ] || fail "no Match Analysis"
# "Advice": the advice on that side, a page of the match day (option 46 stays)
has "MatchAnalysis(): advice on side $side"
has "PostMatch(): view 4 flags 32"
lines=$(sed -nE "s/.*Advice\(\): kind 0 side $side club -1 lines ([0-9]+).*/\1/p" stdout.log)
[ -n "$lines" ] || fail "no match advice on side $side"
[ "$lines" -gt 0 ] || fail "the assistant has nothing to say"
# Its exit: back to Match Analysis, the match day's option kept
has "Advice(): leaves to option 77"
has "PostMatch(): advice left to option 77, back to option 46"
[ "$(grep -cF "MatchAnalysis(): side $side" stdout.log)" = 2 ] || fail "Match Analysis not shown again"
after=$(sed -n '/PostMatch(): advice left/,$p' stdout.log | grep -m1 -F "PostMatch(): view" || true)
[ "$after" = "PostMatch(): view 0 flags 32" ] || fail "after the advice: ${after:-nothing}"
has "PostMatch(): exit"
has "ClassifiedResults(): exit, option 3"

name_grabs todays_fixtures lineups formation opposition analysis advice analysis_again office
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
grabs_differ analysis advice
grabs_differ advice analysis_again
echo "match advice: ok (the advice had $lines lines; check the grabs by eye: ${n} screens)"

#!/usr/bin/env bash
# Random input over the club screens: a new career (the route of
# lib/quit_route.sh), then 3,000 seeded random events (clicks, right clicks,
# drags and moves anywhere on the screen, Escape, Return, the arrows, the
# function keys, letters, digits and Alt shortcuts; tools/randominput.cpp),
# then a close. Whatever the events reach, the game must end cleanly: by its
# own Quit or by the close, never by a fatal error or a crash.
#
# RANDOM_INPUT_SEEDS overrides the seeds (a space-separated list), e.g. to
# replay a failing seed or to run more: the same seed always gives the same
# events, and GAFFERON_SEED fixes the game's own generator.
#
# A run stuck in a loop is stopped after RANDOM_INPUT_LIMIT seconds (default
# 1800): a seed takes about 3 s in the normal build and a minute in the
# sanitised one on a quiet machine, and a loaded machine must not stop a
# run that is only slow (CTest's limit for the test, tests/CMakeLists.txt,
# stops a hang in any case).
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
tool=$GAFFERON_BINARY_DIR/randominput
seeds=${RANDOM_INPUT_SEEDS:-"3 4 5"}
limit=${RANDOM_INPUT_LIMIT:-1800}
failed=0
for seed in $seeds; do
  make_workdir "$dir/seed$seed"
  { career_route; "$tool" --seed "$seed" --events 3000 --start 3000 --gap 1-12 --close 300; } > script
  code=0
  GAFFERON_SEED=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script timeout "$limit" "$game" -window -debug general=10 -log ||
    code=$?
  options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
  if grep -q "^MessageBox \[" stdout.log; then
    echo "seed $seed: $(grep "^MessageBox \[" stdout.log | head -1)"
    echo "  options: $options"
    failed=1
  elif [ "$code" -ne 0 ] && [ "$code" -ne 1 ]; then
    echo "seed $seed: the game ended with code $code (a crash or the time limit)"
    echo "  options: $options"
    failed=1
  elif ! grep -q "DoMainMenu(): option 3$" stdout.log; then
    echo "seed $seed: the career route did not reach the Manager's Office"
    failed=1
  else
    echo "seed $seed: ended with code $code after options $options"
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "random input: ok"

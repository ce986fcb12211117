#!/usr/bin/env bash
# Seconds per simulated season: a new game and one whole season of the day
# loop (every fixture played, every day advanced) for each game country, on
# one core, through the career tool. Run from the repository after a build:
#   bench/season_bench.sh [BUILD_DIR]
# CORE picks the core (default 0): CORE=2 bench/season_bench.sh
# Each line gives the best of 3 runs in wall-clock seconds and in CPU seconds
# (user + system): on a busy machine other work shares the core and stretches
# the wall clock, not the CPU time.
set -eu
build=${1:-build}
core=${CORE:-0}
times=$(mktemp)
trap 'rm -f "$times"' EXIT
for country in 0 1 2 3 4 5 6 7 8; do
  best=
  bestCpu=
  for run in 1 2 3; do
    /usr/bin/time -o "$times" -f '%e %U %S' \
      taskset -c "$core" "$build/career" --country "$country" --seed "$run" --seasons 1 --quiet > /dev/null
    read -r wall user sys < "$times"
    cpu=$(echo "$user + $sys" | bc)
    if [ -z "$best" ] || [ "$(echo "$wall < $best" | bc)" = 1 ]; then best=$wall; fi
    if [ -z "$bestCpu" ] || [ "$(echo "$cpu < $bestCpu" | bc)" = 1 ]; then bestCpu=$cpu; fi
  done
  printf 'country %d: %.2f s per season (best of 3), %.2f s of CPU\n' "$country" "$best" "$bestCpu"
done

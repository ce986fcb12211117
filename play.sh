#!/usr/bin/env bash
# Builds the game and its data set (installing missing Debian packages) and
# runs the game in a window. Extra arguments go to the game, e.g.
#   ./play.sh -debug general=1
# Only what the game needs is built: the game (optimised across files at
# link time), the tools that make its data set, and the data set. The tests,
# the other tools and the benchmarks are left to ./test.sh. As there, the
# game's libraries compile in batches of files and with line tables only (a
# backtrace still names file and line); this script does not make warnings
# errors.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
      -DGAFFERON_UNITY=ON -DGAFFERON_LTO=ON >/dev/null
cmake --build build --target gafferon dataset
echo "play.sh: the game built in $SECONDS s"
cd build/game
exec ./gafferon -window "$@"

#!/usr/bin/env bash
# Builds everything (installing missing Debian packages) and runs all tests.
#   ./test.sh             the normal build, in build/
#   ./test.sh --sanitize  with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
# Both build with warnings as errors.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh
dir=build
# One test process per test suite rather than per test case: some 2,800 fewer
# starts of the test program (about 0.17 s of CPU each), the same tests.
# The game's libraries and the test program compile in batches of files
# (GAFFERON_UNITY, cmake/unity.cmake), the test program with GoogleTest and
# the standard headers precompiled (GAFFERON_PCH): each batch parses the
# shared headers and compiles their inline code once rather than once a file.
# Line tables only (-g1) in both builds: a backtrace or a sanitiser's report
# still names file and line, and each file compiles a quarter to a third
# faster than with full debug data (the test program's files, seven tenths of
# a clean build, most of all).
batches=(-DGAFFERON_UNITY=ON -DGAFFERON_PCH=ON)
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DGAFFERON_WERROR=ON
       -DGAFFERON_TESTS_PER_SUITE=ON "${batches[@]}")
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  # Linked as fixed-address programs (-no-pie): a sanitised program's data
  # holds millions of addresses that a position-independent program has the
  # loader patch at every start, more than a second each time; and the tests
  # start the test program hundreds of times (once a suite, and again for
  # each death test of a suite that asks for a fresh start).
  # GAFFERON_DATA_TOOLS (.ci/run sets it to the normal build it has just
  # made): the data set is made by that build's tools, at full speed, rather
  # than by this build's sanitised ones (tools/dataset.cmake).
  flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DGAFFERON_SANITIZE=ON -DGAFFERON_BUILD_BENCH=OFF
         -DGAFFERON_WERROR=ON -DCMAKE_EXE_LINKER_FLAGS=-no-pie "-DGAFFERON_DATA_TOOLS_DIR=${GAFFERON_DATA_TOOLS:-}"
         "${batches[@]}")
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir"
echo "test.sh: $dir built in $SECONDS s"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The shadow of a large block is cleared in place rather than handed back to
# the system page by page (clear_shadow_mmap_threshold): the game's frames
# take and free large blocks, and each hand-back flushes every processor's
# address cache, a tenth of an end-to-end run's time. The checks are the same.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:clear_shadow_mmap_threshold=1073741824
export UBSAN_OPTIONS=print_stacktrace=1
built=$SECONDS
cd "$dir" && ctest --output-on-failure -j"$(nproc)" --timeout 300
echo "test.sh: $dir tested in $((SECONDS - built)) s"

# Unity builds: a target's sources compiled a batch at a time, each batch one
# compiler run over its files. The test program's files all include
# GoogleTest and GoogleMock and many of the same game headers, whose parsing
# and inline code cost a compiler run more than most of the tests themselves;
# a batch parses and compiles that once. The game's libraries are batched the
# same way: their files share the game's headers and the standard library's
# inline code, a third of a library file's compile time. A clean build
# (continuous integration, a new clone) gets much faster; an edit rebuilds the
# edited file's batch. ./test.sh turns it on; a developer's tree leaves it off
# unless asked (-DGAFFERON_UNITY=ON).
#
# A file's batch is picked from its own path alone: its folder under the
# target's base folder (the first level: tests/season, src/menus/screens;
# files right in the base folder are a folder of their own), then a digest of
# its path shared out over that folder's number of batches
# (GAFFERON_UNITY_SPLIT). A file added or removed changes its own batch only,
# and the batches keep the files of one part of the game together.
#
# A batch is one compiler run, so its files share a file scope: two helpers
# of one name in unnamed namespaces (or two macros of one name) meet there
# and the batch does not build. Give file-scope helpers names of their own;
# a file that cannot share a compiler run is listed in GAFFERON_UNITY_ALONE
# (paths from the top of the source tree) and compiled alone. The one macro
# every game file defines for itself, ABORT_FILE (the file's name in a fatal
# error's report), is undefined after each file of a batch.
option(GAFFERON_UNITY "Compile the tests and the game's libraries in batches of files: faster clean builds" OFF)
# GoogleTest and the standard headers the tests use most, parsed once into a
# precompiled header for the test program rather than once per compiler run
# (some 4 s of a file's 8 s at -O2). Only outside headers: a game header in
# every test file would hand each file names it never asked for. Off unless
# asked (./test.sh asks): ccache passes over a file built with a
# precompiled header unless told to be sloppy about it.
option(GAFFERON_PCH "Precompile GoogleTest and the standard headers for the test program" OFF)

# Batches for each first-level folder (its path from the top of the source
# tree:count); a folder not listed is one batch. About a dozen files a batch
# for the tests (the heavier game files: fewer), so that the two jobs of a
# two-core build stay busy to the end.
set(GAFFERON_UNITY_SPLIT tests/clubsim:3 tests/engine:3 tests/gamecode:4 tests/generic:2 tests/menus:5
    tests/render256:2 tests/season:3 tests/world:3 tests/platform:1 tests/zvd3d:1
    src/engine:4 src/world:4 src/clubsim:3 src/season:2 src/gamecode:5 src/render256:2 src/generic:2
    src/menus/system:2 src/menus/screens:4)

# gafferon_unity(target [BASE folder] [TESTS]): batches the target's files by
# their first-level folder under BASE (a path from the top of the source
# tree; the target's own source folder if not given). TESTS: the test
# program, whose outside headers are precompiled (with GAFFERON_PCH) and
# whose batches leave out GCC's bounds warnings (below).
function(gafferon_unity target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TESTS" "BASE" "")
  if(arg_TESTS AND GAFFERON_PCH)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <algorithm> <array> <cstdint> <cstdlib> <cstring>
                              <filesystem> <fstream> <functional> <map> <memory> <optional> <set> <sstream> <string>
                              <vector>)
  endif()
  if(NOT GAFFERON_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  if(arg_BASE)
    set(base ${CMAKE_SOURCE_DIR}/${arg_BASE})
  else()
    set(base ${source_dir})
  endif()
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    if(rel IN_LIST GAFFERON_UNITY_ALONE)
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    file(RELATIVE_PATH in_base ${base} ${path})
    string(REGEX REPLACE "/.*" "" folder "${in_base}")
    if(folder STREQUAL in_base)
      set(folder top)
      file(RELATIVE_PATH key ${CMAKE_SOURCE_DIR} ${base})
    else()
      file(RELATIVE_PATH key ${CMAKE_SOURCE_DIR} ${base}/${folder})
    endif()
    set(count 1)
    foreach(split IN LISTS GAFFERON_UNITY_SPLIT)
      if(split MATCHES "^${key}:([0-9]+)$")
        set(count ${CMAKE_MATCH_1})
      endif()
    endforeach()
    string(MD5 digest "${rel}")
    string(SUBSTRING "${digest}" 0 6 digest)
    math(EXPR part "0x${digest} % ${count}")
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${folder}${part}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
                                             UNITY_BUILD_CODE_AFTER_INCLUDE "#undef ABORT_FILE")
  # A batch includes its files, so GCC takes a type of a file's own (in an
  # unnamed namespace) used by a class of that file for a header's.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    # GCC's bounds warning misfires on the standard string's and vector's
    # inlined copies (a string added to a string in one batch); where it
    # misfires depends on what else the batch inlines, so it is off for the
    # batched tests (the game's own code and a tree without batches keep it;
    # the sanitised build has it off everywhere).
    if(arg_TESTS AND NOT GAFFERON_SANITIZE)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
  endif()
endfunction()

# The game's layers compiled in batches (CMakeLists.txt): all of them. Each
# file names its file-scope helpers after itself (kSquadRowStep,
# SquadBackClicked), or shares one home with the files that hold the same
# thing (gamecode/playshared.h, generic/justify.h, clubsim/shared_codes.h).
set(GAFFERON_UNITY_LAYERS platform engine world clubsim season gamecode render256 zvd3d menus/system generic menus game)

# Files compiled alone. The rasteriser's pixel-format variants are each
# compiled at their own optimisation level (d3draster_loops.h), each a long
# compile of its own.
set(GAFFERON_UNITY_ALONE
  src/platform/d3draster_555.cpp
  src/platform/d3draster_555_avx2.cpp
  src/platform/d3draster_565.cpp
  src/platform/d3draster_565_avx2.cpp
  src/platform/d3draster_888.cpp
  src/platform/d3draster_888_avx2.cpp
)

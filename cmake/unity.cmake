# Unity builds: a target's sources compiled a batch at a time, each batch one
# compiler run over its files. The test program's files all include
# GoogleTest and GoogleMock, which cost a compiler run more than most of the
# tests themselves; a batch parses and compiles that once. A clean build
# (continuous integration, a new clone) gets much faster; an edit rebuilds
# the edited file's batch. Off by default, and ./test.sh leaves it off: a
# test file added or removed shifts the batches after it, and two files with
# a file-scope helper of one name (CountMessages, kClub) then meet in one
# batch and fail the build. Turn it on where the tree is known to build so.
#
# Batches are fixed by a file's place in the target's sorted source list, so
# that a file left out changes its own batch only. A file that cannot share
# a compiler run (a name of its own at file scope that another file of its
# batch uses too) is listed in GAFFERON_UNITY_ALONE, and compiled alone.
option(GAFFERON_UNITY "Compile the tests (and the game library) in batches of files: faster clean builds" OFF)
set(GAFFERON_UNITY_BATCH 16 CACHE STRING "Files in a batch of a unity build")

function(gafferon_unity target)
  if(NOT GAFFERON_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(index 0)
  set(alone)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE path)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${path})
    if(rel IN_LIST GAFFERON_UNITY_ALONE)
      list(APPEND alone ${src})
    else()
      math(EXPR batch "${index} / ${GAFFERON_UNITY_BATCH}")
      set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "batch${batch}")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A batch includes its files, so GCC takes a type of a file's own (in an
  # unnamed namespace) used by a test's class for a header's.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Files compiled alone (paths from the top of the source tree).
set(GAFFERON_UNITY_ALONE
  tests/clubsim/money_test.cpp
  tests/clubsim/teamsel_test.cpp
  tests/clubsim/unrest_test.cpp
  tests/clubsim/upkeep_test.cpp
  tests/clubsim/yearend_test.cpp
  tests/clubsim/youth_test.cpp
  tests/engine/sound_test.cpp
  tests/gamecode/attackdir_test.cpp
  tests/gamecode/ball_test.cpp
  tests/gamecode/challenge_test.cpp
  tests/gamecode/closedown_test.cpp
  tests/gamecode/control_test.cpp
  tests/gamecode/goalcomment_test.cpp
  tests/gamecode/keeper_test.cpp
  tests/gamecode/keeperpos_test.cpp
  tests/gamecode/matchstates_test.cpp
  tests/gamecode/movement_test.cpp
  tests/gamecode/officials_test.cpp
  tests/gamecode/outfield2_test.cpp
  tests/gamecode/outfield_test.cpp
  tests/gamecode/passes_test.cpp
  tests/gamecode/setplays_test.cpp
  tests/gamecode/shots_test.cpp
  tests/generic/sfx_test.cpp
  tests/menus/screens/club/squad_test.cpp
  tests/menus/screens/club/statistics_test.cpp
  tests/menus/screens/match_day/match_facts_test.cpp
  tests/menus/screens/match_day/match_summary_test.cpp
  tests/menus/screens/match_day/todays_fixtures_test.cpp
  tests/menus/screens/office/job_centre_test.cpp
  tests/menus/screens/office/set_price_test.cpp
  tests/menus/screens/office/staff_appointments_test.cpp
  tests/menus/screens/start/start_page_test.cpp
  tests/menus/screens/stats/club_records_test.cpp
  tests/menus/screens/stats/fixture_sheets_test.cpp
  tests/menus/screens/stats/goal_stats_test.cpp
  tests/menus/screens/stats/hotshots_test.cpp
  tests/menus/screens/stats/rankings_test.cpp
  tests/menus/screens/training/team_training_test.cpp
  tests/menus/screens/training/training_rows_test.cpp
  tests/menus/screens/training/training_schedule_test.cpp
  tests/menus/screens/transfers/negotiate_contract_test.cpp
  tests/menus/screens/transfers/negotiations_test.cpp
  tests/platform/d3draster_test.cpp
  tests/render256/mgraphic_test.cpp
  tests/render256/swmarkings_test.cpp
  tests/render256/textures_test.cpp
  tests/season/cupseason_test.cpp
  tests/season/cupties_test.cpp
  tests/season/matchday_test.cpp
  tests/season/matchday_world_test.cpp
  tests/season/playfix_test.cpp
  tests/season/postmatch_test.cpp
  tests/season/prematch_test.cpp
  tests/world/clubs_test.cpp
  tests/world/datablocks_test.cpp
  tests/world/players_test.cpp
  tests/world/savegame_test.cpp
  tests/world/worldgen_test.cpp
)

# Run after the test program is built: lists its tests and writes OUT, a
# CTest file with one test per suite (Suite.* in one process), for builds
# where starting the program costs much (the sanitised one). With GROUP
# above 1, the suites but those listed in ALONE run GROUP at a time in one
# process, in the program's own order (a test named after the first suite
# and how many follow it, "FirstTest+7"): a start of the sanitised program
# costs more than most of its suites.
#   cmake -D EXE=... -D OUT=... -D WORKDIR=... -D ENV=... -D TIMEOUT=... [-D GROUP=n -D ALONE=a,b,...]
#         -P gtest_suites.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "${EXE}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKDIR}" OUTPUT_VARIABLE listing RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${code})")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
if(NOT DEFINED GROUP)
  set(GROUP 1)
endif()
string(REPLACE "," ";" alone "${ALONE}")
set(script "")
set(count 0)
macro(add_suites_test name filter)
  string(APPEND script "add_test([==[${name}]==] [==[${EXE}]==] [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
         "ENVIRONMENT [==[${ENV}]==] TIMEOUT ${TIMEOUT})\n")
endmacro()
set(group "")
set(group_size 0)
macro(close_group)
  if(group_size EQUAL 1)
    add_suites_test("${group_first}" "${group}")
  elseif(group_size GREATER 1)
    math(EXPR more "${group_size} - 1")
    add_suites_test("${group_first}+${more}" "${group}")
  endif()
  set(group "")
  set(group_size 0)
endmacro()
foreach(line IN LISTS lines)
  # Suite lines start at the margin and end in a full stop (a typed or value-
  # parameterised suite may have a comment after it); test lines are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    math(EXPR count "${count} + 1")
    if(GROUP LESS_EQUAL 1 OR suite IN_LIST alone)
      add_suites_test("${suite}" "${suite}.*")
      continue()
    endif()
    if(group_size EQUAL 0)
      set(group_first "${suite}")
      set(group "${suite}.*")
    else()
      string(APPEND group ":${suite}.*")
    endif()
    math(EXPR group_size "${group_size} + 1")
    if(group_size GREATER_EQUAL GROUP)
      close_group()
    endif()
  endif()
endforeach()
close_group()
if(count EQUAL 0)
  message(FATAL_ERROR "${EXE} lists no test suites")
endif()
file(WRITE "${OUT}" "${script}")

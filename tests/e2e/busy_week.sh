#!/usr/bin/env bash
# "Do A Week / Match Day" under the busy pointer, with a message box and a
# question asked while the week runs. The career tool plays England's first
# top-division club (seed 1, Dorringley City) through its first season and
# saves it; lendplayer puts every player of the club but the keeper in shirt
# 1 on the loan list. Loaded from the start page's "Load Game": the office
# (grab office_before, the pointer parked in the top right corner), "Done",
# "Do A Week / Match Day", and the days under the hourglass:
# - day 1: "N.Krainov has returned after a cold." (grab message_box, the
#   arrow moved to the box's lower left corner), closed by a click there,
#   where the hourglass then stands;
# - day 2: a foreign club wants one of the listed players, "Do you wish to
#   loan M.Whitfield to Pumblemore County" (grab question_opens as it opens,
#   then question_yes with the arrow over "Yes"), answered "No": the week
#   stops there, the screen is wiped and the office comes back (grab
#   after_question of its first frame, the pointer still on "No");
# - the office, the pointer parked (grab office_after); File, "Quit", "Yes".
# Checked on the grabs (lib/grab_check.py): none shows the hourglass (a box
# waits for its answer with the arrow), the arrow stands where the script
# put it, the question box keeps its own plain panel where the hourglass
# stood as it opened (nothing of the screen under the box comes through), the
# box is the same with the arrow on "Yes" as when it opened, and the office's
# first frame after the question is the office with the pointer parked, but
# round the two pointers (nothing of the box, nor a painted hourglass, left).
# A second run plays the week from a save of the same career 9 days into its
# first season (the players loan-listed alike), the pointer left on "Do A
# Week / Match Day": on its second day the other clubs' matches are played
# behind "Results are coming in...", whose screen is wiped to black under the
# hourglass (grab wipe, in the middle of the wipe: on the black rows nothing
# but black and the hourglass), then the question comes over that screen
# (grab results_question, the arrow where the pointer was left), "No", the
# office, and File, "Quit", "Yes".
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
. "$(dirname "$0")/lib/pointer.sh"
check="${GAFFERON_PYTHON:-python3} $(cd "$(dirname "$0")" && pwd)/lib/grab_check.py"
make_workdir "$dir"
saved_career "Loan Listed" --club -1 --seed 1
"$GAFFERON_BINARY_DIR/lendplayer" "$PWD/SaveData/save1" --loan-list > listed.txt ||
  { echo "lendplayer: $(cat listed.txt)"; exit 1; }

OFFICE="Office(): club 0 division 0 view 0"
QUESTION="DoQuestionBox(): Do you wish to loan "
# Where the pointer is parked for the office's grabs, and the spot in the
# boxes' lower left corner, on their plain panel (the boxes span 100-539
# across and 140-339 down; the question's buttons start at 178 across).
PARK_X=630 PARK_Y=2
SPOT_X=130 SPOT_Y=320
YES_X=248 NO_X=392 BUTTON_Y=296
{
  load_route
  echo "# a route gone astray ends here, well after the whole run"
  echo "30000 close"
  echo "# the office (grab), \"Done\", \"Do A Week / Match Day\""
  echo "when $OFFICE"
  pointer_move 100 $PARK_X $PARK_Y
  echo "200 key ScrollLock"
  echo "300 click 482 455"
  echo "400 click 482 430"
  echo "# the week's first message box: the arrow to the spot (grab), a click there"
  echo "when DoMessageBox(): "
  pointer_move 20 $SPOT_X $SPOT_Y
  echo "100 key ScrollLock"
  echo "200 click $SPOT_X $SPOT_Y"
  echo "# any other message box of the week, closed at the same spot"
  echo "each DoMessageBox(): "
  echo "200 click $SPOT_X $SPOT_Y"
  echo "# the question: a grab as it opens, the arrow over \"Yes\" (grab), \"No\", a"
  echo "# grab of the next frame"
  echo "when $QUESTION"
  echo "50 key ScrollLock"
  pointer_move 100 $YES_X $BUTTON_Y
  echo "200 key ScrollLock"
  pointer_move 300 $NO_X $BUTTON_Y
  echo "400 click $NO_X $BUTTON_Y"
  echo "420 key ScrollLock"
  echo "# the office again: parked (grab); File, \"Quit\", \"Yes\""
  echo "when $OFFICE"
  pointer_move 100 $PARK_X $PARK_Y
  echo "200 key ScrollLock"
  quit_events 300
} > script
play() { GAFFERON_SEED=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log; }
# check_log: the screens the run went through and the question asked once
check_log() {
  grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ' > options.txt
  want="24 49 3 46 59 3 -1 "
  [ "$(cat options.txt)" = "$want" ] || { echo "$1 options: $(cat options.txt), expected $want"; exit 1; }
  [ "$(grep -c "$QUESTION" stdout.log)" = 1 ] || { echo "$1: the loan question was not asked once"; exit 1; }
}
play
check_log "the week"
name_grabs office_before message_box question_opens question_yes after_question office_after
test ! -f grab0007.tga || { echo "more grabs than the six asked for"; exit 1; }

# The second run, in a folder of its own; its grabs join the first's.
mkdir wipe
(
  cd wipe
  ln -s ../pakfiles pakfiles
  midseason_career "Loan Listed" 9 --club -1 --seed 1
  "$GAFFERON_BINARY_DIR/lendplayer" "$PWD/SaveData/save1" --loan-list > listed.txt ||
    { echo "lendplayer: $(cat listed.txt)"; exit 1; }
  {
    load_route
    echo "# a route gone astray ends here, well after the whole run"
    echo "30000 close"
    echo "# \"Done\", \"Do A Week / Match Day\": the pointer stays there"
    echo "when $OFFICE"
    echo "300 click 482 455"
    echo "400 click 482 430"
    echo "# the results screen's wipe (a grab while it runs)"
    echo "when PlayDayFixtures(): \"Results are coming in"
    echo "17 key ScrollLock"
    echo "# the question over that screen (grab), \"No\""
    echo "when $QUESTION"
    echo "50 key ScrollLock"
    echo "400 click $NO_X $BUTTON_Y"
    echo "when $OFFICE"
    quit_events 300
  } > script
  play
  check_log "the week with results"
  name_grabs wipe results_question
  test ! -f grab0003.tga || { echo "more grabs than the two asked for"; exit 1; }
  mv wipe.tga results_question.tga ..
)

# Each check names what it finds wrong; all of them run.
bad=0
$check no-hourglass office_before message_box question_opens question_yes after_question office_after \
  results_question || bad=1
$check arrow office_before $PARK_X $PARK_Y || bad=1
$check arrow message_box $SPOT_X $SPOT_Y || bad=1
$check arrow question_opens $SPOT_X $SPOT_Y || bad=1
$check arrow question_yes $YES_X $BUTTON_Y || bad=1
$check arrow after_question $NO_X $BUTTON_Y || bad=1
$check arrow office_after $PARK_X $PARK_Y || bad=1
$check arrow results_question 482 430 || bad=1
# where the pointer stood as the question opened, the box's own panel (the
# colour of its inside edge beside it)
$check plain question_yes $((SPOT_X - 12)) $((SPOT_Y - 12)) 24 24 $((SPOT_X - 20)) $SPOT_Y || bad=1
$check same question_opens question_yes $SPOT_X $SPOT_Y $YES_X $BUTTON_Y || bad=1
$check same after_question office_after $NO_X $BUTTON_Y $PARK_X $PARK_Y || bad=1
$check wipe wipe 482 430 || bad=1
[ "$bad" = 0 ] || { echo "busy week: the pointer left its marks (see above and the grabs)"; exit 1; }
echo "busy week: ok (check office_before, message_box, question_opens, question_yes, after_question," \
  "office_after, wipe and results_question.tga by eye)"

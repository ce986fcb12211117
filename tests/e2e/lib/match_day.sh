# Sourced by the scripted runs that continue a new career to the human club's
# first match day and watch the match in one of the three view modes:
#   match_day VIEW [SEED] writes the event script "script" and runs the game
#                        (SEED, by default 1; virtual clock;
#                        GAFFERON_GRABS=kickoff,goal):
#                        from the Manager's Office "Do A Week / Match Day"
#                        until the match day, then "Go To Game" and today's
#                        fixtures left by their exit; the pre-match pages (grabs of the
#                        line-ups, the formation and the opposition), "Play
#                        Match" and the view (0 "Commentary", 1 "Scanner",
#                        2 "Watch"); the match, paced by its view (Scanner
#                        sped up to its fastest with MATCH_DAY_PACE=fastest),
#                        with every
#                        Subs/Tactics screen that opens by itself (half-time,
#                        a stoppage) left by "Line-ups" and its "Done"; after
#                        the match (the steps that follow wait on the log's
#                        lines, so they need no match length) the Match
#                        Analysis page left by its exit
#                        icon; the news of the match in message boxes
#                        clicked away; the day's Classified Results (grab)
#                        and their exit to the office, and File, "Quit",
#                        "Yes" end the game
#   match_day_check VIEW checks the log for each step, the environment made and
#                        freed and the match grabs, and names the grabs:
#                        lineups, formation, opposition, match_NN (kick-offs
#                        and goals) and results.tga

# One round from the office: a talk quit (quit_route.sh), "Done", then the
# pop-up's "Do A Week / Match Day" - on the match day the same row is "Go To
# Game", and today's fixtures come up: their exit lets the day go on.
. "$(dirname "${BASH_SOURCE[0]}")/pointer.sh"
. "$(dirname "${BASH_SOURCE[0]}")/forced_screens.sh"

match_day_round() {
  quit_talk "$1"
  printf '%d click 482 455\n%d click 482 430\n%d click 590 456\n' $(($1 + 60)) $(($1 + 120)) $(($1 + 250))
}

match_day() {
  local view=$1 seed=${2:-1} P=6560
  local x
  case $view in 0) x=120 ;; 1) x=320 ;; 2) x=510 ;; *) echo "match_day: no view $view"; return 1 ;; esac
  {
    career_route
    # a route that goes astray (a screen the script does not expect) ends
    # here, well after any match day's whole run, rather than at the test's
    # time limit
    echo "150000 close"
    for t in $(seq 3100 400 6300); do match_day_round "$t"; done
    # the pre-match pages come up at tick P
    printf '%d key ScrollLock\n' $((P + 240))
    printf '%d click 320 455\n' $((P + 340))
    printf '%d key ScrollLock\n' $((P + 440))
    printf '%d click 510 455\n' $((P + 540))
    printf '%d key ScrollLock\n' $((P + 640))
    printf '%d click 120 455\n' $((P + 740))
    printf '%d click %d 450\n' $((P + 940)) "$x"
    # MATCH_DAY_PACE=fastest (the sanitised build's runs): Scanner's own
    # speed button twice, the view at its fastest once it has run a while at
    # its default pace
    if [ "${MATCH_DAY_PACE:-}" = fastest ] && [ "$view" = 1 ]; then
      pointer_click $((P + 1240)) 19 450
      pointer_click $((P + 1300)) 19 450
    fi
    # a Subs/Tactics screen that opens by itself, for either side
    forced_screens
    # the Match Analysis page after the match, left by its exit icon
    echo "when MatchAnalysis(): side"
    pointer_click 100 590 456
    for k in 1 2 3 4 5 6; do printf '%d click 320 240\n' $((140 + 100 * k)); done
    printf '%d key ScrollLock\n' 880
    pointer_click 940 590 456
    # news of the squad that follows the results (how many depends on how the
    # match went)
    for k in 1 2; do printf '%d click 320 240\n' $((1080 + 100 * k)); done
    # the looping mode runs on to its next stop: back in the office
    quit_events 3500
    echo "23500 close"
  } > script
  GAFFERON_SEED=$seed GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script GAFFERON_GRABS=kickoff,goal \
    "$game" -window -no3d -debug general=10 -log
}

match_day_check() {
  local view=$1 made=$2 freed=$3 log=stdout.log
  check() { grep -qF -- "$1" "$log" || { echo "missing in the log: $1"; exit 1; }; }
  check "ContinueGame(): mode 1"
  grep -qE "PlayDayFixtures\(\): day [0-9]+, related [1-9]" "$log" || { echo "no match day of the human club"; exit 1; }
  check "ShowPreMatchPage(): page 0"
  check "ShowPreMatchPage(): page 1"
  check "ShowPreMatchPage(): page 2"
  check "ShowPreMatchPage(): page 5"
  check "ShowPreMatchPage(): view mode $view"
  check "$made"
  check "$freed"
  check "MatchAnalysis(): side"
  check "PostMatch(): exit"
  check 'PlayDayFixtures(): "Results are coming in..."'
  grep -qE "RunDayResultsMenu\(\): [1-9][0-9]* results" "$log" || { echo "no results menu"; exit 1; }
  # the match day came by "Go To Game": today's fixtures, then the day alone;
  # after the match the Match Analysis page, the results, and the office (or
  # the negotiation a club's offer for one of the human club's players opened:
  # which one depends on how the match went), and the game was quit
  check "Office(): go to game"
  check "TodaysFixtures(): exit, option 46"
  check "ContinueGame(): mode 2"
  local after
  after=$(sed -n '/RunDayResultsMenu()/,$p' "$log")
  echo "$after" | grep -qF "ClassifiedResults(): exit, option 3" || { echo "the results were not left for the office"; exit 1; }
  echo "$after" | grep -qE "DoMainMenu\(\): option (3|10)$" || { echo "the day did not stop for the manager"; exit 1; }
  echo "$after" | grep -qF "DoMainMenu(): option -1" || { echo "the game was not quit"; exit 1; }
  # the grabs: three pages, the match's (two kick-offs at least, a goal),
  # the results
  local grabs=(grab*.tga)
  [ "${#grabs[@]}" -ge 7 ] || { echo "only ${#grabs[@]} grabs (three pages, the match's, the results)"; exit 1; }
  grep -qF "(goal, period" "$log" || { echo "no goal was grabbed"; exit 1; }
  mv grab0001.tga lineups.tga
  mv grab0002.tga formation.tga
  mv grab0003.tga opposition.tga
  local last=${grabs[${#grabs[@]}-1]} n=0 f
  mv "$last" results.tga
  for f in grab*.tga; do n=$((n + 1)); mv "$f" "$(printf 'match_%02d.tga' "$n")"; done
  echo "the match's grabs: $n"
}

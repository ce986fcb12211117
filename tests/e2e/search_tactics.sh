#!/usr/bin/env bash
# Player Search, Stats. Analysis and the Tactics Designer in a loaded career.
# The career tool plays one season with Dunmercombe Wanderers (England, club
# 60; seed 5, whose season ends with a left-sided midfielder of 18-26 on a
# transfer list) and saves it in slot 1; the game loads it from the start
# page's "Load Game".
# - Global Menus, "Player Search" (19): a least Pace of 50 on its slider,
#   midfielders only, "Left Sided" and "Transfer Listed" from the Position
#   list, the ages 18-26 (grab); the first result's page, "Short List" from
#   its action list (grabs of the list and of the page afterwards), Done back
#   to the search; "Select From: Short List" lists him (grab); the search
#   stored in slot 1 under a typed name, "Wingers" (Shift held for the
#   capital; the open field takes the grab key), the store list shows it
#   (grab);
#   "Clear" empties the sliders, Done, and back in: the sliders are clear
#   (grab) until "Restore : Wingers" brings the search back (grab).
# - Club Menus, "Stats. Analysis" (21): "Set Pieces" from the Position list,
#   the penalty taker given to row 0 (grab); Club Menus, "View Squad" (7): his
#   row carries the penalty mark (grab).
# - Club Menus, "Tactics Designer" (26): "Defensive", then "4-4-2" (grab of
#   the Formation list) and "Attacking" (grab of the Tactics list); a click on
#   the midfielder in shirt 7 and one on an empty cell far up the pitch move
#   him into custom tactic 40 (grab); shirt 6 dragged up the pitch: his
#   forward run (grab); the right button dragged from shirt 6 to shirt 7: a
#   pass to him (grab); Undo takes the pass away (grab); Help (84): the General page (grab), the Forward tab (grab),
#   General again scrolled down a page (grab), Back to the designer (grab),
#   Back to the office. File, "Quit", "Yes".
# - Then File, "Save" into slot 2, and the career tool plays the saved game
#   on to the club's next match in the match engine, then again with the
#   stock tactic the custom one was made from, on the same seed: the match
#   set-up holds tactic 40 byte for byte, and shirt 7's heat map centres
#   nearer his new cell under tactic 40 than under the stock tactic.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"

saved_career "Search" --club 60 --seed 5 --clauses

{
  load_route
  cat <<'EOF2'
# Global Menus, "Player Search"
1400 click 330 8
1500 click 340 47
# the Pace slider (row 9) at 50
1700 click 558 256
# the Position list: goalkeepers, defenders and attackers off, "Left Sided",
# "Transfer Listed"
1800 click 297 426
1900 click 300 84
2000 click 297 426
2100 click 300 104
2200 click 297 426
2300 click 300 144
2400 click 297 426
2500 click 300 184
2600 click 297 426
2700 click 300 304
# the maximum age up by ten twice (40, 16, 26), the minimum up by one twice
2800 click 170 400
2900 click 170 400
3000 click 140 440
3100 click 140 440
3300 key ScrollLock
# the first result's page, its action list (grab), "Short List" (grab), Done
3400 click 120 106
3600 click 120 455
3700 key ScrollLock
3800 click 110 387
3900 key ScrollLock
4000 click 590 456
# "Select From": "Short List" (grab)
4200 click 229 426
4300 click 240 244
4400 key ScrollLock
# "Store": "Store 1", its name cleared and typed, Return; the list (grab)
4500 click 229 458
4600 click 230 296
4700 key Backspace
4710 key Backspace
4720 key Backspace
4730 key Backspace
4740 key Backspace
4750 key Backspace
4760 key Backspace
4795 keydown Left Shift
4800 key W
4805 keyup Left Shift
4810 key I
4820 key N
4830 key G
4840 key E
4850 key R
4860 key S
5000 key Return
5100 click 229 458
5200 key ScrollLock
5300 click 20 470
# "Clear", Done; Global Menus, "Player Search" again (grab)
5400 click 560 404
5500 click 590 460
5700 click 330 8
5800 click 340 47
6000 key ScrollLock
# "Store": "Restore : Wingers" (grab); Done
6100 click 229 458
6200 click 230 136
6300 key ScrollLock
6400 click 590 460
# Club Menus, "Stats. Analysis": "Set Pieces", row 0's penalty (grab); Done
6600 click 205 8
6700 click 210 67
6900 click 297 426
7000 click 300 284
7200 click 416 106
7300 key ScrollLock
7400 click 590 460
# Club Menus, "View Squad" (grab); back
7600 click 205 8
7700 click 210 47
7900 key ScrollLock
8000 click 590 456
# Club Menus, "Tactics Designer": "Defensive"; "4-4-2" (grab of the list);
# "Attacking" (grab of the list). The lists open above their buttons, as
# wide as they are.
8200 click 205 8
8300 click 210 127
8500 click 420 395
8600 click 420 310
8700 click 230 395
8800 key ScrollLock
8900 click 230 210
9000 click 420 395
9100 key ScrollLock
9200 click 420 290
# shirt 7 (cell 5,10) clicked, then the empty cell 7,15: moved (grab)
9400 click 479 195
9500 click 508 118
9600 key ScrollLock
# shirt 6 (cell 2,10) pressed, dragged and let go on cell 2,13: a forward
# run (grab)
9700 press 436 195
9720 move 436 170
9740 release 436 148
9800 key ScrollLock
# the right button pressed on shirt 6 and let go on shirt 7: he feeds him
# (grab)
9840 rpress 436 195
9860 move 470 150
9880 rrelease 508 118
9890 key ScrollLock
# Undo takes the pass away (grab)
9900 click 319 455
10000 key ScrollLock
# Help: General (grab), Forward (grab), General scrolled a page (grab), Back (grab)
10100 click 483 455
10300 key ScrollLock
10400 click 220 455
10500 key ScrollLock
10600 click 122 455
10700 click 415 415
10800 key ScrollLock
10900 click 590 458
11100 key ScrollLock
# Back to the office
11200 click 590 458
# File, "Save", slot 2 named "T40", Return
11400 click 100 8
11500 click 110 27
11700 click 320 166
11800 key T
11810 key 4
11820 key 0
11900 key Return
EOF2
  quit_events 12300
  echo "16000 close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 49 3 19 4 19 3 19 3 21 3 7 3 26 84 26 3 50 3 -1 " ] || fail "options: $options"

# 1. The search: each criterion narrows the list.
crit() { grep -F "PlayerSearch(): criteria" stdout.log; }
crit | grep -qF "ages 16-40 types 11110 side 4 status 4 short list 0 minima 49>=50" || fail "no least Pace"
crit | grep -qF "ages 16-40 types 00100 side 0 status 0 short list 0 minima 49>=50" ||
  fail "no left-sided, transfer-listed midfielders"
crit | grep -qF "ages 18-26 types 00100 side 0 status 0 short list 0 minima 49>=50" || fail "no ages 18-26"
counts=$(grep -F "PlayerSearch(): option 19 lists" stdout.log | sed -E 's/.*lists ([0-9]+) players/\1/')
first=$(echo "$counts" | head -1)
found=$(grep -A1 -F "PlayerSearch(): option 19 lists" stdout.log |
  grep -B1 -F "criteria ages 18-26 types 00100 side 0 status 0 short list 0 minima 49>=50" |
  sed -nE 's/.*lists ([0-9]+) players/\1/p' | tail -1)
[ -n "$found" ] && [ "$found" -gt 0 ] && [ "$found" -lt "$first" ] || fail "the search found ${found:-none} of $first"
# the first result's page, and Done back to the search
picked=$(sed -nE 's/.*PlayerSearch\(\): row 0 opens player ([0-9]+)/\1/p' stdout.log | head -1)
[ -n "$picked" ] || fail "no player page opened from the results"
# the short list shows him, and only him besides the matches
has "PlayerSearch(): short-listed player $picked listed at row"
listed=$(grep -F "PlayerSearch(): short-listed player" stdout.log | grep -vF "player $picked listed" || true)
[ -z "$listed" ] || fail "others on the short list: $listed"
# stored, cleared, restored
has "PlayerSearch(): stored search 0 \"Wingers\""
crit | grep -qF "short list 1 minima none" || fail "Clear left the sliders"
has "PlayerSearch(): restored search 0 \"Wingers\""
after=$(grep -A2 -F "PlayerSearch(): restored search 0" stdout.log)
echo "$after" | grep -qF "criteria ages 18-26 types 00100 side 0 status 0 short list 1 minima 49>=50" ||
  fail "the restored search is not the stored one: $after"
restored=$(echo "$after" | sed -nE 's/.*option 19 lists ([0-9]+) players/\1/p')
[ "$restored" = "$found" ] || fail "the restored search lists ${restored:-none}, not $found"

# 2. Stats. Analysis: the penalty taker
has "PlayerSearch(): open option 21 club 60"
grep -qE "PlayerSearch\(\): set-piece role 1 to player [0-9]+" stdout.log || fail "no penalty taker chosen"

# 3. The Tactics Designer
tactics=$(grep -F "TacticsDesigner(): chosen tactic" stdout.log | sed 's/.*tactic //' | tr '\n' ' ')
[ "$tactics" = "1 1 0 " ] || fail "tactics chosen: $tactics"
has "TacticsDesigner(): stock tactic 0 copied to custom tactic 40"
grep -qE "TacticsDesigner\(\): player [0-9]+ moved to 7,15" stdout.log || fail "shirt 7 was not moved"
grep -qE "TacticsDesigner\(\): player [0-9]+ forward run to 2,13" stdout.log || fail "no forward run"
grep -qE "TacticsDesigner\(\): player [0-9]+ feeds player [0-9]+" stdout.log || fail "no pass to a team-mate"
has "TacticsDesigner(): undo on tactic 40"
has "TacticsDesigner(): left with tactic 40"

name_grabs search_results player_actions player_short_listed short_list store_list search_cleared \
  search_restored set_pieces squad formation_list style_list moved forward_run partner undone help_general help_forward \
  help_scrolled designer_back
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
# the help's pages differ: the tab and the scroll changed the text
grabs_differ help_general help_forward
grabs_differ help_general help_scrolled
grabs_differ moved forward_run
grabs_differ forward_run partner
grabs_differ partner undone

# 4. The saved game plays its next match with tactic 40; the same match with
# stock tactic 0 on the same seed. Shirt 7 was moved from cell 5,10 to 7,15.
test -f SaveData/save2 || fail "the game was not saved in slot 2"
"$GAFFERON_BINARY_DIR/career" --load SaveData/save2 --engine --matches 1 --heat 7 --seed 1 --quiet > custom.txt 2>&1 ||
  fail "the career tool failed: $(tail -2 custom.txt)"
"$GAFFERON_BINARY_DIR/career" --load SaveData/save2 --engine --matches 1 --heat 7 --seed 1 --tactic 0 --quiet \
  > stock.txt 2>&1 || fail "the career tool failed: $(tail -2 stock.txt)"
grep -qE "^heat side=[01] shirt=7 tactic=40 formation=record cell=7,15 player=[0-9]+ centre=" custom.txt ||
  fail "the match did not play tactic 40: $(grep ^heat custom.txt)"
grep -qE "^heat side=[01] shirt=7 tactic=0 formation=record cell=5,10 player=[0-9]+ centre=" stock.txt ||
  fail "the match did not play stock tactic 0: $(grep ^heat stock.txt)"
near() { sed -nE 's/^heat .* centre=([-0-9.]+),([-0-9.]+).*/\1 \2/p' "$1" | awk '{ printf "%.2f", sqrt(($1 - 7)^2 + ($2 - 15)^2) }'; }
d40=$(near custom.txt)
d0=$(near stock.txt)
awk -v a="$d40" -v b="$d0" 'BEGIN { exit !(a < b) }' ||
  fail "shirt 7's heat map is no nearer cell 7,15 under tactic 40 ($d40) than under tactic 0 ($d0)"
echo "shirt 7 from cell 7,15: $d40 cells under tactic 40, $d0 under stock tactic 0"
echo "search and tactics screens: ok (check the grabs by eye: ${n} screens)"

#!/usr/bin/env bash
# Player Search, Stats. Analysis and the Tactics Designer in a loaded career.
# The career tool plays one season with Dunmercombe Wanderers (England, club
# 60) and saves it in slot 1; the game loads it from the start page's "Load
# Game".
# - Global Menus, "Player Search" (19): a least Pace of 50 on its slider,
#   midfielders only, "Left Sided" and "Transfer Listed" from the Position
#   list, the ages 18-26 (grab); the first result's page, "Short List" from
#   its action list (grabs of the list and of the page afterwards), Done back
#   to the search; "Select From: Short List" lists him (grab); the search
#   stored in slot 1 under a typed name (the script's keys have no Shift, so
#   the name is "wingers"; the open field takes the grab key), the store
#   list shows it (grab);
#   "Clear" empties the sliders, Done, and back in: the sliders are clear
#   (grab) until "Restore : wingers" brings the search back (grab).
# - Club Menus, "Stats. Analysis" (21): "Set Pieces" from the Position list,
#   the penalty taker given to row 0 (grab); Club Menus, "View Squad" (7): his
#   row carries the penalty mark (grab).
# - Club Menus, "Tactics Designer" (26): "Defensive", then "4-4-2" (grab of
#   the Formation list) and "Attacking" (grab of the Tactics list); a click on
#   the midfielder in shirt 7 and one on an empty cell far up the pitch move
#   him into custom tactic 40 (grab); a click on shirt 6 with the pointer
#   moved a tick later is a drag: his forward run (grab); Undo takes the run
#   away (grab); Help (84): the General page (grab), the Forward tab (grab),
#   General again scrolled down a page (grab), Back to the designer (grab),
#   Back to the office. File, "Quit", "Yes".
# A partner (the right button let go on a team-mate) is not scripted: the
# script's clicks are the left button's.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"

saved_career "Search" --club 60 --seed 1 --clauses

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
4800 key W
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
# "Store": "Restore : wingers" (grab); Done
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
# shirt 6 (cell 2,10) pressed and let go on cell 2,13: a forward run (grab)
9700 click 436 195
9701 move 436 148
9800 key ScrollLock
# Undo (grab)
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
EOF2
  quit_events 11500
  echo "15000 close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 49 3 19 4 19 3 19 3 21 3 7 3 26 84 26 3 -1 " ] || fail "options: $options"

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
has "PlayerSearch(): stored search 0 \"wingers\""
crit | grep -qF "short list 1 minima none" || fail "Clear left the sliders"
has "PlayerSearch(): restored search 0 \"wingers\""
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
has "TacticsDesigner(): undo on tactic 40"
has "TacticsDesigner(): left with tactic 40"

name_grabs search_results player_actions player_short_listed short_list store_list search_cleared \
  search_restored set_pieces squad formation_list style_list moved forward_run undone help_general help_forward \
  help_scrolled designer_back
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
# the help's pages differ: the tab and the scroll changed the text
grabs_differ help_general help_forward
grabs_differ help_general help_scrolled
grabs_differ moved forward_run
grabs_differ forward_run undone
echo "search and tactics screens: ok (check the grabs by eye: ${n} screens)"

#!/usr/bin/env bash
# The menu bar from the keyboard. Each Alt+letter is typed as a quick chord:
# Alt down, the letter, Alt up, all in one tick (the frame that reads the
# letter sees Alt up).
#
# A career starts (seed 5, Kestledale Harriers) and, in the Manager's Office:
# Alt+G opens "Global Menus" (grab), Escape closes it, Alt+G opens it again
# (grab), Down and Return pick "Player Search"; on that screen, a chord typed
# while it is still being drawn opens "Club Menus", and Down, Return pick
# "View Squad". A "G" typed with no Alt is not kept: the Alt+F after it opens
# "File" (grab), whose "All messages" the keys pick. Keys typed in one tick
# act in the order typed: an F, then Alt+G with Alt still held as the frame
# reads them, opens "Global Menus" (grab; the F stays a plain letter),
# Escape; Alt+G then Alt+F opens Global and then File, Escape; Alt+G then
# Escape leaves no list open (grab). "File" again, by the pointer, ticks
# "All messages" (grab), and its "Save" opens the save screen (grab), which
# says under its title that "All messages" is not saved; back, and quit.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
make_workdir "$dir"

chord() { printf '%d keydown Left Alt\n%d key %s\n%d keyup Left Alt\n' "$1" "$1" "$2" "$1"; }

export GAFFERON_SEED=5 GAFFERON_TEXT_WATCH=1
{
  # Select Team To Manage: Kestledale Harriers, the sixth club of the first row
  career_route | sed 's/^1500 click 150 94$/1500 click 150 235/'
  echo "# the office: Alt+G, Escape, Alt+G, \"Player Search\""
  chord 2900 G
  echo "2950 key ScrollLock"
  echo "3000 key Escape"
  chord 3050 G
  echo "3100 key ScrollLock"
  echo "3150 key Down"
  echo "3200 key Return"
  echo "when DoMainMenu(): option 19"
  echo "# while Player Search is being drawn: Alt+C, then \"View Squad\""
  chord 1 C
  echo "100 key Down"
  echo "150 key Return"
  echo "when DoMainMenu(): option 7"
  echo "# a plain G (no Alt): dropped; Alt+F opens File; \"All messages\" (the fifth row)"
  echo "200 key G"
  chord 250 F
  echo "300 key ScrollLock"
  echo "350 key Down"
  echo "360 key Down"
  echo "370 key Down"
  echo "380 key Down"
  echo "400 key Return"
  echo "# one tick each: F then Alt+G (Alt held on); Alt+G then Alt+F; Alt+G then Escape"
  printf '%d key F\n%d keydown Left Alt\n%d key G\n%d keyup Left Alt\n' 420 420 420 424
  echo "430 key ScrollLock"
  echo "440 key Escape"
  { chord 450 G; chord 450 F; }
  echo "460 key Escape"
  { chord 470 G; echo "470 key Escape"; }
  echo "480 key ScrollLock"
  echo "# File again (\"All messages\" ticked), then \"Save\": the save screen, back"
  echo "500 click 110 8"
  echo "530 key ScrollLock"
  echo "550 click 110 28"
  echo "800 key ScrollLock"
  echo "850 click 590 460"
  quit_events 1100
  echo "4000 close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10,input=60 -log 2> stderr.log
name_grabs global global_again file global_held closed file_ticked save
grabs_differ global file
grabs_differ global_held closed
grabs_differ file file_ticked
grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ' > options.txt
want="24 1 0 5 73 16 3 19 7 50 3 -1 "
[ "$(cat options.txt)" = "$want" ] || { echo "options: $(cat options.txt), expected $want"; exit 1; }
# Every chord opened its own drop-down at once, in the order typed, and the
# plain letters opened none.
grep -F "MenuKeyboardStep(): shortcut" stdout.log | sed 's/.*shortcut //' > shortcuts.txt
printf "%s\n" "'g' (key 34, with Alt): row 26, drop-down 2" "'g' (key 34, with Alt): row 26, drop-down 2" \
  "'c' (key 46, with Alt): row 12, drop-down 1" "'f' (key 33, with Alt): row 0, drop-down 0" \
  "'g' (key 34, with Alt): row 26, drop-down 2" "'g' (key 34, with Alt): row 26, drop-down 2" \
  "'f' (key 33, with Alt): row 0, drop-down 0" "'g' (key 34, with Alt): row 26, drop-down 2" > shortcuts.want
cmp -s shortcuts.txt shortcuts.want || { echo "shortcuts acted on:"; cat shortcuts.txt; exit 1; }
# No text of these screens overlaps another or leaves its place.
if grep -F "text layout:" stderr.log; then echo "texts overlap"; exit 1; fi
echo "menu bar keys: ok (global.tga, global_again.tga, file.tga, global_held.tga, closed.tga, file_ticked.tga, save.tga)"

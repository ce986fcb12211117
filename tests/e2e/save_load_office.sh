#!/usr/bin/env bash
# Save, quit, start again and load: a new career named "j.boss" shows the
# Manager's Office "Info Box" (grab), is saved through File, "Save" into slot
# 1 as "kept", and the game quits; a second run loads slot 1 from the start
# page and shows the Info Box again (grab). The two grabs are the same
# picture: the manager's name and every figure of the box are as saved.
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"

# The first run: the Info Box (grab), File, "Save", slot 1, the name typed
# and Return, then File, "Quit", "Yes".
{
  career_route
  cat <<'EOF'
# "Info Box" and a grab of it with the pointer on the button
2900 click 320 455
3000 key ScrollLock
# File, "Save", the second slot; the name "kept" (the keys type lower case), Return
3100 click 110 8
3150 click 110 28
3400 click 320 130
3600 key K
3610 key E
3620 key P
3630 key T
3700 key Return
EOF
  quit_events 4100
  echo "9000 close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log
name_grabs saved
test -f SaveData/save1 && test -f SaveData/perm1 || { echo "nothing saved in slot 1"; exit 1; }
[ "$(head -c $((154 + 4)) SaveData/index.dat | tail -c 4)" = "kept" ] ||
  { echo "slot 1 of the index is not named kept"; exit 1; }

# The second run, started again: "Load Game", slot 1, "Info Box" (grab) with
# the pointer where it was, then File, "Quit", "Yes".
mv stdout.log first.log
{
  load_route
  printf '1300 click 320 455\n1400 key ScrollLock\n'
  quit_events 1600
  echo "9000 close"
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log
name_grabs loaded
grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ' > options.txt
want="24 49 3 -1 "
[ "$(cat options.txt)" = "$want" ] || { echo "options: $(cat options.txt), expected $want"; exit 1; }
cmp -s saved.tga loaded.tga ||
  { echo "the loaded game's Info Box differs from the saved one's (see saved.tga and loaded.tga)"; exit 1; }
echo "save load office: ok (saved.tga and loaded.tga show the same Info Box)"

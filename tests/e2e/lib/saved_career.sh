# Sourced by the scripted runs that start from a saved career.
#
# load_route prints the events from start-up to the Manager's Office of the
# game in slot 1 (up to tick 1100).
#
# saved_career NAME CAREER_ARGS...: the career tool plays one season (England
# unless the arguments say otherwise; CAREER_ARGS choose the club and seed)
# and saves it into ./SaveData as slot 1; the load screen's index lists slot
# 1 as NAME. Stops the script when the tool fails or saves nothing.
# midseason_career (below) saves a career part of the way into its season.
# GAFFERON_CAREER_TOOL, when set, names the career tool that makes the save:
# the sanitised build's runs use the normal build's (tests/CMakeLists.txt), as
# its data set comes from the normal build's tools.
saved_career() {
  local name=$1
  shift
  career_tool "$@"
  test -f SaveData/save1 && test -f SaveData/perm1 || { echo "the career tool saved no game"; exit 1; }
  save_index 1 "$name"
}

# midseason_career NAME DAYS CAREER_ARGS...: the same, but the career stops
# after DAYS days, in the middle of its first season; the tool saves such a
# game as save0 and perm0, which become slot 1.
midseason_career() {
  local name=$1 days=$2
  shift 2
  career_tool --days "$days" "$@"
  test -f SaveData/save0 && test -f SaveData/perm0 || { echo "the career tool saved no game"; exit 1; }
  mv SaveData/save0 SaveData/save1
  mv SaveData/perm0 SaveData/perm1
  save_index 1 "$name"
}

career_tool() {
  "${GAFFERON_CAREER_TOOL:-$GAFFERON_BINARY_DIR/career}" --country 0 --seasons 1 --save . --quiet "$@" > career.txt 2>&1 ||
    { echo "the career tool failed: $(tail -3 career.txt)"; exit 1; }
}

# save_index SLOT NAME: SaveData/index.dat with one slot in use. The index is
# 11 records of a 50-byte name, a little-endian int32 flag word (1: in use)
# and a 100-byte description.
save_index() {
  local slot
  for slot in 0 1 2 3 4 5 6 7 8 9 10; do
    if [ "$slot" = "$1" ]; then
      printf '%s' "$2"; head -c $((50 - ${#2})) /dev/zero
      printf '\001\000\000\000'
      printf 'Season : 1999/2000'; head -c 82 /dev/zero
    else
      head -c 154 /dev/zero
    fi
  done > SaveData/index.dat
  [ "$(wc -c < SaveData/index.dat)" = 1694 ] || { echo "index.dat has the wrong size"; exit 1; }
}

load_route() {
  cat <<'ROUTE'
# the start-up pictures and the credits; the start page's "Load Game", slot 1:
# the Manager's Office
250 click 600 120
400 click 600 120
600 click 600 120
900 click 320 233
1100 click 320 130
ROUTE
}

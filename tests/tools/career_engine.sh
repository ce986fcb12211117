#!/usr/bin/env bash
# The human club's fixtures in the match engine (career --engine): a season
# ends cleanly with every engine match booked as it was played (the score,
# and each player's goals, appearances and bans: players=ok) and no period
# that had to be cut short; the same seed gives the same output and the same
# save; a load of season 1's save plays on into season 2 exactly as the
# unbroken run did, line for line and to the last byte of the world it saves.
#   career_engine.sh CAREER WORK_DIR [DAYS]
# The runs side by side, so that the test takes about one season's time:
#   full      season 1, saved at its end;
#   unbroken  season 1 and DAYS days of season 2 (default 100), saved at
#             both points: season 1 as "full" played it, the same save;
#   loaded    season 1's save of "full", then DAYS days: what "unbroken"
#             printed for them, and the same save.
set -u
career=$1 work=$2 days=${3:-100}
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)
fail=0
die() { echo "career engine test: $*"; fail=1; }

run() {  # name, arguments...
  local name=$1; shift
  "$career" "$@" > "$work/$name.txt" 2>&1
  echo $? > "$work/$name.rc"
}
ok() { [ "$(cat "$work/$1.rc")" = 0 ] || die "$1: exit code $(cat "$work/$1.rc"): $(tail -3 "$work/$1.txt")"; }

# Season 1's length in days, from a run without the engine (the calendar is
# the same): a run stopped N days on, at day X of season 2, spent N - X days
# in season 1.
run length --country 0 --seed 1 --seasons 2 --days 400 --quiet
ok length
stop=$(grep '^stopped after ' "$work/length.txt")
season1=$(echo "$stop" | sed -nE 's/^stopped after ([0-9]+) days, day=([0-9]+) season=2$/\1 - \2/p')
[ -n "$season1" ] || die "no stop in season 2 after 400 days: $stop"
season1=$((${season1:-0}))

run unbroken --country 0 --seed 1 --seasons 2 --days $((season1 + days)) --engine --quiet --save "$work/unbroken" &
run full --country 0 --seed 1 --seasons 1 --engine --quiet --save "$work/full"
run loaded --load "$work/full/SaveData/save1" --seasons 1 --days "$days" --engine --quiet --save "$work/loaded"
wait
for name in full unbroken loaded; do ok $name; done

for name in full unbroken loaded; do
  out="$work/$name.txt"
  # A period that never ends would be cut short and logged: none does.
  ! grep -m1 'stalled' "$out" || die "$name: a period stalled"
  awk '/^engine/ {
      for (i = 2; i <= NF && $i != ":"; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      if (v["score"] != v["booked"]) { print "booked " v["booked"] " for a score of " v["score"] ": " $0; bad = 1 }
      if (v["players"] != "ok") { print "players not booked: " $0; bad = 1 }
    } END { exit bad }' "$out" || die "$name: an engine match booked wrongly"
done
grep -q '^summary season=1 ' "$work/full.txt" || die "full: no summary"
[ "$(grep -c '^engine' "$work/full.txt")" -ge 30 ] || die "full: fewer than 30 engine matches in a season"
grep -q "^stopped after $((season1 + days)) days, day=$days season=2\$" "$work/unbroken.txt" ||
  die "unbroken: not stopped at day $days of season 2: $(grep '^stopped' "$work/unbroken.txt")"
[ "$(awk 'seen && /^engine/; /^clubsim season=1 / { seen = 1 }' "$work/unbroken.txt" | wc -l)" -ge 5 ] ||
  die "unbroken: fewer than 5 engine matches in $days days of season 2"

# One seed, one season: the same lines and the same save.
awk '{ print } /^clubsim season=1 / { exit }' "$work/unbroken.txt" | cmp -s - "$work/full.txt" ||
  die "two runs with one seed differ in season 1"
cmp -s "$work/full/SaveData/save1" "$work/unbroken/SaveData/save1" || die "two runs with one seed save season 1 differently"

# Season 2 of the unbroken run against the loaded run, every line after the
# load: the engine matches and the day it stopped.
want=$(awk 'seen; /^clubsim season=1 / { seen = 1 }' "$work/unbroken.txt" |
       sed -E 's/^stopped after [0-9]+ days, (.*) season=2$/stopped, \1 season=1/')
got=$(awk 'seen; /^career / { seen = 1 }' "$work/loaded.txt" | sed -E 's/^stopped after [0-9]+ days, /stopped, /')
[ -n "$want" ] && [ "$want" = "$got" ] ||
  die "the loaded season differs from the unbroken one: $(diff <(echo "$want") <(echo "$got") | grep -m2 '^[<>]')"
# And the world both saved where they stopped, block by block: all but the
# viewed club (block 47), the one word a load sets itself.
cmp -s "$work/unbroken/SaveData/perm0" "$work/loaded/SaveData/perm0" || die "the permanent files differ"
"${GAFFERON_PYTHON:-python3}" - "$work/unbroken/SaveData/save0" "$work/loaded/SaveData/save0" <<'PY' || die "the saves differ"
import struct, sys
a, b = (open(p, 'rb').read() for p in sys.argv[1:3])
if len(a) != len(b): print('sizes', len(a), len(b)); sys.exit(1)
off, n = 16, 0
if a[:off] != b[:off]: print('header differs'); sys.exit(1)
while n < 92:
    size = struct.unpack_from('<I', a, off)[0]
    if n != 47 and a[off:off + 4 + size] != b[off:off + 4 + size]:
        print('block', n, 'differs'); sys.exit(1)
    off, n = off + 4 + size, n + 1
sys.exit(0 if a[off:] == b[off:] else 1)
PY

[ $fail -eq 0 ] && echo "career engine test: passed"
exit $fail

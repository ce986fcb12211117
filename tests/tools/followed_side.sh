#!/usr/bin/env bash
# The side of the followed (human-managed) club in the tools:
# - career --pick picks the human club's team before each of its matches, as
#   a computer manager picks his: a season checked day by day stays clean,
#   every match of the club was picked for (at least its league games), and
#   the same seed gives the same season;
# - matchsim --human sets one side up as a human manager's: the "human" line
#   adds up to the batch, and that side makes no change (the computer manager
#   runs only the other side).
#   followed_side.sh CAREER MATCHSIM WORK_DIR
set -u
career=$1 sim=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
fail=0
die() { echo "followed side test: $*"; fail=1; }

"$career" --country 0 --club 5 --seed 1 --seasons 1 --pick --check > "$work/a.txt" 2>&1 &
"$career" --country 0 --club 5 --seed 1 --seasons 1 --pick --check > "$work/b.txt" 2>&1 &
wait
grep -q '^summary season=1' "$work/a.txt" || die "the season did not end: $(grep -m1 '^check failed\|^career:' "$work/a.txt")"
cmp -s "$work/a.txt" "$work/b.txt" || die "two runs with one seed differ"
name=$(sed -n 's/^career .*club=[0-9]* (\(.*\)) seed.*/\1/p' "$work/a.txt")
played=$(grep -E "^ *[0-9]+ $name +[0-9]+ " "$work/a.txt" | head -1 | awk '{print $(NF-5)}')
picks=$(sed -n 's/^picked season=1 matches=\([0-9]*\)$/\1/p' "$work/a.txt")
[ -n "$played" ] && [ -n "$picks" ] || die "no league row ('$played') or no picked line ('$picks')"
[ -n "$played" ] && [ -n "$picks" ] && [ "$picks" -ge "$played" ] || die "$picks picks for $played league games"

out=$("$sim" --batch 6 --seed 3 --human 2 --counts 2>&1)
h=$(echo "$out" | grep '^human won ')
[ -n "$h" ] || die "no human line"
echo "$h" | awk '{ exit !($3 + $5 + $7 == 6) }' || die "the human line does not add up to 6 matches: $h"
# Six human sides that make no change, beside what the computer's sides make.
none=$(echo "$out" | sed -n 's/^counts substitutions .* sides_with 0:\([0-9]*\) .*/\1/p')
[ -n "$none" ] && [ "$none" -ge 6 ] || die "fewer than 6 sides without a change ($none): $(echo "$out" | grep '^counts')"

[ $fail -eq 0 ] && echo "followed side test: passed"
exit $fail

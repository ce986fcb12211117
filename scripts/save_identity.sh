#!/usr/bin/env bash
# A saved career plays on exactly as the unbroken one, in every country:
# for each game country a two-season career is run without saving and with
# --save; both must print the same, and a load of the save made after season
# 1 must print season 2 of the unbroken run line for line (tables, scorers,
# cup winners, records, transfers, the summary and the clubsim line).
#   scripts/save_identity.sh [CAREER [WORK_DIR [COUNTRY...]]]
# CAREER defaults to build/career, WORK_DIR to a fresh temporary folder, the
# countries to 0-8. Three careers run side by side. Prints one line per
# country and exits 1 when any differs.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
career=${1:-$here/build/career}
work=${2:-$(mktemp -d)}
shift $(( $# < 2 ? $# : 2 ))
countries=${*:-0 1 2 3 4 5 6 7 8}
seed=${SAVE_IDENTITY_SEED:-3}
mkdir -p "$work"

# An unbroken run's season 2 (every line after season 1's clubsim line),
# numbered as season 1; a loaded run's first season (every line after its
# "career" line).
unbroken_season2() {
  awk 'seen; /^clubsim season=1 / { seen = 1 }' "$1" | sed -E 's/^season 2 /season 1 /; s/ season=2 / season=1 /'
}
loaded_season1() { awk 'seen; /^career / { seen = 1 }' "$1"; }

one_country() {  # country
  local c=$1 dir="$work/country$1"
  rm -rf "$dir" && mkdir -p "$dir"
  "$career" --country "$c" --seed "$seed" --seasons 2 > "$dir/unbroken.txt" 2>&1 || { echo "country $c: unbroken run failed"; return 1; }
  "$career" --country "$c" --seed "$seed" --seasons 2 --save "$dir/run" > "$dir/saving.txt" 2>&1 || { echo "country $c: saving run failed"; return 1; }
  "$career" --load "$dir/run/SaveData/save1" --seasons 1 > "$dir/loaded.txt" 2>&1 || { echo "country $c: loaded run failed"; return 1; }
  local bad=""
  cmp -s "$dir/unbroken.txt" "$dir/saving.txt" || bad="$bad saving-run-differs"
  unbroken_season2 "$dir/unbroken.txt" > "$dir/want.txt"
  loaded_season1 "$dir/loaded.txt" > "$dir/got.txt"
  [ -s "$dir/want.txt" ] || bad="$bad no-season-2"
  if ! cmp -s "$dir/want.txt" "$dir/got.txt"; then
    local first
    first=$(diff "$dir/want.txt" "$dir/got.txt" | grep -m1 '^[<>]' | cut -c1-120)
    bad="$bad loaded-season-differs($(diff "$dir/want.txt" "$dir/got.txt" | grep -c '^<') lines; first: $first)"
  fi
  local goals
  goals=$(grep -o 'goals=[0-9]*' <<< "$(grep '^summary' "$dir/want.txt")" | head -1)
  if [ -z "$bad" ]; then echo "country $c: same ($goals, $(wc -l < "$dir/want.txt") lines)"; else echo "country $c: DIFFERS:$bad"; return 1; fi
}

fail=0
pids=()
for c in $countries; do
  one_country "$c" > "$work/result$c.txt" 2>&1 &
  pids+=($!)
  if [ ${#pids[@]} -ge 3 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
wait
for c in $countries; do
  cat "$work/result$c.txt"
  grep -q ': same' "$work/result$c.txt" || fail=1
done
[ $fail -eq 0 ] && echo "save identity: all countries the same" || echo "save identity: some countries differ (outputs in $work)"
exit $fail

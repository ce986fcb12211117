#!/usr/bin/env bash
# The same club, fixtures and seed with its matches played in the match
# engine and simulated in the background: one season each, then the club's
# league points per game both ways and its engine results at home and away.
#
#   scripts/engine_vs_background.sh CAREER SEED COUNTRY CLUB... 
#
# CAREER is a built career tool (build/career); CLUB are world club numbers
# of game country COUNTRY (clubs that are no league club of it are skipped),
# or one word spread:K for K clubs spread evenly over the country's league
# clubs, top division first (the same K clubs for a seed every time).
# One line per club:
#
#   club C N NAME | bg P PTS | eng P PTS | home W-D-L away W-D-L
#
# then a "mean" line: clubs, points per game both ways, the mean difference
# (engine less background) with its standard error, the clubs that did
# better in the engine, and the engine's home and away results summed.
# Each run works in a folder of its own, so several copies may run at once.
#
# Both runs pick the club's team before each match as a computer manager
# picks his (career --pick). Nobody manages the club in a career without a
# screen: left alone it plays the shirts of the first day all season, tired
# men and all, and the two simulations punish that stale side by different
# amounts (the background by about 0.2 points a game, the engine hardly),
# which is no difference between the engine and the background at all.
set -u
[ $# -ge 4 ] || { echo "usage: $0 CAREER SEED COUNTRY CLUB..." >&2; exit 2; }
career=$(readlink -f "$1")
seed=$2
country=$3
shift 3
data=$(dirname "$career")/game
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

if [ $# -eq 1 ] && [ "${1%%:*}" = spread ]; then
  k=${1#spread:}
  set -- $("$career" --data "$data" --country "$country" --seed "$seed" --seasons 0 --list-clubs 2>/dev/null |
    awk '$1 == "club" { print $4, $2 }' | sort -n -k1,1 -k2,2 |
    awk -v k="$k" '{ c[NR - 1] = $2 } END { for (i = 0; i < k && i < NR; ++i) print c[int((i + 0.5) * NR / k)] }')
fi

row() {  # the club's league row: played and points
  echo "$1" | grep -E "^ *[0-9]+ $2 +[0-9]+ " | head -1 | awk '{print $(NF-5), $NF}'
}

for club in "$@"; do
  bg=$("$career" --data "$data" --country "$country" --club "$club" --seed "$seed" --seasons 1 --pick 2>/dev/null) || continue
  name=$(echo "$bg" | sed -n 's/^career .*club=[0-9-]* (\(.*\)) seed.*/\1/p')
  en=$("$career" --data "$data" --country "$country" --club "$club" --seed "$seed" --seasons 1 --pick --engine 2>/dev/null) ||
    { echo "club $country $club $name | engine run failed"; continue; }
  venues=$(echo "$en" | grep '^engine ' | awk -v nm="$name" '{
      split($0, t, " : "); split(t[2], v, " v "); split($5, s, "="); split(s[2], g, "-")
      home = v[1] == nm; f = home ? g[1] : g[2]; a = home ? g[2] : g[1]
      k = (home ? "h" : "a") (f > a ? "w" : f < a ? "l" : "d"); n[k]++
    } END { printf "home %d-%d-%d away %d-%d-%d", n["hw"], n["hd"], n["hl"], n["aw"], n["ad"], n["al"] }')
  echo "club $country $club $name | bg $(row "$bg" "$name") | eng $(row "$en" "$name") | $venues"
done | tee lines
awk -F'|' '$3 ~ /eng [0-9]/ {
    split($2, b, " "); split($3, e, " "); if (b[2] + 0 == 0 || e[2] + 0 == 0) next
    n++; pb = b[3] / b[2]; pe = e[3] / e[2]; sb += pb; se += pe; d = pe - pb; sd += d; sd2 += d * d; if (d > 0) up++
    split($4, v, "[ -]+"); hw += v[3]; hd += v[4]; hl += v[5]; aw += v[7]; ad += v[8]; al += v[9]
  } END {
    if (n == 0) { print "mean clubs 0"; exit }
    m = sd / n; var = sd2 / n - m * m; if (var < 0) var = 0
    printf "mean clubs %d bg_ppg %.3f engine_ppg %.3f diff %.3f se %.3f engine_better %d home %d-%d-%d away %d-%d-%d\n",
      n, sb / n, se / n, m, sqrt(var / n), up, hw, hd, hl, aw, ad, al
  }' lines

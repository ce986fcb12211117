#!/usr/bin/env bash
# Buying a player in a loaded career: Negotiations, the days, Negotiate
# Contract. The career tool plays one season with Dunmercombe Wanderers
# (England, club 60) and saves it in slot 1; the game loads it from the start
# page's "Load Game".
# - Global Menus, "Player Search" (19): the eighth result (a cheap player) opens
#   his page (4); "Buy Player" from its action list opens Negotiations (10)
#   (grab). The largest step up takes the offer past the club's budget: it
#   stops at the budget with "You Don't Have The Money To Up Bid" (grab).
#   The right button on the 10,000 digit brings the offer down below his
#   asking price (grab); "Offer": "Rejected" (grab); the 1,000 digit raises
#   it in two rounds of "Offer" until the selling club agrees and the bid is
#   made (the news, grab). Done to the search, Done to the office.
# - Eight days ("Do a Day"): on the eighth the selling club takes the bid and
#   Negotiate Contract (14) opens (grab). An offer of his present wage is "Rejected" (grab); the
#   wage digits raise it to the wage he wants (grab), and at "Offer" he signs
#   and joins the club: Club Menus, "View Squad" lists him (grab).
# - A second cheap player (the second result) bought at his asking price
#   ("Accept"); five days later his contract's "Quit Negotiations"
#   withdraws the bid and leaves his page (grab): no bid, answer slot or pending contract
#   is left; three more days bring no contract back and no signing. File,
#   "Quit", "Yes".
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
. "$(dirname "$0")/lib/saved_career.sh"
make_workdir "$dir"

# The career's seed; the rows of the search results the two deals open; the
# 10,000 steps the right button takes off the first offer; the days each bid
# waits for its answer (the last of them brings the contract).
seed=34 first_row=7 second_row=1 cuts=28 first_days=8 second_days=5
# The wage digits that raise his present wage to the wage he wants: 80 adds
# 1,000, 110 adds 100, 140 adds 25.
wage_ups="80 80 80 110 110 110 110 110 140 140"
saved_career "Buy" --club 60 --seed "$seed" --clauses

# buy_route T ROW: from the office at tick T, Player Search, the result in
# ROW, "Buy Player"; the largest step up (grab of the refusal) and its box
# away; "Accept" (grab of the news) and the news away; Done, Done. 1300 ticks.
buy_route() {
  local t=$1 y=$((106 + 20 * $2))
  printf '%d click 330 8\n%d click 340 47\n' "$t" $((t + 100))
  printf '%d click 120 %d\n%d click 120 455\n%d click 100 347\n' $((t + 400)) "$y" $((t + 700)) $((t + 800))
  printf '%d key ScrollLock\n' $((t + 1000))
  printf '%d click 80 229\n%d key ScrollLock\n%d click 320 240\n' $((t + 1100)) $((t + 1200)) $((t + 1300))
  printf '%d click 170 370\n%d key ScrollLock\n%d click 320 240\n' $((t + 1400)) $((t + 1500)) $((t + 1600))
  printf '%d click 590 456\n%d click 590 460\n' $((t + 1800)) $((t + 2000))
}

# delay N: the events read, N ticks later.
delay() { awk -v n="$1" '$1 ~ /^[0-9]+$/ { $1 += n } 1'; }

# The ticks the steps down beyond six add to the haggle.
haggle_extra=$((cuts > 6 ? 100 * (cuts - 6) : 0))

# haggle_route T ROW: as buy_route up to the refusal at the budget; then the
# right button takes 10,000 off cuts times (grab), "Offer" (grab of the
# answer), 3,000 more and "Offer", 2,000 more and "Offer": the deal is done
# (grab of the news); Done, Done. 3700 ticks, and haggle_extra.
haggle_route() {
  local t=$1 y=$((106 + 20 * $2)) k
  printf '%d click 330 8\n%d click 340 47\n' "$t" $((t + 100))
  printf '%d click 120 %d\n%d click 120 455\n%d click 100 347\n' $((t + 400)) "$y" $((t + 700)) $((t + 800))
  printf '%d key ScrollLock\n' $((t + 1000))
  printf '%d click 80 229\n%d key ScrollLock\n%d click 320 240\n' $((t + 1100)) $((t + 1200)) $((t + 1300))
  for k in $(seq "$cuts"); do printf '%d rclick 167 229\n' $((t + 1300 + 100 * k)); done
  {
    printf '%d key ScrollLock\n%d click 171 335\n%d key ScrollLock\n' $((t + 2000)) $((t + 2100)) $((t + 2200))
    for k in 1 2 3; do printf '%d click 196 229\n' $((t + 2200 + 100 * k)); done
    printf '%d click 171 335\n' $((t + 2600))
    for k in 1 2; do printf '%d click 196 229\n' $((t + 2600 + 100 * k)); done
    printf '%d click 171 335\n%d key ScrollLock\n%d click 320 240\n' $((t + 2900)) $((t + 3000)) $((t + 3100))
    printf '%d click 590 456\n%d click 590 460\n' $((t + 3300)) $((t + 3500))
  } | delay "$haggle_extra"
}

{
  load_route
  echo "# the first deal: the eighth result"
  haggle_route 1400 "$first_row"
  # Everything after the haggle, as once timed after a plain "Accept": 2400
  # ticks later.
  {
  echo "# the days before the selling club answers"
  for k in $(seq $((first_days - 1))); do day_round $((3300 + 300 * k)); done
  # Everything after them later by their length.
  {
  echo "# the day of the answer: the contract (grab); his wage offered: \"Rejected\" (grab)"
  day_round 3600
  cat <<'EOF2'
4000 key ScrollLock
4100 click 170 380
4160 key ScrollLock
EOF2
  echo "# up to the wage he wants (grab); Offer"
  i=0
  for x in $wage_ups; do printf '%d click %d 263\n' $((4260 + 60 * i)) "$x"; i=$((i + 1)); done
  cat <<'EOF2'
4900 key ScrollLock
5000 click 170 380
# the news of the signing, of the fee and of the club's record signing away
5100 click 320 240
5200 click 320 240
5300 click 320 240
# Club Menus, "View Squad" (grab); back
5400 click 205 8
5500 click 210 47
5700 key ScrollLock
5800 click 590 456
EOF2
  echo "# the second deal: the second result"
  buy_route 6000 "$second_row"
  echo "# the days before his club answers"
  for k in $(seq $((second_days - 1))); do day_round $((7900 + 300 * k)); done
  # Everything after them later by their length.
  {
  echo "# the day of the answer: his contract (grab); \"Quit Negotiations\": his page (grab); Done"
  day_round 8200
  cat <<'EOF2'
8600 key ScrollLock
8700 click 170 415
8900 key ScrollLock
9000 click 590 456
EOF2
  echo "# three more days"
  day_round 9200
  day_round 9500
  day_round 9800
  quit_events 10200
  echo "13200 close"
  } | delay $((300 * (second_days - 1)))
  } | delay $((300 * (first_days - 1)))
  } | delay $((2400 + haggle_extra))
} > script
GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -qF "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -F "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
# days N: the office (3) and "Do a Day" (46) N times
days() { local k; for k in $(seq "$1"); do printf '3 46 '; done; }
want="24 49 3 19 4 10 4 19 $(days "$first_days")14 3 7 3 19 4 10 4 19 $(days "$second_days")14 4 3 46 3 46 3 46 3 -1 "
[ "$options" = "$want" ] || fail "options: $options, expected $want"

# line N: the Negotiations line of a player and an action, its offer and ask
neg() { grep -F "Negotiations(): $2 player $1 " stdout.log | head -1; }
offer() { sed -nE 's/.* offer ([0-9]+) ask.*/\1/p'; }
ask() { sed -nE 's/.* ask ([0-9]+) .*/\1/p'; }

# 1. The first deal: the offer stops at the budget, past his asking price;
# brought down below it by the right button and raised in rounds of "Offer"
# until the selling club agrees: the bid is made at the offer agreed.
first=$(sed -nE "s/.*PlayerSearch\(\): row $first_row opens player ([0-9]+)/\1/p" stdout.log | head -1)
[ -n "$first" ] || fail "no player page opened from the results"
opened=$(neg "$first" open)
[ -n "$opened" ] || fail "Negotiations did not open over player $first"
echo "$opened" | grep -qF " buying " || fail "not buying: $opened"
price=$(echo "$opened" | ask)
budget=$(neg "$first" "offer stops at the budget" | offer)
[ -n "$budget" ] || fail "the offer never stopped at the budget"
[ "$budget" -gt "$price" ] || fail "the budget $budget is not past the asking price $price"
grep -A1 -F "Negotiations(): offer stops at the budget player $first " stdout.log |
  grep -qF "DoMessageBox(): You Don't Have The Money To Up Bid" || fail "no refusal at the budget"
rounds=$(grep -E "Negotiations\(\): offer (rejected|agreed) player $first " stdout.log |
  sed -E 's/.*: offer ([a-z]+) .* turn ([0-9]+) offer ([0-9]+) ask ([0-9]+) .*/\1 \2 \3 \4/' | tr '\n' ';')
low=$((budget - 10000 * cuts))
[ "$rounds" = "rejected 1 $low $price;rejected 2 $((low + 3000)) $price;agreed 3 $((low + 5000)) $price;" ] ||
  fail "the rounds of offers: $rounds"
[ "$low" -lt "$price" ] || fail "the lowered offer $low is not below the asking price $price"
has "Negotiations(): concluded player $first bidder 60 price $((low + 5000)) clause 0"

# 2. His contract: his present wage rejected, the wage he wants accepted; he
# signs for club 60.
contract=$(grep -F "ContractScreen(): player $first " stdout.log || true)
wants=$(echo "$contract" | sed -nE 's/.* wants ([0-9]+) .*/\1/p' | head -1)
[ -n "$wants" ] || fail "no contract offer over player $first"
echo "$contract" | head -1 | grep -qE "offer [0-9]+ wants $wants years 2 rejected$" || fail "no rejection: $contract"
low=$(echo "$contract" | head -1 | sed -nE 's/.* offer ([0-9]+) wants.*/\1/p')
[ "$low" -lt "$wants" ] || fail "the first offer $low was not below the wanted $wants"
has "ContractScreen(): player $first offer $wants wants $wants years 2 accepted"
has "ContractScreen(): player $first signs for club 60 at $wants for 2 years"

# 3. The second deal, quit at its contract: no contract comes back, nothing is
# signed, and his page offers "Buy Player" again.
second=$(sed -nE "s/.*PlayerSearch\(\): row $second_row opens player ([0-9]+)/\1/p" stdout.log | head -1)
[ -n "$second" ] && [ "$second" != "$first" ] || fail "the second deal has no other player: ${second:-none}"
has "Negotiations(): concluded player $second bidder 60 price $(neg "$second" open | ask) clause 0"
has "ContractScreen(): quit over player $second: bids 0 answer slot -1 pending contracts 0"
grep -qF "ContractScreen(): player $second " stdout.log && fail "player $second was offered a contract"
after=$(sed -n '/ContractScreen(): quit over player/,$p' stdout.log)
echo "$after" | grep -qF "DoMainMenu(): option 14" && fail "a contract came back after the quit"
[ "$(echo "$after" | grep -cF "PlayDayFixtures(): day")" = 3 ] || fail "not three days after the quit"

name_grabs negotiations over_budget lowered rejected_offer bid_news contract rejected wanted_wage squad second_negotiations \
  second_over_budget second_bid_news second_contract quit_page
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
grabs_differ lowered rejected_offer
grabs_differ contract rejected
grabs_differ rejected wanted_wage
grabs_differ second_contract quit_page
echo "negotiations and contracts: ok (check the grabs by eye: ${n} screens)"

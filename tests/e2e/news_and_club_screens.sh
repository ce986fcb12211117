#!/usr/bin/env bash
# The news box and the screens of a new career's first week, with the text
# layout watch on (GAFFERON_TEXT_WATCH: every menu text that overlaps another
# or leaves its box is written on standard error): seed 5, a new career at
# Kestledale Harriers (the sixth club of the Premier Division's first column).
# - File, "All messages", then "Do A Week / Match Day": the news box while the
#   days run, grabbed at its sixth post (the ring full, every item on its own
#   row) and at its ninth.
# - Global Menus, "Player Search" (grab); Pace's slider at 70 (grab); Passing's
#   plus: a least Passing of 100 (grab); its minus takes it back to 0.
# - Club Menus, "Stats. Analysis" (grab).
# - Rest of the World from the division list (grab); its first club, Fincorran
#   FC, a club outside the world: its badge and the note that no squad is kept
#   for it (grab); back.
# - Fixtures, "Arrange Friendly": the empty list says to choose a day (grab);
#   the fourth day of the list (grab of the clubs free then), the first club
#   of the list: the friendly (grab).
# - Club Menus, "Staff Appointments": the coach's post is filled, his
#   candidates dimmed (grab); "Physio", the first candidate: the question with
#   what the post would carry (grab), "Yes": the physio hired, his candidates
#   dimmed now (grab); back.
# - Club Menus, "Finances": the balance and the office's "Cash Available" side
#   by side, and how they differ (grab).
# - Club Menus, "View Squad": the players the market puts no fee on say
#   "Nominal" for their price (grab); then File, "Quit", "Yes".
set -eu
game=$1
dir=$2
. "$(dirname "$0")/lib/workdir.sh"
. "$(dirname "$0")/lib/quit_route.sh"
make_workdir "$dir"

{
  # Kestledale Harriers, not the first club of the division
  career_route | sed 's/^1500 click 150 94$/1500 click 150 224/'
  cat <<'EOF2'
# File, "All messages"
3000 click 110 8
3100 click 110 107
EOF2
  quit_talk 3300
  printf '3360 click 482 455\n3420 click 482 430\n4000 click 630 250\n'
  cat <<'EOF2'
# Player Search (grab); Pace at 70 (grab); Passing's plus (grab), its minus
4400 click 330 8
4500 click 340 47
4700 key ScrollLock
4800 click 578 256
4900 key ScrollLock
5000 click 614 113
5100 key ScrollLock
5200 click 502 113
5300 click 590 460
# Stats. Analysis (grab)
5500 click 205 8
5600 click 210 67
5800 key ScrollLock
5900 click 590 460
# Rest of the World (grab); Fincorran FC's page (grab); back
6100 click 158 423
6200 click 140 395
6400 key ScrollLock
6500 click 150 113
6700 key ScrollLock
6800 click 590 456
# Arrange Friendly (grab): the fourth day (grab), the first club (grab)
7000 click 482 423
7100 click 460 395
7200 key ScrollLock
7300 click 100 157
7400 key ScrollLock
7500 click 400 98
7600 key ScrollLock
7700 click 590 456
# Staff Appointments (grab); "Physio", the first candidate (grab), "Yes" (grab)
7900 click 205 8
8000 click 240 227
8200 key ScrollLock
8300 click 100 236
8400 click 520 136
8500 key ScrollLock
8600 click 248 296
8800 key ScrollLock
8900 click 590 458
# Finances (grab), back
9100 click 205 8
9200 click 210 247
9400 key ScrollLock
9500 click 588 454
# View Squad (grab), back
9700 click 205 8
9800 click 210 47
10000 key ScrollLock
10100 click 590 456
EOF2
  quit_events 10300
  echo "16000 close"
  # the news box: its sixth and its ninth post
  for post in 1 2 3 4 5 6 7 8 9; do
    echo "when NewsTickerBox(): drawn"
    case $post in 6 | 9) echo "1 key ScrollLock" ;; *) echo "0 move 600 300" ;; esac
  done
} > script
# (-log: the watch's faults go to stderr.log with the rest of standard error)
GAFFERON_SEED=5 GAFFERON_TEXT_WATCH=1 GAFFERON_CLOCK=virtual GAFFERON_EVENTS=script "$game" -window -debug general=10 -log

fail() { echo "$1"; exit 1; }
has() { grep -aqF "$1" stdout.log || fail "no line '$1'"; }
options=$(grep -aF "DoMainMenu(): option" stdout.log | sed 's/.*option //' | tr '\n' ' ')
[ "$options" = "24 1 0 5 73 16 3 46 3 19 3 21 3 79 2 7 3 17 3 13 3 33 3 7 3 -1 " ] || fail "options: $options"

# The watch: no text over another, none out of its box, on any screen the
# run drew, the news box among them.
grep -aqF "Office(): club" stdout.log || fail "no office"
posts=$(grep -acF "NewsTickerBox(): drawn" stdout.log)
[ "$posts" -ge 9 ] || fail "the news box was drawn $posts times, not 9 or more"
test -f stderr.log || fail "no stderr.log"
if grep -aF "text layout:" stderr.log; then fail "the text layout watch saw faults"; fi

# Player Search: each criterion narrows the list, and its minus takes it back.
counts=$(grep -aF "PlayerSearch(): option 19 lists" stdout.log | sed -E 's/.*lists ([0-9]+) players/\1/' | tr '\n' ' ')
read -r all pace passing back _ <<< "$counts"
[ -n "${back:-}" ] || fail "the search was listed only: $counts"
[ "$pace" -lt "$all" ] && [ "$passing" -lt "$pace" ] && [ "$back" = "$pace" ] ||
  fail "the search's counts: $counts (all, Pace 70, Passing 100, Passing back to 0)"
grep -aF "PlayerSearch(): criteria" stdout.log | grep -qE "minima 49>=70$" || fail "no least Pace of 70"

# Rest of the World: a club outside the world opens its own page
grep -aqE "RestOfWorld\(\): row opens database club [0-9]+ outside the world" stdout.log ||
  fail "Fincorran FC's page was not opened"

# Arrange Friendly: clubs free on the day, one of them booked
free=$(grep -aF "ArrangeFriendly(): day" stdout.log | sed -E 's/.*, ([0-9]+) clubs free/\1/' | head -1)
[ -n "$free" ] && [ "$free" -gt 0 ] || fail "no club was free for a friendly"
grep -aqE "ArrangeFriendly\(\): friendly on day [0-9]+, club [0-9]+ at home to club [0-9]+" stdout.log ||
  fail "no friendly was arranged"

# Staff Appointments: a physio hired
grep -aqE "StaffScreen\(\): club [0-9]+ hires candidate [0-9]+ as kind 5" stdout.log || fail "no physio was hired"

name_grabs news_sixth news_ninth search pace_70 passing_100 stats_analysis rest_of_world foreign_club \
  friendly_open friendly_day friendly_booked staff physio_question physio_hired finances squad
test -f "$(printf 'grab%04d.tga' $((n + 1)))" && fail "more grabs than names"
grabs_differ news_sixth news_ninth
grabs_differ search pace_70
grabs_differ friendly_day friendly_booked
grabs_differ physio_question physio_hired
echo "news and club screens: ok (check the grabs by eye: ${n} screens)"

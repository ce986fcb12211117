#!/usr/bin/env bash
# A batch of headless matches between clubs of the generated world, checked
# against what believable football looks like, and the MatchResult dump.
#   matchsim_batch.sh MATCHSIM K SEED [CHECK...]
# The batch is played in parts side by side (MATCHSIM_PARTS, default 4;
# --first plays a match as it is within the whole batch) and the parts'
# lines are added up into the whole batch's summary, results, rating_gap,
# codes and unseen lines.
# Every match must finish (no stall, no action out of range) and the summary
# must show: mean goals per match 1.5-4; shots, corners, fouls and cards;
# possession 35-65 % in at least 80 % of the matches; the side with the
# higher team rating winning more than it loses. The extra CHECK words add
# what a short batch may well not see:
#   offsides    at least one offside
#   extra-time  at least one match went to extra time
#   shootout    at least one shoot-out was played
#   codes       every action code that some action sets was seen
# MATCHSIM_FIGURES=0 leaves out the figures of football (the goals, the
# possession and the higher-rated side's results), for a batch too short to
# judge them: the sanitised build's run, which plays the first matches of
# the normal build's batch, the same matches seed for seed, to look for
# memory and undefined-behaviour faults in them.
set -u
sim=$1
k=$2
seed=$3
shift 3
fail=0
die() { echo "matchsim batch test: $*"; fail=1; }

parts=${MATCHSIM_PARTS:-4}
[ "$parts" -le "$k" ] || parts=$k
[ "$parts" -ge 1 ] || parts=1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for ((i = 0; i < parts; ++i)); do
  first=$((i * k / parts)) next=$(((i + 1) * k / parts))
  ( "$sim" --batch $((next - first)) --first "$first" --seed "$seed" > "$dir/part$i" 2>&1; echo $? > "$dir/part$i.rc" ) &
done
wait
out=$(for ((i = 0; i < parts; ++i)); do grep -E '^match ' "$dir/part$i"; done)
for ((i = 0; i < parts; ++i)); do
  rc=$(cat "$dir/part$i.rc")
  [ "$rc" = 0 ] || die "the batch failed (exit $rc): $(grep -E '^match [0-9]* period' "$dir/part$i" | head -3)"
  grep -qi "action out of range" "$dir/part$i" && die "an action out of range"
done
# The parts' lines added up, as the whole batch prints them: the means and
# the possession figures from the match lines, the rest from the parts'
# summaries (the pass figures, from the parts' rounded means, to a rounding).
out="$out
$(for ((i = 0; i < parts; ++i)); do cat "$dir/part$i"; done | awk -v parts="$parts" '
  function field(name,   i) { for (i = 1; i < NF; ++i) if ($i == name) return i; return 0 }
  /^match [0-9]+ seed / {
    ++n; i = field("score"); split($(i + 1), g, "-"); goals += g[1] + g[2]
    i = field("shots"); shots += $(i + 1) + $(i + 2)
    i = field("corners"); corners += $(i + 1) + $(i + 2)
    i = field("fouls"); fouls += $(i + 1) + $(i + 2)
    i = field("cards"); cards += $(i + 1) + $(i + 2)
    i = field("offsides"); offsides += $(i + 1) + $(i + 2)
    i = field("possession"); p = $(i + 1) + 0
    if (n == 1 || p < lo) lo = p
    if (n == 1 || p > hi) hi = p
    if (p >= 35 && p <= 65) ++even
  }
  /^summary matches / {
    W += $22; X += $24; Y += $26; Z += $28; T += $30; P += $32; N += $34; R += $36; Q += $38
    passes += $40 * $3; c = $42; sub("%", "", c); arrived += c * $40 * $3 / 100
  }
  /^results home / { home += $3; draw += $5; away += $7 }
  /^rating_gap / { if (!($2 in gw)) order[++bands] = $2; gw[$2] += $5; gd[$2] += $7; gl[$2] += $9 }
  /^codes / { for (i = 2; i <= NF; ++i) { split($i, kv, ":"); frames[kv[1] + 0] += kv[2] } }
  /^unseen/ { for (i = 2; i <= NF; ++i) ++unseen[$i + 0] }
  END {
    m = n > 0 ? n : 1
    printf "summary matches %d goals %.2f shots %.2f corners %.2f fouls %.2f cards %.2f offsides %.2f possession %d-%d", \
      n, goals / m, shots / m, corners / m, fouls / m, cards / m, offsides / m, lo, hi
    printf " even %d%% higher_rated won %d drawn %d lost %d same %d extra_time %d shootouts %d frames %d", \
      int(even * 100 / m), W, X, Y, Z, T, P, N
    printf " out_of_range %d stalled %d passes %.1f completed %d%%\n", R, Q, passes / m, (passes > 0 ? int(arrived * 100 / passes + 0.5) : 0)
    printf "results home %d draw %d away %d\n", home, draw, away
    for (b = 1; b <= bands; ++b)
      printf "rating_gap %s higher_rated won %d drawn %d lost %d\n", order[b], gw[order[b]], gd[order[b]], gl[order[b]]
    line = "codes"; count = 0
    for (c = 0; c < 256; ++c) if (c in frames) { line = line " " c ":" frames[c]; if (++count % 12 == 0) { print line; line = "codes" } }
    if (line != "codes") print line
    line = "unseen"
    for (c = 0; c < 174; ++c) if (unseen[c] == parts) line = line " " c
    print line
  }')"
echo "$out" | grep -E '^(summary|codes|unseen)'
[ "$(echo "$out" | grep -c '^match [0-9]* seed [0-9]* cup [01] ')" -eq "$k" ] || die "not $k match lines"
s=$(echo "$out" | grep '^summary matches ')
[ -n "$s" ] || die "no summary"
# summary matches K goals G shots S corners C fouls F cards D offsides O
#   possession A-B even E% higher_rated won W drawn X lost Y same Z
#   extra_time T shootouts P frames N out_of_range R stalled Q passes M completed C%
echo "$s" | awk -v k="$k" -v figures="${MATCHSIM_FIGURES:-1}" '{
    if ($3 != k) { print "matches " $3; bad = 1 }
    if (figures && ($5 < 1.5 || $5 > 4)) { print "mean goals " $5 " outside 1.5-4"; bad = 1 }
    if ($7 <= 0 || $9 <= 0 || $11 <= 0 || $13 <= 0) { print "shots, corners, fouls or cards missing"; bad = 1 }
    e = $19; sub("%", "", e); if (figures && e + 0 < 80) { print "possession 35-65 in only " e "%"; bad = 1 }
    if (figures && $22 <= $26) { print "the higher-rated side wins " $22 " and loses " $26; bad = 1 }
    if ($36 != 0) { print "frames in codes out of range: " $36; bad = 1 }
    if ($38 != 0) { print "stalled matches: " $38; bad = 1 }
  } END { exit bad }' || die "the summary is out of range: $s"
# The results by venue add up to the batch, and the higher-rated side's
# results by rating gap add up to the summary's.
echo "$out" | grep -E '^(results|rating_gap) '
r=$(echo "$out" | grep '^results home ')
[ -n "$r" ] || die "no results line"
echo "$r" | awk -v k="$k" '{ exit !($3 + $5 + $7 == k) }' || die "home, draw and away do not add up to $k: $r"
g=$(echo "$out" | grep -c '^rating_gap ')
[ "$g" -eq 4 ] || die "not four rating_gap lines"
echo "$out" | grep '^rating_gap ' | awk -v w="$(echo "$s" | awk '{print $22}')" -v d="$(echo "$s" | awk '{print $24}')" \
  -v l="$(echo "$s" | awk '{print $26}')" '{ W += $5; D += $7; L += $9 } END { exit !(W == w && D == d && L == l) }' ||
  die "the rating_gap lines do not add up to the summary's higher_rated figures"
for check in "$@"; do
  case $check in
    offsides) echo "$s" | awk '{ exit !($15 > 0) }' || die "no offside" ;;
    extra-time) echo "$s" | awk '{ exit !($30 > 0) }' || die "no extra time played" ;;
    shootout) echo "$s" | awk '{ exit !($32 > 0) }' || die "no shoot-out played" ;;
    codes)
      # The codes no action sets; every other code 0-173 is seen.
      unset_codes=" 1 2 25 28 38 39 40 54 62 64 65 74 85 92 101 104 112 113 117 118 119 121 128 138 139 142 144 146 147 148 149 150 160 161 162 163 164 171 172 173 "
      # Set by their rules, but under conditions a batch of club matches seldom or
      # never meets: 97, the curler of a player going slower than 100 from 15-45
      # degrees outside 240 (a handful of times in a thousand matches); 165-167,
      # the fast dives, which want a ball faster than 17 a frame that meets the
      # keeper 40 or more frames on, where a shot's top speed is about 17 and no
      # shot is struck from beyond 560; 48, the header down, one in two of the
      # headers at goal (a ball met at heading height with the player facing
      # the goal, past the agility and heading rolls) from within 160 of it:
      # about one match in 500 (4 in the first 2,000 of world seed 1, none in
      # its first 500; 1 in 12,000 heading choices, matchsim --counts
      # header.choice.*).
      rare_codes=" 48 97 165 166 167 "
      for c in $(echo "$out" | grep '^unseen' | cut -d' ' -f2-); do
        case "$unset_codes$rare_codes" in *" $c "*) ;; *) die "code $c never seen" ;; esac
      done ;;
    *) die "unknown check $check" ;;
  esac
done

# The same seed plays the same batch.
a=$("$sim" --batch 2 --seed "$seed" 2>&1) || die "a short batch failed"
b=$("$sim" --batch 2 --seed "$seed" 2>&1) || die "a short batch failed the second time"
[ "$a" = "$b" ] || die "same seed, different batch"

# The MatchResult dump: its size, the same file for the same seed, and a
# relative name taken in the caller's folder.
"$sim" --seed "$seed" --length 1 --dump "$dir/a" >/dev/null 2>&1 || die "dump run failed"
# The second run names its file relative to the folder it is started in.
(cd "$dir" && "$sim" --seed "$seed" --length 1 --dump b >/dev/null 2>&1) || die "dump run failed the second time"
[ -f "$dir/b" ] || die "a relative dump is not written in the caller's folder"
[ "$(stat -c %s "$dir/a" 2>/dev/null)" = 44208 ] || die "the dump is not 44,208 bytes"
cmp -s "$dir/a" "$dir/b" || die "two runs of seed $seed dump different results"
"$sim" --seed "$seed" --length 1 --dump /nonexistent/dir/file >/dev/null 2>&1 && die "an unwritable dump succeeds"
"$sim" --batch 2 --seed "$seed" --dump "$dir/c" >/dev/null 2>&1 && die "a batch takes --dump"
"$sim" --batch 0 >/dev/null 2>&1 && die "a batch of no matches is accepted"
exit $fail

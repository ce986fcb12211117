#!/usr/bin/env bash
# Golden digests: the SHA-256 of what the build makes from fixed inputs must
# stay what tests/golden/digests.txt says, so a change to any of them is seen
# and made on purpose (scripts/bless.sh rewrites the file).
#
#   golden.sh DIGESTS GENDATA PAKBUILD GAME WORK_DIR
#
# GAME is the game executable, or "-" when the build has none (its artefact
# is then left out). From the environment: GAFFERON_DATASET_SEED (the data
# set's seed), GAFFERON_BINARY_DIR (the build), and GAFFERON_BLESS=1 to write
# DIGESTS from this build instead of comparing.
#
# The artefacts:
#   gendata/stats/totstat.dat, gendata/stats/names.dat
#                           gendata --seed GAFFERON_DATASET_SEED
#   pakfiles/hdcommon.pki, .pkd, cd/pakfiles/cdcommon.pki, .pkd
#                           the build's paks, packed from data/hd and data/cd
#   OPTIONS.DAT             written by a scripted headless run of the game
#   d3ddemo/grab0001.tga    the 3D demo's picture (flag, posed figure, shadow,
#                           panel) as the software rasteriser draws it
#   swscene/*.tga           the watched match from fixed render records: the
#                           kick-off, a goalkeeper holding the ball and a
#                           goal-mouth crowd at each model detail from the four
#                           views, the big stadium, the Scanner and Commentary
#                           views
#   matchsim/watch_day.tga, matchsim/watch_night.tga
#                           the 3,000th frame of the seeded match (seed 7) as
#                           "Watch" draws it through the 3D device at
#                           640 x 480 x 16: by day in the small stadium, by
#                           night in the big one
#   gensoft/files.sha256    gensoft --seed GAFFERON_DATASET_SEED: every file the
#                           256-colour match reads from the data set, listed
#                           with its digest
#   swdemo/*.tga            the 256-colour renderer's test pictures: a checker
#                           quad cut by each clipping plane, the pitch in
#                           10-yard squares from the four match views and the
#                           overview; from the data set, the grassed and lined
#                           pitch from those views and a low camera, the six
#                           fonts and the kit sheets of both sides and the
#                           referee
set -eu
digests=$1
gendata=$2
pakbuild=$3
game=$4
work=$5
seed=${GAFFERON_DATASET_SEED:?GAFFERON_DATASET_SEED is not set}
bin=${GAFFERON_BINARY_DIR:?GAFFERON_BINARY_DIR is not set}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work/parts"
current=$work/current.txt
: > "$current"

# The artefacts are made by independent steps, up to GAFFERON_GOLDEN_JOBS
# (3) at a time, each writing its digests to a part of its own; the parts
# are joined in the steps' order, so the list reads the same however the
# steps interleave. A step that fails has its output shown.
jobs_max=${GAFFERON_GOLDEN_JOBS:-3}
steps=()

digest() {  # NAME FILE
  [ -f "$2" ] || { echo "golden: $1: '$2' was not built"; exit 1; }
  printf '%s %s\n' "$1" "$(sha256sum < "$2" | cut -d' ' -f1)" >> "$current"
}

step() {  # NAME FUNCTION [ARG...]: runs FUNCTION ARG... as step NAME
  local name=$1
  shift
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  steps+=("$name")
  (
    current=$work/parts/$name.txt
    : > "$current"
    started=$(date +%s)
    "$@"
    echo "$name: $(($(date +%s) - started)) s" > "$work/parts/$name.done"
  ) > "$work/parts/$name.log" 2>&1 &
}

# Every step started has finished; false when one failed (its output shown).
steps_done() {
  wait
  local name ok=0
  for name in "${steps[@]}"; do
    if [ ! -f "$work/parts/$name.done" ]; then
      echo "golden: the step '$name' failed:"
      cat "$work/parts/$name.log"
      ok=1
    fi
  done
  return $ok
}

# The world database of the data set's seed.
gendata_step() {
  "$gendata" --seed "$seed" --out "$work/gendata" > /dev/null
  digest gendata/stats/totstat.dat "$work/gendata/stats/totstat.dat"
  digest gendata/stats/names.dat "$work/gendata/stats/names.dat"
}

# The paks as the build wrote them. Their bytes depend on the files' names
# and contents alone: packing the same staged files again, with other
# timestamps and created in the opposite order, gives the same bytes.
pak_step() {  # PAK
  local pak=$1 name=${1##*/}
  local stage=$bin/dataset/$name-stage
  [ -d "$stage" ] || { echo "golden: the staging folder '$stage' is missing"; exit 1; }
  local copy=$work/$name-copy
  mkdir -p "$copy"
  # Folders and files made in the opposite order, a few processes for all.
  (cd "$stage" && find . -type d) | sort -r | (cd "$copy" && xargs -r -d '\n' mkdir -p)
  (cd "$stage" && find . -type f) | sort -r | (cd "$stage" && xargs -r -d '\n' cp --parents -t "$copy")
  find "$copy" -type f -print0 | xargs -r -0 touch -d '1990-01-02 03:04:05'
  "$pakbuild" "$copy" "$work/$name" > /dev/null
  for ext in pki pkd; do
    cmp -s "$work/$name.$ext" "$bin/game/$pak.$ext" ||
      { echo "golden: $pak.$ext: packing the same files again gave other bytes (the pak is not deterministic)"; exit 1; }
    digest "$pak.$ext" "$bin/game/$pak.$ext"
  done
}

# The options file of a scripted run from a fresh working folder: virtual
# clock, a fixed memory size, no display or sound device, quit by the menu.
options_step() {
  (
    . "$here/../e2e/lib/quit_route.sh"
    . "$here/../e2e/lib/workdir.sh"
    make_workdir "$work/run"
    quit_script script
    unset GAFFERON_EXPORT
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy GAFFERON_CLOCK=virtual GAFFERON_PHYSMEM=64M \
      GAFFERON_EVENTS=script "$game" -window -log ||
      { echo "golden: the scripted run failed"; cat stdout.log; exit 1; }
  )
  digest OPTIONS.DAT "$work/run/OPTIONS.DAT"
}

d3ddemo_step() {
  (
    . "$here/../e2e/lib/workdir.sh"
    make_workdir "$work/d3d"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin/d3ddemo" > d3ddemo.log 2>&1 ||
      { echo "golden: d3ddemo failed"; cat d3ddemo.log; exit 1; }
  )
  digest d3ddemo/grab0001.tga "$work/d3d/grab0001.tga"
}

# The watched match's pictures, from fixed render records.
swscene_step() {
  "$bin/swscene" --out "$work/swscene" --game "$bin/game" > "$work/swscene.log" 2>&1 ||
    { echo "golden: swscene failed"; cat "$work/swscene.log"; exit 1; }
  local view f
  for view in 0 1 2 3; do
    for f in kickoff_view$view keeper_view$view crowd_d0_view$view crowd_d1_view$view crowd_d2_view$view; do
      digest "swscene/$f.tga" "$work/swscene/$f.tga"
    done
  done
  for f in bigstad_view0 scanner commentary; do digest "swscene/$f.tga" "$work/swscene/$f.tga"; done
}

# The watched match through the 3D device.
matchsim_step() {  # day|night
  local light=$1 extra=()
  [ "$light" = night ] && extra=(--night --big-stadium)
  mkdir -p "$work/matchsim"
  "$bin/matchsim" --seed 7 --frames 3000 --render "$work/matchsim/watch_$light.tga" "${extra[@]}" \
    > "$work/matchsim_$light.log" 2>&1 || { echo "golden: matchsim --render failed"; cat "$work/matchsim_$light.log"; exit 1; }
  digest "matchsim/watch_$light.tga" "$work/matchsim/watch_$light.tga"
}

# The 256-colour match's files, written twice: the same bytes both times.
gensoft_step() {  # RUN
  "$bin/gensoft" --seed "$seed" --out "$work/gensoft$1" > /dev/null || { echo "golden: gensoft failed"; exit 1; }
  (cd "$work/gensoft$1" && find . -type f | LC_ALL=C sort | xargs sha256sum) > "$work/gensoft$1.sha256"
}
gensoft_compare_step() {
  cmp -s "$work/gensoft1.sha256" "$work/gensoft2.sha256" ||
    { echo "golden: gensoft wrote other bytes on a second run (it is not deterministic)"; exit 1; }
  digest gensoft/files.sha256 "$work/gensoft1.sha256"
}

# The 256-colour renderer's pictures, drawn from fixed inputs.
swdemo_step() {
  mkdir -p "$work/swdemo"
  "$bin/swdemo" --out "$work/swdemo" --pak "$bin/game/pakfiles/hdcommon" > "$work/swdemo.log" 2>&1 ||
    { echo "golden: swdemo failed"; cat "$work/swdemo.log"; exit 1; }
  local f
  for f in clip_near clip_below clip_above clip_left clip_right grid_view0 grid_view1 grid_view2 grid_view3 \
    grid_overview pitch_view0 pitch_view1 pitch_view2 pitch_view3 pitch_overview pitch_low fonts kits_side1 \
    kits_side2 kits_officials; do
    digest "swdemo/$f.tga" "$work/swdemo/$f.tga"
  done
}

# The longest steps first; the names give the order of the joined list.
if [ "$game" != "-" ]; then step 03-options options_step; fi
step 06-matchsim-day matchsim_step day
step 07-matchsim-night matchsim_step night
step 05-swscene swscene_step
step 01-gendata gendata_step
step 02-pak1 pak_step pakfiles/hdcommon
step 02-pak2 pak_step cd/pakfiles/cdcommon
if [ "$game" != "-" ]; then step 04-d3ddemo d3ddemo_step; fi
step 08-gensoft1 gensoft_step 1
step 08-gensoft2 gensoft_step 2
step 10-swdemo swdemo_step
steps_done || exit 1
step 09-gensoft gensoft_compare_step
steps_done || exit 1
printf '%s\n' "$work/parts/"*.txt | LC_ALL=C sort | while read -r part; do cat "$part"; done >> "$current"
cat "$work/parts/"*.done | tr '\n' ' ' | sed 's/^/golden: step times: /; s/ $/\n/'

if [ "${GAFFERON_BLESS:-}" = 1 ]; then
  {
    echo "# SHA-256 of the build's artefacts from the data-set seed of tools/dataset.cmake. Written by"
    echo "# scripts/bless.sh: change them only on purpose, and say why in the commit message."
    cat "$current"
  } > "$digests"
  echo "golden: wrote $digests"
  exit 0
fi

[ -f "$digests" ] || { echo "golden: $digests is missing; run scripts/bless.sh"; exit 1; }
failed=0
while read -r name sum; do
  want=$(awk -v n="$name" '$1 == n { print $2 }' "$digests")
  if [ -z "$want" ]; then
    echo "golden: $name has no digest in $digests"
    failed=1
  elif [ "$want" != "$sum" ]; then
    echo "golden: $name changed: digest $sum, golden $want (scripts/bless.sh updates it if that is intended)"
    failed=1
  fi
done < "$current"
while read -r name _; do
  case $name in ''|'#'*) continue ;; esac
  if ! awk -v n="$name" '$1 == n { found = 1 } END { exit !found }' "$current"; then
    case $name in OPTIONS.DAT|d3ddemo/*) [ "$game" = "-" ] && continue ;; esac
    echo "golden: $name is in $digests but was not made"
    failed=1
  fi
done < "$digests"
if [ $failed -ne 0 ]; then
  echo "golden: the build's artefacts differ from the golden digests. If the change is on purpose,"
  echo "golden: run scripts/bless.sh and say why in the commit message; otherwise find what changed them."
  exit 1
fi
echo "golden: $(wc -l < "$current") artefacts match"

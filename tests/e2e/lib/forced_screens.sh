# Sourced by the scripted runs that play a match through. forced_screens
# writes the event script's "each" blocks that leave every Subs/Tactics
# screen the match opens by itself (half-time, a stoppage, a man sent off),
# for either side, whatever happened before it:
# - the screen: "Line-ups", then its "Done";
# - a side whose keeper is off: the man of row 10 swaps into goal first;
# - a side without a captain or a taker: the man of row 5 takes every duty.
# - a shoot-out's order of takers, for a side of a human manager: its "Done".
# Each answer waits until the screen has said why it cannot be left.
. "$(dirname "${BASH_SOURCE[0]}")/pointer.sh"

forced_screens() {
  local side x t
  for side in 0 1; do
    echo "each InGameMenusLoop(): menu 4, side $side, forced"
    pointer_click 100 320 460
    pointer_click 300 320 460
  done
  echo 'each ShootOutOrderMenu(): side'
  pointer_click 100 320 450
  echo 'each "You have no goalkeeper on the pitch"'
  pointer_click 400 100 70
  pointer_click 500 100 270
  pointer_click 700 320 460
  pointer_click 900 320 460
  local why
  for why in '"You have no captain"' '"You have not nominated'; do
    echo "each $why"
    t=400
    for x in 283 315 347 379; do pointer_click $t $x 170; t=$((t + 100)); done
    pointer_click 900 320 460
    pointer_click 1100 320 460
  done
}

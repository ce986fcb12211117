# Sourced by the scripted runs. make_workdir DIR [GAME] makes DIR a fresh
# working folder for the game and enters it: the data set of GAME (the game
# folder, by default the build's) is linked in (pakfiles\hdcommon) and the CD
# folder is GAME's (pakfiles\cdcommon).
#
# name_grabs NAME...: the grabs grab0001.tga, grab0002.tga, ... become
# NAME.tga in turn, and n the number named; a grab missing stops the script.
# grabs_differ A B stops the script when the grabs named A and B are the same.
make_workdir() {
  local game=${2:-$GAFFERON_BINARY_DIR/game}
  rm -rf "$1" && mkdir -p "$1" && cd "$1"
  ln -s "$game/pakfiles" pakfiles
  export GAFFERON_CD="$game/cd"
}

name_grabs() {
  n=0
  local name f
  for name in "$@"; do
    n=$((n + 1))
    f=$(printf 'grab%04d.tga' "$n")
    test -f "$f" || { echo "grab $f ($name) is missing"; exit 1; }
    mv "$f" "$name.tga"
  done
}

grabs_differ() {
  if cmp -s "$1.tga" "$2.tga"; then echo "$1 and $2 show the same"; exit 1; fi
}

#!/usr/bin/env bash
# The layer order of src/ (docs/architecture.md, "Layers"), lowest first:
#
#   platform < engine < world < clubsim < season < gamecode
#            < {render256, zvd3d} < menus/system < generic < menus
#            < game < platform/sdl
#
# A file may include headers of its own folder and of lower layers only. The
# two renderers share a layer, and may use each other only one way round.
# menus/system/ is the menu machinery (the machine, the interpreter, the GN
# layer, texts, kits and tactics) the in-match menus build on; the rest of
# menus/ is the front end (its controller and every screen) on top of them.
# src/game/ is the game's start-up, which brings up every layer below it;
# src/platform/sdl/ is the SDL back end, which sits on top of the whole game.
#
# Lists every include that reaches upward (file:line, from-folder ->
# to-folder) and every pair of folders that include each other. Includes
# listed in scripts/layers_allowed.txt ("file -> included header", one a line)
# are the ones the tree still has to mend: they are counted but pass. Any other
# upward include fails, and so does an allowlist line that no longer matches
# an include (so the list only shrinks).
#
#   scripts/check_layers.sh [SOURCE_ROOT]     (default: this repository)
#   scripts/check_layers.sh --all [ROOT]      also print the allowed ones
#   scripts/check_layers.sh --list [ROOT]     print the upward includes in
#                                             the allowlist's format, and pass
set -eu
mode=check
case "${1:-}" in
  --all) mode=all; shift ;;
  --list) mode=list; shift ;;
esac
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
allowed_file=scripts/layers_allowed.txt

mapfile -d '' files < <(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
                          -o -name '*.inl' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "check_layers: no sources under $root/src"; exit 1; }

grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "${files[@]}" |
awk -v mode="$mode" -v allowed_file="$allowed_file" '
  function folder(path,   parts, n) {
    n = split(path, parts, "/")
    if (parts[1] == "src") { path = substr(path, 5); n = split(path, parts, "/") }
    if (n >= 3 && parts[1] == "platform" && parts[2] == "sdl") return "platform/sdl"
    if (n >= 3 && parts[1] == "menus" && parts[2] == "system") return "menus/system"
    return parts[1]
  }
  BEGIN {
    rank["platform"] = 0; rank["engine"] = 1; rank["world"] = 2; rank["clubsim"] = 3
    rank["season"] = 4; rank["gamecode"] = 5; rank["render256"] = 6; rank["zvd3d"] = 6
    rank["menus/system"] = 7; rank["generic"] = 8; rank["menus"] = 9; rank["game"] = 10; rank["platform/sdl"] = 11
    while ((getline line < allowed_file) > 0) {
      sub(/[[:space:]]*#.*/, "", line)
      if (line ~ /^[[:space:]]*$/) continue
      allowed[line] = 1; allowed_line[line] = ++nallowed
    }
  }
  {
    # file:line:#include "header"
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    lineno = rest; sub(/:.*/, "", lineno)
    header = rest; sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    if (header !~ /\//) next                # a bare name: the including folder
    from = folder(file); to = folder(header)
    if (!(from in rank)) { printf "check_layers: %s: folder %s has no layer\n", file, from; bad = 1; next }
    if (!(to in rank)) next                 # not a header of src/
    if (from == to) next
    pairs[from SUBSEP to] = pairs[from SUBSEP to] sprintf("  %s:%s (%s -> %s)\n", file, lineno, from, to)
    if (rank[to] < rank[from]) next
    if (rank[to] == rank[from]) next        # same layer: checked as a pair below
    key = file " -> " header
    if (mode == "list") { print key; next }
    if (key in allowed) {
      used[key] = 1; nold++
      count[from " -> " to]++
      if (mode == "all") printf "  allowed %s:%s (%s -> %s) %s\n", file, lineno, from, to, header
      next
    }
    newly = newly sprintf("  %s:%s (%s -> %s) %s\n", file, lineno, from, to, header); bad = 1
  }
  END {
    if (mode == "list") exit 0
    for (p in pairs) {
      split(p, ft, SUBSEP)
      # Across layers a pair has one upward side, reported above; within a
      # layer (the renderers) neither side is upward.
      if (rank[ft[1]] == rank[ft[2]] && ft[1] < ft[2] && ((ft[2] SUBSEP ft[1]) in pairs)) {
        cycles = cycles sprintf("  %s <-> %s:\n%s%s", ft[1], ft[2], pairs[p], pairs[ft[2] SUBSEP ft[1]])
        bad = 1
      }
    }
    for (key in allowed) if (!(key in used)) stale = stale "  " key "\n"
    if (newly != "") {
      print "check_layers: these includes reach up to a higher layer:"
      printf "%s", newly
      print "check_layers: move the code to a layer all its users can reach, or call up through a narrow hook"
    }
    if (cycles != "") { print "check_layers: folders that include each other:"; printf "%s", cycles }
    if (stale != "") {
      print "check_layers: no longer in the tree; take these lines out of " allowed_file ":"
      printf "%s", stale; bad = 1
    }
    if (mode == "all") for (c in count) printf "  %4d %s\n", count[c], c
    if (bad) exit 1
    printf "check_layers: ok (%d upward includes left in %s)\n", nold, allowed_file
  }'

#!/usr/bin/env bash
# A handful of damaged saves through a load and the days after it: none may
# end the program or load a world that then breaks a rule.
#   save_mutation.sh CAREER SCRIPT WORK_DIR [COUNT]
set -u
career=$1 script=$2 work=$3 count=${4:-12}
rm -rf "$work" && mkdir -p "$work"
out="$work/run.txt"
"${GAFFERON_PYTHON:-python3}" "$script" --career "$career" --work "$work" --count "$count" --seed 7 --days 30 --jobs 2 > "$out" 2>&1
rc=$?
cat "$out"
summary=$(grep '^mutation ' "$out")
if [ -z "$summary" ]; then
  echo "save mutation test: no summary line"
  exit 1
fi
if [ "$rc" != 0 ]; then
  echo "save mutation test: a damaged save ended the program or broke a rule after loading"
  exit 1
fi
echo "save mutation test: $summary"

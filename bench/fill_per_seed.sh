#!/usr/bin/env bash
# One line per seed for the fill of a pattern with the default word list and
# settings (or the options given after the pattern): how many of its words
# the judge, /usr/share/dict/american-english-small, holds (no fill reads
# it), the fill's average score and weakest words, and the processor time of
# the fill alone. The targets: at least 95 % for the wizard's daily 15 x 15
# in under 1 s, 85 % for its weekend 21 x 21 in under 3 s, every seed.
#
# Usage: bench/fill_per_seed.sh PATTERN [SEEDS] [TOOL OPTIONS...]
#   PATTERN as crossword_fill_tool takes it ("daily", "weekend" or a file);
#   SEEDS defaults to 5; FILL_TOOL to build/bench/bench/crossword_fill_tool
#   (a Release build with -DZENTROVA_BENCH=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${FILL_TOOL:-$root/build/bench/bench/crossword_fill_tool}
pattern=$1
seeds=${2:-5}
shift $(($# < 2 ? $# : 2))
judge=/usr/share/dict/american-english-small
out=$(mktemp)
trap 'rm -f "$out"' EXIT

printf '%-4s %-14s %6s %9s  %s\n' seed "judge" "%" "fill s" "quality"
for seed in $(seq 1 "$seeds"); do
    if ! "$tool" "$pattern" --seed "$seed" --time-limit 60 --answers "$@" >"$out" 2>&1; then
        echo "$seed: $(grep -v '^answer' "$out")"
        continue
    fi
    python3 - "$judge" "$out" "$seed" <<'PY'
import re, sys
judge, out, seed = sys.argv[1:]
known = {w.strip().upper() for w in open(judge, encoding="utf-8", errors="replace")}
text = open(out, encoding="utf-8").read()
words = re.findall(r"^answer (\S+)", text, re.M)
fill = float(re.search(r"fill ([0-9.]+) ms", text).group(1)) / 1000
quality = re.search(r"^quality: (.*)", text, re.M).group(1)
inside = sum(w in known for w in words)
print(f"{seed:<4} {inside:>4} of {len(words):<6} {100 * inside / len(words):6.1f} {fill:9.3f}  {quality}")
PY
done

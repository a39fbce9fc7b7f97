#!/usr/bin/env bash
# Fills of the wizard's patterns from each language's list, several seeds
# each: the share that succeed and the mean processor time of reading the
# list and of the fill (as crossword_fill_tool measures them). Lists are named
# as --words takes them; a list that is not installed is passed over.
#
# Usage: bench/language_fill.sh [FILL_TOOL] [SEEDS] [TIME_LIMIT] [PATTERNS] [LANGUAGES]
#   defaults: build/test/bench/crossword_fill_tool, 20, 10 seconds,
#   "medium large", "English German French Spanish"
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$root/build/test/bench/crossword_fill_tool}
seeds=${2:-20}
limit=${3:-10}
patterns=${4:-medium large}
languages=${5:-English German French Spanish}

printf '%-10s %-8s %8s %12s %12s\n' language pattern filled "list ms" "fill ms"
for language in $languages; do
    for pattern in $patterns; do
        filled=0 total=0 listMs=0 fillMs=0
        for seed in $(seq 1 "$seeds"); do
            status=0
            out=$("$tool" "$pattern" --words "$language" --seed "$seed" --time-limit "$limit" 2>/dev/null) || status=$?
            [ "$status" -eq 1 ] && { echo "$language: no list" >&2; continue 3; }
            [ "$status" -eq 2 ] && { echo "$language $pattern seed $seed: an invalid fill" >&2; exit 2; }
            total=$((total + 1))
            [ "$status" -eq 0 ] && filled=$((filled + 1))
            read -r l f <<<"$(sed -E 's/^list ([0-9.]+) ms, fill ([0-9.]+) ms.*/\1 \2/' <<<"$out")"
            listMs=$(awk -v a="$listMs" -v b="$l" 'BEGIN { print a + b }')
            fillMs=$(awk -v a="$fillMs" -v b="$f" 'BEGIN { print a + b }')
        done
        printf '%-10s %-8s %5d/%-3d %12.1f %12.1f\n' "$language" "$pattern" "$filled" "$total" \
            "$(awk -v a="$listMs" -v n="$total" 'BEGIN { print a / n }')" \
            "$(awk -v a="$fillMs" -v n="$total" 'BEGIN { print a / n }')"
    done
done

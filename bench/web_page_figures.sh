#!/usr/bin/env bash
# The web page's figures: the size of the page of a 15 x 15 crossword (the
# daily-style pattern of tests/data/crossword, filled by --fill, each clue a
# sentence of 40 characters) and the time it
# takes to its first draw in headless Chromium (the paint entry
# first-contentful-paint, the median of several loads); and the same for a
# 20 x 20 word search, beside a page of one line of text. With a folder as
# SHOTS, screenshots of both pages half solved are left there.
#
# Usage: bench/web_page_figures.sh [ZENTROVA] [SHOTS] [LOADS]
#   defaults: build/test/src/zentrova, no screenshots, 9 loads
#   Needs Chromium and the npm packages of tests/web (scripts/install-web-test-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
zentrova=$(realpath "${1:-$root/build/test/src/zentrova}")
shots=${2:-}
loads=${3:-9}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

# The pattern as an ipuz without letters or clues; --fill gives it answers.
python3 - "$root/tests/data/crossword/daily-15x15.txt" "$scratch/pattern.ipuz" <<'PY'
import json, sys
rows = [line.rstrip("\n") for line in open(sys.argv[1]) if line.strip()]
puzzle = [["#" if c == "#" else 0 for c in row] for row in rows]
json.dump({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
           "dimensions": {"width": len(rows[0]), "height": len(rows)}, "block": "#", "empty": 0,
           "puzzle": puzzle, "clues": {}}, open(sys.argv[2], "w"))
PY
"$zentrova" --fill "$scratch/pattern.ipuz" "$scratch/filled.ipuz" --seed 1 >/dev/null
python3 - "$scratch/filled.ipuz" <<'PY'
import json, sys
p = json.load(open(sys.argv[1]))
for direction in p["clues"].values():
    for clue in direction:
        clue["clue"] = ("A clue for %d, as long as most clues are" % clue["number"])[:40]
json.dump(p, open(sys.argv[1], "w"), ensure_ascii=False)
PY
"$zentrova" --export "$scratch/crossword.html" "$scratch/filled.ipuz"

# A word search of 20 x 20 from the fruit list, the size the list is made for.
"$zentrova" --wordsearch "$root/tests/data/wordsearch/fruit-and-vegetables.txt" "$scratch/wordsearch.zvd" \
  --size 20 --seed 1 >/dev/null
"$zentrova" --export "$scratch/wordsearch.html" "$scratch/wordsearch.zvd" --puzzle 1

NODE_PATH="$root/tests/web/node_modules" node "$root/bench/web_page_figures.js" \
  "$scratch/crossword.html" "$scratch/wordsearch.html" "$loads" "$shots"

#!/usr/bin/env bash
# Our word search batch command beside the two most used npm word search
# generators, on the same words and grid: time per puzzle, share of puzzles
# with every word placed, and how many times faster we are than the faster of
# them. Times are processor time (user + system), so a busy machine skews
# them less than it would wall-clock time. Needs node and npm; the packages go into a scratch folder that is
# removed afterwards. Nothing in the build or the tests uses this.
#
# Usage: bench/side_by_side.sh [ZENTROVA_EXE] [WORDS] [SIZE] [PUZZLES]
#   defaults: build/app/src/zentrova, tests/data/wordsearch/fruit-and-vegetables.txt, 20, 200
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$root/build/app/src/zentrova}")
words=$(realpath "${2:-$root/tests/data/wordsearch/fruit-and-vegetables.txt}")
size=${3:-20}
puzzles=${4:-200}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
npm init -y >/dev/null
npm install --silent --no-audit --no-fund wordsearch @blex41/word-search >/dev/null

cat >compare.js <<'JS'
const fs = require("fs");
const wordsearch = require("wordsearch");
const WordSearch = require("@blex41/word-search");
const [file, size, runs] = [process.argv[2], +process.argv[3], +process.argv[4]];
const words = fs.readFileSync(file, "utf8").split(/\r?\n/).map((w) => w.trim()).filter((w) => w && !w.startsWith("#"));
function measure(make) {
  make(); // warm up
  let complete = 0;
  const start = process.cpuUsage();
  for (let i = 0; i < runs; ++i) complete += make() ? 1 : 0;
  const used = process.cpuUsage(start);
  const us = (used.user + used.system) / runs;
  return { us, complete: complete / runs };
}
const results = {
  wordsearch: measure(() => wordsearch(words, size, size).unplaced.length === 0),
  "@blex41/word-search": measure(
    () => new WordSearch({ cols: size, rows: size, dictionary: words, maxWords: words.length }).words.length === words.length
  ),
};
console.log(JSON.stringify(results));
JS
npm_json=$(node compare.js "$words" "$size" "$puzzles")

# Ours: the whole batch command, documents written, less the cost of starting it.
TIMEFORMAT='%3U %3S'
micros() { # processor time of one batch run in microseconds, then its exit status
    local rc=0 t
    t=$( { time "$exe" --wordsearch "$words" "$scratch/out.zvd" --size "$size" --difficulty hard --seed 1 \
        --count "$1" 2>/dev/null; } 2>&1 ) || rc=$?
    t=$(tail -n1 <<<"$t")
    echo "$(awk '{printf "%d", ($1 + $2) * 1000000}' <<<"$t") $rc"
}
read -r one _ < <(micros 1)
read -r many rc < <(micros "$puzzles")
ours_us=$(( (many - one) / (puzzles - 1) ))
ours_complete=$([ "$rc" = 0 ] && echo 1 || echo "<1")

node -e '
const npm = JSON.parse(process.argv[1]);
const ours = +process.argv[2];
const rows = [["zentrova --wordsearch", ours, process.argv[3]]];
for (const [name, r] of Object.entries(npm)) rows.push([name, r.us, r.complete.toFixed(2)]);
console.log(`${process.argv[4]} x ${process.argv[4]} grid, every direction, ${process.argv[5]} puzzles each`);
for (const [name, us, complete] of rows)
  console.log(`${name.padEnd(24)} ${us.toFixed(1).padStart(10)} us per puzzle   complete ${complete}`);
const fastest = Math.min(...Object.values(npm).map((r) => r.us));
console.log(`ratio: ${(fastest / Math.max(ours, 1)).toFixed(1)} times faster than the faster npm generator`);
' "$npm_json" "$ours_us" "$ours_complete" "$size" "$puzzles"

#!/usr/bin/env bash
# Our word search batch beside the two most used npm word search generators,
# on the same words and grid: time per puzzle, share of puzzles with every
# word placed, and how many times faster we are than the faster of them.
# Times are processor time (user + system). The npm generators are timed in
# one node process after a warm-up, seven processes, the median taken; ours
# the same way (bench/tools/wordsearch_batch_tool runs the batch command's
# own work, the document written, five times after a warm-up), and the ratio
# compares those. The whole command is timed too, less a one-puzzle run: its
# start costs tens of milliseconds and on a shared machine wanders by about
# as much as a thousand puzzles cost, so that line is the median of 31 runs
# each way and only a check. Needs node, npm and python3; the packages go
# into a scratch folder that is removed afterwards. Nothing in the build or
# the tests uses this.
#
# Usage: bench/side_by_side.sh [ZENTROVA_EXE] [WORDS] [SIZE] [PUZZLES] [BATCH_TOOL]
#   defaults: build/app/src/zentrova, tests/data/wordsearch/fruit-and-vegetables.txt, 20, 200,
#   and the wordsearch_batch_tool of the same build (configured with -DZENTROVA_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "${1:-$root/build/app/src/zentrova}")
words=$(realpath "${2:-$root/tests/data/wordsearch/fruit-and-vegetables.txt}")
size=${3:-20}
puzzles=${4:-200}
tool=$(realpath "${5:-$(dirname "$exe")/../bench/wordsearch_batch_tool}")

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
npm_json=$(for _ in 1 2 3 4 5 6 7; do node compare.js "$words" "$size" "$puzzles"; done | node -e '
const runs = require("fs").readFileSync(0, "utf8").trim().split("\n").map((l) => JSON.parse(l));
const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
const out = {};
for (const name of Object.keys(runs[0]))
  out[name] = { us: median(runs.map((r) => r[name].us)), complete: mean(runs.map((r) => r[name].complete)) };
console.log(JSON.stringify(out));')

read -r ours_us ours_complete < <("$tool" "$words" "$scratch/tool.zvd" "$size" "$puzzles")

# The whole command, less the cost of starting it; processor time of the
# child to the microsecond.
read -r command_us command_complete < <(python3 - "$exe" "$words" "$scratch/out.zvd" "$size" "$puzzles" <<'PY'
import os, statistics, subprocess, sys
exe, words, out, size, puzzles = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
def run(count):
    # Freeing the last run's file is not this run's cost.
    if os.path.exists(out):
        os.remove(out)
    child = subprocess.Popen([exe, "--wordsearch", words, out, "--size", size, "--difficulty", "hard",
                              "--seed", "1", "--count", str(count)],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    return (usage.ru_utime + usage.ru_stime) * 1e6, os.waitstatus_to_exitcode(status)
ones, manys, codes = [], [], []
for _ in range(31):
    ones.append(run(1)[0])
    us, code = run(puzzles)
    manys.append(us)
    codes.append(code)
per = (statistics.median(manys) - statistics.median(ones)) / (puzzles - 1)
print(f"{per:.1f}", "1" if all(c == 0 for c in codes) else "<1")
PY
)

node -e '
const npm = JSON.parse(process.argv[1]);
const ours = +process.argv[2];
const rows = [["zentrova batch", ours, process.argv[3]]];
for (const [name, r] of Object.entries(npm)) rows.push([name, r.us, r.complete.toFixed(2)]);
rows.push(["(whole command)", +process.argv[6], process.argv[7]]);
console.log(`${process.argv[4]} x ${process.argv[4]} grid, every direction, ${process.argv[5]} puzzles each`);
for (const [name, us, complete] of rows)
  console.log(`${name.padEnd(24)} ${us.toFixed(1).padStart(10)} us per puzzle   complete ${complete}`);
const fastest = Math.min(...Object.values(npm).map((r) => r.us));
console.log(`ratio: ${(fastest / Math.max(ours, 1)).toFixed(1)} times faster than the faster npm generator`);
' "$npm_json" "$ours_us" "$ours_complete" "$size" "$puzzles" "$command_us" "$command_complete"

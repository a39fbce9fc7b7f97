#!/usr/bin/env bash
# Our crossword layout beside the npm crossword-layout-generator on the same
# word lists: for each list and on average, words placed, bounding area
# (and on average the area per placed word), crossings, aspect (longest side
# / shortest) and processor time per layout, and the ratios (our area /
# theirs, our crossings / theirs, how many times faster we are), plus the
# share of lists with every word placed, with at least the other's crossings,
# and no longer than 1.6 times as wide as high or the other way round. The lists are drawn deterministically from the word
# file. Times are processor time (user + system) per layout, measured inside
# each program so that starting node or our tool does not count; the npm
# package writes debugging lines to the console, which are silenced for the
# measurement. Needs node and npm; the package goes into a scratch folder that
# is removed afterwards. Nothing in the build or the tests uses this.
#
# Usage: bench/crossword_side_by_side.sh [LAYOUT_TOOL] [WORDS] [LISTS] [WORDS_PER_LIST]
#   defaults: build/bench/bench/crossword_layout_tool (a Release build with
#   -DZENTROVA_BENCH=ON), tests/data/crossword/common-words.txt, 100, 20.
#   WORDS_PER_LIST may name several lengths, comma-separated (20,40,60,100):
#   each gets its own lists, and a table of the averages by length ends the
#   report; a single length also lists every list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(realpath "${1:-$root/build/bench/bench/crossword_layout_tool}")
words=$(realpath "${2:-$root/tests/data/crossword/common-words.txt}")
lists=${3:-100}
sizes=${4:-20}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
npm init -y >/dev/null
npm install --silent --no-audit --no-fund crossword-layout-generator@0.1.1 >/dev/null

cat >peer.js <<'JS'
const fs = require("fs");
const generator = require("crossword-layout-generator");
const print = console.log;
console.log = () => {};
const runs = +process.argv[3];
for (const line of fs.readFileSync(process.argv[2], "utf8").split("\n").filter(Boolean)) {
  const words = line.split(" ");
  const input = () => words.map((answer) => ({ clue: "", answer }));
  generator.generateLayout(input()); // warm up
  let layout;
  const start = process.cpuUsage();
  for (let r = 0; r < runs; ++r) layout = generator.generateLayout(input());
  const used = process.cpuUsage(start);
  const placed = layout.result.filter((w) => w.orientation !== "none");
  const squares = new Map();
  for (const w of placed)
    for (let k = 0; k < w.answer.length; ++k) {
      const key = w.orientation === "across" ? `${w.startx + k},${w.starty}` : `${w.startx},${w.starty + k}`;
      squares.set(key, (squares.get(key) || 0) + 1);
    }
  const crossings = [...squares.values()].filter((n) => n > 1).length;
  print(placed.length, words.length, layout.cols, layout.rows, crossings, ((used.user + used.system) / runs).toFixed(1));
}
JS

cat >report.js <<'JS'
const fs = require("fs");
const read = (f) => fs.readFileSync(f, "utf8").trim().split("\n").map((l) => l.split(" ").map(Number));
const [perList, ...sizes] = process.argv.slice(2);
const pad = (v, n) => String(v).padStart(n);
const aspect = (r) => Math.max(r[2], r[3]) / Math.max(1, Math.min(r[2], r[3]));
const cells = (...c) => `${pad(c[0], 6)} ${pad(c[1], 5)} ${pad(c[2], 7)} ${pad(c[3], 9)} ${pad(c[4], 6)} ${pad(c[5], 9)}`;
const row = (r) => cells(r[0], r[2] * r[3], `(${r[2]}x${r[3]})`, r[4], aspect(r).toFixed(2), r[5].toFixed(0));
const ratios = (...c) => `${pad(c[0], 6)} ${pad(c[1], 9)} ${pad(c[2], 6)}`;
const summary = [];
for (const size of sizes) {
  const ours = read(`ours-${size}.txt`), peer = read(`peer-${size}.txt`);
  const n = ours.length;
  if (perList === "1") {
    console.log(`${n} lists of ${ours[0][1]} words; time is processor microseconds per layout`);
    console.log(`     | ${"ours".padEnd(47)} | ${"crossword-layout-generator".padEnd(47)} | ours / theirs`);
    const head = cells("placed", "area", "(w x h)", "crossings", "aspect", "us");
    console.log(`list | ${head} | ${head} | ${ratios("area", "crossings", "speed")}`);
  }
  // placed, area, crossings, time, every word placed, aspect, aspect within 1.6
  const sum = { o: [0, 0, 0, 0, 0, 0, 0], p: [0, 0, 0, 0, 0, 0, 0], area: 0, crossingsKept: 0 };
  ours.forEach((o, i) => {
    const p = peer[i];
    const area = (o[2] * o[3]) / (p[2] * p[3]);
    sum.area += area;
    sum.crossingsKept += o[4] >= p[4] ? 1 : 0;
    for (const [s, r] of [[sum.o, o], [sum.p, p]]) {
      s[0] += r[0]; s[1] += r[2] * r[3]; s[2] += r[4]; s[3] += r[5]; s[4] += r[0] === r[1] ? 1 : 0;
      s[5] += aspect(r); s[6] += aspect(r) <= 1.6 ? 1 : 0;
    }
    if (perList === "1")
      console.log(`${pad(i + 1, 4)} | ${row(o)} | ${row(p)} | ${ratios(area.toFixed(2), (o[4] / p[4]).toFixed(2), (p[5] / o[5]).toFixed(0))}`);
  });
  const avg = (s) => s.map((v) => v / n);
  const [o, p] = [avg(sum.o), avg(sum.p)];
  summary.push({ size, n, o, p, crossingsKept: sum.crossingsKept / n });
  if (perList !== "1")
    continue;
  console.log("");
  for (const [name, s] of [["ours", o], ["crossword-layout-generator", p]])
    console.log(`${name.padEnd(27)} placed ${s[0].toFixed(2)}  area ${s[1].toFixed(1)}  crossings ${s[2].toFixed(2)}  aspect ${s[5].toFixed(2)}  ${s[3].toFixed(1)} us per layout  every word placed in ${(100 * s[4]).toFixed(0)} % of lists  aspect within 1.6 in ${(100 * s[6]).toFixed(0)} %`);
  console.log(`area: ours / theirs ${(o[1] / p[1]).toFixed(2)} on average (mean of the per-list ratios ${(sum.area / n).toFixed(2)})`);
  console.log(`crossings: ours / theirs ${(o[2] / p[2]).toFixed(2)}; at least theirs in ${(100 * sum.crossingsKept / n).toFixed(0)} % of lists`);
  console.log(`speed: ${(p[3] / o[3]).toFixed(0)} times faster per layout`);
  console.log("");
}
console.log("averages by length (ours | crossword-layout-generator); 'all' is the share of lists with every word placed,");
console.log("'a/word' the area per placed word, '<=1.6' the share with an aspect of at most 1.6, 'x >= theirs' the share");
console.log("where ours has at least the other's crossings");
const head = (...c) => `${pad(c[0], 6)} ${pad(c[1], 5)} ${pad(c[2], 7)} ${pad(c[3], 7)} ${pad(c[4], 9)} ${pad(c[5], 6)} ${pad(c[6], 6)} ${pad(c[7], 8)}`;
const side = (s) => head(s[0].toFixed(1), `${(100 * s[4]).toFixed(0)}%`, s[1].toFixed(0), (s[1] / s[0]).toFixed(1), s[2].toFixed(1), s[5].toFixed(2), `${(100 * s[6]).toFixed(0)}%`, s[3].toFixed(0));
const h = head("placed", "all", "area", "a/word", "crossings", "aspect", "<=1.6", "us");
console.log(`words | ${h} | ${h} | ${pad("area", 5)} ${pad("crossings", 9)} ${pad("x >= theirs", 11)} ${pad("speed", 6)}`);
for (const { size, o, p, crossingsKept } of summary)
  console.log(`${pad(size, 5)} | ${side(o)} | ${side(p)} | ${pad((o[1] / p[1]).toFixed(2), 5)} ${pad((o[2] / p[2]).toFixed(2), 9)} ${pad(`${(100 * crossingsKept).toFixed(0)}%`, 11)} ${pad((p[3] / o[3]).toFixed(0), 6)}`);
JS

IFS=, read -ra lengths <<<"$sizes"
for size in "${lengths[@]}"; do
  # The same lists for both: a fixed linear congruential sequence picks the words.
  node -e '
  const fs = require("fs");
  const words = fs.readFileSync(process.argv[1], "utf8").split(/\r?\n/).map((w) => w.trim()).filter(Boolean);
  const [lists, size] = [+process.argv[2], +process.argv[3]];
  let state = 12345;
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648);
  for (let l = 0; l < lists; ++l) {
    const picked = new Set();
    while (picked.size < Math.min(size, words.length)) picked.add(words[Math.floor(next() / 65536) % words.length]);
    console.log([...picked].join(" "));
  }' "$words" "$lists" "$size" >"lists-$size.txt"
  # Fewer repeats for the longer lists, where one layout takes long enough to time.
  node peer.js "lists-$size.txt" $((size > 40 ? 1 : 3)) >"peer-$size.txt"
  "$tool" --runs $((size > 40 ? 3 : 20)) <"lists-$size.txt" >"ours-$size.txt"
done
node report.js $((${#lengths[@]} == 1)) "${lengths[@]}"

#!/usr/bin/env bash
# Our crossword fill beside qxw's batch filler (Debian package qxw, installed
# when missing) on the wizard's daily 15 x 15 and the daily-style 15 x 15 and
# 21 x 21 patterns of tests/data/crossword (the second the wizard's weekend),
# for time and for the words filled. Three fills of each:
#   before  the fill as it was before word scores: the whole American English
#           list (wamerican), no minimum, no offensive words left out;
#   after   the fill with its defaults: the scored English list built from
#           scowl, minimum score 50, offensive words left out;
#   qxw     qxw -b on the same pattern (as a deck, one line of cell numbers
#           per slot, every answer distinct) with the same words as "after",
#           lower case.
# Each fill is rated alike: its average score and weakest word by the scored
# English list (a word outside it scores 0), and the share of its words in
# the judge, /usr/share/dict/american-english-small, which no fill uses.
# Times are processor seconds (user + system) of the whole program: start,
# reading the list, fill; ours also the fill alone as the tool measures it.
# Ours runs with several seeds (means and the worst shown; every fill checked
# valid by the tool); qxw once, with QXW_LIMIT seconds of processor time
# (">" past it, "!" when it stopped without a fill). Nothing in the build or
# the tests uses this.
#
# Usage: bench/fill_side_by_side.sh [FILL_TOOL] [QXW_LIMIT] [SEEDS]
#   defaults: build/bench/bench/crossword_fill_tool (a Release build with
#   -DZENTROVA_BENCH=ON), 60, 5
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(realpath "${1:-$root/build/bench/bench/crossword_fill_tool}")
limit=${2:-60}
seeds=${3:-5}
qxw=/usr/games/qxw
scowl=/usr/share/dict/scowl
judge=/usr/share/dict/american-english-small

if [ ! -x "$qxw" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends qxw >/dev/null
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The words "after" may use, for qxw: scowl's common words to level 50
# (score 50), lower-case letters only, less the offensive words and their forms
# (the forms as the fill makes them, more or less: a plural or past is enough here).
offensive=$(dirname "$tool")/../share/zentrova/offensive-words.txt
grep -v '^#' "$offensive" | grep . | sed 's/$/\n&s\n&es\n&ed\n&ing\n&er\n&ers/' | grep . >"$scratch/offensive"
for level in 10 20 35 40 50; do
    cat "$scowl/english-words.$level" "$scowl/american-words.$level"
done | LC_ALL=C grep -x '[a-z]\+' | LC_ALL=C sort -u | LC_ALL=C grep -vxFf "$scratch/offensive" >"$scratch/after-words"
wamerican=/usr/share/dict/american-english

# Processor seconds of the program, then its exit status (128 + the signal
# that stopped it); the program started without a shell in between and given
# QXW_LIMIT seconds of processor time.
cpu() {
    python3 - "$scratch/out" "$limit" "$@" <<'PY'
import os, resource, subprocess, sys
out, limit, args = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
resource.setrlimit(resource.RLIMIT_CPU, (limit, limit))
with open(out, "wb") as f:
    child = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=f, stderr=subprocess.STDOUT)
    _, status, usage = os.wait4(child.pid, 0)
code = os.waitstatus_to_exitcode(status)
print(f"{usage.ru_utime + usage.ru_stime:.4f} {128 - code if code < 0 else code}")
PY
}

# Rates the words of a file, one a line (any case): "average weakest(WORD) judge%".
rate() {
    python3 - "$scowl" "$judge" "$1" <<'PY'
import re, sys
scowl, judge, words = sys.argv[1:]
score = {}
for level in (60, 55, 50, 40, 35, 20, 10):
    for kind in ("english-words", "american-words"):
        try:
            for w in open(f"{scowl}/{kind}.{level}", encoding="utf-8", errors="replace"):
                score[w.strip().upper()] = 100 - level
        except FileNotFoundError:
            pass
known = {w.strip().upper() for w in open(judge, encoding="utf-8", errors="replace")}
words = [w.strip().upper() for w in open(words) if w.strip()]
scores = [score.get(w, 0) for w in words]
weak = min(range(len(words)), key=lambda i: scores[i])
share = 100 * sum(w in known for w in words) / len(words)
print(f"{sum(scores) / len(scores):.1f} {scores[weak]}({words[weak]}) {share:.1f}")
PY
}

printf '%-12s %5s %-7s | %9s %9s %9s | %7s %-16s %7s\n' pattern slots fill "whole s" "fill s" "worst s" \
    average "weakest (worst)" "judge %"
for pattern in daily "$root/tests/data/crossword/daily-15x15.txt" "$root/tests/data/crossword/daily-21x21.txt"; do
    name=$(basename "$pattern" .txt)
    slots=$("$tool" "$pattern" --deck | wc -l)
    for which in before after; do
        if [ "$which" = before ]; then
            args=(--words "$wamerican" --min-score 0 --keep-offensive)
        else
            args=()
        fi
        whole=0 fill=0 worst=0 average=0 share=0 weakest=""
        for seed in $(seq 1 "$seeds"); do
            read -r t rc < <(cpu "$tool" "$pattern" "${args[@]}" --seed "$seed" --time-limit "$limit" --answers)
            if [ "$rc" != 0 ]; then
                echo "$name $which seed $seed: $(grep -v '^answer' "$scratch/out")" >&2
                continue
            fi
            fill_s=$(sed -n 's/.*fill \([0-9.]*\) ms.*/\1/p' "$scratch/out" | awk '{print $1 / 1000}')
            sed -n 's/^answer //p' "$scratch/out" >"$scratch/words"
            read -r avg weak judged < <(rate "$scratch/words")
            whole=$(awk -v a="$whole" -v b="$t" -v n="$seeds" 'BEGIN {print a + b / n}')
            fill=$(awk -v a="$fill" -v b="$fill_s" -v n="$seeds" 'BEGIN {print a + b / n}')
            worst=$(awk -v a="$worst" -v b="$fill_s" 'BEGIN {print (b > a ? b : a)}')
            average=$(awk -v a="$average" -v b="$avg" -v n="$seeds" 'BEGIN {print a + b / n}')
            share=$(awk -v a="$share" -v b="$judged" -v n="$seeds" 'BEGIN {print a + b / n}')
            # The weakest word over the seeds.
            if [ -z "$weakest" ] || [ "${weak%%(*}" -lt "${weakest%%(*}" ]; then weakest=$weak; fi
        done
        printf '%-12s %5d %-7s | %9.3f %9.3f %9.3f | %7.1f %-16s %7.1f\n' "$name" "$slots" "$which" "$whole" \
            "$fill" "$worst" "$average" "$weakest" "$share"
    done

    { echo ".UNIQUE 1"; "$tool" "$pattern" --deck; } >"$scratch/$name.qxd"
    read -r qxw_whole rc < <(cpu "$qxw" -b -d "$scratch/after-words" "$scratch/$name.qxd")
    if [ "$rc" = 0 ] && [ "$(grep -c '^W' "$scratch/out" || true)" = "$slots" ]; then
        sed -n 's/^W[0-9]* //p' "$scratch/out" >"$scratch/words"
        read -r avg weak judged < <(rate "$scratch/words")
        printf '%-12s %5d %-7s | %9.3f %9s %9s | %7.1f %-16s %7.1f\n' "$name" "$slots" qxw "$qxw_whole" - - \
            "$avg" "$weak" "$judged"
    else
        case "$rc" in 152 | 137) mark=">" ;; *) mark="!" ;; esac
        printf '%-12s %5d %-7s | %9s %9s %9s | %7s %-16s %7s\n' "$name" "$slots" qxw "$mark$qxw_whole" - - - - -
    fi
done
echo "ours: means of $seeds seeds (worst s: the slowest fill); weakest: the lowest over the seeds"
echo "words: before $(LC_ALL=C grep -c . "$wamerican") (wamerican), after and qxw $(wc -l <"$scratch/after-words")"

#!/usr/bin/env bash
# Our crossword fill beside qxw's batch filler (Debian package qxw, installed
# when missing) on the same patterns and the same word list: the wizard's 9 x 9
# and 11 x 11 patterns and the daily-style 15 x 15 of tests/data/crossword.
# Each pattern goes to qxw as a deck, one line of cell numbers per slot, with
# every answer distinct as ours are. Times are processor time (user + system)
# of the program alone, so a busy machine skews them less than it would
# wall-clock time:
#   whole  the whole program: start, read the list, fill;
#   fill   the fill alone: ours as the tool measures it, qxw's as its whole run
#          less a run on a one-slot deck (its start and reading of the list).
# Ours runs with several seeds (mean shown); every fill of ours is checked
# valid by the tool, which fails otherwise. qxw gets QXW_LIMIT seconds of
# processor time a pattern; past it the table shows ">" and a lower bound of
# the ratio ("!" when qxw stopped without a fill). The programs are timed by
# a few lines of python3. Nothing in the build or the tests uses this.
#
# Usage: bench/fill_side_by_side.sh [FILL_TOOL] [WORDS] [QXW_LIMIT] [SEEDS]
#   defaults: build/bench/bench/crossword_fill_tool (built with -DZENTROVA_BENCH=ON),
#   the 63,875 words of /usr/share/dict/american-english that are lower-case
#   letters only, 300, 5
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(realpath "${1:-$root/build/bench/bench/crossword_fill_tool}")
limit=${3:-300}
seeds=${4:-5}
qxw=/usr/games/qxw

if [ ! -x "$qxw" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends qxw >/dev/null
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ -n "${2:-}" ]; then
    words=$(realpath "$2")
else
    words=$scratch/words.txt
    LC_ALL=C grep -x '[a-z]\+' /usr/share/dict/american-english >"$words"
fi

# Processor seconds of the program, then its exit status (128 + the signal
# that stopped it). The program is started without a shell in between and
# only its own usage counted: timing a command in the shell also counts the
# shell's fork, a few milliseconds on a virtual machine, which would swamp a
# short run. Each run gets QXW_LIMIT seconds of processor time.
cpu() {
    python3 - "$scratch/out" "$limit" "$@" <<'EOF'
import os, resource, subprocess, sys
out, limit, args = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
resource.setrlimit(resource.RLIMIT_CPU, (limit, limit))  # inherited by the program
with open(out, "wb") as f:
    child = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=f, stderr=subprocess.STDOUT)
    _, status, usage = os.wait4(child.pid, 0)
code = os.waitstatus_to_exitcode(status)
print(f"{usage.ru_utime + usage.ru_stime:.4f} {128 - code if code < 0 else code}")
EOF
}

printf '0 1 2\n' >"$scratch/one.qxd"
read -r qxw_start _ < <(cpu "$qxw" -b -d "$words" "$scratch/one.qxd")

printf '%-12s %5s | %10s %10s %7s | %10s %10s %7s\n' pattern slots "qxw whole" "ours whole" ratio \
    "qxw fill" "ours fill" ratio
for pattern in medium large "$root/tests/data/crossword/daily-15x15.txt"; do
    name=$(basename "$pattern" .txt)
    { echo ".UNIQUE 1"; "$tool" "$pattern" --deck; } >"$scratch/$name.qxd"
    slots=$(( $(wc -l <"$scratch/$name.qxd") - 1 ))

    # qxw's status: 0 filled (a line "W<n> WORD" per slot), 4 no fill found,
    # 152 or 137 stopped at its limit of processor time, which a busy machine
    # does not shorten as it would a limit on the clock.
    read -r qxw_whole rc < <(cpu "$qxw" -b -d "$words" "$scratch/$name.qxd")
    case "$rc:$(grep -c '^W' "$scratch/out" || true)" in
        "0:$slots") qxw_mark="" ;;
        152:* | 137:*) qxw_mark=">" ;;
        *) qxw_mark="!" ;;
    esac

    ours_whole=0
    ours_fill=0
    for seed in $(seq 1 "$seeds"); do
        read -r t rc < <(cpu "$tool" "$pattern" --words "$words" --seed "$seed")
        if [ "$rc" != 0 ]; then
            echo "$name seed $seed: $(cat "$scratch/out")" >&2
            exit 1
        fi
        fill_ms=$(sed -n 's/.*fill \([0-9.]*\) ms.*/\1/p' "$scratch/out")
        ours_whole=$(awk -v a="$ours_whole" -v b="$t" -v n="$seeds" 'BEGIN {print a + b / n}')
        ours_fill=$(awk -v a="$ours_fill" -v b="$fill_ms" -v n="$seeds" 'BEGIN {print a + b / 1000 / n}')
    done

    awk -v name="$name" -v slots="$slots" -v mark="$qxw_mark" -v qw="$qxw_whole" -v qs="$qxw_start" \
        -v ow="$ours_whole" -v of="$ours_fill" 'BEGIN {
        qf = qw - qs; if (qf < 0.001) qf = 0.001
        printf "%-12s %5d | %10s %10.3f %7s | %10s %10.4f %7s\n", name, slots,
            mark sprintf("%.3f", qw), ow, mark sprintf("%.0f", qw / ow),
            mark sprintf("%.3f", qf), of, mark sprintf("%.0f", qf / (of > 0.0001 ? of : 0.0001))
    }'
done
echo "seconds of processor time; ours: mean of $seeds seeds, each fill checked valid; list: $(wc -l <"$words") words"
echo "qxw start and list reading (one-slot deck): $qxw_start s"

#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers, builds the fuzz targets
# with clang and runs each for a bounded number of inputs, then runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
bash "$here/install-deps.sh"
bash "$here/install-web-test-deps.sh"
bash "$here/build.sh" test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

# Fuzzing: the core alone, clang with libFuzzer, AddressSanitizer and UBSan.
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DZENTROVA_UI=OFF -DZENTROVA_TESTS=OFF -DZENTROVA_SANITIZE=ON \
  -DZENTROVA_FUZZ=ON >/dev/null
cmake --build "$root/build/fuzz" -j "$(nproc)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp:print_suppressions=0}
# target:corpus:longest input:runs. The compound-file reader gets inputs of
# megabytes, as large directories need; drawing and exporting cost more per run.
# The list readers get lines of a hundred kilobytes and more, as a list with
# a line of no word in it may hold; answer lists are read three ways a run.
for row in LoadDocumentFuzzer:load:8192:10000 PasteFuzzer:paste:8192:10000 \
            CompoundFileFuzzer:compound:4194304:3000 DrawDocumentFuzzer:draw:16384:2000 \
            PuzzleImportFuzzer:puzzles:8192:10000 ObjectPictureFuzzer:picture:16384:5000 \
            WordListFuzzer:wordlists:262144:10000 AnswerListFuzzer:answers:262144:4000; do
  IFS=: read -r target corpus maxlen runs <<<"$row"
  mkdir -p "$scratch/$corpus"
  # New inputs go to the scratch folder; the committed seeds are only read.
  "$root/build/fuzz/fuzz/$target" -runs="$runs" -seed=1 -max_len="$maxlen" -timeout=10 -rss_limit_mb=4096 \
    -dict="$root/fuzz/zentrova.dict" "$scratch/$corpus" "$root/fuzz/corpus/$corpus" 2>"$scratch/$target.log" \
    || { tail -n 60 "$scratch/$target.log"; echo "$target failed" >&2; exit 1; }
  echo "$target: $(grep -E "^Done" "$scratch/$target.log")"
done

# The test suite last, so its summary closes the output.
cd "$root/build/test"
ctest --output-on-failure -j "$(nproc)"

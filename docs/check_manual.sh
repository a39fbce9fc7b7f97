#!/usr/bin/env bash
# The built manual: a PDF with its pages, its pictures and every chapter, and a
# build graph that redraws a picture (and so the manual) when the document it
# is drawn from changes.
# usage: check_manual.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
pdf="$build/docs/zentrova.pdf"
fail() { echo "FAIL: $*" >&2; exit 1; }

info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
[ "$pages" -ge 4 ] || fail "only $pages pages"
grep -q "^Title: *Zentrova User Manual" <<<"$info" || fail "no title"

pictures=$(grep -c '!\[' "$source/docs/manual/zentrova-manual.md")
images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
[ "$images" -ge "$pictures" ] || fail "$images pictures in the PDF, $pictures in the text"

text=$(pdftotext "$pdf" -)
for chapter in "Composing a page" "Text boxes" "Word searches" "Crosswords" "The wizard" \
               "Printing and export" "The command line" "The file format"; do
  grep -q "$chapter" <<<"$text" || fail "no chapter \"$chapter\""
done

query=$(ninja -C "$build" -t query docs/zentrova.pdf)
grep -q "docs/pictures/crossword.png" <<<"$query" || fail "the manual does not depend on its pictures"
query=$(ninja -C "$build" -t query docs/pictures/crossword.png)
grep -q "docs/manual/examples/crossword.xml" <<<"$query" || fail "a picture does not depend on its document"
echo "manual ok: $pages pages, $images pictures"

#!/usr/bin/env bash
# The built manuals, English and German: PDFs with their pages, their pictures
# and every chapter, a translation with every chapter and picture of the
# English text, and a build graph that redraws a picture (and so the manual)
# when the document it is drawn from, or the translation its windows show,
# changes.
# usage: check_manual.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# check_pdf PDF MARKDOWN TITLE CHAPTER...
check_pdf() {
  local pdf=$1 markdown=$2 title=$3
  shift 3
  local info pages pictures images text chapter
  info=$(pdfinfo "$pdf") || fail "pdfinfo cannot read $pdf"
  pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
  [ "$pages" -ge 4 ] || fail "$pdf: only $pages pages"
  grep -q "^Title: *$title\$" <<<"$info" || fail "$pdf: no title \"$title\""

  pictures=$(grep -c '!\[' "$markdown")
  images=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
  [ "$images" -ge "$pictures" ] || fail "$pdf: $images pictures in the PDF, $pictures in the text"

  text=$(pdftotext "$pdf" -)
  grep -q "$title — $pages" <<<"$text" || fail "$pdf: the last page is not headed \"$title — $pages\""
  for chapter in "$@"; do
    grep -q "$chapter" <<<"$text" || fail "$pdf: no chapter \"$chapter\""
  done
  echo "$(basename "$pdf") ok: $pages pages, $images pictures"
}

# check_graph PDF PICTURE DOCUMENT [TRANSLATION]: ninja's paths, from the build folder.
check_graph() {
  local query
  query=$(ninja -C "$build" -t query "$1")
  grep -q "$2" <<<"$query" || fail "$1 does not depend on its picture $2"
  query=$(ninja -C "$build" -t query "$2")
  grep -q "$3" <<<"$query" || fail "the picture $2 does not depend on its document $3"
  [ -z "${4:-}" ] || grep -q "$4" <<<"$query" || fail "the picture $2 does not depend on the translation $4"
}

english=$source/docs/manual/zentrova-manual.md
german=$source/docs/manual/zentrova-manual.de.md

check_pdf "$build/docs/zentrova.pdf" "$english" "Zentrova User Manual" \
  "Composing a page" "Text boxes" "Word searches" "Crosswords" "The wizard" \
  "Printing and export" "The command line" "The file format"
check_pdf "$build/docs/zentrova-de.pdf" "$german" "Zentrova Benutzerhandbuch" \
  "Eine Seite gestalten" "Textfelder" "Suchsel" "Kreuzworträtsel" "Der Assistent" \
  "Drucken und Exportieren" "Die Befehlszeile" "Das Dateiformat"

# The translation leaves out no chapter and no picture of the English text.
[ "$(grep -c '^## ' "$german")" = "$(grep -c '^## ' "$english")" ] || fail "the German manual's chapters differ in number"
diff <(grep -o '](pictures/[^)]*)' "$english") <(grep -o '](pictures/[^)]*)' "$german") >/dev/null ||
  fail "the German manual does not show the English one's pictures in their order"

check_graph docs/zentrova.pdf docs/pictures/crossword.png docs/manual/examples/crossword.xml
check_graph docs/zentrova-de.pdf docs/pictures/de/crossword.png docs/manual/examples/de/crossword.xml \
  share/zentrova/translations/zentrova_de.qm
check_graph docs/zentrova-de.pdf docs/pictures/de/window.png docs/manual/examples/de/newsletter.xml \
  share/zentrova/translations/zentrova_de.qm
echo "manuals ok"

#!/usr/bin/env bash
# Writes the manual page, gzipped as Debian installs it, from the program's own
# --help text, so the page and the program never disagree.
# usage: make_manpage.sh PROGRAM VERSION OUT.gz
set -euo pipefail
program=$1
version=$2
out=$3

# The page is English whatever the builder's language, in its locale or its preferences.
help=$(LANGUAGE=en XDG_CONFIG_HOME=/nonexistent ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$program" --help)

# roff reads a backslash as an escape, a leading dot or quote as a request,
# and "-" as a hyphen that may be typeset as a dash.
roff() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\([.']\)/\\\\\&\1/"; }

{
  echo ".TH ZENTROVA 1 \"\" \"Zentrova $version\" \"User Commands\""
  echo ".SH NAME"
  echo "zentrova \\- compose printable pages of word searches and crosswords"
  echo ".SH SYNOPSIS"
  echo ".nf"
  sed '/^$/q' <<<"$help" | sed '/^$/d' | sed 's/^Usage: //; s/^       //' | roff
  echo ".fi"
  echo ".SH DESCRIPTION"
  echo "Zentrova composes printable puzzle pages: word searches, crosswords and text"
  echo "boxes placed freely on a column of pages, each puzzle with its word or clue"
  echo "lists and an answer key. Without options it opens FILE, or a new document,"
  echo "in its window; converting, exporting and making puzzles need no display."
  echo ".SH OPTIONS"
  echo ".nf"
  sed '1,/^$/d' <<<"$help" | roff
  echo ".fi"
  echo ".SH SEE ALSO"
  echo "The user manual, /usr/share/doc/zentrova/zentrova.pdf (Help, F1, in the window)."
} | gzip -9n >"$out"

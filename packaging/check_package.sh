#!/usr/bin/env bash
# Builds the Debian package from a build tree, then checks it as a distribution
# would: lintian finds no error and no warning, its file list, its dependencies,
# the desktop entry and the AppStream description, and that the program
# unpacked from it starts.
# usage: check_package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/zentrova_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no zentrova_*.deb was made"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/files"
for f in /usr/bin/zentrova /usr/share/doc/zentrova/zentrova.pdf /usr/share/doc/zentrova/zentrova-de.pdf \
         /usr/share/applications/zentrova.desktop \
         /usr/share/mime/packages/zentrova.xml /usr/share/metainfo/example.veltmark.zentrova.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/zentrova.svg /usr/share/icons/hicolor/16x16/apps/zentrova.png \
         /usr/share/icons/hicolor/48x48/apps/zentrova.png /usr/share/icons/hicolor/256x256/apps/zentrova.png \
         /usr/share/icons/hicolor/48x48/mimetypes/application-x-zentrova.png /usr/share/doc/zentrova/copyright \
         /usr/share/doc/zentrova/changelog.Debian.gz /usr/share/man/man1/zentrova.1.gz; do
  grep -qx "$f" "$scratch/files" || fail "the package lacks $f"
done

# Lintian's verdict, with its explanation of anything it finds.
lintian --info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian"; }

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6printsupport6 libqt6svg6 libxml2 libgsf-1-114 qt6-qpa-plugins fonts-liberation2 \
         xdg-utils; do
  grep -q "$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ "$(tr ',' '\n' <<<"$depends" | sed 's/ *(.*//; s/^ *//' | sort | uniq -d)" = "" ] || fail "Depends repeats a package: $depends"
[ "$(dpkg-deb -f "$deb" Recommends)" = pdf-viewer ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
[ "$(dpkg-deb -f "$deb" Package)" = zentrova ] || fail "package name"

dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/zentrova.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/example.veltmark.zentrova.metainfo.xml" \
  || fail "AppStream description"
file_type=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print(struct.unpack('>II', d[16:24]))" \
  "$scratch/root/usr/share/icons/hicolor/48x48/apps/zentrova.png")
[ "$file_type" = "(48, 48)" ] || fail "the 48 pixel icon is $file_type"
pdfinfo "$scratch/root/usr/share/doc/zentrova/zentrova.pdf" >/dev/null || fail "the manual is no PDF"

# The unpacked program runs.
# Read the whole text first: grep -q stops reading at its match, and the program's
# next write would then die of a broken pipe.
help=$(ASAN_OPTIONS=detect_leaks=0 "$scratch/root/usr/bin/zentrova" --help) || fail "zentrova --help exits $?"
grep -q -- "--export" <<<"$help" || fail "zentrova --help names no --export"
echo "package ok: $(basename "$deb"), $(wc -l <"$scratch/files") entries"

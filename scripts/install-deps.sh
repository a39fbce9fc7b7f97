#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the checks need, only when one is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libxml2-dev libgsf-1-dev libuemf-dev nlohmann-json3-dev libicu-dev zlib1g-dev
  fonts-liberation2 fontconfig
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
  clang libclang-rt-14-dev
  python3-olefile python3-pil emf2svg poppler-utils librsvg2-bin
  wamerican wamerican-small scowl wordnet-base wngerman wfrench wspanish
  chromium
  nodejs
  xvfb xauth imagemagick
  dpkg-dev appstream desktop-file-utils lintian
)

# npm for the browser tests' packages: Debian's, unless the Node installed brings its own.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

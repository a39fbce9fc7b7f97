#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and makes the Debian
# package build/app/zentrova_VERSION_ARCH.deb (install it with: apt install ./build/app/zentrova_*.deb).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"
bash "$here/build.sh" app
cd "$here/../build/app"
cpack -G DEB
ls -1 "$PWD"/zentrova_*.deb

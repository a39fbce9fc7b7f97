#!/usr/bin/env bash
# Installs what is missing, builds Zentrova and starts it. Arguments go to the program.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh"
bash "$here/build.sh" app
exec "$here/../build/app/src/zentrova" "$@"

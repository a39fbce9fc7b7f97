#!/usr/bin/env bash
# Installs the browser tests' npm packages in tests/web, as its package-lock.json pins
# them, only when they are missing or the lock has changed since.
set -euo pipefail
web="$(cd "$(dirname "$0")/../tests/web" && pwd)"
installed="$web/node_modules/.package-lock.json"
if [ -f "$installed" ] && [ ! "$web/package-lock.json" -nt "$installed" ]; then
  exit 0
fi
cd "$web"
npm ci --ignore-scripts --no-audit --no-fund

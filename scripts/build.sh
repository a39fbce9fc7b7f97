#!/usr/bin/env bash
# Configures and builds one flavour: "app" (optimised) or "test" (sanitizers, tests, benchmarks).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-app}
jobs=$(nproc)
# A compiler cache, where one is installed, makes rebuilds in several checkouts cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
case "$flavour" in
  app)
    cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTROVA_TESTS=OFF "${launcher[@]}" >/dev/null
    cmake --build build/app -j "$jobs"
    ;;
  test)
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
      -DZENTROVA_SANITIZE=ON -DZENTROVA_BENCH=ON "${launcher[@]}" >/dev/null
    cmake --build build/test -j "$jobs"
    ;;
  *) echo "usage: $0 [app|test]" >&2; exit 2 ;;
esac

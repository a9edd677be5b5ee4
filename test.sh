#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
# Usage: ./test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
BUILD=${TRAVO_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVO_WERROR=ON ${TRAVO_CMAKE_ARGS:-}
cmake --build "$BUILD" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300 "$@"

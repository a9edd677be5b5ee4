#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# Usage: ./run.sh [program arguments]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
BUILD=${TRAVO_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVO_BUILD_TESTS=OFF -DTRAVO_BUILD_BENCH=OFF
cmake --build "$BUILD" -j "$(nproc)"
if [ -x "$BUILD/bin/travo" ]; then
  exec "$BUILD/bin/travo" "$@"
fi
echo "The window is not built yet; the command-line program is:" >&2
exec "$BUILD/bin/travo-cli" --help

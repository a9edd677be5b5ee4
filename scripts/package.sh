#!/usr/bin/env bash
# Builds a Release tree with Debian's hardening flags and the Debian package
# travo_<version>_amd64.deb in it, then lets lintian look at the package.
# Usage: scripts/package.sh   (the tree is build-release, or $TRAVO_PACKAGE_DIR)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
BUILD=${TRAVO_PACKAGE_DIR:-build-release}
# Fortified, stack-protected programs with read-only relocations bound at
# start, as Debian builds its own packages; cpack strips the debugging information.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS_DEB="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS_DEB="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAVO_BUILD_TESTS=OFF -DTRAVO_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS_DEB" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS_DEB"
cmake --build "$BUILD" -j "$(nproc)"
(cd "$BUILD" && cpack -G DEB)
deb=$(ls "$BUILD"/travo_*_amd64.deb)
if command -v lintian > /dev/null; then
  lintian --fail-on error "$deb"
fi
echo "$deb"

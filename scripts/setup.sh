#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the benchmarks and
# the Debian package (scripts/package.sh: dpkg-shlibdeps, lintian, appstreamcli) need.
# Idempotent: packages already present are left alone and apt is not touched at all.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev liblapack-dev
  fonts-dejavu-core fonts-wine
  xvfb xauth openbox imagemagick poppler-utils librsvg2-bin
  clang libclang-rt-14-dev
  valgrind time linux-perf
  dpkg-dev fakeroot file lintian appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

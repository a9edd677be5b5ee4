#!/usr/bin/env bash
# The AppStream metadata of the package of package_deb passes appstreamcli's
# validation, offline. Exit 77 (skipped) without appstreamcli.
set -euo pipefail
command -v appstreamcli > /dev/null || { echo "appstreamcli is not installed (scripts/setup.sh installs it)"; exit 77; }
appstreamcli validate --no-net --pedantic "$1/korzen/usr/share/metainfo/$2.metainfo.xml"

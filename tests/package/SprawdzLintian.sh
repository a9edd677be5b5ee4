#!/usr/bin/env bash
# lintian on the package of package_deb: no errors. Its warnings are listed in
# the README with their reasons. Exit 77 (skipped) without lintian.
set -euo pipefail
command -v lintian > /dev/null || { echo "lintian is not installed (scripts/setup.sh installs it)"; exit 77; }
lintian --fail-on error --tag-display-limit 0 "$1/travo.deb"

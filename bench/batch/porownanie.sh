#!/bin/sh
# The batch against one process per project: N typical projects (the three
# examples with their forces varied) designed by one `travo-cli batch` and by
# N separate `travo-cli note` processes, each timed as a whole process.
#
#   bench/batch/porownanie.sh build/bin/travo-cli [N]
set -eu
cli=$1
n=${2:-1000}
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
python3 "$zrodla/bench/batch/projekty.py" "$zrodla/data/examples" "$folder" "$n"

/usr/bin/time -f "batch, $n projects: %e s wall, %U s user, %S s sys, %M KiB peak" \
  "$cli" batch "$folder" >/dev/null || true
/usr/bin/time -f "$n note processes: %e s wall, %U s user, %S s sys" \
  sh -c 'for f in "$1"/*.TRV; do "$2" note "$f" >/dev/null; done' sh "$folder" "$cli"

#!/bin/sh
# travo-cli report at 600 dpi as whole processes: two builds taking turns on
# the 16 m worst case (bench/report/Belka16m.TRV) and the 1.2 m example
# (data/examples/PipeRack.TRV), N runs each; the median wall time, the median
# processor time (user + system, less disturbed by other work on the machine),
# the median peak memory and the size of the PDF of each build and beam.
#
#   bench/report/pomiar.sh OLD/travo-cli NEW/travo-cli [N] [DPI]
set -eu
stary=$1
nowy=$2
n=${3:-5}
dpi=${4:-600}
zrodla=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for belka in "$zrodla/bench/report/Belka16m.TRV" "$zrodla/data/examples/PipeRack.TRV"; do
  nazwa=$(basename "$belka" .TRV)
  i=0
  while [ "$i" -lt "$n" ]; do
    for wersja in stary nowy; do
      eval cli=\$$wersja
      /usr/bin/time -f '%e %M %U %S' -o "$folder/czas" "$cli" report "$belka" "$folder/$wersja.pdf" --dpi "$dpi" \
        2>/dev/null >/dev/null
      read -r s kib u sys <"$folder/czas"
      echo "$s" >>"$folder/$nazwa.$wersja.s"
      echo "$u $sys" | awk '{ print $1 + $2 }' >>"$folder/$nazwa.$wersja.cpu"
      echo "$kib" >>"$folder/$nazwa.$wersja.kib"
    done
    i=$((i + 1))
  done
  for wersja in stary nowy; do
    printf '%-10s %-5s wall %s s  cpu %s s  peak %s KiB  pdf %s B\n' "$nazwa" "$wersja" \
      "$(mediana <"$folder/$nazwa.$wersja.s")" "$(mediana <"$folder/$nazwa.$wersja.cpu")" "$(mediana <"$folder/$nazwa.$wersja.kib")" \
      "$(wc -c <"$folder/$wersja.pdf")"
  done
done

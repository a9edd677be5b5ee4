#!/bin/bash
# Whole travo-cli processes: several builds taking turns, N rounds, on the
# two-span 8 m beam (bench/cli/Dwa.TRV: spans of 4 m, 2 kN/m permanent and
# 1 kN/m variable, every profile ticked): note, json and --help, and the
# continuous-beam program cba -i on the same beam (bench/cli/Dwa.cba) when
# it is installed. Prints for each the median and 95th percentile of the wall
# time and of the processor time (perf stat's task-clock, less disturbed by
# other work on the machine), the median peak memory (/usr/bin/time) and the
# libraries each build loads.
#
#   bench/cli/pomiar.sh N OLD/travo-cli NEW/travo-cli [MORE/travo-cli...]
set -eu
n=$1
shift
programy=("$@")
tu=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

mediana() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
p95() { sort -n | awk '{ v[NR] = $1 } END { print v[int(0.95 * NR + 0.999)] }'; }

pomiar() {  # name, command...
  local nazwa=$1
  shift
  perf stat -e task-clock -o "$folder/perf" -- "$@" >/dev/null 2>&1 || true
  awk '/seconds time elapsed/ { print $1 * 1000 }' "$folder/perf" >>"$folder/$nazwa.wall"
  awk '/task-clock/ { print $1 }' "$folder/perf" >>"$folder/$nazwa.cpu"
  /usr/bin/time -f '%M' -o "$folder/pamiec" "$@" >/dev/null 2>&1 || true
  cat "$folder/pamiec" >>"$folder/$nazwa.kib"
}

for ((i = 0; i < n; ++i)); do
  for p in note json help; do
    for k in "${!programy[@]}"; do
      if [ "$p" = help ]; then
        pomiar "$p.$k" "${programy[$k]}" --help
      else
        pomiar "$p.$k" "${programy[$k]}" "$p" "$tu/Dwa.TRV"
      fi
    done
    [ -x /usr/bin/cba ] && pomiar "cba.$p" /usr/bin/cba -i "$tu/Dwa.cba"
  done
done

printf '%-10s %24s %24s %11s\n' "" "wall [ms] median / p95" "cpu [ms] median / p95" "peak [KiB]"
for p in note json help cba; do
  for f in "$folder/$p".*.wall; do
    [ -f "$f" ] || continue
    w=${f%.wall}
    printf '%-10s %11.2f / %-10.2f %11.2f / %-10.2f %11.0f\n' "$(basename "$w")" \
      "$(mediana <"$w.wall")" "$(p95 <"$w.wall")" "$(mediana <"$w.cpu")" "$(p95 <"$w.cpu")" "$(mediana <"$w.kib")"
  done
done
for k in "${!programy[@]}"; do echo "$k: ${programy[$k]}: $(ldd "${programy[$k]}" | wc -l) libraries (ldd | wc -l)"; done

#!/usr/bin/env bash
# Builds the fuzz harnesses (clang++, libFuzzer, AddressSanitizer, UBSan) in a
# build folder of their own and runs each one from its seed corpus for a while.
# Usage: fuzz/run.sh [seconds per harness, default 60] [harness ...]
# A harness that finds a fault leaves the input in <build>/awarie/ and makes
# the script fail. New inputs go to <build>/korpus/<harness>, never into the
# committed seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
SEKUNDY=${1:-60}
shift || true
HARNESSY=("$@")
[ ${#HARNESSY[@]} -eq 0 ] && HARNESSY=(projekt baza slownik liczby obliczenia)
source fuzz/wspolne.sh
ZbudujHarnessy "${HARNESSY[@]}"
bledy=()
for h in "${HARNESSY[@]}"; do
  mkdir -p "$BUILD/korpus/$h" "$BUILD/awarie"
  echo "fuzz: $h for ${SEKUNDY}s"
  if ! "$BUILD/bin/fuzz_$h" "$BUILD/korpus/$h" "fuzz/corpus/$h" -max_total_time="$SEKUNDY" -max_len="${DLUGOSC[$h]:-4096}" -timeout=5 \
    -rss_limit_mb=1024 -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$BUILD/awarie/$h-" \
    >"$BUILD/awarie/$h.log" 2>&1; then
    bledy+=("$h")
    tail -n 60 "$BUILD/awarie/$h.log"
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$BUILD/awarie/$h.log" || true
done
if [ ${#bledy[@]} -ne 0 ]; then
  echo "fuzz: faults found by ${bledy[*]} (inputs in $BUILD/awarie)"
  exit 1
fi
echo "fuzz: ${#HARNESSY[@]} harnesses ran ${SEKUNDY}s each without a fault"

#!/usr/bin/env bash
# A long run of one harness: a million executions (or the count given) under
# run.sh's limits, at low priority, from the committed seeds and the corpus
# grown by earlier runs. Usage: fuzz/dlugi.sh harness [executions]
#
# libFuzzer's -timeout counts wall-clock time, so on a shared machine a
# low-priority run can overrun it with an input that takes a fraction of a
# second. The run therefore goes in fork mode with one job: such an input is
# kept in <build>/awarie/<harness>-dlugi-timeout-* to be replayed alone
# afterwards, and the run goes on; a crash or running out of memory ends it.
# The log, with libFuzzer's final statistics, is <build>/awarie/<harness>-dlugi.log;
# fork mode prints no peak memory, so the run's largest process is measured
# from outside (/usr/bin/time) and printed with the run's time at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
h=${1:?harness: projekt, baza, slownik, liczby or obliczenia}
WYKONANIA=${2:-1000000}
source fuzz/wspolne.sh
ZbudujHarnessy "$h"
mkdir -p "$BUILD/korpus/$h" "$BUILD/awarie"
poczatek=$(date +%s)
nice -n 19 /usr/bin/time -f '%M' -o "$BUILD/awarie/$h-dlugi.pamiec" "$BUILD/bin/fuzz_$h" "$BUILD/korpus/$h" "fuzz/corpus/$h" -fork=1 -ignore_timeouts=1 -ignore_ooms=0 \
  -ignore_crashes=0 -runs="$WYKONANIA" -max_len="${DLUGOSC[$h]}" -timeout=5 -rss_limit_mb=1024 \
  -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$BUILD/awarie/$h-dlugi-" \
  >"$BUILD/awarie/$h-dlugi.log" 2>&1
tail -n 3 "$BUILD/awarie/$h-dlugi.log"
echo "fuzz: $h ran $(($(date +%s) - poczatek)) s; largest process $(($(tail -n 1 "$BUILD/awarie/$h-dlugi.pamiec") / 1024)) MiB"
echo "fuzz: largest input of the corpus $(find "$BUILD/korpus/$h" -type f -printf '%s\n' | sort -n | tail -n 1) bytes"
# Inputs that overran the wall-clock limit during the run, replayed alone.
for t in "$BUILD/awarie/$h"-dlugi-timeout-*; do
  [ -e "$t" ] || continue
  "$BUILD/bin/fuzz_$h" "$t" -timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=512 >/dev/null 2>&1 ||
    { echo "fuzz: $t overruns the limit alone too"; exit 1; }
  echo "fuzz: $t runs within the limit alone (the run was starved of the processor)"
done

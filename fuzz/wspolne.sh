# Shared by run.sh and dlugi.sh, sourced from the repository's top folder:
# the fuzz build folder and its configuration, the sanitizers' options and the
# longest input of each harness.
BUILD=${TRAVO_FUZZ_BUILD_DIR:-build-fuzz}

# The checkers compiled in: AddressSanitizer and UBSan unless
# TRAVO_FUZZ_SANITIZERS names others (undefined alone runs several times faster).
SANITIZERY=${TRAVO_FUZZ_SANITIZERS:-address,undefined}

# Configures the fuzz build and builds the harnesses named (projekt, baza, …).
ZbudujHarnessy() {
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTRAVO_FUZZ=ON -DTRAVO_FUZZ_SANITIZERS="$SANITIZERY" -DTRAVO_BUILD_GUI=OFF -DTRAVO_BUILD_TESTS=OFF \
    -DTRAVO_BUILD_BENCH=OFF >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" --target "${@/#/fuzz_}"
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Longest input per harness: a project of a mebibyte (room for many lines,
# fonts and rows, where time and memory would grow too fast), a catalogue of a
# few dozen rows, a language file of a few hundred lines, a grid of a few dozen
# rows, one cell.
declare -A DLUGOSC=([projekt]=1048576 [baza]=40000 [slownik]=8192 [liczby]=64 [obliczenia]=2048)

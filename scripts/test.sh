#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole suite, then
# the engines' tests (database engine, genetics) again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

"$root/scripts/install-deps.sh"

echo "test: building the program, the tests and (unless QUIEK_BENCHMARKS=OFF) the benchmarks into build/"
# QUIEK_BENCHMARKS=OFF leaves the benchmark programs out (the CI run does).
# Each target compiles as one unit unless QUIEK_UNITY_BATCH_SIZE says otherwise:
# fewer units parse the shared headers, so the whole run costs less CPU time
# (a change then rebuilds its whole library; QUIEK_UNITY_BATCH_SIZE=16 while working).
batch="${QUIEK_UNITY_BATCH_SIZE:-0}"
# QUIEK_OPTIMIZE=N compiles with -ON instead of -O2: the tests check behaviour,
# not speed; -O0 made the whole run cost the least CPU time (the CI run uses
# it; the program and the benchmarks are built with -O2).
optimize=()
if [ -n "${QUIEK_OPTIMIZE:-}" ]; then
  optimize=(-DCMAKE_CXX_FLAGS_RELEASE="-O${QUIEK_OPTIMIZE} -DNDEBUG")
fi
# Without the shared precompiled headers: with every core compiling, loading
# them (130 to 200 MB each) cost more CPU time than parsing the headers they
# hold: .ci/run took 3,050 to 3,160 CPU-seconds with them, 2,390 to 2,560 without.
nopch=(-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON)
"$root/scripts/build.sh" "$root/build" -DQUIEK_BENCHMARKS="${QUIEK_BENCHMARKS:-ON}" -DQUIEK_UNITY_BATCH_SIZE="$batch" "${nopch[@]}" "${optimize[@]}"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 600)

echo "test: building the engines with the sanitizers into build-sanitize/"
"$root/scripts/build.sh" "$root/build-sanitize" -DQUIEK_SANITIZE=ON -DQUIEK_ONLY_XBASE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUIEK_UNITY_BATCH_SIZE="$batch" "${nopch[@]}"
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs" --timeout 600)

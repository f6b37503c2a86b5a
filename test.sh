#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test; then
# builds again with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs the
# unit tests, the headless end-to-end runs, the kept fuzz inputs and a short soak there.
# VM_SANITIZER_PASS=0 leaves the second pass out (a quick check while working).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
start=$SECONDS
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=ON -DVM_BENCH=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
echo "test.sh: the release build and its tests took $((SECONDS - start)) s"
[ "${VM_SANITIZER_PASS:-1}" = 1 ] || exit 0

start=$SECONDS
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=ON -DVM_BENCH=OFF \
  -DVM_SANITIZE=ON
cmake --build build-asan -j"$jobs"
# The real-window runs and the packaging checks stay with the release build.
(. tests/sanitizers/env.sh && cd build-asan &&
  ctest --output-on-failure -j"$jobs" --label-exclude 'window|package')
echo "test.sh: the sanitizer build and its tests took $((SECONDS - start)) s"

#!/usr/bin/env bash
# Builds the test configuration (Debug, -Werror, AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test suite but the long ones (ctest -L long), the fuzz targets' corpora among them (ctest -L fuzz).
# Timed fuzzing needs its own clang build: scripts/fuzz.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DALDERVALE_WERROR=ON -DALDERVALE_SANITIZE=ON \
    -DALDERVALE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -LE long

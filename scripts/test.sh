#!/usr/bin/env bash
# Builds the test configuration (Debug, -Werror, AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every fuzz target for a short while (ALDERVALE_FUZZ_SECONDS each, default 15; 0 skips the fuzz run),
# then every test suite but the long ones (ctest -L long).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DALDERVALE_WERROR=ON -DALDERVALE_SANITIZE=ON \
    -DALDERVALE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

fuzz_seconds="${ALDERVALE_FUZZ_SECONDS:-15}"
if [ "$fuzz_seconds" -gt 0 ]; then
    "$root/scripts/fuzz.sh" "$fuzz_seconds"
fi

# Last, so that CTest's summary closes the output.
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -LE long

#!/usr/bin/env bash
# Builds the benchmark program (Release, in build/bench) and prints one table: the editor's start (wall
# time, and instructions under callgrind), peak memory, slot switch and save, each beside its floor and
# target, measured in one run.
#   scripts/bench.sh [PROCESS_RUNS]      (start-up repetitions of each program, default 40; 0 measures
#                                        only the figures taken inside one process, save among them)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" valgrind

build="$root/build/bench"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALDERVALE_BENCH=ON \
    -DALDERVALE_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target aldervale-bench >/dev/null

cd "$build"
echo "aldervale-bench on $(nproc) cores, $(date -u +%Y-%m-%d), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"
status=0
"$build/bench/aldervale-bench" "$root/samples/sample.srm" "${1:-40}" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 3 ] # 3: a target was missed; the table says which

#!/usr/bin/env bash
# Builds the editor and aldervale-srm (Release), says where aldervale-srm is, and starts the editor on
# FILE, or on a fresh copy of the bundled sample save.
# Without a display it writes pictures of the pages instead and says where they are.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" --run

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALDERVALE_BUILD_TESTS=OFF >/dev/null
# The two programs and what they need (game tables, English texts, UI font), nothing else: no tests,
# manual pages or completion. One job a core: more only make the compilers wait for each other.
cmake --build "$build" -j "$(nproc)" --target aldervale-editor aldervale-srm
echo "Command-line tool: $build/src/aldervale-srm"

file="${1:-}"
if [ -z "$file" ]; then
    file="$root/build/sample.srm"
    cp "$root/samples/sample.srm" "$file"
    echo "Opening a fresh copy of the sample save: $file"
fi

editor="$build/src/aldervale-editor"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    shots="$root/build/screenshots"
    status=0
    QT_QPA_PLATFORM=offscreen "$editor" --screenshot "$shots" "$file" || status=$?
    echo "No display available: pictures of the editor are in $shots"
    exit "$status"
else
    exec "$editor" "$file"
fi

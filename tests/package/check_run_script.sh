#!/usr/bin/env bash
# Checks what scripts/run.sh asks of a new user's machine, with stand-ins for dpkg-query, apt-get,
# sudo, nproc and cmake that note how they were called on a machine with nothing installed and three
# cores: it installs only what building and running the editor needs (scripts/setup.sh without --run
# still installs what the tests use), configures a Release build without tests, and builds the two
# programs alone, with one compiler job a core.
# usage: check_run_script.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$work/project/scripts" "$work/project/samples" "$work/bin"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/setup.sh" "$work/project/scripts/"
cp "$source_dir/samples/sample.srm" "$work/project/samples/"
calls="$work/calls"
for tool in apt-get sudo cmake; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$calls" >"$work/bin/$tool"
done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 3\n' >"$work/bin/nproc"
chmod +x "$work/bin/"*

# The packages of the install line the last run asked for, one a line.
installed_packages() {
    grep -E '(^| )install ' "$calls" | tail -n 1 | tr ' ' '\n' | grep -v '^-' || true
}

PATH="$work/bin:$PATH" DISPLAY='' WAYLAND_DISPLAY='' bash "$work/project/scripts/run.sh" >"$work/run.log" 2>&1 || true
packages=$(installed_packages)
for needed in qt6-base-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk python3-fonttools python3-munkres \
    python3-ufolib2 python3-unicodedata2 nlohmann-json3-dev cmake ninja-build g++; do
    grep -qx -- "$needed" <<<"$packages" || fail "run.sh does not install $needed"
done
for unneeded in qt6-tools-dev clang-format man-db appstream bash-completion --run; do
    ! grep -qx -- "$unneeded" <<<"$packages" || fail "run.sh installs $unneeded, which running does not need"
done
configure=$(grep '^cmake -S' "$calls" || true)
[[ $configure == *"-DCMAKE_BUILD_TYPE=Release"* && $configure == *"-DALDERVALE_BUILD_TESTS=OFF"* ]] ||
    fail "run.sh configures '$configure', not a Release build without tests"
build=$(grep '^cmake --build' "$calls" || true)
[[ $build == *" -j 3 "* ]] || fail "run.sh builds with '$build', not one job for each of the 3 cores"
[[ $build == *"--target aldervale-editor aldervale-srm" ]] || fail "run.sh builds '$build', not the two programs alone"

: >"$calls"
PATH="$work/bin:$PATH" bash "$work/project/scripts/setup.sh" >"$work/setup.log" 2>&1 || true
packages=$(installed_packages)
for needed in qt6-base-dev qt6-tools-dev clang-format man-db appstream bash-completion; do
    grep -qx -- "$needed" <<<"$packages" || fail "setup.sh for the tests does not install $needed"
done

if [ "$failures" -gt 0 ]; then
    cat "$calls" >&2
    exit 1
fi
echo "run script ok"

#!/usr/bin/env bash
# Builds the Debian package (Release, with Debian's hardening flags) in BUILD (default build/package)
# and checks it: the files it must hold, lintian (errors) and the AppStream metadata. Prints its path.
# ALDERVALE_SKIP_SETUP=1 leaves the installed packages alone (the package test sets it).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "${ALDERVALE_SKIP_SETUP:-}" != 1 ]; then
    "$root/scripts/setup.sh" dpkg-dev lintian
fi

build="$(realpath -m "${1:-$root/build/package}")"
# dpkg-buildflags maps the folder it runs in out of the debugging information: the source tree's.
cd "$root"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Debian's compiler and linker flags, every hardening feature on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DALDERVALE_BUILD_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build"

rm -f "$build"/aldervale-save-editor_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=("$build"/aldervale-save-editor_*.deb)
"$root/tests/package/check_package.sh" "${package[0]}"
echo "Package: ${package[0]}"

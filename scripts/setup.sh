#!/usr/bin/env bash
# Installs what building the editor needs on Debian 12, where it is missing. With --run first, only
# what building and starting the editor needs (scripts/run.sh); otherwise also what the tests use.
# Further package names given as arguments are installed too (scripts/fuzz.sh asks for clang,
# scripts/package.sh for dpkg-dev and lintian).
set -euo pipefail

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Qt with lrelease and its Japanese texts, the font the UI font is cut from, fontTools to cut it, the
# JSON parser of imports (headers only, nothing at run time), and the compiler and build tools.
packages=(qt6-base-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk python3-fonttools nlohmann-json3-dev cmake
    ninja-build g++)
if ! installed python3-fonttools; then
    # Where fontTools may take one package or another, the small one: left to apt, SciPy with a
    # compiler and libraries of its own came along, 110 packages and 150 MiB where 40 and 35 MiB do.
    packages+=(python3-munkres python3-ufolib2 python3-unicodedata2)
fi
if [ "${1:-}" = --run ]; then
    shift
else
    # What working on the code and the tests of the default run use: Qt's LinguistTools (lupdate and
    # its CMake functions), clang-format, and man, appstreamcli and bash-completion's loader for the
    # packaging checks.
    packages+=(qt6-tools-dev clang-format man-db appstream bash-completion)
fi
packages+=("$@")
missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    else
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs what building the editor needs on Debian 12, where it is missing. With --run first, only
# what building and starting the editor needs (scripts/run.sh); otherwise also what the tests use.
# Further package names given as arguments are installed too (scripts/fuzz.sh asks for clang,
# scripts/package.sh for dpkg-dev and lintian).
set -euo pipefail

# Qt with its translation tools and Japanese texts, the font the UI font is cut from, fontTools to
# cut it, and the compiler and build tools.
packages=(qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk python3-fonttools cmake ninja-build g++)
if [ "${1:-}" = --run ]; then
    shift
else
    # What the tests of the default run use: the format check, man, appstreamcli and bash-completion's
    # loader.
    packages+=(clang-format man-db appstream bash-completion)
fi
packages+=("$@")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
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

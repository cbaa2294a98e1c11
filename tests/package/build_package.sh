#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh in a scratch folder (a Release build of its own)
# and checks it there; skipped (77) where dpkg-dev, which CPack needs, is not installed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
if ! command -v dpkg-shlibdeps >/dev/null || ! command -v cpack >/dev/null; then
    echo "dpkg-dev or cpack is not installed: scripts/package.sh installs what it needs"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ALDERVALE_SKIP_SETUP=1 "$root/scripts/package.sh" "$work/build"

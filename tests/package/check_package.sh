#!/usr/bin/env bash
# Checks a built Debian package: its name and version, every file of package_files.txt with its mode,
# the versions its two programs report, its manual pages and AppStream metadata, and lintian's
# verdict (errors fail; lintian and appstreamcli are used where installed).
# usage: check_package.sh PACKAGE.deb
set -euo pipefail

package=$1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

name=$(dpkg-deb -f "$package" Package)
version=$(dpkg-deb -f "$package" Version)
architecture=$(dpkg-deb -f "$package" Architecture)
[ "$name" = aldervale-save-editor ] || fail "package name $name"
[ "$(basename "$package")" = "${name}_${version}_${architecture}.deb" ] ||
    fail "file name $(basename "$package") for version $version on $architecture"
# dpkg-shlibdeps ran: the Qt libraries the programs link are dependencies.
dpkg-deb -f "$package" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries"

# "-rwxr-xr-x root/root 12345 2026-12-13 12:00 ./usr/bin/aldervale-srm" -> "755 usr/bin/aldervale-srm"
mode() {
    local permissions=$1 digits='' i value
    for i in 1 4 7; do
        value=0
        [ "${permissions:i:1}" = r ] && value=$((value + 4))
        [ "${permissions:i+1:1}" = w ] && value=$((value + 2))
        [ "${permissions:i+2:1}" = x ] && value=$((value + 1))
        digits+=$value
    done
    echo "$digits"
}
declare -A contents
while read -r permissions owner _size _date _time path _rest; do
    [ "${permissions:0:1}" = - ] || continue
    [ "$owner" = root/root ] || fail "$path belongs to $owner"
    contents[${path#./}]=$(mode "$permissions")
done < <(dpkg-deb -c "$package")
while read -r expected_mode path what; do
    case "$expected_mode" in '#'* | '') continue ;; esac
    if [ -z "${contents[$path]+set}" ]; then
        fail "missing $path ($what)"
    elif [ "${contents[$path]}" != "$expected_mode" ]; then
        fail "$path has mode ${contents[$path]}, expected $expected_mode"
    fi
done <"$here/package_files.txt"

dpkg-deb -x "$package" "$work/root"
bin="$work/root/usr/bin"
if [ -x "$bin/aldervale-srm" ]; then
    [ "$("$bin/aldervale-srm" --version)" = "aldervale-srm $version" ] ||
        fail "aldervale-srm --version says '$("$bin/aldervale-srm" --version)', the package is $version"
fi
if [ -x "$bin/aldervale-editor" ]; then
    editor_version=$(QT_QPA_PLATFORM=offscreen "$bin/aldervale-editor" --version 2>/dev/null)
    [ "$editor_version" = "aldervale-editor $version" ] ||
        fail "aldervale-editor --version says '$editor_version', the package is $version"
fi
for page in "$work"/root/usr/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man -l --warnings "$page" 2>&1 >/dev/null) || fail "man cannot show $page"
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
done

if command -v appstreamcli >/dev/null; then
    for metainfo in "$work"/root/usr/share/metainfo/*.xml; do
        appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
            fail "appstreamcli validate: $(cat "$work/appstream.log")"
    done
else
    echo "appstreamcli is not installed: the AppStream metadata is not validated"
fi
if command -v lintian >/dev/null; then
    # Errors fail; warnings and notes are shown.
    status=0
    lintian --fail-on error --display-info "$package" >"$work/lintian.log" 2>&1 || status=$?
    grep -v 'running with root privileges' "$work/lintian.log" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors"
else
    echo "lintian is not installed: the package is not checked against Debian's policy"
fi

if [ "$failures" -gt 0 ]; then
    echo "$package: $failures problems" >&2
    exit 1
fi
echo "$package: ok"

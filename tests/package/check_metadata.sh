#!/usr/bin/env bash
# Checks the AppStream metadata as it is installed: appstreamcli validates it (where installed), its
# newest release is this version, the screenshot it names is committed, and the changelog written
# from it opens with this version. The metadata, the desktop entry and the package's description (as
# CPack's configuration holds it) all say that the editor speaks Japanese and English.
# usage: check_metadata.sh METAINFO CHANGELOG VERSION SCREENSHOT DESKTOP CPACK_CONFIG
set -euo pipefail

metainfo=$1
changelog=$2
version=$3
screenshot=$4
desktop=$5
cpack_config=$6
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

newest=$(grep -oE '<release version="[^"]+"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release of $(basename "$metainfo") is '$newest', not $version"
first=$(head -n 1 "$changelog")
[[ $first == "aldervale-save-editor ($version) "* ]] || fail "the changelog opens with '$first'"
grep -qF "/$(basename "$screenshot")</image>" "$metainfo" || fail "the screenshot is not $(basename "$screenshot")"
[ "$(head -c 8 "$screenshot" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "$screenshot is no PNG picture"
grep -qF '<mediatype>application/x-aldervale-srm</mediatype>' "$metainfo" || fail "no .srm media type"
grep -qF '<launchable type="desktop-id">aldervale-editor.desktop</launchable>' "$metainfo" ||
    fail "the desktop entry is not its launchable"

# Both languages, named where a user looks before installing.
for lang in ja en; do
    grep -qF "<lang>$lang</lang>" "$metainfo" || fail "the metadata lists no language $lang"
done
tr -s ' \n' ' ' <"$metainfo" | grep -qF 'The editor speaks Japanese and English' ||
    fail "the metadata's description names no languages"
grep -q '^Comment=.*Japanese or English' "$desktop" || fail "the desktop entry's comment names no languages"
grep -q '^Comment\[ja\]=.*日本語か英語' "$desktop" || fail "the desktop entry's Japanese comment names no languages"
tr -s ' \n' ' ' <"$cpack_config" | grep -qF 'The editor speaks Japanese and English' ||
    fail "the package's description names no languages"

if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
else
    echo "appstreamcli is not installed (appstream): the metadata is not validated"
    [ "$failures" -eq 0 ] && exit 77
fi

[ "$failures" -eq 0 ] || exit 1
echo "metadata ok"

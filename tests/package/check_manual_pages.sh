#!/usr/bin/env bash
# Shows both manual pages with man at 80 columns, which must not warn, and checks them against the
# programs: every command aldervale-srm --help lists has its section with every option its
# COMMAND --help lists, every exit code has its entry, and every option of aldervale-editor --help
# is described.
# usage: check_manual_pages.sh ALDERVALE_SRM SRM_PAGE ALDERVALE_EDITOR EDITOR_PAGE
set -euo pipefail

srm=$1
srm_page=$2
editor=$3
editor_page=$4
if ! command -v man >/dev/null; then
    echo "man is not installed (man-db)"
    exit 77
fi
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The text man shows; its warnings fail.
render() {
    local warnings
    warnings=$(MANWIDTH=80 man -l --warnings "$1" 2>&1 >/dev/null) || fail "man cannot show $1"
    [ -z "$warnings" ] || fail "man warns about $(basename "$1"): $warnings"
    MANWIDTH=80 man -l "$1" 2>/dev/null
}
# The lines of a section (a heading at the margin) or a subsection (indented by three).
section() {
    awk -v heading="$2" -v indent="$3" '
        {
            n = length(indent)
            rest = substr($0, n + 1)
            if (substr($0, 1, n) == indent && rest ~ /^[^ ]/) {
                inside = rest == heading || index(rest, heading " ") == 1
                next
            }
            if ($0 ~ /^[^ ]/)
                inside = 0
            if (inside)
                print
        }' <<<"$1"
}
options_of() { # the options a --help text lists: lines opening with two spaces and a dash
    sed -nE 's/^  ((-[a-zA-Z]), )?(--[a-z][a-z-]*).*/\2 \3/p' | tr ' ' '\n' | grep .
}

srm_text=$(render "$srm_page")
commands_text=$(section "$srm_text" COMMANDS '')
mapfile -t commands < <("$srm" --help | sed -n '/^Commands:/,/^$/{s/^  \([a-z][a-z-]*\) .*/\1/p}')
[ ${#commands[@]} -gt 0 ] || fail "no commands in aldervale-srm --help"
for command in "${commands[@]}"; do
    command_text=$(section "$commands_text" "$command" '   ')
    if [ -z "$command_text" ]; then
        fail "aldervale-srm.1 has no section for $command"
        continue
    fi
    while read -r option; do
        case "$option" in -h | --help) continue ;; esac
        grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$command_text" ||
            fail "aldervale-srm.1 does not describe $option of $command"
    done < <("$srm" "$command" --help | options_of)
done
exit_text=$(section "$srm_text" 'EXIT STATUS' '')
while read -r code; do
    grep -qE "^       $code( |$)" <<<"$exit_text" || fail "aldervale-srm.1 does not explain exit code $code"
done < <("$srm" --help | sed -n '/^Exit codes:/,/^[^ ]/{s/^  \([0-9][0-9]*\) .*/\1/p}')
for option in --help --version; do
    grep -qE -- "$option" <<<"$(section "$srm_text" OPTIONS '')" || fail "aldervale-srm.1 lacks $option"
done

editor_text=$(render "$editor_page")
editor_options=$(section "$editor_text" OPTIONS '')
editor_help=$(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$editor" --help 2>/dev/null)
[ -n "$editor_help" ] || fail "aldervale-editor --help shows nothing"
while read -r option; do
    grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$editor_options" ||
        fail "aldervale-editor.1 does not describe $option"
done < <(options_of <<<"$editor_help")

version=$("$srm" --version)
version=${version##* }
for page_text in "$srm_text" "$editor_text"; do
    grep -qE "^Aldervale Save Editor $version " <<<"$page_text" ||
        fail "a manual page does not name version $version in its footer"
done

[ "$failures" -eq 0 ] || exit 1
echo "manual pages ok"

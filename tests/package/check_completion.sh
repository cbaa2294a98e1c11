#!/usr/bin/env bash
# Presses Tab on aldervale-srm command lines in an interactive bash with the built completion loaded,
# and compares what it offers with what the program's --help lists and with the files of a scratch
# folder. Where bash-completion is installed, the completion is also found the way it finds it, by the
# command's name in an installed share/bash-completion/completions.
# usage: check_completion.sh ALDERVALE_SRM COMPLETION_SCRIPT
# shellcheck disable=SC2016 # the scripts given to bash -c expand in that bash, not here
set -euo pipefail

srm=$1
script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files" "$work/files/saves dir"
touch "$work/files/day1.srm" "$work/files/DAY2.SRM" "$work/files/edited.json" "$work/files/notes.txt"
failures=0

# An interactive bash in a session of its own, so that it cannot take over the terminal ctest runs in.
interactive_bash() {
    setsid -w bash --norc --noprofile -i "$@" </dev/null 2>/dev/null
}

# The candidates Tab offers at the end of LINE (bash splits at = as it does for Tab), one a line, sorted.
offered() {
    (cd "$work/files" && interactive_bash -c '
        source "$1"
        read -r -a COMP_WORDS <<<"${2//=/ = }"
        [[ $2 == *[\ =] ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$2
        COMP_POINT=${#2}
        spec=$(complete -p aldervale-srm)
        function=${spec#*-F }
        function=${function%% *}
        "$function" aldervale-srm "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' completion "$script" "$1")
}

# expect LINE CANDIDATE...: Tab at the end of LINE offers exactly these candidates.
expect() {
    local line=$1 actual expected
    shift
    actual=$(offered "$line")
    expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
    [ $# -gt 0 ] || expected=''
    if [ "$actual" != "$expected" ]; then
        echo "FAIL: '$line<Tab>' offers [$(paste -sd'|' <<<"$actual")]," \
            "expected [$(paste -sd'|' <<<"$expected")]" >&2
        failures=$((failures + 1))
    fi
}

# The commands as aldervale-srm --help lists them, and the options of one command as COMMAND --help does.
mapfile -t commands < <("$srm" --help | sed -n '/^Commands:/,/^$/{s/^  \([a-z][a-z-]*\) .*/\1/p}')
[ ${#commands[@]} -gt 0 ] || {
    echo "FAIL: no commands in aldervale-srm --help" >&2
    exit 1
}
options_of() {
    "$srm" "$1" --help | sed -n '/^Options:/,/^$/p' | sed -nE 's/^  ((-[a-zA-Z]), )?(--[a-z][a-z-]*).*/\2 \3/p' |
        tr ' ' '\n' | grep .
}

expect 'aldervale-srm ' "${commands[@]}"
expect 'aldervale-srm -' -h --help -v --version --lang
expect 'aldervale-srm ex' export
for command in "${commands[@]}"; do
    mapfile -t options < <(options_of "$command")
    expect "aldervale-srm $command -" "${options[@]}"
    # The same after the language given before the command, however it is written.
    expect "aldervale-srm --lang en $command -" "${options[@]}"
    expect "aldervale-srm --lang=en $command -" "${options[@]}"
done

# The language before the command: its values, then the commands as without it.
expect 'aldervale-srm --lang ' en ja
expect 'aldervale-srm --lang=' en ja
expect 'aldervale-srm --lang e' en
expect 'aldervale-srm --lang en ' "${commands[@]}"
expect 'aldervale-srm --lang=ja ' "${commands[@]}"
expect 'aldervale-srm --lang en ex' export
expect 'aldervale-srm --lang en -' -h --help -v --version --lang

# Slot numbers after every option that takes one, however it is written.
for line in 'aldervale-srm export day1.srm --slot ' 'aldervale-srm export day1.srm -s ' \
    'aldervale-srm export day1.srm --slot=' 'aldervale-srm diff day1.srm DAY2.SRM --slot 1 --slot-b ' \
    'aldervale-srm copy day1.srm --slot 1 --to ' 'aldervale-srm swap day1.srm --slot 1 --with '; do
    expect "$line" 1 2 3 4
done
expect 'aldervale-srm clear day1.srm --slot 2' 2
expect 'aldervale-srm restore day1.srm --slot ' 1 2 3 4
expect 'aldervale-srm --lang en export day1.srm --slot ' 1 2 3 4
expect 'aldervale-srm --lang=en diff day1.srm DAY2.SRM --slot 1 --slot-b ' 1 2 3 4

# Save files (and folders to walk into) where a save is expected; JSON documents and - for a document.
expect 'aldervale-srm info ' day1.srm DAY2.SRM 'saves dir'
expect 'aldervale-srm info d' day1.srm
expect 'aldervale-srm check day1.srm ' day1.srm DAY2.SRM 'saves dir'
expect 'aldervale-srm diff day1.srm ' day1.srm DAY2.SRM 'saves dir'
expect 'aldervale-srm copy day1.srm --slot 1 --to 2 --from ' day1.srm DAY2.SRM 'saves dir'
expect 'aldervale-srm import day1.srm ' - edited.json 'saves dir'
expect 'aldervale-srm import --slot 2 day1.srm ' - edited.json 'saves dir'
expect 'aldervale-srm import --slot=2 day1.srm ' - edited.json 'saves dir'
expect 'aldervale-srm export day1.srm --slot 1 --output ' day1.srm DAY2.SRM edited.json notes.txt 'saves dir'
expect 'aldervale-srm --lang en info ' day1.srm DAY2.SRM 'saves dir'
expect 'aldervale-srm --lang=en restore ' day1.srm DAY2.SRM 'saves dir'
expect 'aldervale-srm --lang en import day1.srm ' - edited.json 'saves dir'
expect 'aldervale-srm --lang en import --slot 2 day1.srm ' - edited.json 'saves dir'
expect 'aldervale-srm --lang en export day1.srm --slot 1 --lang ' en ja
# Nothing once a command has all its arguments, and nothing for an unknown command.
expect 'aldervale-srm info day1.srm '
expect 'aldervale-srm diff day1.srm DAY2.SRM '
expect 'aldervale-srm frobnicate '
expect 'aldervale-srm --lang en info day1.srm '
expect 'aldervale-srm --lang en frobnicate '

# Installed beside the program, bash-completion's loader finds it by the command's name.
loader=/usr/share/bash-completion/bash_completion
if [ -r "$loader" ]; then
    mkdir -p "$work/usr/bin" "$work/usr/share/bash-completion/completions"
    cp "$script" "$work/usr/share/bash-completion/completions/aldervale-srm"
    ln -s "$(realpath "$srm")" "$work/usr/bin/aldervale-srm"
    found=$(PATH="$work/usr/bin:$PATH" XDG_DATA_DIRS="$work/usr/share" interactive_bash -c '
        source "$1"
        __load_completion aldervale-srm && complete -p aldervale-srm' loader "$loader" || true)
    if [[ $found != *"-F _aldervale_srm aldervale-srm"* ]]; then
        echo "FAIL: bash-completion does not load the installed completion (got '$found')" >&2
        failures=$((failures + 1))
    fi
else
    echo "bash-completion is not installed: its loader is not tried"
fi

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "completion ok: ${#commands[@]} commands"

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz and runs each for SECONDS (default 60) from the committed seed corpus and dictionary.
# New inputs go to build/fuzz/corpus, findings to build/fuzz/findings; the exit status is 1 when any
# target found something.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
# The sanitizer and libFuzzer runtimes come apart from the compiler on Debian 12 (clang 14).
"$root/scripts/setup.sh" clang libclang-rt-14-dev

build="$root/build/fuzz"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DALDERVALE_FUZZ=ON -DALDERVALE_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
targets=(load_path_fuzzer window_fuzzer json_import_fuzzer)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

# Seeds and dictionary per target.
declare -A seeds=([load_path_fuzzer]=save [window_fuzzer]=save [json_import_fuzzer]=json)
declare -A dictionaries=([load_path_fuzzer]=save [window_fuzzer]=save [json_import_fuzzer]=json)

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
# Temporary files of the targets on a RAM disk where there is one: they save thousands of times.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

mkdir -p "$build/findings"
failed=()
summary=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    log="$build/$target.log"
    echo "== $target: ${seconds} s"
    status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 -timeout=20 -rss_limit_mb=4096 \
        -dict="$root/fuzz/${dictionaries[$target]}.dict" -artifact_prefix="$build/findings/$target-" -print_final_stats=1 \
        "$corpus" "$root/fuzz/corpus/${seeds[$target]}" >"$log" 2>&1 || status=$?
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    if [ "$status" -ne 0 ]; then
        failed+=("$target")
        summary+=("$target: FOUND A PROBLEM after $runs runs (exit $status), see $log")
        tail -n 40 "$log"
    else
        summary+=("$target: $runs runs, no finding")
    fi
done

echo
printf '%s\n' "${summary[@]}"
[ ${#failed[@]} -eq 0 ]

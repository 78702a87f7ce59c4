#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a given number of seconds each.
# New corpus entries go to a scratch folder; crashes, timeouts and leaks are
# written to out/fuzz-findings with each target's log, and fail the run.
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
findings="$root/out/fuzz-findings"
mkdir -p "$findings"

run_target() {
    local target=$1 corpus=$2 dict=$3
    local scratch
    scratch=$(mktemp -d)
    echo "== $target for ${seconds}s"
    local extra=()
    [ -n "$dict" ] && extra+=("-dict=$dict")
    local log="$findings/$target.log"
    local status=0
    "$build/tests/fuzz/$target" "$scratch" "$corpus" "${extra[@]}" \
        -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" > "$log" 2>&1 || status=$?
    grep -E '^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::average_exec_per_sec|==|ERROR|SUMMARY|invariant)' "$log" || true
    [ "$status" -eq 0 ] || echo "$target found something (exit $status); see $log"
    rm -rf "$scratch"
    return "$status"
}

status=0
run_target fuzz_script "$root/tests/fuzz/corpus/script" "$root/tests/fuzz/script.dict" || status=1
run_target fuzz_level "$root/tests/fuzz/corpus/level" "" || status=1
exit $status

#!/usr/bin/env bash
# Kills quenlor-rmg-cli with SIGKILL at random moments while it saves a new
# level pair over an older one, and counts what each kill left on disk:
#   torn    a level or header that is neither the old file nor the new one, or is missing (must be 0)
#   temps   a file beside the pair other than the pair, right after the kill
#   stale   such a file still there after the next save in the folder (must be 0)
#   mixed   a new level beside the old header or the other way round: a kill
#           exactly between the two renames (the one case left, see the README)
# Not part of `make test`: it takes a minute and its figures are counts, not a verdict on one run.
#
# usage: scripts/kill-loop.sh [TOOL] [RUNS] [PARENT]   (a scratch folder is made in PARENT, /tmp by default)
set -euo pipefail

tool=${1:-build/cli/quenlor-rmg-cli}
runs=${2:-300}
base=$(mktemp -d "${3:-${TMPDIR:-/tmp}}/rmg-kill-loop.XXXXXX")
trap 'rm -rf "$base"' EXIT
[ -x "$tool" ] || { echo "no tool at $tool (build it first)" >&2; exit 2; }

mkdir -p "$base/old" "$base/new" "$base/work"
"$tool" -s 1 -p 2 -q -o "$base/old/LEVL0001.DAT"
"$tool" -s 2 -p 3 -q -o "$base/new/LEVL0001.DAT"
cmp -s "$base/old/LEVL0001.DAT" "$base/new/LEVL0001.DAT" && { echo "old and new levels are equal" >&2; exit 2; }
cmp -s "$base/old/LEVL0001.hdr" "$base/new/LEVL0001.hdr" && { echo "old and new headers are equal" >&2; exit 2; }

now_us() { echo $(($(date +%s%N) / 1000)); }

fresh_old_pair() {
    rm -rf "$base/work"
    mkdir "$base/work"
    cp "$base/old/LEVL0001.DAT" "$base/old/LEVL0001.hdr" "$base/work/"
}

# How long a run takes with and without the save: the kills are spread from
# a little before the save starts to a little past the usual end, so they land
# in the writing, the syncing and the renames, not mostly in the generation.
time_runs() {
    local sum=0 start
    for _ in 1 2 3 4 5; do
        fresh_old_pair
        start=$(now_us)
        "$tool" -s 2 -p 3 -q "$@"
        sum=$((sum + $(now_us) - start))
    done
    echo $((sum / 5))
}
generation=$(time_runs)
whole=$(time_runs -o "$base/work/LEVL0001.DAT")
from=$((generation * 8 / 10))
span=$((whole * 12 / 10 - from))

# Which of old / new a file is, or "torn".
state() {
    if cmp -s "$1" "$base/old/$(basename "$1")"; then
        echo old
    elif cmp -s "$1" "$base/new/$(basename "$1")"; then
        echo new
    else
        echo torn
    fi
}

extras() { find "$base/work" -mindepth 1 ! -name LEVL0001.DAT ! -name LEVL0001.hdr | wc -l; }

torn=0 temps=0 stale=0 mixed=0 old_pairs=0 new_pairs=0
for ((run = 1; run <= runs; run++)); do
    fresh_old_pair
    delay=$((from + (RANDOM * 32768 + RANDOM) % span))
    "$tool" -s 2 -p 3 -q -o "$base/work/LEVL0001.DAT" &
    pid=$!
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    level=$(state "$base/work/LEVL0001.DAT")
    header=$(state "$base/work/LEVL0001.hdr")
    [ "$level" = torn ] && torn=$((torn + 1))
    [ "$header" = torn ] && torn=$((torn + 1))
    case "$level/$header" in
        old/old) old_pairs=$((old_pairs + 1)) ;;
        new/new) new_pairs=$((new_pairs + 1)) ;;
        old/new | new/old)
            mixed=$((mixed + 1))
            echo "run $run: mixed pair (level $level, header $header) after ${delay} us" ;;
    esac
    left=$(extras)
    if [ "$left" -gt 0 ]; then
        temps=$((temps + 1))
        echo "run $run: $left file(s) beside the pair after ${delay} us: $(ls -A "$base/work" | tr '\n' ' ')"
        "$tool" -s 2 -p 3 -q -o "$base/work/LEVL0001.DAT"
        [ "$(extras)" -gt 0 ] && stale=$((stale + 1))
    fi
done

echo "runs: $runs, kills from $from to $((from + span)) us after the start (a run takes $generation us, $whole us with the save)"
echo "old pair intact: $old_pairs, new pair complete: $new_pairs"
echo "torn or missing files: $torn"
echo "runs that left a temporary right after the kill: $temps (still there after the next save: $stale)"
echo "mixed pairs: $mixed"
[ "$torn" -eq 0 ] && [ "$stale" -eq 0 ]

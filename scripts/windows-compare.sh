#!/usr/bin/env bash
# Runs the Windows build of the tool under Wine on every bundled example, for
# players 0-4 and a few fixed seeds, and byte-compares each level pair with
# what the Linux build writes for the same arguments: a seed must give the
# same level on every platform. A few scripts that fail on purpose run too;
# failed runs are saved (--save-on-error), so their partial levels are
# compared as well, and so is each level's preview picture (--png).
# A Windows run that Wine itself ends before the tool prints anything is run
# again (up to three times in all), saying so; a difference is never retried.
# Usage: scripts/windows-compare.sh WINDOWS_EXE LINUX_TOOL
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "Usage: $0 WINDOWS_EXE LINUX_TOOL" >&2
    exit 2
fi
windows_tool=$(realpath "$1")
linux_tool=$(realpath "$2")
examples=$(cd "$(dirname "$0")/../examples" && pwd)
seeds=(0 1 2024 4294967295)

work=$(mktemp -d)
# A throwaway Wine prefix: nothing of the user's own is read or changed.
export WINEPREFIX="$work/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# One server for all the runs instead of one per run.
mkdir "$WINEPREFIX"
wineserver -p
echo "Setting up a Wine prefix"
wineboot --init >"$work/wineboot.log" 2>&1 || {
    cat "$work/wineboot.log" >&2
    exit 1
}

cd "$work"
cp "$examples"/*.txt .
rm CMakeLists.txt
# Scripts that fail on purpose, through the faults whose arithmetic could
# differ between compilers and platforms (32-bit long on Windows).
printf 'ISLAND=3,1,20,ABC,10,10,60,60\r\n' >fails-conversion.txt
printf 'ISLAND=1,1,20,40000,10,10,60,60\r\n' >fails-16-bit-overflow.txt
printf 'HUGE=2147483648\r\n' >fails-32-bit-overflow.txt
printf 'STATS=ON\r\nISLAND=1,2,0,-300,10,10,40,40\r\n' >fails-negative-heights.txt
printf 'ISLAND=1,2,0,200,0,0,127,127\r\nTREES=20,0,0,127,127\r\n' >fails-object-limit.txt

# Runs one case under Wine into windows/CASE, keeping what it printed.
run_windows() {
    local case=$1
    shift
    local status=0
    wine "$windows_tool" "$@" --output "windows/$case/LEVL0001.DAT" --png "windows/$case/LEVL0001.png" \
        >"windows/$case/stdout" 2>"windows/$case/stderr" || status=$?
    echo "$status"
}

# True when a failed Windows run printed nothing of the tool's own: Wine did
# not get as far as running it, so the case says nothing about the tool.
wine_did_not_run() {
    local case=$1 status=$2
    [ "$status" -ne 0 ] && [ ! -s "windows/$case/stdout" ] && ! grep -q '^quenlor-rmg-cli' "windows/$case/stderr"
}

runs=0
differences=0
for script in *.txt; do
    for players in 0 1 2 3 4; do
        for seed in "${seeds[@]}"; do
            case=${script%.txt}-p$players-s$seed
            mkdir -p "linux/$case" "windows/$case"
            arguments=("$script" --players "$players" --seed "$seed" --save-on-error --quiet)
            linux_status=0
            "$linux_tool" "${arguments[@]}" --output "linux/$case/LEVL0001.DAT" --png "linux/$case/LEVL0001.png" \
                >"linux/$case/stdout" 2>"linux/$case/stderr" || linux_status=$?
            windows_status=$(run_windows "$case" "${arguments[@]}")
            for attempt in 2 3; do
                wine_did_not_run "$case" "$windows_status" || break
                echo "Wine ended $case with exit status $windows_status before the tool ran; running it again ($attempt of 3):"
                sed 's/^/    /' "windows/$case/stderr"
                windows_status=$(run_windows "$case" "${arguments[@]}")
            done
            runs=$((runs + 1))
            if [ "$linux_status" -ne "$windows_status" ]; then
                echo "DIFFERENT $case: exit status $linux_status on Linux, $windows_status on Windows"
                for platform in linux windows; do
                    echo "  $platform printed:"
                    cat "$platform/$case/stdout" "$platform/$case/stderr" | sed 's/^/    /'
                done
                differences=$((differences + 1))
                continue
            fi
            for file in LEVL0001.DAT LEVL0001.hdr LEVL0001.png; do
                if ! cmp -s "linux/$case/$file" "windows/$case/$file"; then
                    echo "DIFFERENT $case: $file"
                    differences=$((differences + 1))
                fi
            done
        done
    done
done
# File names outside the Windows code page: a script in a Cyrillic folder,
# the level pair and picture written to another, and the level read back.
mkdir -p "Карты" "linux/Уровни" "windows/Уровни"
cp archipelago.txt "Карты/остров.txt"
for platform in linux windows; do
    tool=("$linux_tool")
    [ "$platform" = windows ] && tool=(wine "$windows_tool")
    status=0
    "${tool[@]}" "Карты/остров.txt" --seed 7 --output "$platform/Уровни/LEVL0001.DAT" --png "$platform/Уровни/вид.png" \
        --quiet >"$platform/unicode.out" 2>&1 || status=$?
    "${tool[@]}" --level "$platform/Уровни/LEVL0001.DAT" 2>&1 | tr -d '\r' | sed "s|$platform/||" >"$platform/unicode-level.out" ||
        status=$?
    echo "$status" >"$platform/unicode.status"
done
runs=$((runs + 1))
if ! cmp -s linux/unicode.status windows/unicode.status; then
    echo "DIFFERENT file names outside the code page: exit status $(cat linux/unicode.status) on Linux, $(cat windows/unicode.status) on Windows"
    cat windows/unicode.out windows/unicode-level.out | sed 's/^/    /'
    differences=$((differences + 1))
else
    for file in Уровни/LEVL0001.DAT Уровни/LEVL0001.hdr Уровни/вид.png unicode-level.out; do
        if ! cmp -s "linux/$file" "windows/$file"; then
            echo "DIFFERENT file names outside the code page: $file"
            differences=$((differences + 1))
        fi
    done
fi

echo "$runs runs, $differences differences between the Linux and the Windows tool"
[ "$differences" -eq 0 ]

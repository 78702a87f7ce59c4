#!/usr/bin/env bash
# Checks the Debian package as a user gets it: its dependencies, its files,
# and its tool, unpacked with dpkg -x into a throwaway folder, writing the
# same level as the build's own tool from one of the package's examples.
# Usage: check-debian-package.sh PACKAGE BUILT_TOOL WITH_WINDOW(0|1)
# Exits 77 (skipped) when the package is missing or older than the tool.
set -euo pipefail
package=$1
built_tool=$2
with_window=$3

if [ ! -f "$package" ]; then
    echo "SKIPPED: no $package; make package builds it"
    exit 77
fi
if [ "$package" -ot "$built_tool" ]; then
    echo "SKIPPED: $package is older than $built_tool; make package rebuilds it"
    exit 77
fi

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

depends=$(dpkg-deb --field "$package" Depends)
echo "Depends: $depends"
expected_depends=(libc6 libstdc++6)
[ "$with_window" = 1 ] && expected_depends+=(libqt6widgets6 qt6-qpa-plugins)
depends_names=$(sed -e 's/ *([^)]*)//g' -e 's/, */\n/g' <<< "$depends")
for dependency in "${expected_depends[@]}"; do
    grep -Fqx "$dependency" <<< "$depends_names" || fail "Depends lacks $dependency"
done
# Every dependency must be one this system knows and can satisfy.
if command -v apt-get >/dev/null; then
    apt-get install --simulate --no-download "$(realpath "$package")" > /dev/null 2>&1 ||
        fail "apt-get cannot install $package here: $(apt-get install --simulate "$(realpath "$package")" 2>&1 | grep -E '^ |^E:')"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$package" "$root/unpacked"
unpacked=$root/unpacked

expected_files=(
    usr/bin/quenlor-rmg-cli
    usr/share/man/man1/quenlor-rmg-cli.1.gz
    usr/share/quenlor-rmg/examples/archipelago.txt
    usr/share/quenlor-rmg/examples/two-continents.txt
)
[ "$with_window" = 1 ] && expected_files+=(
    usr/bin/quenlor-rmg
    usr/share/man/man1/quenlor-rmg.1.gz
    usr/share/applications/net.quenlor.RandomMapGenerator.desktop
    usr/share/metainfo/net.quenlor.RandomMapGenerator.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/net.quenlor.RandomMapGenerator.svg
    usr/share/icons/hicolor/48x48/apps/net.quenlor.RandomMapGenerator.png
)
for file in "${expected_files[@]}"; do
    [ -s "$unpacked/$file" ] || fail "the package has no $file"
done
if [ -f "$unpacked/usr/share/man/man1/quenlor-rmg-cli.1.gz" ]; then
    zcat "$unpacked/usr/share/man/man1/quenlor-rmg-cli.1.gz" | grep -q 'Random seed' ||
        fail "the tool's manual page lacks the options of its --help"
fi

# The unpacked tool on an unpacked example, against the build's own tool.
example=$unpacked/usr/share/quenlor-rmg/examples/two-continents.txt
arguments=(--players 2 --seed 2024 --quiet)
mkdir "$root/packaged" "$root/built"
if "$unpacked/usr/bin/quenlor-rmg-cli" "$example" "${arguments[@]}" --output "$root/packaged/LEVL0001.DAT"; then
    "$built_tool" "$example" "${arguments[@]}" --output "$root/built/LEVL0001.DAT"
    [ "$(stat -c %s "$root/packaged/LEVL0001.DAT")" = 192137 ] || fail "the packaged tool's level is not 192137 bytes"
    [ "$(stat -c %s "$root/packaged/LEVL0001.hdr")" = 616 ] || fail "the packaged tool's header is not 616 bytes"
    cmp "$root/packaged/LEVL0001.DAT" "$root/built/LEVL0001.DAT" || fail "the packaged tool wrote another level"
    cmp "$root/packaged/LEVL0001.hdr" "$root/built/LEVL0001.hdr" || fail "the packaged tool wrote another header"
else
    fail "the unpacked tool failed on $example"
fi

[ "$failures" -eq 0 ] && echo "The package $package is complete and its tool works"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# Installs the Debian packages that the given make targets need, only those
# that are missing, so that `make run` on a fresh machine waits for no test
# framework, fuzzing toolchain or screenshot tool.
# Usage: scripts/install-deps.sh TARGET...   (TARGET as in the Makefile)
# Runs apt-get as root, or through sudo when that is available.
set -euo pipefail

build=(build-essential cmake pkg-config)
# The tool: its argument, JSON and PNG-writing libraries, all header-only.
tool=("${build[@]}" libcli11-dev nlohmann-json3-dev libstb-dev)
window=("${tool[@]}" qt6-base-dev fonts-dejavu-core)

packages_for() {
    case $1 in
        run) echo "${tool[@]}" ;;
        gui) echo "${window[@]}" ;;
        # With the checkers of the desktop entry and the AppStream metadata.
        # libpng reads PNG files back and OpenSSL hashes the golden levels, in tests only;
        # Chromium opens a seed test's HTML report as a designer's browser would.
        test | test-sanitize) echo "${window[@]}" libgtest-dev libbenchmark-dev libpng-dev libssl-dev desktop-file-utils appstream chromium ;;
        bench) echo "${tool[@]}" libbenchmark-dev ;;
        fuzz) echo "${tool[@]}" clang libclang-rt-14-dev ;;
        # Chromium draws the seed test's HTML report for the README picture.
        screenshots) echo "${window[@]}" xvfb xauth xdotool imagemagick openbox chromium ;;
        # The package holds the window too. help2man writes the tool's manual
        # page from its --help; dpkg-shlibdeps finds the package's dependencies
        # and needs `file` for that.
        package) echo "${window[@]}" help2man dpkg-dev file ;;
        # The header-only argument and JSON libraries serve the cross build as they are.
        windows) echo cmake make g++-mingw-w64-x86-64-posix libcli11-dev nlohmann-json3-dev libstb-dev ;;
        test-windows) echo "$(packages_for windows)" "${tool[@]}" wine64 wine ;;
        *) return 1 ;;
    esac
}

if [ $# -eq 0 ]; then
    echo "Usage: $0 TARGET...  (run gui test test-sanitize bench fuzz screenshots package windows test-windows)" >&2
    exit 2
fi
packages=()
for target in "$@"; do
    if ! list=$(packages_for "$target"); then
        echo "$0: no such target: $target" >&2
        exit 2
    fi
    read -r -a more <<< "$list"
    packages+=("${more[@]}")
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Missing packages: ${missing[*]}; run this as root or install sudo." >&2
    exit 1
fi
# Wine runs one console program here: its recommended graphics, sound and
# font packages would only lengthen the install.
without_recommends=(wine wine64)
usual=() lean=()
for package in "${missing[@]}"; do
    if printf '%s\n' "${without_recommends[@]}" | grep -qx "$package"; then lean+=("$package"); else usual+=("$package"); fi
done
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
install=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq)
[ ${#usual[@]} -eq 0 ] || "${install[@]}" "${usual[@]}"
[ ${#lean[@]} -eq 0 ] || "${install[@]}" --no-install-recommends "${lean[@]}"

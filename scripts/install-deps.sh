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
        test-sanitize) echo "${window[@]}" libgtest-dev libbenchmark-dev libpng-dev libssl-dev desktop-file-utils appstream chromium ;;
        # The browser workbench's tests need what `make web` needs; Chromium shows its page.
        test) echo "$(packages_for test-sanitize)" "$(packages_for web)" ;;
        # The WebAssembly build and the front end's node modules, its build and `make serve`.
        web) echo "${build[@]}" emscripten nodejs npm python3 ;;
        # With the WebAssembly module, which runs beside the native library.
        bench) echo "${tool[@]}" libbenchmark-dev "$(packages_for web)" ;;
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
    echo "Usage: $0 TARGET...  (run gui test test-sanitize bench fuzz screenshots package windows test-windows web)" >&2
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

# Node from its own packages (NodeSource and the like) brings npm inside its
# nodejs package, and Debian's npm package would conflict with it: an npm
# that runs counts as installed.
installed() {
    [ "$1" = npm ] && command -v npm >/dev/null 2>&1 && return 0
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
    installed "$package" || missing+=("$package")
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

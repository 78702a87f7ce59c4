#!/usr/bin/env bash
# Drives the window on a virtual screen with a window manager, by its keys as
# a designer would, and takes screenshots: the first screen, a generated level
# with the edited line's rectangle outlined, the map fitted and zoomed, a
# quick fix offered, the seed test panel and the Save dialog's suggested name.
# The generated level's shot becomes docs/window.png.
# Usage: scripts/screenshots.sh [OUTPUT_FOLDER]   (default out/screenshots)
# Needs xvfb, openbox, xdotool and imagemagick; scripts/install-deps.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${RMG_SCREENSHOT_DISPLAY:-}" ]; then
    export RMG_SCREENSHOT_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

shots=$(realpath -m "${1:-out/screenshots}")
mkdir -p "$shots"
rm -f "$shots"/*.png

# A window with nothing remembered: its own settings, gone afterwards.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
openbox &
manager_pid=$!
sleep 1
build/ui/quenlor-rmg &
window_pid=$!
trap 'kill $window_pid $manager_pid 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
window=$(xdotool search --sync --name 'Random Map Generator$' | head -1)
xdotool windowactivate --sync "$window"
sleep 1

# The whole window, with the frame and title bar the window manager gives it.
shoot() {
    sleep 0.6
    import -window "$window" -frame "$shots/$1.png"
}
# The whole screen, for a dialog over the window.
shoot_screen() {
    sleep 0.6
    import -window root "$shots/$1.png"
}
keys() { xdotool key --window "$window" --clearmodifiers "$@"; sleep 0.3; }

shoot 01-first-screen
keys F5
sleep 3
keys ctrl+shift+e ctrl+g
xdotool type --delay 20 "10"
keys Return
shoot 02-generated
cp "$shots/02-generated.png" docs/window.png
keys ctrl+0
shoot 03-fitted
keys ctrl+1 ctrl+plus ctrl+plus ctrl+plus
shoot 04-zoomed
keys ctrl+1 ctrl+shift+e ctrl+End Return
xdotool type --delay 20 "ILSAND=1,0,20,100,10,10,60,60"
keys Home ctrl+period
shoot 05-quick-fix
keys Escape ctrl+z ctrl+z
keys ctrl+t
shoot 06-test-seeds
keys ctrl+s
sleep 1
shoot_screen 07-save-suggests-a-name
keys Escape
echo "Screenshots in $shots; docs/window.png refreshed"

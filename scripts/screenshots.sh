#!/usr/bin/env bash
# Drives the window on a virtual screen and takes screenshots of its classic
# panel: the start picture, every example script generated, a drag of the
# preview, Save and Open of the level pair; and one of the whole workbench. Usage: scripts/screenshots.sh [OUTPUT_FOLDER] [LEVEL]
# (default out/screenshots; LEVEL is an extra level file to open and drag).
# Needs xvfb, xdotool and imagemagick; scripts/install-deps.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${RMG_SCREENSHOT_DISPLAY:-}" ]; then
    export RMG_SCREENSHOT_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

shots=$(realpath -m "${1:-out/screenshots}")
extra_level=${2:+$(realpath "$2")}
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/captions.txt "$shots"/LEVL0001.*

# A window with nothing remembered: its own settings, gone afterwards.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
build/ui/quenlor-rmg &
window_pid=$!
trap 'kill $window_pid 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT
window=$(xdotool search --sync --name '^Random Map Generator$' | head -1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window's client area

shoot() { sleep 0.4; import -window root -crop 573x413+"$X"+"$Y" +repage "$shots/$1.png"; }
shoot_window() { sleep 0.4; import -window root -crop "$WIDTH"x"$HEIGHT"+"$X"+"$Y" +repage "$shots/$1.png"; }
caption() { echo "$1: $(xdotool getwindowname "$window")" >> "$shots/captions.txt"; }
click_at() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
# Answers the file dialog titled $1 with the path $2.
answer_dialog() {
    xdotool search --sync --name "^$1\$" >/dev/null
    sleep 0.5
    xdotool type --delay 5 "$2"
    sleep 0.5  # the dialog lists the typed folder in the background before it accepts the name
    xdotool key Return
    sleep 0.5
}
drag_preview() {  # from (x1, y1) to (x2, y2) in preview pixels, held for the shot $3
    xdotool mousemove $((X + 2 + $1)) $((Y + 2 + $2)) mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $((X + 2 + $1 + ($3 - $1) * step / 10)) $((Y + 2 + $2 + ($4 - $2) * step / 10))
        sleep 0.03
    done
    shoot "$5"
    caption "$5"
    xdotool mouseup 1
}

shoot 01-start
for script in examples/*.txt; do
    [ "$(basename "$script")" = CMakeLists.txt ] && continue
    name=$(basename "$script" .txt)
    click_at 432 52 && answer_dialog Open "$(realpath "$script")"   # Open Script
    click_at 480 348                                                 # Generate Random Map
    sleep 2
    shoot "02-generated-$name"
done
shoot_window 02-workbench
drag_preview 100 100 250 180 03-dragging
drag_preview 300 300 -40 -60 04-dragged-past-the-edges

click_at 528 20 && answer_dialog Save "$shots/LEVL0001.DAT"         # Save
shoot 05-save-message
xdotool key Return
click_at 432 20 && answer_dialog Open "$shots/LEVL0001.DAT"         # Open
shoot 06-reopened
if [ -n "$extra_level" ]; then
    click_at 432 20 && answer_dialog Open "$extra_level"
    shoot 07-opened-level
    drag_preview 200 200 320 260 08-opened-level-dragged
fi
echo "Screenshots in $shots"

#!/usr/bin/env bash
# Renders the icon's PNG sizes from quenlor-rmg.svg (needs librsvg2-bin).
# Run after a change to the drawing and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" quenlor-rmg.svg --output "quenlor-rmg-$size.png"
done

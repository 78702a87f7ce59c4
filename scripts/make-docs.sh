#!/usr/bin/env bash
# Draws the pictures of the script reference with the command-line tool: every
# snippet of docs/scripting.md runs at the seed and player count its marker
# names, and its preview goes to docs/scripting/NAME.png. Pictures that belong
# to no snippet any more are removed.
#
#   scripts/make-docs.sh TOOL [REFERENCE]
#
# A marker is the HTML comment on the line before a ```script block:
#   <!-- snippet: NAME seed=N players=P expect="RESULT" [FIGURE=N ...] [picture=no] -->
set -euo pipefail

tool=${1:?usage: make-docs.sh TOOL [REFERENCE]}
reference=${2:-docs/scripting.md}
pictures="${reference%.md}"
mkdir -p "$pictures"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One line per snippet: name, seed, players, whether it has a picture. The
# snippet's text goes to $scratch/NAME.txt with CR LF, the language's line end.
awk -v scratch="$scratch" '
    capturing && /^```/ { capturing = 0; close(file); print name, seed, players, picture; next }
    capturing { printf "%s\r\n", $0 > file; next }
    pending && /^```script[ \t]*$/ { capturing = 1; pending = 0; file = scratch "/" name ".txt"; printf "" > file; next }
    { pending = 0 }
    /^```/ { fenced = !fenced; next }  # markers shown inside other blocks are text
    !fenced && /^<!-- snippet: / {
        marker = $0
        gsub(/[a-z]+="[^"]*"/, "", marker)  # quoted values may hold anything
        split(marker, words, " ")
        name = words[3]; seed = ""; players = ""; picture = "yes"
        for (i = 4; i in words; ++i) {
            split(words[i], pair, "=")
            if (pair[1] == "seed") seed = pair[2]
            if (pair[1] == "players") players = pair[2]
            if (pair[1] == "picture") picture = pair[2]
        }
        pending = 1
    }
' "$reference" > "$scratch/snippets"

drawn=()
while read -r name seed players picture; do
    [ "$picture" = no ] && continue
    # --save-on-error: a snippet that shows an error still gets its picture.
    rm -f "$pictures/$name.png"
    status=0
    "$tool" "$scratch/$name.txt" -s "$seed" -p "$players" --png "$pictures/$name.png" \
        --save-on-error -q > /dev/null || status=$?
    if [ "$status" -gt 1 ] || [ ! -f "$pictures/$name.png" ]; then
        echo "make-docs: the tool could not draw snippet $name (exit $status)" >&2
        exit 1
    fi
    drawn+=("$name.png")
done < "$scratch/snippets"

for existing in "$pictures"/*.png; do
    [ -e "$existing" ] || continue
    case " ${drawn[*]} " in
        *" $(basename "$existing") "*) ;;
        *) echo "make-docs: removing $existing (no snippet draws it)"; rm -f "$existing" ;;
    esac
done
echo "make-docs: ${#drawn[@]} pictures in $pictures"

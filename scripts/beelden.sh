#!/bin/sh
# The README's pictures, from the real program: the window after Bereken,
# Zoek secties with a run planned, and that plan as printed (its PDF turned
# into a picture by pdftoppm). Qt's offscreen platform draws the widgets as
# a screen would, without a window manager to wait on.
# Usage: scripts/beelden.sh [build folder]   (default build/)
set -eu
bouw=${1:-build}
doel=$(cd "$(dirname "$0")/.." && pwd)/docs/beelden
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
cmake --build "$bouw" --target beelden
VERSLEPING_BEELDEN=$werk QT_QPA_PLATFORM=offscreen LC_ALL=nl_NL.UTF-8 "$bouw/tests/beelden" >/dev/null
mkdir -p "$doel"
cp "$werk/venster.png" "$werk/zoeksecties.png" "$doel/"
pdftoppm -png -r 80 -singlefile "$werk/plan.pdf" "$doel/plan"
echo "Pictures in $doel"

#!/usr/bin/env bash
# Renders the gallery: headless screenshots of the game played by the automatic player, from a
# fresh saved game each, into docs/screenshots/ (the program's screen size, 1080 x 1920).
#   bash scripts/screenshots.sh            # build the program if needed, then take them all
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j 4 --target bloomhold
out=docs/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# name, game second: the tutorial's first talk, an early fight, a fight some missions on.
for shot in "tutorial:8" "fight:60" "fight-later:150"; do
  name=${shot%%:*}
  at=${shot##*:}
  rm -rf "$scratch/data"
  ./build/dev/src/app/bloomhold --headless --autoplay --seed 7 --data-dir "$scratch/data" \
    --screenshot "$out/$name.png" --at "$at" >/dev/null
  echo "$out/$name.png"
done

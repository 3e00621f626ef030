#!/usr/bin/env bash
# Sets up, builds and runs the game. Arguments go to the program; with none, the automatic
# player plays ten minutes of game time (headless when there is no display) and the run
# prints its mission lines and summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target bloomhold
if [ $# -eq 0 ]; then
  set -- --autoplay --seconds 600
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    set -- --headless "$@"
  fi
fi
exec ./build/dev/src/app/bloomhold "$@"

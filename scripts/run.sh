#!/usr/bin/env bash
# Sets up, builds and runs the game. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target bloomhold
exec ./build/dev/src/app/bloomhold "$@"

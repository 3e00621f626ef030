#!/usr/bin/env bash
# Renders the gallery into docs/screenshots/ at 540 x 960: headless screenshots of the fight,
# the main screen and the meta screens, each taken by the program itself. The fights are played
# by the automatic player from a new game; the screens are reached on saved games it played
# (four and some seventeen minutes of game time) by a scripted path of presses (--tap), the way a
# player opens them. Every run works on a copy of its saved game, so the pictures do not
# depend on one another.
#   bash scripts/screenshots.sh            # install and build what is missing, then take them all
# The daily reward and the offline earnings need days away from the game: those two runs read
# the system clock (no --seed), so their dates, and the day of the reward, follow the real date.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j 3 --target bloomhold
game=./build/dev/src/app/bloomhold
out=docs/screenshots
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# shot NAME SAVE ARGS...: one picture from a copy of the saved game SAVE ("new": none). A
# picture that is not taken is reported at the end; the others are still taken.
failed=()
shot() {
  local name=$1 save=$2
  shift 2
  rm -rf "$scratch/run"
  if [ "$save" = new ]; then mkdir -p "$scratch/run"; else cp -r "$scratch/$save" "$scratch/run"; fi
  local line
  line=$("$game" --headless --data-dir "$scratch/run" --screenshot "$out/$name.png" --screenshot-size 540x960 "$@" |
    grep '^screenshot ') || { failed+=("$name"); return 0; }
  echo "$line"
  case $line in *" 0 of them named)"*) ;; *) echo "screenshots: $name shows a placeholder for a named sprite" >&2 ;; esac
}

# save NAME SECONDS: a saved game the automatic player played for that long from a new game.
save() {
  rm -rf "${scratch:?}/$1"
  "$game" --headless --autoplay --seed 7 --data-dir "$scratch/$1" --seconds "$2" >/dev/null
}

# A new game: the tutorial's first talk, an early fight, a fight some missions on.
shot tutorial new --autoplay --seed 7 --at 8
shot fight new --autoplay --seed 7 --at 60
shot fight-later new --autoplay --seed 7 --at 150

# Four minutes in: the main screen, the hero, the pets, the settings and the bestiary.
save early 240
shot main early --seed 7 --at 3.5
shot hero early --seed 7 --at 1 --tap BtnPlayer
shot pets early --seed 7 --at 1 --tap BtnPet
shot settings early --seed 7 --at 1 --tap BtnSetting
shot bestiary early --seed 7 --at 1 --tap BtnExtra --tap BtnChart

# Some seventeen minutes in, past a rebirth and the day's login reward (taken at mission 65): the
# hero's skills, quests, the wheel with the ad store, the rebirth.
save later 1000
shot skills later --seed 7 --at 1 --tap BtnPlayer
shot quests later --seed 7 --at 1 --tap BtnQuest
shot wheel later --seed 7 --at 1 --tap BtnWheel
shot rebirth later --seed 7 --at 1 --tap BtnPlayer --tap BtnReloadMission

# Back after days away (the system clock): the daily reward, then the offline earnings.
shot daily later --at 1 --wait-for DailyWindow/BtnClaim
shot offline later --at 1 --tap DailyWindow/BtnClaim --tap RewardWindow/BtnClaim

if [ ${#failed[@]} -gt 0 ]; then
  echo "screenshots: not taken: ${failed[*]}" >&2
  exit 1
fi

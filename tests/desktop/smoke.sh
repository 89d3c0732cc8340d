#!/usr/bin/env bash
# Clicks through the real game in a real window, as a new user would: from loading to both level screens, by way of
# the locked kitty. Run it under an X server.
set -eu
scratch=$(mktemp -d)
log=$scratch/log
trap 'cat "$log"; kill "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT

cd /
TARNAVELLE_TRACE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none \
    "$1" --size 320x568 --settings "$scratch/settings.json" 2>"$log" &
game=$!

screen() { sed -n 's/.*: scene //p' "$log" | tail -n 1; }

# In the 640 x 1136 design space.
click() { xdotool mousemove --window "$window" $(($1 / 2)) $(((1136 - $2) / 2)) click 1; }

# Does something again and again until the screen comes, since a menu takes no clicks while it is opening.
reach() {
    local wanted=$1
    shift
    for _ in $(seq 100); do
        [[ $(screen) == "$wanted" ]] && return
        "$@"
        sleep 0.4
    done
    echo "never reached $wanted"
    exit 1
}

reach MainScreen true
window=$(xdotool search --name '^Tarnavelle$')
xdotool windowfocus "$window"
reach Main_LevelScreen click 320 200
reach SelectionScreen click 346 800
reach LevelScreen click 480 350 # the first click unlocks the fourth kitty, the second chooses her
reach SelectionScreen xdotool key Escape
reach LevelScreen_2 click 85 100

grep -q '"GAME_INSTALL": true' "$scratch/settings.json"
[[ $(grep -c 'no sound' "$log") == 1 ]]
[[ $(grep -c missing "$log") == 0 ]]

#!/usr/bin/env bash
# Plays the real window under a window manager: the button goes down, the window is minimised, the button comes up
# while nobody sees it, and the window comes back. The next click has to reach the game.
# Usage: minimise_test.sh GAME   (under xvfb-run)
set -euo pipefail

game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$data"' EXIT

# A returning player who has had today's daily reward, so that the main page comes up alone.
mkdir -p "$data/Ravelmark"
today=$((($(date +%s) + 62135596800) * 10000000))
echo "{\"PrivacyPolicy.Accepted\":1,\"IsLoggedIn\":1,\"PlayerName\":\"Ann\",\"DailyRewardTimeStamp\":\"$today\"}" \
    >"$data/Ravelmark/preferences.json"
events=$data/Ravelmark/analytics.jsonl

openbox >/dev/null 2>&1 &
XDG_DATA_HOME=$data "$game" >"$data/log" 2>&1 &
window=$(timeout 60 xdotool search --sync --name '^Ravelmark$' | head -n 1)
# The window manager may still be starting.
for _ in {1..100}; do
    timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null && break
    sleep 0.2
done

# reported EVENT: whether the game has reported that analytics event
reported() { grep -q "\"event\":\"$1\"" "$events" 2>/dev/null; }

# click X Y: at that point of the 1280x720 window
click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.2
    xdotool mouseup 1
}

# click_until EVENT X Y [TRIES]: clicks there every second until the game reports the event
click_until() {
    local try
    for ((try = 0; try < ${4:-60}; ++try)); do
        reported "$1" && return
        click "$2" "$3"
        sleep 1
    done
    for try in {1..50}; do
        reported "$1" && return
        sleep 0.1
    done
    echo "The game never reported $1. Its log:" >&2
    cat "$data/log" >&2
    exit 1
}

# The main page's weapons button, then the shop's heroes tab.
click_until shop_weapon_opened 110 610
sleep 1
xdotool mousemove --window "$window" 1215 165 mousedown 1
sleep 0.5
xdotool windowminimize --sync "$window"
xdotool mouseup 1
sleep 1
xdotool windowactivate --sync "$window"
sleep 1
click_until shop_characters_opened 1215 165 1

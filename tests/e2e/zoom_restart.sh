#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# The zoom on a screen of 1920 x 1600: the first start takes the largest step that fits, 200 %;
# Strg+0 goes back to 100 % and Strg+Plus to 125 %, each kept in ansicht.ini at once; the step
# chosen last is the next start's, and its tiles are drawn sharp at twice the size.
# Usage: zoom_restart.sh PATH_TO_MURMEX GAME_FILE
set -euo pipefail
screen_size=1920x1600
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"
cp "$2" "$work/partie.txt"
kept=$data/ansicht.ini

width_is() { # pixels
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" = "$1" ]
}
kept_is() { [ "$(tr -d '\r' <"$kept" 2>/dev/null)" = "$1" ]; }
expect_step() { # per cent, width of the window in pixels
    e2e_wait "the window is not $2 pixels wide at $1 %" width_is "$2"
    e2e_wait "ansicht.ini does not keep $1 %" kept_is "$1"
}

e2e_start_program "$work/partie.txt"
e2e_wait "the first start is not at 200 %" width_is 1546
[ ! -e "$kept" ] || e2e_fail "the first start wrote ansicht.ini before any choice"

# No window manager gives the window the keyboard.
xdotool windowfocus --sync "$window"
xdotool key ctrl+0
expect_step 100 773
e2e_read_geometry
expect_colour "H8 at 100 %" "$tile" square 113

xdotool key ctrl+plus
expect_step 125 966
for _ in 1 2 3; do xdotool key ctrl+plus; done
expect_step 200 1546

python3 "$(dirname "$0")/close_window.py" "$window"
e2e_wait_for_exit

e2e_start_program "$work/partie.txt"
e2e_wait "the next start is not at 200 %" width_is 1546
scale=2
e2e_read_geometry
expect_colour "H8 at 200 %" "$tile" square 113
expect_sharp_edge 113
echo "PASS: Strg+0 and Strg+Plus scale the window at once, and the step outlives a restart"

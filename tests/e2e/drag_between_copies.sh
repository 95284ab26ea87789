#!/usr/bin/env bash
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Two running copies of the program: a tile dragged from the rack of the first onto H8 of the
# second is refused there, and stays on the first copy's rack.
# Usage: drag_between_copies.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"
h_tile=34
bag_command=$(middle 5880 8505 2010 390)

e2e_start_program
first_pid=$app_pid
first_window=$window
trap 'kill "$first_pid" 2>/dev/null || true; e2e_cleanup' EXIT
click $bag_command
expect_colour "the H in the shown bag" "$tile" bag $h_tile
double_click bag $h_tile
expect_colour "rack slot 0 after the double-click" "$tile" slot 0
click $bag_command
sleep 0.3
read -r from_x from_y < <(centre slot 0)

# The second copy, moved right so that the first one's rack stays in sight.
e2e_launch_program
e2e_find_window "$first_window"
xdotool windowmove --sync "$window" 600 0
e2e_read_geometry
read -r to_x to_y < <(centre square 113)
expect_colour "H8 of the second copy before the drag" "$double_word" square 113

xdotool mousemove "$from_x" "$from_y" mousedown 1
for step in $(seq 1 10); do
    sleep 0.05
    xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) \
        $((from_y + (to_y - from_y) * step / 10))
done
sleep 0.1
xdotool mouseup 1
sleep 0.5

expect_colour "H8 of the second copy after the drag" "$double_word" square 113
! xdotool search --onlyvisible --name 'Blanko' >/dev/null ||
    e2e_fail "the second copy asks for a blank's letter"
expect_pixel "the first copy's rack slot 0 after the drag" "$tile" $((from_x - cell / 2 + 24)) \
    $((from_y - cell / 2 + 8))
echo "PASS: a tile dragged from one running copy onto another changed neither"

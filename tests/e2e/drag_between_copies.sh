#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Two running copies of the program: a tile dragged from the rack of the first onto H8 of the
# second is refused there, and stays on the first copy's rack.
# Usage: drag_between_copies.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"

e2e_start_program
first_pid=$app_pid
first_window=$window
trap 'kill "$first_pid" 2>/dev/null || true; e2e_cleanup' EXIT
h_onto_rack
read -r from_x from_y < <(centre slot 0)

# The second copy, in a program directory of its own, moved right so that the first one's
# rack stays in sight.
mkdir "$work/bin2"
cp "$work/bin/murmex" "$work/bin2/murmex"
e2e_launch_program "$work/bin2/murmex"
e2e_find_window "$first_window"
xdotool windowmove --sync "$window" 600 0
e2e_read_geometry
read -r to_x to_y < <(centre square 113)
expect_colour "H8 of the second copy before the drag" "$double_word" square 113

drag_between "$from_x" "$from_y" "$to_x" "$to_y"
sleep 0.5

expect_colour "H8 of the second copy after the drag" "$double_word" square 113
! xdotool search --onlyvisible --name 'Blanko' >/dev/null ||
    e2e_fail "the second copy asks for a blank's letter"
expect_pixel "the first copy's rack slot 0 after the drag" "$tile" $((from_x - cell / 2 + 24)) \
    $((from_y - cell / 2 + 8))
echo "PASS: a tile dragged from one running copy onto another changed neither"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Starts the real program with its word graph, draws seven tiles and lays H H on H8 and H9: the
# points box turns light red. Taking the second H back and laying A makes the known word HA,
# and the box is white again. Typed, EHEBAD, which the lexicon lacks but hunspell puts together
# from known parts, turns it light yellow.
# Usage: word_check.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"
e2e_copy_graph "$1"
e2e_start_program

bag_command=$(middle 5880 8505 2010 390)
# Inside the points box, clear of the centred figures.
points=$(at $((8010 + 120 + 150)) $((360 + 250)))
unknown='srgb(255,205,205)'
compound='srgb(255,240,170)'
empty_square='srgb(0,151,146)'

# Seven tiles on the rack leave 95 in the bag: the first move counts.
click $bag_command
for tile_number in 1 34 35 10 14 15 6; do
    expect_colour "bag cell $tile_number" "$tile" bag $tile_number
    double_click bag $tile_number
    expect_colour "bag cell $tile_number after the double-click" "$frame" bag $tile_number
done
click $bag_command
sleep 0.3

expect_pixel "the points box before the move" "$white" $points
drag slot 1 square 113
expect_colour "H8" "$tile" square 113
drag slot 2 square 114
expect_colour "H9" "$tile" square 114
expect_pixel "the points box with HH laid" "$unknown" $points

drag square 114 slot 2
expect_colour "H9 after taking the H back" "$empty_square" square 114
drag slot 0 square 114
expect_colour "H9 with the A" "$tile" square 114
expect_pixel "the points box with HA laid" "$white" $points

drag square 114 slot 0
drag square 113 slot 1
expect_colour "H8 after taking the H back" "$double_word" square 113
click $(centre square 113)
xdotool type --delay 50 ehebad
expect_colour "H13 with the D" "$tile" square 118
expect_pixel "the points box with EHEBAD laid" "$compound" $points
echo "PASS: HH turned the points box light red, HA left it white, EHEBAD light yellow"

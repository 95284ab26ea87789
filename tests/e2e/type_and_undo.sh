#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Types HAUS with real key presses at H8 and follows undo and redo in the saved game: the
# word scores 10, Strg+Z takes the S back to its rack slot, Strg+Y lays it again.
# Usage: type_and_undo.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"

game_file=$data/Getippt.txt
# Saves under the same name each time; from the second time on the file is replaced.
save() {
    rm -f "$game_file"
    press $speichern_unter
    type_name Getippt
    press $panel_ok
    e2e_wait "no game file" test -s "$game_file"
}

e2e_start_program

# H A U S E N T onto the rack from the shown bag: seven tiles, the first move.
draw_onto_rack 34 1 87 74 14 54 81
expect_colour "H8 before typing" "$double_word" square 113

# A click on H8 puts the cursor there, across; the letters follow it.
click $(centre square 113)
sleep 0.2
xdotool key --delay 80 h a u s
for square in 113 114 115 116; do
    expect_colour "square $square after typing" "$tile" square $square
done
expect_colour "rack slot 3 after typing" "$frame" slot 3
save
expect_line "$game_file" 336 10
expect_line "$game_file" 116 "116 S01 M 1 1 074"

xdotool key ctrl+z
expect_colour "H11 after Strg+Z" "srgb(0,151,146)" square 116
expect_colour "rack slot 3 after Strg+Z" "$tile" slot 3
save
expect_line "$game_file" 336 8
expect_line "$game_file" 115 "115 U01 M 1 1 087"
expect_line "$game_file" 116 "116 ___ M 1 1 ___"
expect_line "$game_file" $((327 + 4)) "___ S01 M _ _ 074"

xdotool key ctrl+y
expect_colour "H11 after Strg+Y" "$tile" square 116
expect_colour "rack slot 3 after Strg+Y" "$frame" slot 3
save
expect_line "$game_file" 336 10
expect_line "$game_file" 116 "116 S01 M 1 1 074"
echo "PASS: HAUS typed for 10 points, its S undone and redone"

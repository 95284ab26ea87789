#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Plays two turns with real mouse events and follows what the program shows and writes:
# start-up, bag, rack, a first word over the centre, the result list and the clipboard, fixing,
# saving under a name, drawing at random, a second word with cross words, a new game, loading
# the game back, and closing the window with the save question answered.
# Usage: play_save_load.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" xclip python3

base_title=$(printf '%-41s' "Murmex-Calculator  V 2.5.2")
game=Testspiel
game_title="$base_title      Spiel: $game"
game_file=$data/$game.txt

# Where things stand in a game file, by line number from 1: square q on line q, then bag
# cells 1..102, rack slots 0..7 and the score.
bag_line() { echo $((225 + $1)); }
rack_line() { echo $((225 + 102 + 1 + $1)); }
score_line=$((225 + 102 + 8 + 1))

# The points frame and its result list are back in place of the bag.
expect_points_frame() {
    expect_pixel "the result list" "$white" $(middle 8130 4680 3015 3210)
}

clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# --- First start: title, data directory, options with their design selections.
e2e_start_program
expect_title "at start-up" "$base_title"
[ -d "$data" ] || e2e_fail "no Spiele beside the program"
e2e_wait "no optionen.ini" test -s "$data/optionen.ini"
grep -qvx $'[01]\r' "$data/optionen.ini" && e2e_fail "optionen.ini holds more than 0 and 1"
expect_line "$data/optionen.ini" 5 1
expect_line "$data/optionen.ini" 6 0

# --- Seven tiles onto the rack: H A U S E N by double-click, T by dragging it from the bag.
press $bag_command
expect_colour "the shown bag" "$tile" bag 34
slot=0
for tile_number in 34 1 87 74 14 54; do
    double_click bag $tile_number
    expect_colour "rack slot $slot" "$tile" slot $slot
    expect_colour "bag cell $tile_number after the double-click" "$frame" bag $tile_number
    slot=$((slot + 1))
done
drag bag 81 slot 6
expect_colour "rack slot 6 after the drag" "$tile" slot 6
expect_colour "bag cell 81 after the drag" "$frame" bag 81
press $bag_command
expect_points_frame

# --- HAUS across H8 to H11 with the mouse, into the list, onto the clipboard, fixed.
for slot in 0 1 2 3; do
    drag slot $slot square $((113 + slot))
    expect_colour "square $((113 + slot)) after the drop" "$tile" square $((113 + slot))
done
press $uebernehmen
read -r list_x list_y < <(at 8130 4680)
e2e_wait "the result list stays empty" has_ink $((list_x + 4)) $((list_y + 2)) 150 14
# A left click on the entry opens its menu at the pointer; its second item copies the word.
click $((list_x + 40)) $((list_y + 8))
e2e_wait "no menu over the result list" pixel_is_not "$white" $((list_x + 80)) $((list_y + 40))
xdotool key Down Down Return
e2e_wait "the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)'" \
    clipboard_is " 10 HAUS H8 - H11"
press $fixieren

# --- Save under a name, then end without a question.
press $speichern_unter
type_name "$game"
press $panel_ok
expect_title "after saving" "$game_title"
e2e_wait "no game file" test -s "$game_file"
expect_line "$game_file" 113 "113 H02 F 1 1 034"
expect_line "$game_file" 114 "114 A01 F 1 1 001"
expect_line "$game_file" 115 "115 U01 F 1 1 087"
expect_line "$game_file" 116 "116 S01 F 1 1 074"
expect_line "$game_file" "$(bag_line 34)" "___ ___ M _ _ ___"
expect_line "$game_file" "$(rack_line 4)" "___ E01 M _ _ 014"
expect_line "$game_file" "$(rack_line 6)" "___ T01 M _ _ 081"
[ "$(grep -c $'\r$' "$game_file")" = "$(wc -l <"$game_file")" ] ||
    e2e_fail "the game file has lines without CR LF"
press $ende
e2e_wait_for_exit

# --- Second start, alone with the random generator and with "Spiel speichern" enabled.
awk 'NR == 5 || NR == 9 { $0 = "0\r" } NR == 6 || NR == 10 { $0 = "1\r" } { print }' \
    "$data/optionen.ini" \
    >"$work/optionen.ini"
mv "$work/optionen.ini" "$data/optionen.ini"
e2e_start_program
press $laden
type_name "$game"
press $panel_ok
expect_title "after loading" "$game_title"
expect_colour "H8 after loading" "$tile" square 113
expect_colour "rack slot 0 after loading" "$frame" slot 0
expect_colour "rack slot 4 after loading" "$tile" slot 4

# "Buchstaben ziehen" in the bag command's place fills the rack up to seven tiles.
press $bag_command
for slot in 0 1 2 3; do
    expect_colour "rack slot $slot after drawing" "$tile" slot $slot
done

# EN below HA: the cross words HE and AN, the N on a double letter: 3 + 3 + 3.
drag slot 4 square 128
drag slot 5 square 129
expect_colour "square 128 after the drop" "$tile" square 128
expect_colour "square 129 after the drop" "$tile" square 129

# "Neues Spiel" asks first; Yes opens the save panel with the game's name, the file exists.
press $neues_spiel
answer "the save question" alt+j
expect_pixel "the name field" "$white" $(middle $datei_field)
press $panel_ok
answer "overwriting" alt+j
expect_line "$game_file" "$score_line" 9
expect_line "$game_file" 128 "128 E01 M 1 1 014"
expect_line "$game_file" 129 "129 N01 M 2 1 054"
drawn=$(sed -n "$(rack_line 0),$(rack_line 3)p" "$game_file" | grep -vc '^___ ___')
[ "$drawn" = 4 ] || e2e_fail "the rack holds $drawn drawn tiles, expected 4"
empty_bag_cells=$(sed -n "$(bag_line 1),$(bag_line 102)p" "$game_file" | grep -c '^___ ___')
[ "$empty_bag_cells" = 11 ] || e2e_fail "$empty_bag_cells bag cells are empty, expected 11"

press $neues_spiel
expect_title "after the new game" "$base_title"
expect_colour "H8 after the new game" "$double_word" square 113
expect_colour "rack slot 0 after the new game" "$frame" slot 0

# Loaded back, the board is there again and the score is rescored.
press $laden
type_name "$game"
press $panel_ok
expect_title "after loading again" "$game_title"
expect_colour "square 129 after loading again" "$tile" square 129
expect_colour "H8 after loading again" "$tile" square 113
rm "$game_file"
press $speichern
expect_line "$game_file" "$score_line" 9
expect_line "$game_file" 129 "129 N01 M 2 1 054"

# "Aufräumen" takes E and N back to the rack; closing the window then saves on Yes.
press $aufraeumen
python3 "$(dirname "$0")/close_window.py" "$window"
answer "the save question on closing" alt+j
e2e_wait_for_exit
expect_line "$game_file" 336 0
expect_line "$game_file" 128 "128 ___ M 1 1 ___"
expect_line "$game_file" 113 "113 H02 F 1 1 034"
[ "$(sed -n 328,335p "$game_file" | grep -vc '^___ ___')" = 7 ] ||
    e2e_fail "the rack does not hold seven tiles after tidying up"
echo "PASS: two turns played, saved, loaded and saved on closing"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# A training turn that times out, in the real window: the clock set to four seconds in the file
# beside the options, "Spiel" → "Training" draws a rack, nothing is laid, and when the time is
# up the top move through the centre is fixed on the board. "Training beenden" shows the
# summary; the game saved, its record holds the turn of "Training" with the note that the
# player kept no move.
# Usage: training_timeout.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"
e2e_copy_graph "$1"
shots=${MURMEX_E2E_SHOTS:-}
shot() { if [ -n "$shots" ]; then import -window root "$shots/training_$1.png"; fi; }

mkdir -p "$data"
printf '4\r\n' >"$data/trainingsuhr.ini"
recovery="$data/(wiederherstellung).txt"
game=Training
game_file=$data/$game.txt
record_file=$data/$game.gcg

e2e_start_program
# "Noch im Spiel" under the rack until the training takes its place.
read -r panel_x panel_y < <(at 105 9360)
e2e_wait "'Noch im Spiel' shows nothing" has_ink $panel_x $panel_y $(px 7785) $(px 1140)

xdotool windowfocus --sync "$window" key alt+s
sleep 0.3
xdotool key t
for slot in 0 1 2 3 4 5 6; do
    expect_colour "rack slot $slot of the training" "$tile" slot $slot
done
sleep 1
shot 1_running

# The first move covers the centre: H8 fixed once the clock has run out. The recovery file
# follows the game a second after each change.
fixed_centre() { [ -f "$recovery" ] && line_of "$recovery" 113 | grep -qE '^113 .{3} F '; }
for _ in $(seq 150); do
    fixed_centre && break
    sleep 0.1
done
fixed_centre || e2e_fail "no tile fixed on H8 after the time-out"
expect_colour "H8 after the time-out" "$tile" square 113
shot 2_timed_out

xdotool windowfocus --sync "$window" key alt+s
sleep 0.3
xdotool key b
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Training$' | head -n1) ||
    e2e_fail "no summary of the training"
shot 3_summary
xdotool windowfocus --sync "$box" key Return
e2e_wait "the summary stays open" \
    bash -c "! xdotool search --onlyvisible --name '^Training\$' >/dev/null"

press $speichern_unter
type_name "$game"
press $panel_ok
e2e_wait "no record after saving" test -s "$record_file"
e2e_wait "no game after saving" test -s "$game_file"
line_of "$game_file" 113 | grep -qE '^113 .{3} F ' || e2e_fail "H8 is not fixed in the saved game"

grep -qx '#player1 Training Training' "$record_file" || e2e_fail "the record's player is not Training"
turns=$(grep -c '^>Training: ' "$record_file" || true)
[ "$turns" -ge 1 ] || e2e_fail "the record has no turn"
grep -A1 '^>Training: ' "$record_file" | head -n2 | tail -n1 | grep -qx '#note Dein Zug: keiner (0 %)' ||
    e2e_fail "the turn has no note of the player's move: $(cat "$record_file")"
echo "PASS: the training turn timed out, its top fixed and recorded with the player's note"

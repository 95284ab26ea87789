#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# A game of two players recorded through the real window: the players named in "Spieler…",
# a turn laid from the rack and fixed, an opponent's turn laid from the bag and fixed on hiding
# it, an exchange and a pass; "Am Zug" follows every turn. The game saved, the program ended and
# started again, the game loaded: its record written again unchanged, the "Spielverlauf" printed
# with the totals, and its board going back to an earlier entry and forth again.
# Usage: record_game.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" pdftotext
export QT_LOGGING_RULES=murmex.messages.info=true
shots=${MURMEX_E2E_SHOTS:-}
shot() { if [ -n "$shots" ]; then import -window root "$shots/rec_$1.png"; fi; }

game=Verlauf
record_file=$data/$game.gcg
spielsituation="$((8010 + 90)) 8640 2895 375"

# Menu "Spiel" opened by its key, then the item so many places below the first.
spiel_item() { # places below "Neu"
    xdotool windowfocus --sync "$window" key alt+s
    sleep 0.3
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    sleep 0.3
}
spieler=5
tauschen=6
passen=7

label_is() { # saved crop
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$turn_label" +repage "$work/label.png"
    [ "$(compare -metric AE "$work/label.png" "$1" null: 2>&1)" = 0 ]
}
label_differs() { ! label_is "$1"; }
save_label() { # file
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$turn_label" +repage "$1"
}
expect_at_turn() { # what, saved crop of the player expected
    e2e_poll label_is "$2" || e2e_fail "$1: 'Am Zug' does not show ${2##*/}"
}

e2e_start_program
# "Am Zug: …" above the rack, right-aligned in the rack's frame.
read -r turn_x turn_y < <(at 1305 8340)
turn_label="$(px 2715)x$(px 300)+$turn_x+$turn_y"

# --- Anna and Bert, Anna beginning.
save_label "$work/spieler1.png"
spiel_item $spieler
dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spieler$' | head -n1) ||
    e2e_fail "no players dialog"
xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 30 Anna
xdotool key Tab ctrl+a type --delay 30 Bert
xdotool key Tab
sleep 0.3
shot 1_spieler
xdotool key Return
e2e_wait "the players dialog stays open" \
    bash -c "! xdotool search --onlyvisible --name '^Spieler\$' >/dev/null"
e2e_poll label_differs "$work/spieler1.png" || e2e_fail "'Am Zug' still shows Spieler 1"
save_label "$work/anna.png"
e2e_wait "'Am Zug' shows nothing" has_ink $turn_x $turn_y $(px 2715) $(px 300)
shot 2_anna

# --- Anna: H A U S E N T onto the rack, HAUS across H8 to H11, fixed.
draw_onto_rack 34 1 87 74 14 54 81
for slot in 0 1 2 3; do
    drag slot $slot square $((113 + slot))
    expect_colour "square $((113 + slot)) after the drop" "$tile" square $((113 + slot))
done
press $fixieren
e2e_poll label_differs "$work/anna.png" ||
    e2e_fail "'Am Zug' still shows Anna after her turn"
save_label "$work/bert.png"
shot 3_bert

# --- Bert's turn laid from the bag: U and R around the H, down column H; hiding the bag asks
# whether to fix them.
press $bag_command
press $spielsituation
drag bag 88 square 98
drag bag 68 square 128
expect_colour "square 98 after the drop" "$tile" square 98
expect_colour "square 128 after the drop" "$tile" square 128
press $bag_command
answer "fixing the situation" alt+j
expect_at_turn "after Bert's turn from the bag" "$work/anna.png"

# --- Anna exchanges her E: back into the bag, then "Tauschen".
press $bag_command
drag slot 4 bag 14
expect_colour "bag cell 14 after the drag" "$tile" bag 14
spiel_item $tauschen
expect_at_turn "after Anna's exchange" "$work/bert.png"
press $bag_command

# --- Bert passes.
spiel_item $passen
expect_at_turn "after Bert's pass" "$work/anna.png"
shot 4_after_pass

# --- Saved under a name, beside it the record; then the program ends.
press $speichern_unter
type_name "$game"
press $panel_ok
e2e_wait "no record beside the game" test -s "$record_file"
expected=$(printf '%s\n' '#character-encoding UTF-8' '#player1 Anna Anna' '#player2 Bert Bert' \
    '>Anna: AEHNSTU 8H HAUS +10 10' '>Bert: H7 U.R +4 4' '>Anna: ENT -E +0 10' '>Bert: - +0 4')
[ "$(tr -d '\r' <"$record_file")" = "$expected" ] ||
    e2e_fail "the record reads: $(cat "$record_file")"
press $ende
e2e_wait_for_exit

# --- Started again, the game loaded: the record is back, and Anna at turn.
e2e_start_program
press $laden
type_name "$game"
press $panel_ok
expect_colour "H7 after loading" "$tile" square 98
expect_at_turn "after loading" "$work/anna.png"
press $speichern_unter
type_name Wieder
press $panel_ok
e2e_wait "no record beside the game saved again" test -s "$data/Wieder.gcg"
cmp -s "$record_file" "$data/Wieder.gcg" ||
    e2e_fail "the record saved after loading reads: $(cat "$data/Wieder.gcg")"

# --- "Spielverlauf" (F7): the current board, then entry 1 with HAUS alone, then back.
xdotool windowfocus --sync "$window" key F7
record_window=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spielverlauf$' |
    head -n1) || e2e_fail "no Spielverlauf window"
sleep 0.5
shot 5_spielverlauf
# The window fits the screen.
read -r rw_x rw_y rw_width rw_height < <(xdotool getwindowgeometry --shell "$record_window" |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 } END { print "" }')
# The tiles the replay board shows, counted by their colour; the rows and the chart have none.
tile_pixels() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${rw_width}x$rw_height+$rw_x+$rw_y" +repage \
        -fill black +opaque "$tile" -fill white -opaque "$tile" -format '%[fx:int(mean*w*h+0.5)]' info:
}
shows_tiles() {
    now=$(tile_pixels)
    [ "$now" -gt 0 ]
}
e2e_poll shows_tiles || e2e_fail "the replay board shows no tile"
xdotool windowfocus --sync "$record_window" key Home
# HAUS alone: four tiles of six.
shows_fewer() {
    first=$(tile_pixels)
    [ "$first" -gt 0 ] && [ $((first * 6)) -lt $((now * 5)) ]
}
e2e_poll shows_fewer ||
    e2e_fail "entry 1 shows $first tile pixels against $now for the game as it stands"
shot 6_entry1
xdotool key Escape
shows_all() { [ "$(tile_pixels)" = "$now" ]; }
e2e_poll shows_all || e2e_fail "Escape does not return to the game as it stands"

# "Drucken", the second button at the window's foot, without a printer writes what the window
# lists into spielverlauf.pdf.
click $((rw_x + 200)) $((rw_y + rw_height - 23))
e2e_wait "no spielverlauf.pdf" test -s "$data/spielverlauf.pdf"
box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spielverlauf$' |
    grep -vxF "$record_window" | head -n1) || e2e_fail "nothing said about the printout"
xdotool windowfocus --sync "$box" key Return
pdftotext -layout "$data/spielverlauf.pdf" "$work/verlauf.txt"
printed() {
    grep -qE "$1" "$work/verlauf.txt" || e2e_fail "the printout lacks '$1': $(cat "$work/verlauf.txt")"
}
printed '^ *Anna +10 +am Zug$'
printed '^ *Bert +4$'
printed '^ *1 +Anna +AEHNSTU +HAUS H8 - H11 +10 +10$'
printed '^ *3 +Anna +ENT +Tausch: E +0 +10$'
printed '^ *4 +Bert +Passe +0 +4$'
echo "PASS: two players' turns recorded, saved, loaded and looked back on"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Loads a game in the middle of play (HAUS, HUND, SAND and NEIN fixed, T and a blank laid this
# turn, Ä, Q, E and a blank on the rack), presses F5 and saves: the laid tiles are back on the
# rack and the saved game keeps the result lines it had and 25 suggested moves more.
# Usage: suggest_moves.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" python3
e2e_copy_graph "$1"

game=Mittelspiel
game_file=$data/$game.txt
mkdir -p "$data"
python3 - "$(dirname "$0")/../data/spiel.txt" "$game_file" <<'PY'
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
# square, letter, tile number: HUND down from H8, SAND down from H11, NEIN across J8 to J11.
for square, letter, tile in [(128, 'U', 88), (143, 'N', 54), (158, 'D', 10), (131, 'A', 2),
                             (146, 'N', 55), (161, 'D', 11), (144, 'E', 15), (145, 'I', 38)]:
    lines[square - 1] = b'%03d %s01 F 1 1 %03d' % (square, letter.encode(), tile)
    lines[225 + tile - 1] = b'___ ___ M _ _ ___'
open(sys.argv[2], 'wb').write(b'\r\n'.join(lines))
PY

e2e_start_program
press $laden
type_name "$game"
press $panel_ok
e2e_wait "the game is not loaded" bash -c "xdotool getwindowname $window | grep -q '$game'"
expect_colour "J10 after loading" "$tile" square 145

# The result lines of a game file, in UTF-8 without CR.
results_of() {
    local count_at
    count_at=$((336 + 1 + $(line_of "$1" 337) + 1))
    sed -n "$((count_at + 1)),$((count_at + $(line_of "$1" $count_at)))p" "$1" | tr -d '\r' |
        iconv -f WINDOWS-1252 -t UTF-8
}
before=$(results_of "$game_file")

xdotool windowfocus --sync "$window" key F5
# The T on G9 and the blank on I9 go back to the rack.
expect_colour "I9 after F5" "srgb(136,203,239)" square 129
rm "$game_file"
press $speichern_unter
type_name "$game"
press $panel_ok
e2e_wait "no game file after saving" test -s "$game_file"

expect_line "$game_file" 99 "099 ___ M 2 1 ___"
expect_line "$game_file" 129 "129 ___ M 2 1 ___"
[ "$(line_of "$game_file" 337 | tr -d ' ')" = 0 ] || e2e_fail "the move is still booked"
[ "$(sed -n 328,335p "$game_file" | grep -vc '^___ ___')" = 6 ] ||
    e2e_fail "the rack does not hold its four tiles and the two taken back"
after=$(results_of "$game_file")
expected=$(($(wc -l <<<"$before") + 25))
[ "$(wc -l <<<"$after")" = "$expected" ] ||
    e2e_fail "the game keeps $(wc -l <<<"$after") result lines, expected $expected"
while read -r line; do
    grep -qxF "$line" <<<"$after" || e2e_fail "the line $line is gone"
done <<<"$before"
[ "$(grep -cxE '"[ 0-9]{3} [A-Za-zÄÖÜäöü]+ [A-O][0-9]+ - [A-O][0-9]+"' <<<"$after")" = "$expected" ] ||
    e2e_fail "not every line is a result line"
[ "$(sort -u <<<"$after" | wc -l)" = "$expected" ] || e2e_fail "a result line is there twice"
echo "PASS: F5 added 25 suggested moves to the lines of the loaded game"

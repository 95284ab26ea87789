#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Spiel" → "Spielverlauf importieren…" with real key presses: the file dialog opens in the
# folder Spiele, a GCG file of three turns lies fixed on the board, a blank among its tiles.
# A second file whose line 5 lays on a taken square is refused with that line in a message
# box, and the game on the board stays.
# Usage: import_record.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"
mkdir "$data"
printf '%s\n' '#player1 Anna Anna Berg' '#player2 Bert Bert' '>Anna: 8D HAUSEN +16 16' \
    '>Bert: G6 ZU.e +14 14' '>Anna: I3 MALER. +18 34' >"$data/abend.gcg"
printf '%s\n' '#player1 A Anna' '#player2 B Bert' '' '>A: 8H AB +5 5' '>B: H8 XY +5 5' \
    >"$data/kaputt.gcg"

export QT_LOGGING_RULES=murmex.messages.info=true
e2e_start_program

import_file abend.gcg
# Squares count row by row, the file's rows being the program's: HAUSEN from H4, ZUSe down
# from F7 with the blank on I7, MALERN down from C9.
for square in 109 113 114 82 127 39; do
    expect_colour "square $square after the import" "$tile" square $square
done

import_file kaputt.gcg
answer "the refused file" Return
grep -qF 'Der Spielverlauf „kaputt.gcg“ kann nicht übernommen werden: Zeile 5: Feld H8 ist schon belegt.' \
    "$work/murmex.log" || e2e_fail "the refusal did not name line 5"
for square in 109 113 127; do
    expect_colour "square $square after the refusal" "$tile" square $square
done
echo "PASS: a GCG file imported through the menu, a bad one refused with its line"

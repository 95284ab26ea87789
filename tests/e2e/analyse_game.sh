#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A recorded game analysed in the real window: a GCG file of three turns with their racks
# imported, "Spiel" → "Partie analysieren" by its key, and the "Spielverlauf" printed with the
# analysis below the record: each player's sums and a line per turn with the best move.
# Usage: analyse_game.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" pdftotext
e2e_copy_graph "$1"
mkdir "$data"
printf '%s\n' '#player1 Anna Anna' '#player2 Bert Bert' '>Anna: AEHNSTU 8H HAUS +10 10' \
    '>Bert: EIKLNRT - +0 0' '>Anna: EENRTIL H7 E.RE +6 16' >"$data/abend.gcg"
e2e_start_program

import_file abend.gcg
expect_colour "HAUS after the import" "$tile" square 113

xdotool windowfocus --sync "$window" key alt+s
sleep 0.3
xdotool key a
record_window=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spielverlauf$' |
    head -n1) || e2e_fail "no Spielverlauf window"
sleep 1
print_record "$record_window"
printed '^ *Analyse$'
printed '^ *Anna: 16 von [0-9]+ möglichen Punkten \([0-9]+ %\), [0-9]+ verschenkt, Siebener: 0 von [0-9]+$'
printed '^ *Bert: 0 von [0-9]+ möglichen Punkten \(0 %\), [0-9]+ verschenkt'
# Every turn has a best move, a rank and what it missed.
printed '^ *1 +[0-9]+ [A-ZÄÖÜ]+ [A-O0-9]+ - [A-O0-9]+ +[0-9]+ +[0-9]+'
printed '^ *2 +[0-9]+ [A-ZÄÖÜ]+ [A-O0-9]+ - [A-O0-9]+ +[0-9]+ +[0-9]+'
printed '^ *3 +[0-9]+ [A-ZÄÖÜ]+ [A-O0-9]+ - [A-O0-9]+ +[0-9]+ +[0-9]+'
echo "PASS: an imported game analysed and printed with its analysis"

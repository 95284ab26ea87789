#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program at twice the size with a game file on the command line: the game is on the
# board and named in the title, and its tiles are drawn sharp rather than scaled up.
# Usage: start_with_game.sh PATH_TO_MURMEX GAME_FILE
set -euo pipefail
export QT_SCALE_FACTOR=2
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1"
cp "$2" "$work/partie.txt"
e2e_start_program "$work/partie.txt"

expect_colour "H8 after start-up" "$tile" square 113
title=$(xdotool getwindowname "$window")
[ "$title" = "$(printf '%-41s' "Murmex-Calculator  V 2.5.2")      Spiel: partie" ] ||
    e2e_fail "the title is '$title'"

expect_sharp_edge 113
echo "PASS: the game from the command line is on the board, drawn sharp at twice the size"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program at twice the size with a game file on the command line: the game is on the
# board and named in the title, and its tiles are drawn sharp rather than scaled up. The dark
# bottom edge of the H on H8, two pixels of the tile, is four clean rows of the screen: the
# tile face above it, the white around the tile below it, no blended colour between.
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

# The colours down the middle of the tile, from the last row of the face on, with their counts:
# face, dark edge, white around the tile and the square's colour.
read -r x y < <(origin square 113)
column=$((x + 2 * scale + 29 * scale / 2))
top=$((y + 2 * scale + 24 * scale))
import -window root "$work/screen.png"
seen=$(convert "$work/screen.png" -crop "1x$((6 * scale))+$column+$top" -depth 8 txt:- |
    sed -n 's/.* \(#[0-9A-F]\{6\}\) .*/\1/p' | uniq -c | awk '{printf "%s*%s ", $2, $1}')
expected="#FFDE63*$scale #DE9400*$((2 * scale)) #FFFFFF*$((2 * scale)) #F7AC9A*$scale "
[ "$seen" = "$expected" ] || e2e_fail "the edge of the H on H8 is '$seen', expected '$expected'"
echo "PASS: the game from the command line is on the board, drawn sharp at twice the size"

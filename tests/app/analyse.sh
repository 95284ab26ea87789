#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program as "murmex --analyse" with no display at all, beside its word graph: a
# line per turn and player for a record, and a German reason with status 1 for a record that
# cannot be read. The best moves depend on the whole lexicon, so only the columns of the moves
# played are compared byte for byte.
# Usage: analyse.sh PATH_TO_MURMEX RECORD
set -euo pipefail
built=$1
record=$2
source "$(dirname "$0")/terminal.sh"
mkdir -p "$work/bin"
cp "$built" "$(dirname "$built")/german.dawg" "$work/bin/"

printf 'Zug\t1\tAnna\t  6 AUS H8 - H10\nZug\t2\tBert\t  5 HAUS H7 - H10\nZug\t3\tAnna\tTausch: QXY\nZug\t4\tBert\tPasse\nZug\t5\tAnna\t 62 STRANDEN H10 - O10\nZug\t6\tBert\t  6 HAUSE H7 - H11\nSpieler\tAnna\t68\nSpieler\tBert\t6\n' >"$work/expected"
murmex "$work/bin" --analyse "$record" >"$work/out" 2>"$work/err" || fail "status $?: $(cat "$work/err")"
cut -f1-4 "$work/out" | sed 's/^\(Spieler\t[^\t]*\t[^\t]*\)\t.*$/\1/' >"$work/played"
cmp "$work/expected" "$work/played" || fail "the analysis: $(cat "$work/out")"
[ "$(sed -n 2p "$work/out" | cut -f5-)" = $'-\t-\t-' ] || fail "a turn without rack analysed"

status=0
murmex "$work/bin" --analyse "$work/fehlt.gcg" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "a missing record, exit status $status"
[ ! -s "$work/out" ] || fail "a missing record, yet an answer: $(cat "$work/out")"
grep -q "Der Spielverlauf .*fehlt.gcg.* kann nicht gelesen werden" "$work/err" ||
    fail "a missing record, told: $(cat "$work/err")"
echo "PASS: murmex --analyse answered without a display"

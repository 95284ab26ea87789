#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program as "murmex --wort" with no display at all, on a copy beside its word
# graph and "Mein Wörterbuch", and compares the bytes it writes: words as arguments, from the
# standard input, and without a word graph.
# Usage: word_judge.sh PATH_TO_MURMEX
set -euo pipefail
built=$1
source "$(dirname "$0")/terminal.sh"
mkdir -p "$work/bin/Spiele"
cp "$built" "$(dirname "$built")/german.dawg" "$work/bin/"
printf 'HAUZ\r\n' >"$work/bin/Spiele/mein_wörterbuch.txt"

printf 'HAUS\tbekannt\nSTRASSE\tbekannt\nMAIFEST\tzusammengesetzt\nHAUZ\tbekannt\nZIMMERTUER\tunbekannt\nx1\tunbekannt\nM\303\244h-Test\tunbekannt\n' >"$work/expected"

murmex "$work/bin" --wort Haus straße Maifest hauz ZIMMERTUER x1 Mäh-Test >"$work/arguments"
cmp "$work/expected" "$work/arguments" || fail "the words as arguments: $(cat "$work/arguments")"

printf 'Haus\nstraße\r\n\n Maifest\nhauz\nZIMMERTUER\nx1\nMäh-Test' |
    murmex "$work/bin" --wort - >"$work/input"
cmp "$work/expected" "$work/input" || fail "the words from the input: $(cat "$work/input")"

mkdir "$work/alone"
cp "$built" "$work/alone/murmex"
status=0
murmex "$work/alone" --wort Haus >"$work/out" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "no word graph, yet exit status 0"
[ ! -s "$work/out" ] || fail "no word graph, yet an answer: $(cat "$work/out")"
grep -q "Das Lexikon .*german.dawg.* kann nicht gelesen werden." "$work/err" ||
    fail "no word graph, told: $(cat "$work/err")"
[ ! -e "$work/alone/Spiele" ] || fail "the word judge made a data folder"
echo "PASS: murmex --wort answered without a display"

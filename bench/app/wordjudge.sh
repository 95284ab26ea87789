#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times "murmex --wort -" from process start to end on 10,000 words: 7,000 of the word list of
# up to 15 bytes, 2,000 short nouns of hunspell's dictionary put together two by two (most of
# them compounds it accepts) and 1,000 of random letters, the same words every run. Prints the
# median of RUNS and what was found.
# Usage: bench/app/wordjudge.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-11}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the program beside its word graph, with no "Mein Wörterbuch".
cp "$build/bin/murmex" "$build/bin/german.dawg" "$work/"

words=$work/words
{
    awk 'length($0) <= 15 && NR % 11 == 0 && ++n <= 7000' /usr/share/dict/ngerman
    # Nouns that may begin and end a compound (flags i and j of this dictionary).
    iconv -f ISO-8859-1 -t UTF-8 /usr/share/hunspell/de_DE_frami.dic |
        grep -E '^[[:upper:]][[:lower:]]{2,5}/[^ ]*i[^ ]*j' | cut -d/ -f1 |
        awk '{ nouns[NR] = $0 } END {
            srand(1)
            for (i = 0; i < 2000; ++i) {
                first = nouns[int(rand() * NR) + 1]; second = nouns[int(rand() * NR) + 1]
                print first tolower(second)
            }
        }'
    awk 'BEGIN {
        srand(2)
        letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        for (i = 0; i < 1000; ++i) {
            word = ""
            for (n = int(rand() * 10) + 4; n > 0; --n) word = word substr(letters, int(rand() * 26) + 1, 1)
            print word
        }
    }'
} >"$words"

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work" XDG_DATA_HOME="$work/data" \
        "$work/murmex" --wort - <"$words" >"$work/judged"
    times+=("$((($(date +%s%N) - start) / 1000000))")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
range=$(printf '%s\n' "${times[@]}" | sort -n | sed -n '1p;$p' | paste -sd-)
echo "$(wc -l <"$words") words: median ${median} ms of $runs runs (${range} ms), $(nproc) cores"
cut -f2 "$work/judged" | sort | uniq -c

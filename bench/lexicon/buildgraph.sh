#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the build tool on the installed word lists and gives the graph file's size.
# Usage: bench/lexicon/buildgraph.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-5}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$build/src/lexicon/murmex_buildgraph" "$out" /usr/share/dict/ngerman "$(command -v unmunch)" \
        /usr/share/hunspell/de_DE_frami.dic /usr/share/hunspell/de_DE_frami.aff \
        /usr/share/trans/de-en
    times+=("$((($(date +%s%N) - start) / 1000000))")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "build: median ${median} ms of $runs runs ($(nproc) cores)"
echo "graph file: $(stat -c %s "$out") bytes"

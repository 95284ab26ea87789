#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and resident memory of the program against an empty Qt window, side by side
# in one run under a private Xvfb: prints the medians of RUNS starts of each, the program at
# the zoom steps 100 % and 200 % (a build without the zoom ignores the file that sets it).
# usage: bench/startup/startup.sh BUILD_DIRECTORY [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-11}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$build/bin/murmex" "$work/"

exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 1920x1600x24 -nolisten tcp 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb <&3
read -r display <&3
export DISPLAY=":$display"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
measure() {
    local out
    out=$(for _ in $(seq "$runs"); do "$build/bench/startup/launchtimer" "$@"; done)
    echo "$(cut -d' ' -f1 <<<"$out" | median) ms  $(cut -d' ' -f2 <<<"$out" | median) KiB"
}
for percent in 100 200; do
    mkdir -p "$work/Spiele"
    printf '%s\r\n' "$percent" >"$work/Spiele/ansicht.ini"
    echo "empty window $percent %:  $(measure "$build/bench/startup/bench_emptywindow" "$percent")"
    echo "Murmex $percent %:        $(measure "$work/murmex")"
done

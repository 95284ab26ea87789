#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# Lays a tile on H8, kills the program with SIGKILL once the game is kept for recovery, starts
# it again and answers the question with Yes: the tile is back on H8. Closing the window then
# asks to save as usual; after No the program ends normally and the recovery file is gone.
# Usage: crash_recovery.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" python3
recovery="$data/(wiederherstellung).txt"

e2e_start_program
[ ! -e "$recovery" ] || e2e_fail "a fresh start left a recovery file"
h_onto_rack
drag slot 0 square 113
expect_colour "H8 after the drop" "$tile" square 113

e2e_wait "the game is not kept for recovery" \
    bash -c "grep -q '^113 H02 M 1 2 034' '$recovery'"
kill -KILL "$app_pid"
e2e_wait_for_exit $((128 + 9))

e2e_launch_program "$work/bin/murmex"
answer "the recovery question" alt+j
e2e_find_window none
expect_colour "H8 after the recovery" "$tile" square 113
expect_colour "rack slot 0 after the recovery" "$frame" slot 0

python3 "$(dirname "$0")/close_window.py" "$window"
answer "the save question on closing" alt+n
e2e_wait_for_exit
[ ! -e "$recovery" ] || e2e_fail "the recovery file outlived a normal end"
echo "PASS: the game laid before the kill was restored, and a normal end removed the file"

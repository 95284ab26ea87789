#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# The real program with its data folder on a small file system of its own, a tmpfs: a game is
# saved, the disk is filled to the last block and the game changed. The recovery file keeps its
# last good copy; saving again keeps the saved file whole and tells the player in German that
# the disk is full. Closing, when neither the game's file nor the fallback can be written, asks
# whether to end anyway: No keeps the window, Yes ends and leaves the recovery file, which the
# next start offers.
# Mounting needs root or a user namespace (unshare -rm); where neither works the test is
# skipped (77). The mount lives in a mount namespace of its own and ends with the test.
# Usage: full_disk.sh PATH_TO_MURMEX
set -euo pipefail

if [ -z "${MURMEX_E2E_OWN_MOUNTS:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        namespace=(unshare --mount --propagation private)
    else
        namespace=(unshare --map-root-user --mount --propagation private)
    fi
    if command -v unshare >/dev/null && "${namespace[@]}" true 2>/dev/null; then
        MURMEX_E2E_OWN_MOUNTS=1 exec "${namespace[@]}" "$0" "$@"
    fi
    echo "SKIP: no mount namespace of its own can be made here"
    exit 77
fi

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" python3 mount umount dd cmp
mkdir -p "$data"
if ! mount -t tmpfs -o size=256k,mode=0755 murmex-e2e "$data" 2>"$work/mount.log"; then
    echo "SKIP: no tmpfs can be mounted here: $(cat "$work/mount.log")"
    exit 77
fi
full_disk_cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    cd /
    umount "$data" 2>/dev/null || true
    e2e_cleanup
}
trap full_disk_cleanup EXIT

# Every message box the program shows is logged, so that its words can be read.
export QT_LOGGING_RULES="murmex.messages.info=true"
# The fallback for a game that cannot be saved lies on the same small disk.
export XDG_DATA_HOME="$data/xdg"
mkdir -p "$XDG_DATA_HOME/Murmex-Calculator/Spiele"

base_title=$(printf '%-41s' "Murmex-Calculator  V 2.5.2")
game=Testspiel
game_title="$base_title      Spiel: $game"
game_file=$data/$game.txt
recovery="$data/(wiederherstellung).txt"
filler="$data/.füllung"
rescue="$XDG_DATA_HOME/Murmex-Calculator/Spiele/(aktuell).txt"
disk_full="Das Spiel konnte nicht gespeichert werden: Auf dem Datenträger ist kein Platz mehr."
end_anyway="Soll das Programm trotzdem beendet werden? Die Änderungen gehen dann verloren."

# How often the log holds a text.
told() { grep -cF -- "$1" "$work/murmex.log" || true; }
told_at_least() { [ "$(told "$1")" -ge "$2" ]; }

# Answers the message box that is up with a key and waits until that box, not every box, is
# gone: the next may follow at once.
answer_box() { # what, key
    local box
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^a c h t u n g' | head -n1) ||
        e2e_fail "no message box for $1"
    xdotool windowfocus --sync "$box" key "$2"
    e2e_wait "the message box for $1 stays open" \
        bash -c "! xdotool search --onlyvisible --name '^a c h t u n g' | grep -qx '$box'"
}

# What a file holds against what it held, line by line.
differences() { diff <(tr -d '\r' <"$2") <(tr -d '\r' <"$1") | head -n 6 || true; }

# The names in the data folder, hidden ones too: a new file left behind would show here.
# The running copy's recovery lock comes and goes with the program.
names_in_data() { (cd "$data" && find . -maxdepth 1 -type f ! -name '*.lock' | sort); }

# --- An H on H8, kept for recovery, and the game saved under a name. The program starts in
# its data folder: a quick save goes to the load panel's folder, at first the current one.
cd "$data"
e2e_start_program
expect_title "at start-up" "$base_title"
h_onto_rack
drag slot 0 square 113
expect_colour "H8 after the drop" "$tile" square 113
e2e_wait "the game is not kept for recovery" grep -q '^113 H02 M 1 2 034' "$recovery"
press $speichern_unter
type_name "$game"
press $panel_ok
expect_title "after saving" "$game_title"
e2e_wait "no game file" grep -q '^113 H02 M 1 2 034' "$game_file"
cp "$game_file" "$work/saved.txt"
sleep 1.5
cp "$recovery" "$work/recovery.txt"

# --- The disk filled to the last block.
dd if=/dev/zero of="$filler" bs=4096 2>/dev/null || true
[ "$(df --output=avail "$data" | tail -n1 | tr -d ' ')" = 0 ] || e2e_fail "the disk is not full"
files_before=$(names_in_data)

# --- The H back onto the rack: the recovery file cannot take the change and keeps its copy.
drag square 113 slot 0
expect_colour "rack slot 0 after taking the H back" "$tile" slot 0
sleep 2.5
cmp -s "$recovery" "$work/recovery.txt" ||
    e2e_fail "the recovery file lost its last good copy: $(wc -c <"$recovery") bytes," \
        "$(differences "$recovery" "$work/recovery.txt")"

# --- Saving again over the saved game: the old file stays whole, the player is told why.
press $speichern_unter
type_name "$game"
press $panel_ok
answer_box "overwriting" alt+j
e2e_wait "no message that the disk is full" told_at_least "$disk_full" 1
answer_box "the full disk" Return
cmp -s "$game_file" "$work/saved.txt" ||
    e2e_fail "the saved game was not kept whole: $(wc -c <"$game_file") bytes"
expect_title "after the failed save" "$game_title"
[ "$(names_in_data)" = "$files_before" ] || e2e_fail "the data folder holds $(names_in_data)"

# --- Closing: the game's file and the fallback cannot be written. No keeps the window.
python3 "$(dirname "$0")/close_window.py" "$window"
answer_box "the save question on closing" alt+j
e2e_wait "no question whether to end anyway" told_at_least "$end_anyway" 1
answer_box "ending anyway" alt+n
sleep 0.5
program_ended && e2e_fail "the program ended although the player said No"
grep -F "$end_anyway" "$work/murmex.log" |
    grep -qF "gespeichert werden: Auf dem Datenträger ist kein Platz mehr." ||
    e2e_fail "the question whether to end anyway does not tell why"
[ ! -e "$rescue" ] || e2e_fail "a rescue file was left on a full disk"

# --- Yes ends the program; the recovery file keeps its last good copy.
python3 "$(dirname "$0")/close_window.py" "$window"
answer_box "the save question on closing again" alt+j
e2e_wait "no second question whether to end anyway" told_at_least "$end_anyway" 2
answer_box "ending anyway" alt+j
e2e_wait_for_exit
cmp -s "$game_file" "$work/saved.txt" || e2e_fail "the saved game was not kept whole on closing"
cmp -s "$recovery" "$work/recovery.txt" || e2e_fail "the recovery file did not outlive the end"
[ "$(names_in_data)" = "$files_before" ] || e2e_fail "the data folder holds $(names_in_data)"

# --- With room again, the next start offers the game kept last: the H on H8.
rm "$filler"
e2e_launch_program "$program"
answer "the recovery question" alt+j
e2e_find_window none
expect_colour "H8 after the recovery" "$tile" square 113
python3 "$(dirname "$0")/close_window.py" "$window"
answer "the save question on closing" alt+n
e2e_wait_for_exit
[ ! -e "$recovery" ] || e2e_fail "the recovery file outlived the game given up"
echo "PASS: a full disk kept the saved game and the recovery file whole, told why, and asked" \
    "before ending"

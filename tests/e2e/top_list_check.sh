#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2046,SC2086 # coordinates are passed on as two words
# A list of the player's own checked against the true best moves: H A U S E N T on the rack,
# HAUS and the non-word HUSN laid with the mouse and kept, F8 opens "Top-Liste prüfen" with the
# true Top 20 and the reasons; the best move of it laid and kept too, the list's pop-up menu
# opens the check again and marks it found. Ctrl+C copies the window's text, Escape closes it.
# Usage: top_list_check.sh PATH_TO_MURMEX
set -euo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_setup "$1" xclip
e2e_copy_graph "$1"
shots=${MURMEX_E2E_SHOTS:-}
rack=HAUSENT

check_window() { xdotool search --onlyvisible --name '^Top-Liste prüfen$' 2>/dev/null | head -n1; }
window_open() { [ -n "$(check_window)" ]; }
window_closed() { ! window_open; }
copied() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r'; }
holds_report() { copied | grep -q '^Top 20: '; }

# The letters of a word from their rack slots onto the squares given, then kept.
lay_and_keep() { # word, squares...
    local word=$1 i slot
    shift
    for ((i = 0; i < ${#word}; i++)); do
        slot=${rack%%"${word:i:1}"*}
        slot=${#slot}
        drag slot $slot square "$1"
        expect_colour "square $1 after the drop" "$tile" square "$1"
        shift
    done
    press $uebernehmen
    sleep 0.3
    press $aufraeumen
    for slot in 0 1 2 3 4 5 6; do
        expect_colour "rack slot $slot after tidying" "$tile" slot $slot
    done
}

# The window's text on the clipboard, then the window closed with Escape.
read_and_close() { # what
    e2e_wait "no window \"Top-Liste prüfen\" after $1" window_open
    echo -n | xclip -selection clipboard
    xdotool windowfocus --sync "$(check_window)" key ctrl+c
    e2e_wait "the clipboard holds no report after $1" holds_report
    report=$(copied)
    if [ -n "$shots" ]; then import -window root "$shots/toplist_$2.png"; fi
    xdotool windowfocus --sync "$(check_window)" key Escape
    e2e_wait "Escape does not close the window" window_closed
}

e2e_start_program
draw_onto_rack 34 1 87 74 14 54 81
lay_and_keep HAUS 113 114 115 116
# In rack order, so that tidying puts each tile back into its slot.
lay_and_keep HUSN 113 114 115 116

xdotool windowfocus --sync "$window" key F8
read_and_close F8 1
[ "$(grep -cE '^ {0,2}[0-9]+\. ' <<<"$report")" = 20 ] || e2e_fail "not 20 best moves: $report"
grep -qxF " 10 HUSN H8 - H11   kein Wort: HUSN" <<<"$report" ||
    e2e_fail "HUSN is not shown as no word: $report"
grep -qxF " 10 HAUS H8 - H11   zu niedrig" <<<"$report" ||
    e2e_fail "HAUS is not shown as lower: $report"
grep -qx 'Top 5: – von [0-9]*' <<<"$report" || e2e_fail "the sums read: $report"
grep -q 'gefunden' <<<"$report" && e2e_fail "a move is found that was not kept: $report"

# The best move: " 24 WORT H4 - H9" on the first place.
best=$(grep -E '^ 1\. ' <<<"$report")
best=${best#" 1. "}
best=${best%"   fehlt"}
read -r _ word from _ to <<<"$best"
square_of() { # name like H4
    local rows=ABCDEFGHIJKLMNO row=${1:0:1}
    row=${rows%%"$row"*}
    echo $((${#row} * 15 + ${1:1}))
}
first=$(square_of "$from")
step=1
[ "${from:0:1}" != "${to:0:1}" ] && step=15
squares=()
for ((i = 0; i < ${#word}; i++)); do squares+=($((first + i * step))); done
lay_and_keep "$word" "${squares[@]}"

# The list's pop-up menu, opened with the right button; its last item.
read -r list_x list_y < <(at 8130 4680)
xdotool mousemove $((list_x + 40)) $((list_y + 8)) click 3
# The menu's captions reach beyond the list's short lines.
e2e_wait "no menu over the result list" has_ink $((list_x + 160)) $((list_y + 20)) 80 100
xdotool key Down Down Down Down Down Down Return
read_and_close "the pop-up menu" 2
grep -qxF " 1. $best   gefunden" <<<"$report" || e2e_fail "the best move is not found: $report"
[ "$(grep -c 'gefunden$' <<<"$report")" = 1 ] || e2e_fail "not one move found: $report"
grep -qxF " 10 HUSN H8 - H11   kein Wort: HUSN" <<<"$report" || e2e_fail "HUSN went: $report"
echo "PASS: \"Top-Liste prüfen\" marks the player's best move, HAUS lower and HUSN no word"

# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034,SC2046,SC2086 # coordinates are used by the scenarios and
# passed on as two words
# Shared set-up of the end-to-end scenarios: their own Xvfb display, a fresh copy of the program
# in a temporary program directory, and helpers that turn the window's twips into mouse events.
# Source it, then call e2e_setup PROGRAM [TOOL...]; everything is cleaned up on exit.

scale=${QT_SCALE_FACTOR:-1}

# Exits 77, which CTest reports as skipped, when a tool is missing.
e2e_require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

e2e_cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}

# A temporary folder $work, removed on exit, and Xvfb on a display of its own; the screen is
# larger when the window is drawn at $scale (QT_SCALE_FACTOR, 1 unless set), or as large as
# $screen_size where that is set.
e2e_start_xvfb() {
    e2e_require Xvfb xdotool import convert "$@"
    work=$(mktemp -d)
    xvfb_pid=
    app_pid=
    trap e2e_cleanup EXIT

    # Xvfb picks a free display and tells its number. Without -noreset it resets whenever its last
    # client leaves, and a program started in that moment cannot connect.
    Xvfb -displayfd 3 -noreset -screen 0 "${screen_size:-$((1024 * scale))x$((768 * scale))}x24" \
        -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
}

# Starts Xvfb and copies the program into $work/bin, so that its data directory $data is
# made in the temporary folder.
e2e_setup() {
    local built=$1
    shift
    e2e_start_xvfb "$@"
    mkdir "$work/bin"
    cp "$built" "$work/bin/murmex"
    program=$work/bin/murmex
    data=$work/bin/Spiele
}

# The German word graph built beside the program, copied beside its copy.
e2e_copy_graph() { # path of the built program
    local graph
    graph="$(dirname "$1")/german.dawg"
    [ -s "$graph" ] || e2e_fail "no word graph beside the program"
    cp "$graph" "$work/bin/"
}

e2e_fail() {
    echo "FAIL: $*"
    if [ -s "$work/murmex.log" ]; then
        echo "The program wrote:"
        cat "$work/murmex.log"
    fi
    import -window root "${TMPDIR:-/tmp}/murmex-e2e-failure.png" 2>/dev/null || true
    exit 1
}

# Polls a command until it succeeds, for about five seconds.
e2e_poll() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

e2e_wait() { # message, command...
    local what=$1
    shift
    e2e_poll "$@" || e2e_fail "$what"
}

px() { echo $((scale * (($1 + 7) / 15))); }

# Starts the program without waiting for its window: a question may come first.
e2e_launch_program() { # path of the program's copy, its arguments
    QT_QPA_PLATFORM=xcb "$@" >>"$work/murmex.log" 2>&1 &
    app_pid=$!
}

# A main window other than the one given, in $window.
main_window_found() { # window to pass over
    window=$(xdotool search --onlyvisible --name '^Murmex-Calculator' 2>/dev/null |
        grep -vxF -e "${1:-none}" | head -n1)
    [ -n "$window" ]
}

# Finds the main window of the program started last; no window manager, so it sits at 0,0
# unless it was moved.
e2e_find_window() { # window to pass over
    e2e_wait "no main window" main_window_found "$1"
    e2e_read_geometry
}

e2e_read_geometry() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The layout is given in twips of the central widget, which sits below the menu bar.
    central_x=$X
    central_y=$((Y + HEIGHT - $(px 10335)))
    cell=$(px 495)
}

# Starts the program with the given arguments and finds its main window.
e2e_start_program() {
    e2e_launch_program "$program" "$@"
    e2e_find_window none
}

# Answers the modal message box with a key (alt+j, alt+n) once it is up.
answer() { # what, key
    local box
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^a c h t u n g' | head -n1) ||
        e2e_fail "no message box for $1"
    xdotool windowfocus --sync "$box" key "$2"
    e2e_wait "the message box for $1 stays open" \
        bash -c "! xdotool search --onlyvisible --name '^a c h t u n g' >/dev/null"
}

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

# Waits for the program to end and checks how: normally unless another status is expected.
e2e_wait_for_exit() { # expected status, 0 unless given
    local status=0
    e2e_wait "the program did not end" program_ended
    wait "$app_pid" 2>/dev/null || status=$?
    app_pid=
    [ "$status" = "${1:-0}" ] || e2e_fail "the program ended with status $status"
}

# A point of the central widget given in twips.
at() { echo "$((central_x + $(px "$1"))) $((central_y + $(px "$2")))"; }

# The centre of a rectangle given in twips: left, top, width, height.
middle() { at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# The top left corner of a cell on the screen: square n, rack slot j or bag cell n.
origin() {
    local kind=$1 n=$2
    case $kind in
    square) echo "$((central_x + $(px $((600 + 480 * ((n - 1) % 15))))))" \
        "$((central_y + $(px $((720 + 480 * ((n - 1) / 15))))))" ;;
    slot) echo "$((central_x + $(px 105) + $(px $((120 + 480 * n)))))" \
        "$((central_y + $(px 8295) + $(px 360)))" ;;
    bag) echo "$((central_x + $(px 8010) + $(px $((180 + 480 * ((n - 1) % 6))))))" \
        "$((central_y + $(px $((300 + 480 * ((n - 1) / 6))))))" ;;
    esac
}

centre() {
    local x y
    read -r x y < <(origin "$1" "$2")
    echo "$((x + cell / 2)) $((y + cell / 2))"
}

click() { # x y
    xdotool mousemove "$1" "$2" click 1
}

double_click() { # cell kind, index
    local x y
    read -r x y < <(centre "$1" "$2")
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
}

# Presses on one cell, moves in steps as a hand would and releases over the other.
drag() { # from kind, from index, to kind, to index
    local from_x from_y to_x to_y
    read -r from_x from_y < <(centre "$1" "$2")
    read -r to_x to_y < <(centre "$3" "$4")
    drag_between "$from_x" "$from_y" "$to_x" "$to_y"
}

# The same between two points of the screen, which may lie in different windows.
drag_between() { # from x, from y, to x, to y
    local from_x=$1 from_y=$2 to_x=$3 to_y=$4 step
    xdotool mousemove "$from_x" "$from_y" mousedown 1
    for step in $(seq 1 10); do
        sleep 0.05
        xdotool mousemove $((from_x + (to_x - from_x) * step / 10)) \
            $((from_y + (to_y - from_y) * step / 10))
    done
    sleep 0.1
    xdotool mouseup 1
}

pixel_is() { # expected colour, x, y
    import -window root "$work/screen.png"
    seen=$(convert "$work/screen.png" -format "%[pixel:p{$2,$3}]" info:)
    [ "$seen" = "$1" ]
}

expect_pixel() { # what, expected colour, x, y
    seen=
    e2e_poll pixel_is "$2" "$3" "$4" || e2e_fail "$1 shows $seen, expected $2"
}

pixel_is_not() { ! pixel_is "$@"; }

# Whether a rectangle of the screen, in pixels, holds something darker than mid grey: text.
has_ink() { # x, y, width, height
    import -window root "$work/screen.png"
    [ "$(convert "$work/screen.png" -crop "$3x$4+$1+$2" -colorspace Gray -format '%[fx:minima<0.5]' info:)" = 1 ]
}

# The colour at a point of the tile face clear of letter, value and edges: the tile colour
# while the cell holds a tile, its background while it is empty.
cell_colour_is() { # expected colour, cell kind, index
    local x y
    read -r x y < <(origin "$2" "$3")
    pixel_is "$1" $((x + 24 * scale)) $((y + 8 * scale))
}

expect_colour() { # what, expected colour, cell kind, index
    seen=
    e2e_poll cell_colour_is "$2" "$3" "$4" || e2e_fail "$1 shows $seen, expected $2"
}

# The dark bottom edge of the tile on square n, two pixels of the tile, is 2 * $scale clean rows
# of the screen: the tile face above it, the white around the tile below it, no blended colour
# between, which a picture scaled up would show.
expect_sharp_edge() { # square
    local x y column top seen expected
    read -r x y < <(origin square "$1")
    column=$((x + 2 * scale + 29 * scale / 2))
    top=$((y + 2 * scale + 24 * scale))
    import -window root "$work/screen.png"
    seen=$(convert "$work/screen.png" -crop "1x$((6 * scale))+$column+$top" -depth 8 txt:- |
        sed -n 's/.* \(#[0-9A-F]\{6\}\) .*/\1/p' | uniq -c | awk '{printf "%s*%s ", $2, $1}')
    expected="#FFDE63*$scale #DE9400*$((2 * scale)) #FFFFFF*$((2 * scale)) #F7AC9A*$scale "
    [ "$seen" = "$expected" ] || e2e_fail "the edge of the tile on square $1 is '$seen', expected '$expected'"
}

tile='srgb(255,222,99)'
double_word='srgb(247,172,154)'
frame='srgb(51,102,51)'
white='srgb(255,255,255)'

# Buttons and fields, as rectangles in twips of the central widget.
bag_command="5880 8505 2010 390"
ende="5880 8925 2010 390"
punkte_button() { echo "$((8010 + 120)) $((1000 + 450 * $1)) 3000 400"; }
neues_spiel=$(punkte_button 0)
aufraeumen=$(punkte_button 1)
fixieren=$(punkte_button 2)
speichern_unter=$(punkte_button 3)
speichern=$(punkte_button 4)
laden=$(punkte_button 5)
uebernehmen=$(punkte_button 7)
datei_field="$((720 + 720)) $((1920 + 3720)) 6015 285"
panel_ok="$((720 + 240)) $((1920 + 4200)) 3135 615"
press() { click $(middle "$@"); }

title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
expect_title() { # what, title
    e2e_poll title_is "$2" || e2e_fail "$1: the title is '$(xdotool getwindowname "$window")'"
}

# Line n of a game file without its CR.
line_of() { sed -n "$2p" "$1" | tr -d '\r'; }
line_is() { [ "$(line_of "$1" "$2")" = "$3" ]; }
expect_line() { # file, line number, content
    e2e_poll line_is "$1" "$2" "$3" ||
        e2e_fail "line $2 of ${1##*/} is '$(line_of "$1" "$2")', expected '$3'"
}

# Waits for the save or load panel and types the name into its name field.
type_name() {
    expect_pixel "the name field" "$white" $(middle $datei_field)
    press $datei_field
    xdotool key ctrl+a type --delay 30 "$1"
}

# "Säckchen zeigen", a double-click on an H in the bag, "Säckchen verbergen": an H on rack
# slot 0.
h_onto_rack() {
    local h_tile=34 x y
    read -r x y < <(middle 5880 8505 2010 390)
    click "$x" "$y"
    expect_colour "the H in the shown bag" "$tile" bag $h_tile
    double_click bag $h_tile
    expect_colour "rack slot 0 after the double-click" "$tile" slot 0
    click "$x" "$y"
    sleep 0.3
}

# The bag's tiles of the cells named, double-clicked onto the rack slot by slot from the shown
# bag, which is hidden again.
draw_onto_rack() {
    press $bag_command
    expect_colour "the shown bag" "$tile" bag "$1"
    local slot=0 tile_number
    for tile_number in "$@"; do
        double_click bag "$tile_number"
        expect_colour "rack slot $slot" "$tile" slot $slot
        slot=$((slot + 1))
    done
    press $bag_command
}

# "Spiel" → "Spielverlauf importieren…", the file in the folder Spiele typed into the dialog.
import_file() {
    local dialog
    xdotool windowfocus --sync "$window" key alt+s
    sleep 0.3
    xdotool key i
    dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spielverlauf importieren' |
        head -n1) || e2e_fail "no file dialog for $1"
    xdotool windowfocus --sync "$dialog" type --delay 30 "$1"
    xdotool key Return
}

# "Drucken", the second button at the foot of the "Spielverlauf" window, which without a printer
# writes spielverlauf.pdf into Spiele; its text goes to $work/verlauf.txt for printed.
print_record() { # record window
    local x y height box
    read -r x y height < <(xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^(X|Y|HEIGHT)=/ { printf "%s ", $2 } END { print "" }')
    click $((x + 200)) $((y + height - 23))
    e2e_wait "no spielverlauf.pdf" test -s "$data/spielverlauf.pdf"
    box=$(timeout 5 xdotool search --sync --onlyvisible --name '^Spielverlauf$' |
        grep -vxF "$1" | head -n1) || e2e_fail "nothing said about the printout"
    xdotool windowfocus --sync "$box" key Return
    pdftotext -layout "$data/spielverlauf.pdf" "$work/verlauf.txt"
}
printed() { # extended regular expression
    grep -qE "$1" "$work/verlauf.txt" || e2e_fail "the printout lacks '$1': $(cat "$work/verlauf.txt")"
}

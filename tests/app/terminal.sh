# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the built program on the terminal: a work folder, removed at
# the end, with a home of its own; fail MESSAGE; and murmex DIR ARGUMENTS…, which runs
# DIR/murmex with no display, no platform plugin chosen and a bare locale: nothing of the
# desktop is needed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

fail() {
    echo "FAIL: $*"
    exit 1
}
murmex() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C HOME="$work/home" \
        XDG_DATA_HOME="$work/home/data" "$1/murmex" "${@:2}"
}

#!/bin/sh
# Full screen on a bare X server (no window manager, as in a kiosk): the window covers
# the whole screen and shows the whole picture, fitted with bands of the backdrop, not a
# display-sized picture cut down to the window it had. Asked for with --fullscreen at the
# start, and with F11 in a window; F11 again (or the first time, after --fullscreen)
# brings back the window it had. The screen is 4:3 and the game is told of a wide one, so
# the 800 x 480 picture shows 1600 x 960, with bands 120 high above and below.
# The game takes its commands from a pipe; the test ticks it until the screen shows what
# it waits for.
# Usage: window_full_screen.sh LIMELIGHT
game="$1"
if [ "$2" != "--inside" ]; then
    needs="xwd python3"
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    status=0
    # how it starts full screen
    for start in --fullscreen F11; do
        xvfb-run -a -s "-screen 0 1600x1200x24" sh "$0" "$game" --inside "$start" || status=1
    done
    exit $status
fi
. "$(dirname "$0")/../support/waiting.sh"
start="$3"
support="$(dirname "$0")/../support"
dir=$(mktemp -d)
pid=
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "FAILED ($start): $1"
    cat "$dir/out"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
mkfifo "$dir/commands"
options=
[ "$start" = --fullscreen ] && options=--fullscreen
SDL_AUDIODRIVER=dummy "$game" --seed 1 --screen 1280x800 $options --script "$dir/commands" >"$dir/out" 2>&1 &
pid=$!
exec 3<>"$dir/commands"
echo "get host.GameState" >&3
wait_for "$pid" "answer from the game" has_line "$dir/out" "^ok menu" || fail "the game did not start"
wid=$(window_named "^Limelight$") || fail "no window"
# The window's size and the box of the screen that is not backdrop, once a tick has
# taken in the keys sent and drawn.
size= box=
shows() {
    echo "tick 1" >&3
    size=$(window_size "$wid")
    xwd -root -silent >"$dir/screen.xwd" 2>/dev/null || return 1
    box=$(python3 "$support/picture_box.py" "$dir/screen.xwd" 2B1745 2>&1)
    [ "$size" = "$1" ] && [ "$box" = "$2" ]
}
[ "$start" = F11 ] && xdotool key --window "$wid" F11
wait_for "$pid" "whole picture on the whole screen" shows 1600x1200 "0 120 1600 960" ||
    fail "the screen shows the picture at '$box' in a window of $size, not at '0 120 1600 960' in one of 1600x1200"
# Out of full screen: the window of the picture's shape, 800 wide, in the middle.
xdotool key --window "$wid" F11
back() { echo "tick 1" >&3; [ "$(window_size "$wid")" = 800x480 ]; }
wait_for "$pid" "window of 800x480" back || fail "F11 left a window of $(window_size "$wid"), not 800x480"
echo "quit" >&3
exec 3>&-
wait "$pid" || fail "status $?"
pid=
echo "$start: passed"

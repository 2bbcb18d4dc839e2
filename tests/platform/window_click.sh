#!/bin/sh
# A fixture button in a real window (under Xvfb) answers real input sent with xdotool:
# a press on the transparent corner of its box misses it, a press on it clicks it, and
# Escape reaches the back key but, not suppressed, changes nothing (a desktop has no
# default for it: the window goes on answering presses); the end of the session
# (SIGTERM) closes the window cleanly. The window's picture must match the off-screen
# drawing of the same stage. Run with SDL's software renderer and with the accelerated
# one (a GPU, or else OpenGL on the processor where there is one). Every step waits for
# the probe's word that it has seen the input before the next one is sent.
# Usage: window_click.sh PROBE
probe="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$probe" --inside
fi
. "$(dirname "$0")/../support/waiting.sh"

dir=$(mktemp -d)
pid=
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "FAILED ($rendering): $1"
    echo "--- probe output:"
    cat "$out"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
# waitfor PATTERN: the probe has printed a line matching PATTERN.
waitfor() { wait_for "$pid" "'$1' from the probe" has_line "$out" "$1" || fail "no '$1'"; }
# Each run has a file of its own: nothing said by the one before can pass for an answer.
for rendering in software accelerated; do
    out="$dir/$rendering.out"
    : >"$out"
    LIMELIGHT_RENDERER=$rendering "$probe" >"$out" 2>&1 &
    pid=$!
    waitfor ready
    wid=$(window_named "Limelight window test") || fail "no window"
    [ "$(window_size "$wid")" = 1000x500 ] || fail "window is $(window_size "$wid"), not 1000x500"

    # The window is 1000 x 500 over the 800 x 480 stage: x * 1.25, y * 500/480.
    # The button's circle is centred on stage (600, 240); (564, 204) is its box's corner.
    xdotool mousemove --window "$wid" 705 212 click 1
    waitfor "press 564"
    xdotool mousemove --window "$wid" 750 250 click 1
    waitfor click
    xdotool key --window "$wid" Escape
    waitfor back
    # Still open after Escape: a press after it is answered as well.
    xdotool mousemove --window "$wid" 100 100 click 1
    waitfor "press 80.0 96.0 stage"
    grep -q exit "$out" && fail "Escape closed the window"
    kill -TERM "$pid"
    waitfor exit
    wait "$pid"
    status=$?
    pid=
    [ $status -eq 0 ] || fail "probe status $status"
    grep -q "press 564.0 203.5 stage" "$out" || fail "the corner press was not mapped to (564, 203.5) on the stage"
    grep -q "press 600.0 240.0 button" "$out" || fail "the centre press did not reach the button at (600, 240)"
    [ "$(grep -c click "$out")" = 1 ] || fail "expected exactly one click"
    set -- $(sed -n 's/^look \([0-9]*\) of \([0-9]*\) pixels differ/\1 \2/p' "$out")
    [ -n "$1" ] || fail "the window's picture could not be compared"
    [ $(($1 * 200)) -lt "$2" ] || fail "the window's picture differs from the off-screen one in $1 of $2 pixels"
    echo "$rendering: passed ($(grep -e renderer -e look "$out" | tr '\n' ' '))"
done

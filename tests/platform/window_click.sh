#!/bin/sh
# A fixture button in a real window (under Xvfb) answers real input sent with xdotool:
# a press on the transparent corner of its box misses it, a press on it clicks it, and
# Escape reaches the back key but, not suppressed, changes nothing (a desktop has no
# default for it); the end of the session (SIGTERM) closes the window cleanly. The window's picture must
# match the off-screen drawing of the same stage. Run with SDL's software renderer and
# with the accelerated one (a GPU, or else OpenGL on the processor where there is one).
# Usage: window_click.sh PROBE
probe="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$probe" --inside
fi

out=$(mktemp)
pid=
trap 'rm -f "$out"' EXIT
fail() {
    echo "FAILED ($rendering): $1"
    echo "--- probe output:"
    cat "$out"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
waitfor() {
    i=0
    while ! grep -q "$1" "$out"; do
        i=$((i + 1))
        [ $i -gt 100 ] && fail "no '$1' within 10 s"
        kill -0 "$pid" 2>/dev/null || grep -q "$1" "$out" || fail "the probe ended before '$1'"
        sleep 0.1
    done
}

for rendering in software accelerated; do
    LIMELIGHT_RENDERER=$rendering "$probe" --timeout 20 >"$out" 2>&1 &
    pid=$!
    waitfor ready
    wid=$(xdotool search --name "Limelight window test" | head -n 1)
    [ -n "$wid" ] || fail "no window"
    set -- $(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
    [ "$1" = 1000 ] && [ "$2" = 500 ] || fail "window is $1x$2, not 1000x500"

    # The window is 1000 x 500 over the 800 x 480 stage: x * 1.25, y * 500/480.
    # The button's circle is centred on stage (600, 240); (564, 204) is its box's corner.
    xdotool mousemove --window "$wid" 705 212 click 1
    waitfor "press 564"
    xdotool mousemove --window "$wid" 750 250 click 1
    waitfor click
    xdotool key --window "$wid" Escape
    waitfor back
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "Escape closed the window"
    kill -TERM "$pid"
    waitfor exit
    wait "$pid"
    status=$?
    pid=
    [ $status -eq 0 ] || fail "probe status $status"
    grep -q "press 564.0 203.5 stage" "$out" || fail "the corner press was not mapped to (564, 203.5) on the stage"
    grep -q "press 600.0 240.0 button" "$out" || fail "the centre press did not reach the button at (600, 240)"
    [ "$(grep -c click "$out")" = 1 ] || fail "expected exactly one click"
    grep -q back "$out" || fail "Escape did not reach the back key"
    set -- $(sed -n 's/^look \([0-9]*\) of \([0-9]*\) pixels differ/\1 \2/p' "$out")
    [ -n "$1" ] || fail "the window's picture could not be compared"
    [ $(($1 * 200)) -lt "$2" ] || fail "the window's picture differs from the off-screen one in $1 of $2 pixels"
    echo "$rendering: passed ($(grep -e renderer -e look "$out" | tr '\n' ' '))"
done

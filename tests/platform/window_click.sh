#!/bin/sh
# A fixture button in a real window (under Xvfb) answers real input sent with xdotool.
# The window, 1000 x 500, is wider than the 800 x 480 picture's shape: the picture keeps
# its proportions, centred, with bands of the backdrop beside it. The round button is
# found in the window's own picture: it shows round, a press on the transparent corner
# of its box misses it, a press on its middle clicks it, and a press in a band reaches
# nothing. Dragged to an upright shape (bands above and below) the same holds. Escape
# reaches the back key but, not suppressed, changes nothing (a desktop has no default
# for it: the window goes on answering presses); the end of the session (SIGTERM)
# closes the window cleanly. The window's picture must match the off-screen drawing of
# the same stage at each size. Run with SDL's software renderer and with the
# accelerated one (a GPU, or else OpenGL on the processor where there is one). Every
# step waits for the probe's word that it has seen the input before the next one is
# sent.
# Usage: window_click.sh PROBE [--save DIR]
probe="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$probe" --inside "$@"
fi
. "$(dirname "$0")/../support/waiting.sh"
save=
[ "$4" = --save ] && save="--save $5"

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
count() { grep -c -- "$1" "$out"; }
has_lines() { [ "$(count "$1")" -ge "$2" ]; }

# The button as the window shows it at size $1: round. Sets mx, my (its middle) and the
# measured box bx by bw bh.
button_at() {
    waitfor "ready $1"
    set -- $(sed -n "s/^button \([0-9-]*\) \([0-9-]*\) \([0-9-]*\) \([0-9-]*\) in $1\$/\1 \2 \3 \4/p" "$out")
    [ -n "$4" ] && [ "$3" -gt 20 ] || fail "the button does not show in the window's picture"
    bx=$1 by=$2 bw=$3 bh=$4
    [ $((bw - bh)) -le 2 ] && [ $((bh - bw)) -le 2 ] || fail "the round button shows ${bw} x ${bh} pixels"
    mx=$((bx + bw / 2)) my=$((by + bh / 2))
}
look_at() {
    set -- $(sed -n "s/^look \([0-9]*\) of \([0-9]*\) pixels differ in $1\$/\1 \2/p" "$out")
    [ -n "$1" ] || fail "the window's picture at $size could not be compared"
    [ $(($1 * 200)) -lt "$2" ] || fail "the window's picture at $size differs from the off-screen one in $1 of $2 pixels"
}

# Each run has a file of its own: nothing said by the one before can pass for an answer.
for rendering in software accelerated; do
    out="$dir/$rendering.out"
    : >"$out"
    LIMELIGHT_RENDERER=$rendering "$probe" $save >"$out" 2>&1 &
    pid=$!
    waitfor ready
    wid=$(window_named "Limelight window test") || fail "no window"
    [ "$(window_size "$wid")" = 1000x500 ] || fail "window is $(window_size "$wid"), not 1000x500"

    # One scale, 500/480, with a band of 83 pixels at each side: the button, a circle of
    # radius 40 about stage (600, 240), shows 83 pixels across about (708, 250).
    size=1000x500
    button_at $size
    [ $bw -ge 81 ] && [ $bw -le 86 ] || fail "the button is $bw pixels across in $size, not 83"
    [ $mx -ge 706 ] && [ $mx -le 710 ] && [ $my -ge 248 ] && [ $my -le 252 ] ||
        fail "the button shows about ($mx, $my), not (708, 250)"
    look_at $size
    # The corner of its box, (564, 204) on the stage, is (671, 212) in the window.
    xdotool mousemove --window "$wid" 671 212 click 1
    waitfor "press 564"
    xdotool mousemove --window "$wid" $mx $my click 1
    waitfor click
    # In the band at the left, nothing is there to press.
    xdotool mousemove --window "$wid" 40 $my click 1
    waitfor "press -41"

    # Dragged upright: 600 x 800, one scale of 0.75, bands of 220 above and below.
    size=600x800
    xdotool windowsize "$wid" 600 800
    button_at $size
    [ $bw -ge 58 ] && [ $bw -le 62 ] || fail "the button is $bw pixels across in $size, not 60"
    [ $my -ge 398 ] && [ $my -le 402 ] || fail "the button's middle is at y $my in $size, not 400"
    look_at $size
    xdotool mousemove --window "$wid" $mx $my click 1
    wait_for "$pid" "a second click" has_lines click 2 || fail "no second click"
    xdotool mousemove --window "$wid" $mx 100 click 1
    waitfor "press 600.0 -160.0"

    xdotool key --window "$wid" Escape
    waitfor back
    # Still open after Escape: a press after it is answered as well.
    xdotool mousemove --window "$wid" 75 400 click 1
    waitfor "press 100.0 240.0 stage"
    grep -q exit "$out" && fail "Escape closed the window"
    kill -TERM "$pid"
    waitfor exit
    wait "$pid"
    status=$?
    pid=
    [ $status -eq 0 ] || fail "probe status $status"
    grep -q "press 564.5 203.5 stage" "$out" || fail "the corner press was not mapped to (564.5, 203.5) on the stage"
    [ "$(count 'press 600.0 240.0 button')" = 2 ] || fail "the presses on the button's middle did not reach it at (600, 240)"
    grep -q "press -41.3 240.0 stage" "$out" || fail "the press in the band did not land beside the stage, at (-41.3, 240)"
    grep -q "press 600.0 -160.0 stage" "$out" || fail "the press in the upper band did not land above the stage"
    [ "$(count click)" = 2 ] || fail "expected exactly two clicks"
    echo "$rendering: passed ($(grep -e renderer -e look -e button "$out" | tr '\n' ' '))"
done

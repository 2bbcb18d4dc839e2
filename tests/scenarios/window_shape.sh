#!/bin/sh
# The window opens in the shape of the visible area the platform table chose for the
# screen given with --screen (as headless), fitted inside the desktop:
#   a 4:3 or 5:4 screen gets the 800 x 600 area, a wide one 800 x 480.
# Usage: window_shape.sh LIMELIGHT
game="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    status=0
    # screen given, desktop, window expected
    for case in "1024x768 1600x1200 800x600" "1280x1024 1600x1200 800x600" "1280x800 1600x1200 800x480" \
                "1024x768 640x480 576x432"; do
        set -- $case
        xvfb-run -a -s "-screen 0 ${2}x24" sh "$0" "$game" --inside "$1" "$3" || status=1
    done
    exit $status
fi
screen="$3"
expected="$4"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'tick 100\nquit\n' >"$script"
SDL_AUDIODRIVER=dummy "$game" --seed 1 --screen "$screen" --script "$script" >/dev/null 2>&1 &
pid=$!
i=0
size=
while [ $i -lt 50 ]; do
    wid=$(xdotool search --name "^Limelight$" 2>/dev/null | head -n 1)
    if [ -n "$wid" ]; then
        size=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
        [ "$size" = "$expected" ] && break
    fi
    i=$((i + 1))
    sleep 0.1
done
wait "$pid"
if [ "$size" != "$expected" ]; then
    echo "FAILED: --screen $screen opened a window of '$size', not $expected"
    exit 1
fi
echo "--screen $screen: $size"

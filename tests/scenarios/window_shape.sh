#!/bin/sh
# The window opens in the shape of the visible area the platform table chose for the
# screen: a 4:3 or 5:4 screen gets the 800 x 600 area, a wide one 800 x 480.
# Told of no screen, the game reads the desktop's and opens as large as fits on it: four
# fifths of its height, or nine tenths of its width where that is less. Given one with
# --screen (as headless), the window is 800 wide, fitted inside the desktop.
# The game takes its commands from a pipe, so it stays open until the test has seen the
# window's shape and tells it to quit.
# Usage: window_shape.sh LIMELIGHT
game="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    status=0
    # screen given (- for none), desktop, window expected
    for case in "1024x768 1600x1200 800x600" "1280x1024 1600x1200 800x600" "1280x800 1600x1200 800x480" \
                "1024x768 640x480 576x432" \
                "- 1920x1080 1440x864" "- 1600x1200 1280x960" "- 1280x1024 1092x819" "- 1280x800 1067x640" \
                "- 1080x1920 972x583" "- 2560x1080 1440x864"; do
        set -- $case
        xvfb-run -a -s "-screen 0 ${2}x24" sh "$0" "$game" --inside "$1" "$3" || status=1
    done
    exit $status
fi
. "$(dirname "$0")/../support/waiting.sh"
screen="$3"
expected="$4"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/commands"
told= label="no --screen"
[ "$screen" != - ] && told="--screen $screen" label="--screen $screen"
SDL_AUDIODRIVER=dummy "$game" --seed 1 $told --script "$dir/commands" >"$dir/out" 2>&1 &
pid=$!
# Read and write: the shell never waits here for the game to open its end.
exec 3<>"$dir/commands"
fail() {
    echo "FAILED: $label: $1"
    cat "$dir/out"
    kill "$pid" 2>/dev/null
    exit 1
}
# The game answers its first command once it has started, and so has shaped its window.
echo "get host.GameState" >&3
wait_for "$pid" "answer from the game" has_line "$dir/out" "^ok menu" || fail "the game did not start"
wid=$(window_named "^Limelight$") || fail "no window"
shaped() { [ "$(window_size "$wid")" = "$expected" ]; }
wait_for "$pid" "window of $expected" shaped || fail "opened a window of '$(window_size "$wid")', not $expected"
echo "quit" >&3
exec 3>&-
wait "$pid" || fail "status $?"
echo "$label: $expected"

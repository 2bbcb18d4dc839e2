#!/bin/sh
# Escape in a real window (under Xvfb) is the back key; on the preloader, where the game
# does not take it, a desktop has no default for it, so the game stays open. The game
# takes its commands from a pipe and records into another: the test ticks it one frame
# at a time until the recording shows the key, then asks whether the game is still there.
# Usage: window_keys.sh LIMELIGHT
game="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$game" --inside
fi
. "$(dirname "$0")/../support/waiting.sh"
dir=$(mktemp -d)
pid=
reader=
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "FAILED: $1"
    cat "$dir/out"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$reader" ] && kill "$reader" 2>/dev/null
    exit 1
}
mkfifo "$dir/commands" "$dir/record"
# The recording is written in place into a pipe, a line as each input comes.
cat "$dir/record" >"$dir/record.txt" 2>/dev/null &
reader=$!
SDL_AUDIODRIVER=dummy "$game" --seed 1 --script "$dir/commands" --record "$dir/record" >"$dir/out" 2>&1 &
pid=$!
exec 3<>"$dir/commands"
echo "get host.GameState" >&3
wait_for "$pid" "answer from the game" has_line "$dir/out" "^ok menu" || fail "the game did not start"
wid=$(window_named "^Limelight$") || fail "no window"
xdotool key --window "$wid" Escape
# The key waits in the window's queue until a frame takes it.
tick_until_back() {
    has_line "$dir/record.txt" "^key back" && return 0
    echo "tick 1" >&3
    return 1
}
wait_for "$pid" "back key in the recording" tick_until_back || fail "Escape did not reach the back key"
echo "get host.GameState" >&3
echo "quit" >&3
exec 3>&-
wait "$pid"
status=$?
pid=
[ "$(grep -c "^ok menu" "$dir/out")" = 2 ] || fail "Escape on the preloader closed the game"
[ $status -eq 0 ] || fail "status $status"
wait "$reader"
reader=
grep -q "^key back" "$dir/record.txt" || fail "the recording lost the back key"
echo "passed"

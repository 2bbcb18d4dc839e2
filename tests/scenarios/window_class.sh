#!/bin/sh
# The window's class (WM_CLASS under X) is the one the desktop entry names as its
# StartupWMClass, so that a dock shows the entry's icon for the running game. Both are
# read from where they come from: the entry's file and the real window under Xvfb.
# Usage: window_class.sh LIMELIGHT DESKTOP-ENTRY
game="$1"
entry="$2"
if [ "$3" != "--inside" ]; then
    needs="xprop"
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$game" "$entry" --inside
fi
. "$(dirname "$0")/../support/waiting.sh"
dir=$(mktemp -d)
pid=
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "FAILED: $1"
    cat "$dir/out"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
expected=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$expected" ] || fail "the desktop entry $entry names no StartupWMClass"
mkfifo "$dir/commands"
SDL_AUDIODRIVER=dummy "$game" --seed 1 --script "$dir/commands" >"$dir/out" 2>&1 &
pid=$!
exec 3<>"$dir/commands"
echo "get host.GameState" >&3
wait_for "$pid" "answer from the game" has_line "$dir/out" "^ok menu" || fail "the game did not start"
wid=$(window_named "^Limelight$") || fail "no window"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$wid" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
echo "quit" >&3
exec 3>&-
wait "$pid" || fail "status $?"
pid=
[ "$class" = "$expected" ] || fail "the window's class is '$class', not the desktop entry's '$expected'"
echo "window class $class: passed"

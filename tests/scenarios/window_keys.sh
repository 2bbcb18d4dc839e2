#!/bin/sh
# Escape in a real window (under Xvfb) is the back key; on the preloader, where the game
# does not take it, a desktop has no default for it, so the game stays open.
# Usage: window_keys.sh LIMELIGHT
game="$1"
if [ "$2" != "--inside" ]; then
    . "$(dirname "$0")/../support/xvfb_tools.sh"
    exec xvfb-run -a -s "-screen 0 1024x768x24" sh "$0" "$game" --inside
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'tick 100\nget host.GameState\nquit\n' >"$dir/script"
SDL_AUDIODRIVER=dummy "$game" --seed 1 --script "$dir/script" --record "$dir/record" >"$dir/out" 2>&1 &
pid=$!
i=0
wid=
while [ -z "$wid" ] && [ $i -lt 50 ]; do
    wid=$(xdotool search --name "^Limelight$" 2>/dev/null | head -n 1)
    i=$((i + 1))
    sleep 0.1
done
[ -n "$wid" ] || { echo "FAILED: no window"; kill "$pid"; exit 1; }
sleep 0.5
xdotool key --window "$wid" Escape
wait "$pid"
status=$?
grep -q "^key back" "$dir/record" || { echo "FAILED: Escape did not reach the back key"; cat "$dir/out"; exit 1; }
grep -q "^ok menu" "$dir/out" || { echo "FAILED: Escape on the preloader closed the game"; cat "$dir/out"; exit 1; }
[ $status -eq 0 ] || { echo "FAILED: status $status"; cat "$dir/out"; exit 1; }
echo "passed"

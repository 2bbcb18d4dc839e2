#!/bin/sh
# A script given as a pipe is played as it comes: a program can send one command, wait
# for its reply, and only then send the next (the way a person or a tool drives a run).
# Usage: script_pipe.sh LIMELIGHT
game="$1"
. "$(dirname "$0")/../support/waiting.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/commands"
SDL_AUDIODRIVER=dummy "$game" --headless --seed 1 --script "$dir/commands" >"$dir/out" 2>&1 &
pid=$!
# Read and write: the shell never waits here for the game to open its end.
exec 3<>"$dir/commands"
echo "tick 3" >&3
wait_for "$pid" "reply to the first command while the pipe stays open" has_line "$dir/out" "^ok" ||
    { echo "FAILED"; cat "$dir/out"; kill "$pid" 2>/dev/null; exit 1; }
echo "get tick" >&3
echo "quit" >&3
exec 3>&-
wait "$pid" || { echo "FAILED: status $?"; cat "$dir/out"; exit 1; }
grep -q "^ok 3$" "$dir/out" || { echo "FAILED: the second command did not run after the first"; cat "$dir/out"; exit 1; }
echo "passed"

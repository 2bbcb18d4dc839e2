#!/bin/sh
# replay.sh LIMELIGHT SCRIPT WORKDIR: runs SCRIPT with a recording, replays the recording
# with a recording of its own, and checks that both recordings and the final states match.
set -e
bin=$1 script=$2 work=$3
mkdir -p "$work"
probe='get tick
get state
get screens
get session.currentLevel
get music
get pointer'
{ cat "$script"; echo "$probe"; } | "$bin" --headless --seed 11 --record "$work/first.rec" | tail -6 > "$work/first.out"
{ cat "$work/first.rec"; echo "$probe"; } | "$bin" --headless --record "$work/second.rec" | tail -6 > "$work/second.out"
cmp "$work/first.rec" "$work/second.rec"
cmp "$work/first.out" "$work/second.out"
grep -q '^press ' "$work/first.rec"
echo "replay reproduces the run"

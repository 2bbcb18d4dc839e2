#!/bin/sh
# --analytics FILE appends the screen views of a run to FILE, one JSON object a line;
# headless, the times are the run's own clock, so the same run appends the same lines.
# Without the option no file is written; a file that cannot be opened stops the start.
# A pipe gets the views as they come, and never holds the game: not when nobody reads
# it. A file that takes no more (a full disk) loses the views, not the game, and the
# game says so once.
# Usage: analytics_file.sh LIMELIGHT SCRIPT WORKDIR
bin="$1"
script="$2"
work="$3/analytics_file"
. "$(dirname "$0")/../support/waiting.sh"
fail() { echo "FAILED: $1"; exit 1; }
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
cd "$work" || fail "cannot enter $work"

"$bin" --headless --seed 5 --script "$script" >out.txt 2>err.txt || { cat err.txt; fail "the run failed"; }
[ "$(ls)" = "$(printf 'err.txt\nout.txt\nwelcome.png')" ] || fail "a run without --analytics wrote $(ls)"

"$bin" --headless --seed 5 --analytics views.jsonl --script "$script" >out.txt 2>err.txt ||
    { cat err.txt; fail "the run with --analytics failed"; }
[ -s views.jsonl ] || fail "no screen views were written"
grep -v -E '^\{"screen":"[A-Za-z_]+","time":[0-9.e+-]+\}$' views.jsonl && fail "lines that are not screen views"
grep -q '^{"screen":"Limelight",' views.jsonl || fail "the start screen is missing: $(cat views.jsonl)"
# The file holds exactly the views the run reported.
sed -n 's/^event analytics //p' out.txt > reported.txt
sed 's/^{"screen":"\([^"]*\)".*/\1/' views.jsonl > written.txt
cmp -s reported.txt written.txt || fail "written views differ from those reported: $(cat written.txt)"

cp views.jsonl first.jsonl
"$bin" --headless --seed 5 --analytics views.jsonl --script "$script" >/dev/null 2>err.txt ||
    { cat err.txt; fail "the second run failed"; }
cat first.jsonl first.jsonl | cmp -s - views.jsonl || fail "a second run did not append the same views"

mkdir folder
for bad in folder no-such-folder/views.jsonl; do
    "$bin" --headless --analytics "$bad" --script "$script" >/dev/null 2>err.txt
    status=$?
    [ "$status" = 2 ] || fail "--analytics $bad ended with status $status, not 2"
    grep -q "$bad" err.txt || { cat err.txt; fail "the error does not name $bad"; }
done
# A pipe with a reader gets the same views as a file.
mkfifo views.pipe
cat views.pipe >piped.jsonl &
reader=$!
"$bin" --headless --seed 5 --analytics views.pipe --script "$script" >/dev/null 2>err.txt ||
    { cat err.txt; kill "$reader"; fail "the run into a pipe failed"; }
wait "$reader"
cmp -s first.jsonl piped.jsonl || fail "the pipe got other views: $(cat piped.jsonl)"
# A pipe that nobody reads: the game plays through all the same.
"$bin" --headless --seed 5 --analytics views.pipe --script "$script" >/dev/null 2>err.txt &
game=$!
ended() { ! kill -0 "$1" 2>/dev/null; }
wait_for "$game" "end of the run" ended "$game" || { kill "$game"; fail "a pipe nobody reads held the game"; }
wait "$game" || { cat err.txt; fail "the run into a pipe nobody reads ended with status $?"; }

# A file that takes nothing more: the run plays on and says once that views are lost.
"$bin" --headless --seed 5 --analytics /dev/full --script "$script" >/dev/null 2>err.txt ||
    { cat err.txt; fail "the run with a full file failed"; }
[ "$(grep -c "/dev/full" err.txt)" = 1 ] || { cat err.txt; fail "the lost views were not said exactly once"; }
grep -q "screen views" err.txt || { cat err.txt; fail "the error does not say what was lost"; }

"$bin" --headless --analytics >/dev/null 2>&1 && fail "--analytics without a file was taken"
"$bin" --help | grep -q -- '--analytics FILE' || fail "--help does not list --analytics"
echo "passed"

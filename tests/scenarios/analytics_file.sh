#!/bin/sh
# --analytics FILE appends the screen views of a run to FILE, one JSON object a line;
# headless, the times are the run's own clock, so the same run appends the same lines.
# Without the option no file is written; a file that cannot be opened stops the start.
# Usage: analytics_file.sh LIMELIGHT SCRIPT WORKDIR
bin="$1"
script="$2"
work="$3/analytics_file"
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
"$bin" --headless --analytics >/dev/null 2>&1 && fail "--analytics without a file was taken"
"$bin" --help | grep -q -- '--analytics FILE' || fail "--help does not list --analytics"
echo "passed"

#!/bin/sh
# The files of --script and --record: a script that cannot be read, or a recording
# that would overwrite its own script, stops the run before anything is written; a
# recording replaces its file whole at the end of the run, and a recording that cannot
# be written is an error, never a silent success. Out-of-range numbers on the command
# line are refused with their limits.
# Usage: script_and_record_files.sh LIMELIGHT WORKDIR
bin="$1"
work="$2/script_and_record_files"
fail() { echo "FAILED: $1"; exit 1; }
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
cd "$work" || fail "cannot enter $work"
printf 'tick 3\ntap 10 10\ntick 2\n' > script.txt
cp script.txt script.orig
echo "an older recording" > old.rec
cp old.rec old.orig
mkdir folder
ln -s script.txt link.txt

# run EXPECTED_STATUS STDERR_PATTERN ARGS...: the status and a line of the error output.
run() {
    want=$1 pattern=$2
    shift 2
    "$bin" --headless --seed 3 "$@" >out.txt 2>err.txt
    got=$?
    [ "$got" = "$want" ] || { cat err.txt; fail "'$*' ended with status $got, not $want"; }
    [ -z "$pattern" ] || grep -q -- "$pattern" err.txt || { cat err.txt; fail "'$*' did not say '$pattern'"; }
}

# A recording onto its own script, by the same name, another spelling or a link.
run 2 "script.txt" --script script.txt --record script.txt
run 2 "" --script script.txt --record ./script.txt
run 2 "" --script link.txt --record script.txt
run 2 "" --script script.txt --record "$work/link.txt"
cmp -s script.txt script.orig || fail "recording onto the script changed the script"

# Scripts that cannot be played: nothing runs, the old recording stays.
run 2 "no-such.txt" --script no-such.txt --record old.rec
run 2 "folder" --script folder --record old.rec
run 2 "folder" --script folder
cmp -s old.rec old.orig || fail "a script that cannot be read changed the recording"
if [ "$(id -u)" != 0 ]; then
    cp script.txt locked.txt && chmod 000 locked.txt
    run 2 "locked.txt" --script locked.txt --record old.rec
    cmp -s old.rec old.orig || fail "an unreadable script changed the recording"
fi

# A good run replaces the old recording whole and leaves nothing else behind.
before=$(ls -a | sort)
run 0 "" --script script.txt --record old.rec
[ "$(head -n 1 old.rec)" = "seed 3" ] || fail "the recording does not start with its seed"
grep -q '^press 10 10$' old.rec || fail "the recording lacks the tap"
grep -q "older" old.rec && fail "the old recording was not replaced"
[ "$(ls -a | sort)" = "$before" ] || fail "the recording left files beside it: $(ls -a)"

# A file made read-only is not replaced; a recording keeps the mode of the file it
# replaces.
cp old.orig locked.rec && chmod 0444 locked.rec
run 2 "locked.rec" --script script.txt --record locked.rec
cmp -s locked.rec old.orig || fail "the read-only file was replaced"
[ "$(stat -c %a locked.rec)" = 444 ] || fail "the read-only file is now $(stat -c %a locked.rec)"
cp old.orig kept.rec && chmod 0640 kept.rec
run 0 "" --script script.txt --record kept.rec
grep -q '^press 10 10$' kept.rec || fail "the recording did not replace kept.rec"
[ "$(stat -c %a kept.rec)" = 640 ] || fail "the recording changed the mode 640 to $(stat -c %a kept.rec)"

# A recording that cannot be written.
run 2 "/dev/full" --script script.txt --record /dev/full
run 2 "no-such-folder" --script script.txt --record no-such-folder/run.rec
run 2 "folder" --script script.txt --record folder

# Numbers out of range say what the range is. The largest screen is the largest
# screenshot: a screenshot at any screen --screen takes is made.
run 2 "18446744073709551615" --seed 18446744073709551616
run 2 "8192" --screen 8193x480
run 2 "8192" --screen 800x99999999999999999999
printf 'screenshot wide.png\n' > shot.txt
run 0 "" --screen 8192x480 --script shot.txt
[ -s wide.png ] || fail "no screenshot at the largest screen"
echo "passed"

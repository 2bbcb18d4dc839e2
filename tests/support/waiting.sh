# Sourced by the tests that drive a running program from outside (a real window, a
# pipe). They wait for what they check and end the program once they have seen it; they
# never give it a fixed time. A wait gives up at once when the program it waits on has
# ended, and otherwise only after LIMELIGHT_TEST_PATIENCE seconds (default 120): by then
# the program is stuck, not slow, on however busy a machine.
patience=${LIMELIGHT_TEST_PATIENCE:-120}

# wait_for PID WHAT COMMAND [ARG]...: runs COMMAND every tenth of a second until it
# succeeds. Status 1, with a line saying what was missing, when PID ended first or the
# patience ran out.
wait_for() {
    _wait_pid=$1 _wait_what=$2
    shift 2
    _wait_until=$(($(date +%s) + patience))
    while ! "$@"; do
        if ! kill -0 "$_wait_pid" 2>/dev/null; then
            # The last word before it ended may be the one waited for.
            "$@" && return 0
            echo "the program ended before $_wait_what"
            return 1
        fi
        if [ "$(date +%s)" -ge "$_wait_until" ]; then
            echo "no $_wait_what within $patience s"
            return 1
        fi
        sleep 0.1
    done
}

# has_line FILE PATTERN: FILE holds a line matching PATTERN (grep's basic expression).
has_line() { grep -q -- "$2" "$1" 2>/dev/null; }

# window_named NAME: prints the id of the first window whose title matches NAME (an
# expression, as xdotool takes it); fails while there is none.
window_named() {
    _window=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
    [ -n "$_window" ] && echo "$_window"
}

# window_size ID: prints WIDTHxHEIGHT of the window.
window_size() {
    xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p'
}

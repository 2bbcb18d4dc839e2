# Sourced by the tests that open a real window: skips the test (exit 77, CTest's skip
# code) when the X server for tests or the tool that drives it is not installed, or one
# of the further tools the test names in $needs.
for tool in xvfb-run xdotool $needs; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (apt-get install xvfb xdotool x11-utils x11-apps)"
        exit 77
    fi
done

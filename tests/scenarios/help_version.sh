#!/bin/sh
# --help prints the usage and --version the project's version, both on standard output,
# and both end the run at once with status 0 (no window is opened).
# Usage: help_version.sh LIMELIGHT VERSION
game="$1"
version="$2"
out=$(env -u DISPLAY "$game" --help) || { echo "FAILED: --help ended with status $?"; exit 1; }
printf '%s\n' "$out" | grep -q '^usage: limelight' || { echo "FAILED: --help printed no usage"; exit 1; }
printf '%s\n' "$out" | grep -q -- '--version' || { echo "FAILED: --help does not list --version"; exit 1; }
out=$(env -u DISPLAY "$game" --version) || { echo "FAILED: --version ended with status $?"; exit 1; }
[ "$out" = "limelight $version" ] || { echo "FAILED: --version printed '$out', not 'limelight $version'"; exit 1; }
echo "passed"

#!/bin/sh
# CREDITS.md names every library the game's binaries are linked with: each shared
# library they need directly is found in the Debian package that holds it, and that
# package is named in the credits (in backquotes). A library added to the build without
# its credit fails here.
# Usage: credits_name_every_library.sh CREDITS.md BINARY...
credits="$1"
shift
fail=0
if ! command -v dpkg >/dev/null 2>&1 || ! command -v readelf >/dev/null 2>&1; then
    echo "SKIPPED: dpkg and readelf are needed to tell the packages of the libraries"
    exit 77
fi
for bin in "$@"; do
    for lib in $(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        # The game's own engine sits beside it.
        [ -e "$(dirname "$bin")/$lib" ] && continue
        path=$(ldd "$bin" | awk -v l="$lib" '$1 == l { print $3 }')
        pkg=$(dpkg -S "$path" 2>/dev/null | head -1 | cut -d: -f1)
        [ -n "$pkg" ] || pkg=$(dpkg -S "*/$lib" 2>/dev/null | grep -v -e i386 -e lib32 | head -1 | cut -d: -f1)
        if [ -z "$pkg" ]; then
            echo "FAILED: $(basename "$bin") needs $lib ($path), which no Debian package holds"
            fail=1
        elif ! grep -q "\`$pkg\`" "$credits"; then
            echo "FAILED: $(basename "$bin") needs $lib from $pkg, which $credits does not name"
            fail=1
        fi
    done
done
[ $fail = 0 ] && echo "passed"
exit $fail

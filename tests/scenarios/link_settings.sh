#!/bin/sh
# The web addresses are build settings: each LIMELIGHT_URL_* given when configuring lands
# in its own field of the game's link settings, an unset one is empty, and an address
# that is not plain https stops the configuration naming the setting.
# Usage: link_settings.sh SOURCE_DIR CMAKE
src="$1"
cmake="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
names=$(sed -n 's/.*"@LIMELIGHT_URL_\([A-Z_]*\)@".*/\1/p' "$src/links/LinkSettings.cpp.in")
[ -n "$names" ] || { echo "FAILED: no settings in links/LinkSettings.cpp.in"; exit 1; }
args=""
for n in $names; do
    [ "$n" = COMPANY ] && continue  # left unset
    args="$args -DLIMELIGHT_URL_$n=https://example.org/$n?x=1"
done
# shellcheck disable=SC2086
"$cmake" -S "$src" -B "$dir/set" -DLIMELIGHT_BUILD_TESTS=OFF $args >"$dir/set.log" 2>&1 ||
    { cat "$dir/set.log"; echo "FAILED: configuring with every address set"; exit 1; }
got=$(sed -n 's/^ *"\(.*\)",$/\1/p' "$dir/set/generated/LinkSettings.cpp")
want=""
for n in $names; do
    if [ "$n" = COMPANY ]; then v=""; else v="https://example.org/$n?x=1"; fi
    want="$want$v
"
done
[ "$got
" = "$want" ] || { echo "FAILED: the settings reached other fields:"; echo "$got"; exit 1; }
for bad in "http://example.org/" "javascript:alert(1)" "https://example.org/a b" 'https://example.org/"'; do
    if "$cmake" -S "$src" -B "$dir/bad" -DLIMELIGHT_BUILD_TESTS=OFF "-DLIMELIGHT_URL_FRIENDS=$bad" >"$dir/bad.log" 2>&1; then
        echo "FAILED: $bad was taken"; exit 1
    fi
    grep -q "LIMELIGHT_URL_FRIENDS must be empty or a plain https:// address" "$dir/bad.log" ||
        { cat "$dir/bad.log"; echo "FAILED: no clear error for $bad"; exit 1; }
    rm -rf "$dir/bad"
done
echo "passed"

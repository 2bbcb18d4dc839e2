#!/bin/sh
# The AppStream metadata passes appstreamcli's pedantic validation without a single
# remark, and holds what software centres show: the developer, the content rating, the
# releases, the desktop entry it launches and the binary it provides.
# Usage: appstream.sh METAINFO DESKTOP_ENTRY
metainfo="$1"
desktop="$2"
fail() { echo "FAILED: $1"; exit 1; }
for tool in appstreamcli desktop-file-validate; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIPPED: $tool is not installed (sh scripts/deps.sh installs it)"
        exit 77
    fi
done
out=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1)
status=$?
printf '%s\n' "$out"
[ $status = 0 ] || fail "appstreamcli validate failed"
printf '%s\n' "$out" | grep -q '^[EWIP]:' && fail "appstreamcli has remarks on the metadata"
for tag in '<developer_name>' '<content_rating type="oars-1.1"' '<release version=' \
           "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" '<binary>limelight</binary>'; do
    grep -qF "$tag" "$metainfo" || fail "the metadata lacks $tag"
done
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
echo "passed"

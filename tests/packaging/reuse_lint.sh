#!/bin/sh
# Every file of the source tree states its copyright and licence, and every licence named
# has its text in LICENSES/ (the REUSE rules, checked by Debian's `reuse`). Files that git
# ignores (build folders) are not part of the source; outside a git checkout there is no
# telling them apart, so the check is skipped there.
# Usage: reuse_lint.sh SOURCE_DIR
src="$1"
if ! command -v reuse >/dev/null 2>&1; then
    echo "SKIPPED: reuse is not installed (sh scripts/deps.sh installs it)"
    exit 77
fi
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIPPED: $src is not a git checkout"
    exit 77
fi
reuse --root "$src" lint

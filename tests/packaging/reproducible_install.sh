#!/bin/sh
# Installing works after building only the game, as `make run` does, and gives the same
# bytes as the full build: a copy of the sources in another folder is configured without
# the tests and built as `make run` builds, both builds are installed, and every installed
# file must be byte for byte the same. A build folder that was configured but not built
# refuses to install, and puts nothing in place.
# Usage: reproducible_install.sh SOURCE_DIR BUILD_DIR WORK_DIR
src="$1"
build="$2"
work="$3"
fail() { echo "FAILED: $1"; exit 1; }
if ! git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIPPED: $src is not a git checkout (the copy is made of its files)"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/src" || fail "cannot make $work"
# The list of what a real install of the build under test put in place (for
# uninstalling) stays as it was.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$work/manifest.kept"
trap 'if [ -f "$work/manifest.kept" ]; then cp "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi' EXIT

# The sources as git knows them (changes not yet committed included), nothing built.
(cd "$src" && git ls-files -z --cached --others --exclude-standard | xargs -0 sh -c \
    'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh | tar --null -T - -cf -) |
    tar -xf - -C "$work/src" || fail "cannot copy the sources"

# The settings of the build under test that shape what is built (the build type, the
# compilers and their launcher, the game's own options), not the tests.
settings=$(sed -n -e 's/^\(CMAKE_BUILD_TYPE\):[A-Z]*=\(.*\)$/-D\1=\2/p' \
    -e 's/^\(CMAKE_C_COMPILER\|CMAKE_CXX_COMPILER\|CMAKE_C_COMPILER_LAUNCHER\|CMAKE_CXX_COMPILER_LAUNCHER\):[A-Z]*=\(.\+\)$/-D\1=\2/p' \
    -e '/^LIMELIGHT_\(BUILD_TESTS\|TESTS\|WEB_BUILD\)[:=]/d' \
    -e 's/^\(LIMELIGHT_[A-Z_]*\):\([A-Z]*\)=\(.*\)$/-D\1:\2=\3/p' "$build/CMakeCache.txt")

# Configured, not built: the install stops and leaves nothing behind.
cmake -S "$work/src" -B "$work/unbuilt" -DLIMELIGHT_BUILD_TESTS=OFF $settings >"$work/unbuilt.log" 2>&1 ||
    { cat "$work/unbuilt.log"; fail "the copy does not configure"; }
DESTDIR="$work/unbuilt-root" cmake --install "$work/unbuilt" --prefix /usr >"$work/unbuilt-install.log" 2>&1 &&
    fail "an unbuilt folder installed"
grep -q "not fully built" "$work/unbuilt-install.log" || { cat "$work/unbuilt-install.log"; fail "no clear error"; }
[ -z "$(find "$work/unbuilt-root" -type f 2>/dev/null)" ] || fail "the refused install left files: $(find "$work/unbuilt-root" -type f | head -3)"

# Built as `make run` builds: the game and its module, no tests. Compiled afresh: a
# compiler cache would hand the copy the very objects of the build under test.
cmake -S "$work/src" -B "$work/src/build" -DLIMELIGHT_BUILD_TESTS=OFF $settings >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; fail "the copy does not configure"; }
CCACHE_RECACHE=1 cmake --build "$work/src/build" -j "${JOBS:-4}" --target limelight Limelight >"$work/build.log" 2>&1 ||
    { tail -20 "$work/build.log"; fail "the copy does not build"; }

DESTDIR="$work/a" cmake --install "$build" --prefix /usr >"$work/install-a.log" 2>&1 ||
    { cat "$work/install-a.log"; fail "the build under test does not install"; }
DESTDIR="$work/b" cmake --install "$work/src/build" --prefix /usr >"$work/install-b.log" 2>&1 ||
    { cat "$work/install-b.log"; fail "cmake --install fails after building as make run does"; }
[ -x "$work/b/usr/bin/limelight" ] || fail "the game is not installed"
diff -r "$work/a" "$work/b" >"$work/diff.log" 2>&1 ||
    { head -20 "$work/diff.log"; fail "the two builds install different files"; }
echo "passed: $(find "$work/a" -type f | wc -l) files the same"
trap - EXIT
if [ -f "$work/manifest.kept" ]; then cp "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
rm -rf "$work"

#!/bin/sh
# `cmake --install` into a temporary prefix gives a game that starts from there alone:
# the executable, the module, the assets, the desktop entry, the AppStream metadata and
# the icons in their usual places. The installed game plays the start-up scenario
# headless; with its assets moved away it stops with an error naming where it looked.
# Usage: install.sh BUILD_DIR SCENARIO APP_ID
build="$1"
scenario="$2"
id="$3"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $1"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for f in bin/limelight lib/limelight/Limelight.so lib/limelight/libengine.so \
         share/limelight/assets/symbols/pippa.json share/limelight/assets/sounds/catalogue.json \
         share/limelight/assets/fonts/ComicNeue-Bold.otf share/limelight/assets/fonts/OFL.txt \
         share/doc/limelight/CREDITS.md share/doc/limelight/LICENSES/MIT.txt share/doc/limelight/LICENSES/CC-BY-4.0.txt \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >"$prefix/as.log" 2>&1 ||
        { cat "$prefix/as.log"; fail "the AppStream metadata does not validate"; }
fi

# Started from elsewhere, with the source and build trees out of its way.
cd /
SDL_AUDIODRIVER=dummy "$prefix/bin/limelight" --headless --seed 7 --script "$scenario" >"$prefix/run.log" 2>&1 ||
    { tail -5 "$prefix/run.log"; fail "the installed game did not play $scenario"; }

mv "$prefix/share/limelight" "$prefix/share/limelight.moved"
"$prefix/bin/limelight" --headless --script "$scenario" >"$prefix/missing.log" 2>&1 && fail "it started without its assets"
grep -q "assets are missing" "$prefix/missing.log" || fail "no clear error without the assets: $(cat "$prefix/missing.log")"
grep -q "$prefix/share/limelight/assets" "$prefix/missing.log" || fail "the error does not name the folders tried"
echo "passed"

#!/bin/sh
# `cmake --install` into a temporary prefix gives a game that starts from there alone:
# the executable, the module, the assets, the credits and licences, the desktop entry,
# the AppStream metadata and the icons in their usual places, all under the one desktop
# identity. The installed game plays the start-up scenario headless; with its assets
# moved away it stops with an error naming where it looked.
# Usage: install.sh BUILD_DIR SCENARIO APP_ID
build="$1"
scenario="$2"
id="$3"
prefix=$(mktemp -d)
# The list of what a real install put in place (for uninstalling) stays as it was.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$prefix/manifest.kept"
trap 'if [ -f "$prefix/manifest.kept" ]; then cp "$prefix/manifest.kept" "$manifest"; else rm -f "$manifest"; fi; rm -rf "$prefix"' EXIT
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
# (tests/packaging validates the desktop entry and the metadata.)
grep -q "Icon=$id\$" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"

# Started from elsewhere, with the source and build trees out of its way.
cd /
SDL_AUDIODRIVER=dummy "$prefix/bin/limelight" --headless --seed 7 --script "$scenario" >"$prefix/run.log" 2>&1 ||
    { tail -5 "$prefix/run.log"; fail "the installed game did not play $scenario"; }

mv "$prefix/share/limelight" "$prefix/share/limelight.moved"
"$prefix/bin/limelight" --headless --script "$scenario" >"$prefix/missing.log" 2>&1 && fail "it started without its assets"
grep -q "assets are missing" "$prefix/missing.log" || fail "no clear error without the assets: $(cat "$prefix/missing.log")"
grep -q "$prefix/share/limelight/assets" "$prefix/missing.log" || fail "the error does not name the folders tried"
echo "passed"

#!/bin/sh
# Installs the Debian packages the build, the tests and the game need; `deps.sh run`
# only those that building and playing the game need; `deps.sh fuzz` those and clang with
# its fuzzer runtime, for the fuzz target (make fuzz); `deps.sh web` those and what the
# browser build and its test need (Emscripten, Debian's source tools, Chromium). The
# game brings its own face (assets/fonts); the tests need DejaVu to stand for a system's
# other faces.
# As root it runs apt-get itself; otherwise it prints the exact command and stops.
set -e
RUN_PKGS="build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev
libfontconfig-dev nlohmann-json3-dev libvorbis-dev"
PKGS="$RUN_PKGS libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-apps appstream
desktop-file-utils reuse fonts-dejavu-core"
[ "$1" = run ] && PKGS="$RUN_PKGS"
[ "$1" = fuzz ] && PKGS="$RUN_PKGS clang libclang-rt-14-dev"
WEB_PKGS="emscripten node-acorn dpkg-dev python3 chromium"
[ "$1" = web ] && PKGS="$RUN_PKGS $WEB_PKGS"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  echo "Installing missing packages:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
else
  echo "Missing Debian packages:$missing"
  echo "Run this once, then try again:"
  echo "  sudo apt-get update && sudo apt-get install -y$missing"
  exit 1
fi

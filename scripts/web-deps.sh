#!/bin/sh
# Builds the libraries the browser build links that Emscripten does not bring (SDL2,
# SDL2_mixer, libogg, libvorbis) from Debian's own source packages, into PREFIX:
#
#   sh scripts/web-deps.sh DIR      (the libraries land in DIR/prefix)
#
# The sources come through apt from the machine's Debian archive (its deb lines read as
# deb-src, in a private apt state under DIR, so the system's apt setup is left as it is);
# nothing is downloaded from anywhere else. Done once: a later run finds DIR/prefix ready.
set -e
DIR=$(mkdir -p "$1" && cd "$1" && pwd)
PREFIX="$DIR/prefix"
STAMP="$PREFIX/.built-1"
[ -f "$STAMP" ] && exit 0
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
JOBS=${JOBS:-$(nproc)}

# A private apt state whose sources are the machine's, as source packages.
APT="$DIR/apt"
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/sources.list.d"
: > "$APT/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$APT/sources.list"
fi
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" > "$APT/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$APT/sources.list.d/$(basename "$f")"
done
OPTS="-o Dir::Etc::SourceList=$APT/sources.list -o Dir::Etc::SourceParts=$APT/sources.list.d
-o Dir::State::Lists=$APT/lists -o Dir::Cache=$APT/cache -o Debug::NoLocking=1"
# apt's download user cannot write below DIR; as root, fetch as root instead.
[ "$(id -u)" = 0 ] && OPTS="$OPTS -o APT::Sandbox::User=root"
echo "Fetching the Debian sources of SDL2, SDL2_mixer, libogg and libvorbis"
# shellcheck disable=SC2086
apt-get $OPTS -qq update
SRC="$DIR/src"
rm -rf "$SRC" && mkdir -p "$SRC"
# shellcheck disable=SC2086
(cd "$SRC" && apt-get $OPTS -qq source libsdl2 libsdl2-mixer libogg libvorbis >/dev/null)

build() {  # build NAME SOURCE-FOLDER CMAKE-OPTIONS...
  name=$1 src=$2
  shift 2
  echo "Building $name for the browser"
  emcmake cmake -S "$src" -B "$DIR/build/$name" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@" \
    > "$DIR/build/$name.log" 2>&1 || { tail -30 "$DIR/build/$name.log"; exit 1; }
  cmake --build "$DIR/build/$name" -j "$JOBS" >> "$DIR/build/$name.log" 2>&1 || { tail -30 "$DIR/build/$name.log"; exit 1; }
  cmake --install "$DIR/build/$name" >> "$DIR/build/$name.log" 2>&1
}
mkdir -p "$DIR/build"
build SDL2 "$(ls -d "$SRC"/libsdl2-2.*/)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build SDL2_mixer "$(ls -d "$SRC"/libsdl2-mixer-*/)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VENDORED=OFF
# CMake cannot read type sizes out of WebAssembly objects; these are the target's.
SIZES="-DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 -DHAVE_U_INT16_SIZE=TRUE
-DU_INT16_SIZE=2 -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4
-DHAVE_U_INT32_SIZE=TRUE -DU_INT32_SIZE=4 -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8 -DHAVE_SHORT_SIZE=TRUE
-DSHORT_SIZE=2 -DHAVE_INT_SIZE=TRUE -DINT_SIZE=4 -DHAVE_LONG_SIZE=TRUE -DLONG_SIZE=4
-DHAVE_LONG_LONG_SIZE=TRUE -DLONG_LONG_SIZE=8"
# shellcheck disable=SC2086
build ogg "$(ls -d "$SRC"/libogg-*/)" $SIZES -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF
# shellcheck disable=SC2086
build vorbis "$(ls -d "$SRC"/libvorbis-*/)" $SIZES -DBUILD_TESTING=OFF
# The JSON library is headers only: Debian's own, seen by the compiler without the rest of
# /usr/include.
mkdir -p "$PREFIX/include"
rm -rf "$PREFIX/include/nlohmann" && cp -r /usr/include/nlohmann "$PREFIX/include/nlohmann"
touch "$STAMP"

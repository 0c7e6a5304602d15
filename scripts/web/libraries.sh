#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2, FreeType, SDL2_ttf,
# SDL2_mixer for WAV, zlib, libpng, libogg, libtheora; the save store's
# digests are the game's own code)
# from Debian's source packages with Debian's emscripten, and gathers what the
# build takes as sources or headers (Dear ImGui's core and SDL backends from
# the `imgui` source package; nlohmann-json and tweeny from their installed
# Debian packages). Everything lands in one prefix folder in a cache outside
# the checkout:
#
#   ${ZAN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zan-web}/libs-<key>
#
# <key> digests emscripten's version, every source package's version, the
# header packages' versions and this recipe, so a new Debian release or a
# changed recipe builds afresh and a warm cache costs a second; a set no
# checkout asked for in two weeks is removed. Standard output's last line is
# the prefix; progress goes to standard error.
#
# Sources come through `apt-get source` with a deb-src entry for the system's
# own Debian suites, kept in a private apt state folder inside the cache, so
# the system's package lists stay as they are. The private lists are fetched
# when missing or older than a week.
#
# Compiling goes straight to emscripten's clang with the flags `emcc
# --cflags` gives: the libraries only need objects, and emcc's own start-up
# per file costs about twice the compile itself. The libraries' own build
# systems are skipped (their hundreds of configure checks each link a test
# program through emcc): SDL2 has a ready configuration for emscripten, and
# the others need at most a header written here.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${ZAN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zan-web}
jobs=${ZAN_JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
say() { echo "web libraries: $*" >&2; }

packages=(libsdl2 freetype libsdl2-ttf libsdl2-mixer zlib libpng1.6 libogg libtheora imgui)
header_packages=(nlohmann-json3-dev libtweeny-dev)

mkdir -p "$cache"
exec 9> "$cache/lock"
flock 9  # one build at a time per cache (several checkouts may share it)

# --- Private apt state with deb-src entries --------------------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
aptopts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
         -o Dir::Etc::Parts="$apt_dir/sources" -o Dir::State::Lists="$apt_dir/lists"
         -o Dir::Cache="$apt_dir/cache" -q)

# The system's Debian entries (deb822 stanzas and one-line entries), as deb-src.
write_sources() {
  local out="$apt_dir/sources/debian-src.sources" list="$apt_dir/sources/debian-src.list"
  : > "$out"
  : > "$list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >> "$out"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^deb[[:space:]].*debian' "$f" | sed 's/^deb[[:space:]]/deb-src /' >> "$list" || true
  done
  if [ ! -s "$out" ] && [ ! -s "$list" ]; then
    local suite
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    printf 'deb-src http://deb.debian.org/debian %s main\ndeb-src http://deb.debian.org/debian %s-updates main\ndeb-src http://deb.debian.org/debian-security %s-security main\n' \
      "$suite" "$suite" "$suite" > "$list"
  fi
}

refresh_lists() {
  write_sources
  say "fetching Debian's source lists into $apt_dir"
  apt-get "${aptopts[@]}" update >&2
}

if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*_Sources*' -mtime -7 -print -quit 2>/dev/null)" ]; then
  refresh_lists
fi

# "name version" per source package, from the .dsc that apt would fetch.
versions() {
  apt-get "${aptopts[@]}" source --print-uris "${packages[@]}" 2>/dev/null |
    grep -oE "'[^']*\.dsc'" | sed -E "s/^'.*\/([^_\/]+)_(.*)\.dsc'$/\1 \2/" |
    while read -r name encoded; do printf '%s %b\n' "$name" "${encoded//%/\\x}"; done
}
mapfile -t found < <(versions || true)
if [ "${#found[@]}" -ne "${#packages[@]}" ]; then
  refresh_lists
  mapfile -t found < <(versions)
fi
if [ "${#found[@]}" -ne "${#packages[@]}" ]; then
  say "apt does not know every source package (found: ${found[*]:-none}; wanted: ${packages[*]})"
  exit 1
fi
declare -A version
for line in "${found[@]}"; do version[${line%% *}]=${line#* }; done

emcc_version=$(emcc --version | sed -n 1p)  # sed reads it all: no broken pipe for emcc
key=$( {
  echo "$emcc_version"
  for p in "${packages[@]}"; do echo "$p ${version[$p]}"; done
  dpkg-query -W "${header_packages[@]}"
  cat "$0"
} | sha256sum | cut -c1-12)
prefix="$cache/libs-$key"
if [ -f "$prefix/.complete" ]; then
  touch "$prefix/.used"
  echo "$prefix"
  exit 0
fi

# --- Sources ---------------------------------------------------------------
declare -A src
for p in "${packages[@]}"; do
  dir="$cache/sources/${p}_${version[$p]}"
  if [ ! -f "$dir/.unpacked" ]; then
    say "fetching the source of $p ${version[$p]}"
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get "${aptopts[@]}" source "$p" > apt-source.log 2>&1) ||
      { tail -n 20 "$dir/apt-source.log" >&2; exit 1; }
    # The unpacked tree is all that is used again.
    find "$dir" -maxdepth 1 -type f \( -name '*.tar.*' -o -name '*.dsc' -o -name '*.asc' -o -name '*.diff.gz' \) -delete
    touch "$dir/.unpacked"
  fi
  src[$p]=$(find "$dir" -mindepth 1 -maxdepth 1 -type d -print -quit)
done

# --- Compilers ---------------------------------------------------------------
build="$cache/build-$key"
rm -rf "$build" "$prefix.partial"
mkdir -p "$build/bin" "$prefix.partial"/{include/SDL2,lib/cmake,lib/pkgconfig,share/cmake,src}
out="$prefix.partial"
# -sUSE_SDL=0: emscripten's own SDL 1 headers must not stand in for SDL2's.
cflags=$(emcc -sUSE_SDL=0 -O2 --cflags)
printf '#!/bin/sh\nexec clang-14 %s "$@"\n' "$cflags" > "$build/bin/wasm-cc"
chmod +x "$build/bin/wasm-cc"
cc="$build/bin/wasm-cc"

# --- One makefile compiles the small libraries side by side -------------------
mk="$build/libraries.mk"
: > "$mk"
all_libs=()
# add_library NAME "FLAGS" SOURCE...: lib/libNAME.a from the sources.
add_library() {
  local name=$1 flags=$2 objs=() s o
  shift 2
  for s in "$@"; do
    o="obj/$name/$(basename "${s%.c}").o"
    objs+=("$o")
    printf '%s: %s\n\t@mkdir -p $(@D)\n\t%s %s -w -c $< -o $@\n' "$o" "$s" "$cc" "$flags" >> "$mk"
  done
  printf '%s/lib/lib%s.a: %s\n\trm -f $@\n\tllvm-ar-14 rcs $@ $^\n' "$out" "$name" "${objs[*]}" >> "$mk"
  all_libs+=("$out/lib/lib$name.a")
}

# SDL2: its ready-made configuration for emscripten (include/SDL_config_emscripten.h,
# picked by SDL_config.h): no threads, the browser's audio, video, mouse,
# touch, keyboard and gamepads, the OpenGL ES 2 (WebGL) renderer.
s=${src[libsdl2]}/src
sdl_sources=("$s"/*.c)
for d in atomic audio cpuinfo dynapi events file haptic joystick libm locale misc power render sensor stdlib thread timer video \
         audio/disk audio/dummy audio/emscripten joystick/emscripten joystick/virtual haptic/dummy loadso/dlopen \
         locale/emscripten misc/emscripten power/emscripten filesystem/emscripten sensor/dummy thread/generic \
         timer/unix video/emscripten video/yuv2rgb render/opengles2 render/software; do
  sdl_sources+=("$s/$d"/*.c)
done
add_library SDL2 "-I${src[libsdl2]}/include -I$s" "${sdl_sources[@]}"

s=${src[zlib]}
add_library z "-I$s -DHAVE_UNISTD_H" "$s"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c

s=${src[libpng1.6]}
mkdir -p "$build/png"
cp "$s/scripts/pnglibconf.h.prebuilt" "$build/png/pnglibconf.h"
add_library png16 "-I$s -I$build/png -I${src[zlib]}" \
  "$s"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c

# FreeType with its default modules and options (no bzip2, PNG, HarfBuzz or
# Brotli; gzip-packed fonts through the zlib built here).
s=${src[freetype]}
ft_sources=("$s"/src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftglyph,ftbdf,ftbitmap,ftcid,ftfstype,ftgasp,ftgxval,ftmm,ftotval,ftpatent,ftpfr,ftstroke,ftsynth,fttype1,ftwinfnt}.c)
ft_sources+=("$s"/src/{autofit/autofit,bdf/bdf,cff/cff,cid/type1cid,pcf/pcf,pfr/pfr,psaux/psaux,pshinter/pshinter,psnames/psnames,raster/raster,sdf/sdf,sfnt/sfnt,smooth/smooth,svg/svg,truetype/truetype,type1/type1,type42/type42,winfonts/winfnt,gzip/ftgzip,lzw/ftlzw}.c)
add_library freetype "-I$s/include -I${src[zlib]} -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB" "${ft_sources[@]}"

add_library SDL2_ttf "-I${src[libsdl2]}/include -I${src[freetype]}/include -DTTF_USE_HARFBUZZ=0" "${src[libsdl2-ttf]}/SDL_ttf.c"

# SDL2_mixer: WAV only (with the AIFF, VOC and tag readers its loaders call).
s=${src[libsdl2-mixer]}
add_library SDL2_mixer "-I${src[libsdl2]}/include -I$s/include -I$s/src -I$s/src/codecs -DMUSIC_WAV" \
  "$s"/src/{mixer,music,effect_position,effect_stereoreverse,effects_internal,utils}.c "$s"/src/codecs/{load_aiff,load_voc,music_wav,mp3utils}.c

s=${src[libogg]}
mkdir -p "$build/ogg/ogg"
sed -e 's/@INCLUDE_INTTYPES_H@/1/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/1/' \
    -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
    -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' "$s/include/ogg/config_types.h.in" > "$build/ogg/ogg/config_types.h"
add_library ogg "-I$s/include -I$build/ogg" "$s"/src/{bitwise,framing}.c

s=${src[libtheora]}
theora_flags="-I$s/include -I${src[libogg]}/include -I$build/ogg"
add_library theoradec "$theora_flags" "$s"/lib/{apiwrapper,bitpack,decapiwrapper,decinfo,decode,dequant,fragment,huffdec,idct,info,internal,quant,state}.c
add_library theoraenc "$theora_flags" "$s"/lib/{analyze,fdct,encfrag,encapiwrapper,encinfo,encode,enquant,huffenc,mathops,mcenc,rate,tokenize}.c

printf 'all: %s\n' "${all_libs[*]}" >> "$mk"
say "compiling SDL2, FreeType, SDL2_ttf, SDL2_mixer, zlib, libpng, libogg and libtheora ($jobs jobs)"
t=$SECONDS
(cd "$build" && make -f "$mk" -j "$jobs" all > "$build/libraries.log" 2>&1) ||
  { tail -n 30 "$build/libraries.log" >&2; exit 1; }
say "compiled them in $((SECONDS - t)) s"

# --- Headers, sources and CMake / pkg-config descriptions ----------------------
cp "${src[libsdl2]}"/include/*.h "$out/include/SDL2/"
cp "${src[libsdl2-ttf]}/SDL_ttf.h" "${src[libsdl2-mixer]}/include/SDL_mixer.h" "$out/include/SDL2/"
mkdir -p "$out/include/freetype2"
cp -r "${src[freetype]}/include/ft2build.h" "${src[freetype]}/include/freetype" "$out/include/freetype2/"
cp "${src[zlib]}"/{zlib.h,zconf.h} "$out/include/"
cp "${src[libpng1.6]}"/{png.h,pngconf.h} "$build/png/pnglibconf.h" "$out/include/"
mkdir -p "$out/include/ogg" "$out/include/theora"
cp "${src[libogg]}"/include/ogg/{ogg.h,os_types.h} "$build/ogg/ogg/config_types.h" "$out/include/ogg/"
cp "${src[libtheora]}"/include/theora/*.h "$out/include/theora/"
cp -r /usr/include/nlohmann /usr/include/tweeny "$out/include/"
cp -r /usr/share/cmake/nlohmann_json "$out/share/cmake/"
mkdir -p "$out/src/imgui"
cp "${src[imgui]}"/{imgui.cpp,imgui_draw.cpp,imgui_tables.cpp,imgui_widgets.cpp,imgui.h,imgui_internal.h,imconfig.h,imstb_rectpack.h,imstb_textedit.h,imstb_truetype.h} "$out/src/imgui/"
cp -r "${src[imgui]}/backends" "$out/src/imgui/"

# name, library file, interface libraries
write_config() {
  local name=$1 target=$2 file=$3 deps=$4
  mkdir -p "$out/lib/cmake/$name"
  cat > "$out/lib/cmake/$name/${name}Config.cmake" <<EOF
# Written by scripts/web/libraries.sh for the browser build.
get_filename_component(_zan_web_prefix "\${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET $target)
  add_library($target STATIC IMPORTED)
  set_target_properties($target PROPERTIES
    IMPORTED_LOCATION "\${_zan_web_prefix}/lib/$file"
    INTERFACE_INCLUDE_DIRECTORIES "\${_zan_web_prefix}/include/SDL2;\${_zan_web_prefix}/include"
    INTERFACE_LINK_LIBRARIES "$deps")
endif()
set(${name}_FOUND TRUE)
EOF
}
write_config SDL2 SDL2::SDL2 libSDL2.a ""
write_config SDL2_ttf SDL2_ttf::SDL2_ttf libSDL2_ttf.a "\${_zan_web_prefix}/lib/libfreetype.a;SDL2::SDL2"
write_config SDL2_mixer SDL2_mixer::SDL2_mixer libSDL2_mixer.a "SDL2::SDL2"

write_pc() {
  local name=$1 libs=$2 requires=$3
  cat > "$out/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
Name: $name
Description: $name for the browser build
Version: 0
Requires: $requires
Libs: -L\${prefix}/lib $libs
Cflags: -I\${prefix}/include
EOF
}
write_pc ogg -logg ""
write_pc theoradec -ltheoradec ogg
write_pc theoraenc -ltheoraenc "theoradec ogg"

mv "$out" "$prefix"
touch "$prefix/.complete" "$prefix/.used"
rm -rf "$build"
# Sets no checkout has asked for in two weeks go (checkouts of other
# versions may share the cache and still use theirs).
find "$cache" -mindepth 2 -maxdepth 2 -path "$cache/libs-*/.used" -mtime +14 -printf '%h\n' | xargs -r rm -rf
say "built into $prefix"
echo "$prefix"

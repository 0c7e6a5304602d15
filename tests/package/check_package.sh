#!/usr/bin/env bash
# Checks the game's Debian package as a player's machine would meet it:
#   bash tests/package/check_package.sh PACKAGE.deb [SCREENSHOT_DIR]
# 1. dpkg installs it into a scratch root (its own dpkg database there; the
#    dependencies are not installed into it, the host's libraries serve);
#    the layout is in place: the executable, the content, the menu entry,
#    the icon in every size its folder names, the AppStream file.
# 2. The installed `zan`, started by name from another folder with a fresh
#    home and no content or data override, plays one autoplayed fight
#    headless, reads the installed content (not the source tree's) and
#    saves into the per-user data folder; it reports the package's version.
# 3. desktop-file-validate and appstreamcli validate pass on the installed
#    files; every screenshot the AppStream file names was made.
# 4. Removing the package removes its files and leaves the saves.
# 5. lintian finds no error (its warnings are printed).
# The test command (scripts/test.sh) runs it on the package of build-rel.
set -euo pipefail
deb=$(realpath "$1")
shots=${2:+$(realpath "$2")}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_package: FAILED: $*" >&2; exit 1; }
note() { echo "check_package: $*"; }
for tool in dpkg dpkg-deb desktop-file-validate appstreamcli lintian; do
  command -v "$tool" > /dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done

# ---- 1. installed into a scratch root
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends -i "$deb" > "$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log"; fail "dpkg could not install $deb"; }
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
for dep in fonts-wqy-microhei fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends lacks $dep: $depends"
done
[ -x "$root/usr/bin/zan" ] || fail "no executable usr/bin/zan"
[ "$(readlink -f "$root/usr/games/zan")" = "$root/usr/bin/zan" ] || fail "usr/games/zan does not lead to usr/bin/zan"
content="$root/usr/share/zan/content"
[ -f "$content/build.json" ] || fail "no content in usr/share/zan/content"
[ -z "$(find "$root/usr/share/fonts" -type f 2>/dev/null)" ] || fail "the package copies font files"
desktops=("$root"/usr/share/applications/*.desktop)
metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#desktops[@]} = 1 ] && [ -f "${desktops[0]}" ] || fail "not one desktop entry: ${desktops[*]}"
[ ${#metainfos[@]} = 1 ] && [ -f "${metainfos[0]}" ] || fail "not one AppStream file: ${metainfos[*]}"
grep -qx 'Exec=zan' "${desktops[0]}" || fail "the desktop entry does not start zan"
grep -qx 'Icon=zan' "${desktops[0]}" || fail "the desktop entry does not show the zan icon"
icons=0
for png in "$root"/usr/share/icons/hicolor/*/apps/zan.png; do
  [ -f "$png" ] || break
  size=$(basename "$(dirname "$(dirname "$png")")")
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x${h}" = "$size" ] || fail "icon $png is ${w}x${h}, not $size"
  icons=$((icons + 1))
done
[ -f "$root/usr/share/icons/hicolor/48x48/apps/zan.png" ] || fail "no 48x48 icon (found $icons sizes)"
note "installed: $(dpkg-deb -c "$deb" | wc -l) entries, $icons icon sizes, version $version"

# ---- 2. the installed game, by name, from another folder
home="$scratch/home"
mkdir -p "$home" "$scratch/elsewhere"
rc=0
(cd "$scratch/elsewhere" &&
  env -u ZAN_CONTENT_DIR -u ZAN_DATA_DIR -u XDG_DATA_HOME HOME="$home" PATH="$root/usr/games:$PATH" \
    SDL_AUDIODRIVER=dummy zan --headless --autoplay 1) > "$scratch/run.log" 2>&1 || rc=$?
[ "$rc" = 0 ] || { tail -n 30 "$scratch/run.log"; fail "the installed zan failed (exit $rc)"; }
grep -qF "Content folder: $content" "$scratch/run.log" ||
  { grep -F "Content folder" "$scratch/run.log" || true; fail "the installed zan did not read $content"; }
grep -qF "Zan $version, build" "$scratch/run.log" || fail "the installed zan does not report version $version"
! grep -qF "[error]" "$scratch/run.log" || { grep -F "[error]" "$scratch/run.log"; fail "the run logged errors"; }
saves="$home/.local/share/zan"
[ -f "$saves/zan.log" ] && [ -n "$(find "$saves" -mindepth 2 -type f)" ] || fail "no saves in $saves"
note "the installed zan played a fight from $content and saved in ~/.local/share/zan"

# ---- 3. the desktop entry and the AppStream description
desktop-file-validate "${desktops[0]}" || fail "desktop-file-validate: ${desktops[0]}"
appstreamcli validate --no-net "${metainfos[0]}" > "$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log"; fail "appstreamcli validate: ${metainfos[0]}"; }
if [ -n "$shots" ]; then
  named=0
  for url in $(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "${metainfos[0]}"); do
    [ -s "$shots/$(basename "$url")" ] || fail "the screenshot $url was not made (in $shots)"
    named=$((named + 1))
  done
  [ "$named" -gt 0 ] || fail "the AppStream file names no screenshot"
fi
note "desktop entry and AppStream file valid"

# ---- 4. removed: the files go, the saves stay
before=$(find "$saves" -type f | sort)
dpkg --root="$root" -r zan > "$scratch/remove.log" 2>&1 || { cat "$scratch/remove.log"; fail "dpkg could not remove zan"; }
[ ! -e "$root/usr/bin/zan" ] && [ ! -e "$content" ] || fail "removing the package left its files"
[ "$(find "$saves" -type f | sort)" = "$before" ] || fail "removing the package changed the saves"

# ---- 5. lintian
# Exit 1: a tag of error severity; 2 and above: lintian itself failed.
rc=0
lintian --fail-on error "$deb" > "$scratch/lintian.log" 2>&1 || rc=$?
grep -E '^(E|W): ' "$scratch/lintian.log" || true
[ "$rc" != 1 ] || fail "lintian reports errors"
[ "$rc" = 0 ] || { cat "$scratch/lintian.log"; fail "lintian did not run (exit $rc)"; }
note "lintian: no error"

#!/usr/bin/env bash
# Packs the build with scripts/bundle.sh and runs the folder inside a fresh
# Debian 12 minbase root that has no Qt and no development packages, only
# what the folder leaves to the system (libGL, libX11/libxcb, fontconfig,
# freetype and a font). Then moves the folder to a path with spaces and
# non-ASCII letters and runs it again. The window is checked on an Xvfb
# started here on the host, its socket bound into the root, so the root gets
# no X server. Exits 77 (skipped) where it cannot run: not root, a tool
# missing, or no root made for want of the network.
#
#   run.sh SOURCE_DIR BUILD_DIR WORK_DIR
#
# PM_BUNDLE_ROOT_CACHE: where the minbase root is kept between runs (default:
# BUILD_DIR/bundle-root-cache); PM_DEBIAN_MIRROR: the mirror debootstrap uses.
set -euo pipefail
src="$1" build="$2" work="$3"

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "making and entering the root (debootstrap, chroot, mount) needs root"
for tool in debootstrap chroot mount umount patchelf readelf Xvfb xdotool xwininfo; do
  command -v "$tool" >/dev/null || skip "$tool is missing (Debian: debootstrap patchelf binutils xvfb xdotool x11-utils)"
done

# Everything mounted at or below $1, innermost first.
mounts_below() {
  local d
  d="$(realpath -m "$1")"
  awk -v p="$d/" 'index($2 "/", p) == 1 { print $2 }' /proc/mounts | sort -r
}
unmount_below() {
  local m
  while read -r m; do
    umount "$m" 2>/dev/null || umount -l "$m"
  done < <(mounts_below "$1")
}
# Never removes through a mount: a bound /dev or X socket folder is the host's.
remove_tree() {
  [ -e "$1" ] || return 0
  unmount_below "$1"
  if [ -n "$(mounts_below "$1")" ]; then
    echo "still mounted below $1; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}

# The root, made once and kept; its name changes with what it holds.
include=libgl1,libegl1,libopengl0,libx11-6,libx11-xcb1,libxcb1,libfontconfig1,libfreetype6,fonts-dejavu-core
cache="${PM_BUNDLE_ROOT_CACHE:-$build/bundle-root-cache}"
key="$(printf 'bookworm minbase %s' "$include" | sha256sum | cut -c1-12)"
base="$cache/bookworm-minbase-$key"
if [ ! -f "$base/.complete" ]; then
  mkdir -p "$cache"
  remove_tree "$base.partial"
  remove_tree "$base"
  echo "making a Debian 12 minbase root in $base (once; a few minutes)"
  if ! debootstrap --variant=minbase --include="$include" bookworm "$base.partial" \
       "${PM_DEBIAN_MIRROR:-http://deb.debian.org/debian}" >"$cache/debootstrap.log" 2>&1; then
    tail -n 5 "$cache/debootstrap.log"
    remove_tree "$base.partial" || true
    skip "debootstrap could not make the root (no network?); its log: $cache/debootstrap.log"
  fi
  chroot "$base.partial" apt-get clean
  mv "$base.partial" "$base"
  touch "$base/.complete"
fi

remove_tree "$work"
mkdir -p "$work/shots"
root="$work/root"
cp -a "$base" "$root"

xvfb_pid="" window_pid=""
cleanup() {
  [ -z "$window_pid" ] || kill "$window_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  remove_tree "$root" || true
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

leaked="$(chroot "$root" dpkg-query -W -f '${Package}\n' | grep -i -E 'qt|-dev$|sdl' || true)"
[ -z "$leaked" ] || fail "the root has packages it must not have: $leaked"

"$src/scripts/bundle.sh" "$build" "$work/out"
tarball="$(ls "$work"/out/pellmell-settings-*-linux-x86_64.tar.gz)"
name="$(basename "$tarball" .tar.gz)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
size=$(stat -c %s "$tarball")
echo "tarball: $(basename "$tarball"), $size bytes ($((size / 1024 / 1024)) MiB)"
[ "$size" -lt $((40 * 1024 * 1024)) ] || fail "the tarball is over 40 MiB"
mapfile -t system_libs < <("$src/scripts/bundle.sh" --system-libs)

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mkdir -p "$root/srv"
cp "$build/demo/Pellmell-Derby-demo.iso" "$root/srv/"

exec 4>"$work/xvfb-display"
Xvfb -displayfd 4 -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 4>&-
for _ in $(seq 100); do
  [ -s "$work/xvfb-display" ] && break
  sleep 0.1
done
display=":$(head -n1 "$work/xvfb-display")"
[ "$display" != ":" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# Nothing from the host's environment: no library path, no Qt variable.
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }

# description, text the output must hold (a grep pattern), command in the root
check() {
  local what="$1" want="$2" out rc=0
  shift 2
  out="$(in_root "$@" 2>&1)" || rc=$?
  if [ "$rc" -ne 0 ] || ! grep -q -e "$want" <<<"$out"; then
    fail "$what (exit $rc)"
    tail -n 40 <<<"$out"
  else
    echo "ok: $what"
  fi
}

is_system() {
  local s
  for s in "${system_libs[@]}"; do [ "$1" = "$s" ] && return 0; done
  return 1
}

# Every file the loader reads: from the folder, or from the system's short list.
# Resolving is not enough: Mesa, which libGL brings into the root as onto any
# desktop, brings ICU, zstd and others that the folder carries too.
check_libraries() {
  local dir="$1" f line soname path out
  local checked=0
  while read -r f; do
    out="$(in_root ldd "$dir/${f#./}" 2>&1)" || { fail "ldd $f: $out"; continue; }
    checked=$((checked + 1))
    while read -r line; do
      case "$line" in
      *"not found"*) fail "$f needs ${line%% *}, found nowhere" ;;
      *" => "*)
        soname="${line%% => *}"
        path="${line#* => }"
        path="${path% (0x*}"
        case "$path" in
        "$dir"/*) ;;
        *) is_system "$soname" || fail "$f takes $soname from the system ($path), which is not on the system list" ;;
        esac
        ;;
      esac
    done <<<"$out"
  done < <(cd "$root$dir" && { echo ./pellmell-settings; find . -name '*.so*' -type f; })
  echo "ok: ldd of $checked files"
}

# Run paths relative to each file, never the build machine's folders.
while read -r f; do
  runpath="$(readelf -d "$f" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')"
  case "$runpath" in
  '$ORIGIN'*) ;;
  *) fail "$(basename "$f") has run path \"$runpath\"" ;;
  esac
done < <(find "$work/out/$name" -type f \( -name pellmell-settings -o -name '*.so*' \))

window_check() {
  local dir="$1" id=""
  # Started without a function around it, so that the pid is the program's.
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$display" \
    "$dir/pellmell-settings" >"$work/window.log" 2>&1 &
  window_pid=$!
  id="$(DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --name '^Pellmell Derby Settings$' 2>/dev/null | head -n1 || true)"
  if [ -n "$id" ]; then
    echo "ok: the window under Xvfb (xcb): $(DISPLAY="$display" xwininfo -id "$id" | grep -E 'Window id|Width|Height' | tr -s ' \n' ' ')"
  else
    fail "no window \"Pellmell Derby Settings\" appeared on $display"
    cat "$work/window.log"
  fi
  kill "$window_pid" 2>/dev/null || true
  wait "$window_pid" 2>/dev/null || true
  window_pid=""
}

run_all() {
  local dir="$1" label="$2" tab
  echo "--- the folder at $dir"
  local exe="$dir/pellmell-settings"
  check "--version" "^pellmell-settings $version\$" "$exe" --version
  check "--langs" "^PASS" "$exe" --langs
  check "--inspect of the demo image" "" "$exe" --inspect /srv/Pellmell-Derby-demo.iso
  check "--verify of the demo image" "SHA-1" "$exe" --verify /srv/Pellmell-Derby-demo.iso
  check "--selftest" "PASS" "$exe" --selftest
  for tab in 0 1 2.0 2.1 3; do
    rm -f "$root/tmp/shot.png"
    check "--screenshot of tab $tab (offscreen)" "" "$exe" --screenshot /tmp/shot.png --screenshot-tab "$tab"
    if [ "$(head -c 8 "$root/tmp/shot.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ]; then
      cp "$root/tmp/shot.png" "$work/shots/$label-tab-$tab.png"
    else
      fail "no PNG from the screenshot of tab $tab"
    fi
  done
  # The root has no SDL of its own: the Controller page must open the folder's.
  check "the Controller page opens the folder's SDL" "calling init: $dir/lib/sdl/libSDL2-2.0.so.0$" \
        LD_DEBUG=files "$exe" --screenshot /tmp/shot.png --screenshot-tab 2.1
  # The theme Qt picks inside a Flatpak sandbox, asked for by name here.
  check "the portal platform theme loads" "calling init: $dir/plugins/platformthemes/libqxdgdesktopportal.so$" \
        QT_QPA_PLATFORMTHEME=xdgdesktopportal LD_DEBUG=files "$exe" --screenshot /tmp/shot.png
  check "--screenshot with xcb" "" DISPLAY="$display" "$exe" --screenshot /tmp/shot-xcb.png
  [ ! -f "$root/tmp/shot-xcb.png" ] || cp "$root/tmp/shot-xcb.png" "$work/shots/$label-xcb.png"
  window_check "$dir"
  check_libraries "$dir"
}

tar -xzf "$tarball" -C "$root/opt"
run_all "/opt/$name" unpacked
moved="/home/Zoë Ødegård/Spiele für alle/Pellmell Derby"
mkdir -p "$root$moved"
mv "$root/opt/$name" "$root$moved/"
run_all "$moved/$name" moved

echo "screenshots: $work/shots"
if [ "$failures" -ne 0 ]; then
  echo "FAIL: $failures check(s)"
  exit 1
fi
echo "PASS"

#!/usr/bin/env bash
# Packs a build into a folder that runs without Qt on the machine, and that
# folder into pellmell-settings-<version>-linux-x86_64.tar.gz:
#
#   scripts/bundle.sh [BUILD_DIR [OUT_DIR]]     (default: build, and BUILD_DIR)
#   scripts/bundle.sh --system-libs             the libraries left to the system
#
# The folder holds the program, lib/ with every library it needs that a desktop
# does not have for sure, plugins/ with the Qt plugins it uses and qt.conf that
# points Qt at them. Run paths are relative ($ORIGIN), so the folder can be
# moved anywhere. The copies are stripped; the build is not touched.
# QT_PLUGIN_DIR overrides where the Qt plugins are taken from, SDL2_LIBRARY
# which libSDL2-2.0.so.0 is packed ("none": no SDL in the folder).
set -euo pipefail

# What every desktop that runs a game has: the C library, the C++ runtime,
# libGL (glvnd), the X client library with libxcb itself, fontconfig and
# freetype, and what those need. These must come from the system: they follow
# its drivers, its X server and its fonts' configuration, and a C library from
# elsewhere cannot be loaded at all.
system_libs=(
  ld-linux-x86-64.so.2 libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 librt.so.1 libresolv.so.2
  libstdc++.so.6 libgcc_s.so.1
  libGL.so.1 libGLX.so.0 libOpenGL.so.0 libEGL.so.1 libGLdispatch.so.0
  libX11.so.6 libX11-xcb.so.1 libxcb.so.1 libXau.so.6 libXdmcp.so.6 libbsd.so.0 libmd.so.0
  libfontconfig.so.1 libfreetype.so.6 libexpat.so.1 libz.so.1 libpng16.so.16
  libbrotlidec.so.1 libbrotlicommon.so.1
)
if [ "${1:-}" = --system-libs ]; then
  printf '%s\n' "${system_libs[@]}"
  exit 0
fi

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
out="${2:-$build}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

for tool in patchelf strip objdump ldd tar; do
  command -v "$tool" >/dev/null || { echo "bundle: $tool is missing (Debian: apt-get install patchelf binutils)" >&2; exit 1; }
done
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || { echo "bundle: $build is not a configured build" >&2; exit 1; }
[ -x "$build/demo/pellmell-settings" ] && [ -f "$build/demo/pellmell.ini.example" ] \
  || { echo "bundle: build first: cmake --build $build" >&2; exit 1; }

plugin_dir="${QT_PLUGIN_DIR:-$(qmake6 -query QT_INSTALL_PLUGINS 2>/dev/null || true)}"
[ -d "$plugin_dir/platforms" ] || { echo "bundle: no Qt plugins in \"$plugin_dir\"; set QT_PLUGIN_DIR" >&2; exit 1; }

# The platforms a desktop runs (X11, Wayland) and the headless one the
# command-line modes use; GLX for the X windows; the portal theme that Qt picks
# inside a sandbox (Steam from Flathub), so that file dialogs can reach the
# player's files; compose and IBus for typing accents and other scripts. The
# GTK theme is left out: it would load the system's GTK and GLib against ours.
# No image format: the only image, the icon, is a PNG, which QtGui reads itself.
plugins=(
  platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqoffscreen.so
  xcbglintegrations/libqxcb-glx-integration.so
  wayland-shell-integration/libxdg-shell.so wayland-decoration-client/libbradient.so
  platformthemes/libqxdgdesktopportal.so
  platforminputcontexts/libcomposeplatforminputcontextplugin.so
  platforminputcontexts/libibusplatforminputcontextplugin.so
)
for p in "${plugins[@]}"; do
  [ -f "$plugin_dir/$p" ] || { echo "bundle: missing Qt plugin $plugin_dir/$p (Debian: qt6-qpa-plugins, qt6-wayland, qt6-xdgdesktopportal-platformtheme)" >&2; exit 1; }
done

# The window opens SDL only when the Controller page is shown, and prefers the
# system's; this copy, in a folder of its own off the run path, is the fallback.
sdl="${SDL2_LIBRARY:-$(ldconfig -p | sed -n 's/^\s*libSDL2-2\.0\.so\.0 (libc6,x86-64) => //p' | head -n1)}"
[ "$sdl" = none ] && sdl=""
[ -z "$sdl" ] || [ -f "$sdl" ] || { echo "bundle: no $sdl" >&2; exit 1; }
[ -n "$sdl" ] || echo "bundle: no libSDL2-2.0.so.0 packed; the Controller page needs the system's"

name="pellmell-settings-$version-linux-x86_64"
stage="$out/$name"
tarball="$out/$name.tar.gz"
rm -rf "$stage" "$tarball"

# The program, the example, the icon and the AppStream file, as cmake --install lays them out.
cmake --install "$build" --prefix "$stage" >/dev/null
# That desktop entry names the staging folder; the folder's final place is not
# known, so this one names the program and the icon as found on PATH and in the
# icon theme.
id=org.pdpellmell_port.pellmell_settings
sed -e 's/^Exec=@PM_EXEC@$/Exec=pellmell-settings/' -e 's/^Icon=@PM_ICON@$/Icon=pellmell-settings/' \
    -e '/^Path=/d' "$top/resources/$id.desktop.in" >"$stage/$id.desktop"

mkdir -p "$stage/lib" "$stage/plugins"
for p in "${plugins[@]}"; do
  mkdir -p "$stage/plugins/$(dirname "$p")"
  cp -L "$plugin_dir/$p" "$stage/plugins/$p"
done
if [ -n "$sdl" ]; then
  mkdir -p "$stage/lib/sdl"
  cp -L "$sdl" "$stage/lib/sdl/libSDL2-2.0.so.0"
fi

is_system() {
  local s
  for s in "${system_libs[@]}"; do [ "$1" = "$s" ] && return 0; done
  return 1
}
# ldd lists the whole closure of each file; everything not left to the system
# is copied under the name the dependent asks for.
while read -r file; do
  out_ldd="$(ldd "$file")"
  if grep -q 'not found' <<<"$out_ldd"; then
    echo "bundle: $file needs libraries this machine does not have:" >&2
    grep 'not found' <<<"$out_ldd" >&2
    exit 1
  fi
  while read -r soname path; do
    is_system "$soname" && continue
    [ -e "$stage/lib/$soname" ] || cp -L "$path" "$stage/lib/$soname"
  done < <(sed -n 's/^\s*\(\S*\) => \(\/\S*\) (0x.*$/\1 \2/p' <<<"$out_ldd")
done < <(echo "$stage/pellmell-settings"; find "$stage/plugins" "$stage/lib" -name '*.so*' -type f)

chmod 644 "$stage"/lib/*.so* "$stage"/plugins/*/*.so
[ -z "$sdl" ] || chmod 644 "$stage/lib/sdl/libSDL2-2.0.so.0"
while read -r file; do
  strip --strip-unneeded "$file"
done < <(find "$stage/lib" "$stage/plugins" -name '*.so*' -type f)
strip --strip-unneeded "$stage/pellmell-settings"
patchelf --set-rpath '$ORIGIN/lib' "$stage/pellmell-settings"
for f in "$stage"/lib/*.so*; do patchelf --set-rpath '$ORIGIN' "$f"; done
for f in "$stage"/plugins/*/*.so; do patchelf --set-rpath '$ORIGIN/../../lib' "$f"; done
[ -z "$sdl" ] || patchelf --set-rpath '$ORIGIN/..' "$stage/lib/sdl/libSDL2-2.0.so.0"

# Read from the program's folder: Qt looks for its plugins there, not where
# the build machine keeps them. Qt's own texts are compiled into the program
# with ours.
cat >"$stage/qt.conf" <<'EOF'
[Paths]
Prefix = .
Plugins = plugins
EOF

# What the system's C library and C++ runtime must be at least.
newest() {
  find "$stage" -type f \( -name pellmell-settings -o -name '*.so*' \) -exec objdump -T {} + 2>/dev/null \
    | grep -o "\b$1_[0-9.]*" | sort -uV | tail -n1
}
needs="$(newest GLIBC) $(newest GLIBCXX)"

tar -C "$out" --owner=0 --group=0 --numeric-owner --sort=name -cf - "$name" | gzip -9 >"$tarball"
echo "bundle: $tarball ($(du -k "$tarball" | cut -f1) KiB; $(find "$stage/lib" -name '*.so*' -type f | wc -l) libraries, ${#plugins[@]} plugins; needs $needs)"

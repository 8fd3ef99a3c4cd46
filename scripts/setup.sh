#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into
# ./build. Sourced by run.sh and test.sh: run.sh sets PM_SETUP=run and gets only
# what the tool and its demo folder need; test.sh gets everything the tests,
# fuzzers and benchmarks need too.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${PM_SETUP:-test}"

packages=(
  cmake g++ make pkg-config zlib1g-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxkbcommon-x11-dev
  libdeflate-dev libssl-dev libsdl2-dev
)
if [ "$mode" = test ]; then
  packages+=(
    qt6-tools-dev-tools clang libfuzzer-14-dev libclang-rt-14-dev
    xvfb xauth xdotool x11-xkb-utils x11-utils openbox
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream
    patchelf debootstrap qt6-wayland qt6-xdgdesktopportal-platformtheme
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "setup: installing ${missing[*]}"
  # Another apt (unattended upgrades, often just after boot) may hold the
  # package lock: wait for it rather than fail at once.
  wait_minutes="${PM_APT_LOCK_MINUTES:-10}"
  lock=(-o "DPkg::Lock::Timeout=$((wait_minutes * 60))")
  echo "setup: if another package manager is at work, this waits up to $wait_minutes minutes for it to finish"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get "${lock[@]}" update -qq
  $sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build="${BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
if [ "$mode" = test ]; then
  cmake --build "$build" -j"$(nproc)"
else
  # The tool and its demo folder only; tests, fuzzers and benchmarks wait for test.sh.
  cmake --build "$build" -j"$(nproc)" --target pellmell-settings demo
fi

#!/usr/bin/env bash
# Sets up, builds, and opens the settings window on the demo game folder.
# Without a display it renders the window offscreen into a screenshot instead
# and says where. Arguments are passed to the tool.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PM_SETUP=run source "$top/scripts/setup.sh"
demo="$build/demo"
tool="$demo/pellmell-settings"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: opening the settings window on $demo"
  exec "$tool" "$@"
fi
shot="$build/demo-window.png"
echo "run: no display; rendering the settings window on $demo offscreen (--screenshot)"
QT_QPA_PLATFORM=offscreen "$tool" --screenshot "$shot" "$@"
echo "run: look at $shot"

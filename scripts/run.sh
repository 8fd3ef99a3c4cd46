#!/usr/bin/env bash
# Sets up, builds, and opens the settings window on the demo game folder.
# Without a display it runs the most useful headless mode instead and says so.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$top/scripts/setup.sh"
demo="$build/demo"
tool="$demo/pellmell-settings"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run: opening the settings window on $demo"
  exec "$tool" "$@"
fi
echo "run: no display; showing where the tool looks for things (--paths) in $demo"
"$tool" --paths "$@"

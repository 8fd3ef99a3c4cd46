#!/bin/sh
# Runs a test program on a private X server with the xcb platform, so that it
# receives key events as a real X server produces them. Exits 77 (ctest SKIP)
# when the tools for that are not installed.
for tool in xvfb-run xauth xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed; this test needs xvfb, xauth and xdotool."
        exit 77
    fi
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$@"

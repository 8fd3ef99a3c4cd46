#!/bin/sh
# Runs a test program on a private X server with the xcb platform, or says
# why it cannot and exits with 77, which ctest counts as skipped.
for tool in xvfb-run xauth xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed; this test needs Xvfb (xvfb-run, xauth) and xdotool"
        exit 77
    fi
done
# A test that needs more tools names them in PM_XVFB_NEEDS.
for tool in $PM_XVFB_NEEDS; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed; this test needs it besides Xvfb and xdotool"
        exit 77
    fi
done
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"

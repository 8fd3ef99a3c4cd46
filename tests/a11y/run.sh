#!/bin/sh
# Runs atspi_walk.py on a private session bus with a Python that has the AT-SPI
# bindings, or says what is missing and exits with 77, which ctest counts as
# skipped.
if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "SKIP: dbus-run-session is not installed (Debian package dbus)"
    exit 77
fi
# The system's Python: one of a version manager's seldom has python3-gi.
for py in /usr/bin/python3 python3; do
    if "$py" -c "import gi; gi.require_version('Atspi', '2.0')" >/dev/null 2>&1; then
        exec dbus-run-session -- "$py" "$(dirname "$0")/atspi_walk.py" "$@"
    fi
done
echo "SKIP: no Python with the AT-SPI bindings (Debian packages python3-gi and gir1.2-atspi-2.0)"
exit 77

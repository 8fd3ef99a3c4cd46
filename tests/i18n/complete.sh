#!/usr/bin/env bash
# Fails when a catalogue lacks a text the code shows: refreshes copies of the
# catalogues from the sources and looks for entries without a translation.
set -euo pipefail
lupdate="$1"
top="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$top"/resources/i18n/*.ts; do
  name="$(basename "$ts")"
  # The committed catalogue itself: nothing unfinished, nothing left over.
  if grep -q 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts"; then
    echo "$name: unfinished or obsolete entries:"
    grep -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" | grep '<source>' | head -20
    status=1
  fi
  cp "$ts" "$work/$name"
  (cd "$top" && "$lupdate" -silent -no-obsolete -locations none src -ts "$work/$name") >/dev/null
  missing="$(grep -c 'type="unfinished"' "$work/$name" || true)"
  if [ "$missing" != "0" ]; then
    echo "$name: $missing texts in the code have no translation:"
    grep -B3 'type="unfinished"' "$work/$name" | grep '<source>' | head -20
    status=1
  fi
done
[ $status -eq 0 ] && echo "every text has a translation in every catalogue"
exit $status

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
# French sets ":" and ";" apart with a non-breaking space, so that a line
# never breaks before them: a plain space there is a slip.
fr="$top/resources/i18n/pellmell-settings_fr.ts"
plain="$(perl -0ne 'while (/<source>(.*?)<\/source>.*?<translation[^>]*>(.*?)<\/translation>/sg) { my ($s, $t) = ($1, $2); print "$s\n" if $t =~ / [:;]/; }' "$fr")"
if [ -n "$plain" ]; then
  echo "pellmell-settings_fr.ts: a plain space before \":\" or \";\" in the translations of:"
  echo "$plain" | head -30
  status=1
fi
[ $status -eq 0 ] && echo "every text has a translation in every catalogue"
exit $status

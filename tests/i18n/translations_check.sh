#!/bin/bash
# Fails when a text the program shows is missing from a translation file, when a file
# holds a text the sources no longer have, when a translation is unfinished, or when a
# translation loses a place marker (%1..%9, %n) or the access key (&X) of its source.
# Usage: translations_check.sh LUPDATE LRELEASE SOURCE_DIR "LUPDATE OPTIONS" LAYER...
set -euo pipefail
lupdate=$1 lrelease=$2 source_dir=$3
read -r -a options <<<"$4"
shift 4
sources=()
for layer in "$@"; do
  sources+=("$source_dir/$layer"/*.cpp "$source_dir/$layer"/*.h)
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # The source language's file holds only the plural forms of the texts that count.
  only=()
  language=$(sed -n 's/.*<TS [^>]* language="\([a-z]*\).*/\1/p' "$ts")
  source_language=$(sed -n 's/.*<TS [^>]*sourcelanguage="\([a-z]*\).*/\1/p' "$ts")
  if [[ $language == "$source_language" ]]; then only=(-pluralonly); fi
  "$lupdate" "${options[@]}" "${only[@]}" "${sources[@]}" -ts "$work/$name" >"$work/lupdate.log" 2>&1 || {
    cat "$work/lupdate.log"
    exit 1
  }
  if ! diff -u "$ts" "$work/$name"; then
    echo "$name does not hold the sources' texts as they are: build the update_translations target and translate what it adds." >&2
    status=1
  fi
  if grep -q 'type="unfinished"' "$work/$name"; then
    echo "$name has unfinished translations:" >&2
    grep -B3 'type="unfinished"' "$work/$name" | grep '<source>' >&2 || true
    status=1
  fi
  if ! python3 "$(dirname "$0")/check_markers.py" "$ts" >&2; then
    echo "$name: a translation above lacks what its source text needs." >&2
    status=1
  fi
  "$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" | tee "$work/lrelease.log"
  grep -q ' 0 unfinished' "$work/lrelease.log" || status=1
done
exit $status

#!/bin/bash
# The markers check refuses each broken entry of its fixture (one fault line each: a lost
# %2, a lost access key, a plural form without %n, %2 written as %1) and passes the whole
# ones beside them.
set -uo pipefail
here=$(dirname "$0")
output=$(python3 "$here/check_markers.py" "$here/broken_markers.ts")
status=$?
echo "$output"
[[ $status -eq 1 ]] || { echo "expected exit 1, got $status" >&2; exit 1; }
for fault in 'TBroken: "No se puede escribir %1: %2\.".*markers %1 where the source has %1 %2' \
             'TBroken: "&Exportar\.\.\.".*0 access keys where the source has 1' \
             'TBroken: "%n hangares" -> "one fighter bay": markers none where the source has %n' \
             'TBroken: "Línea %1 \(«%2»\): %3".*markers %1 %1 %3 where the source has %1 %2 %3'; do
  grep -Eq -- "$fault" <<<"$output" || { echo "not reported: $fault" >&2; exit 1; }
done
[[ $(grep -c . <<<"$output") -eq 4 ]] || { echo "whole entries reported too" >&2; exit 1; }

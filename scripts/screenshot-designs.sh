#!/usr/bin/env bash
# Screenshots of the design library, of a comparison of its five designs, of the
# Federation's build plan (three designs, one of them missing parts, on a starbase short of
# tech and stock) and of the Federation's hull table greyed above that starbase's hull
# tech, with sample designs and plans in a private data directory (the user's own is not
# touched):
#   bash scripts/screenshot-designs.sh build/biblioteca.png build/comparar.png \
#     build/plan.png build/cascos-base.png
# SCREEN sets the screen's size (as screenshot.sh takes it) and SHEETS=all opens the eleven
# race sheets first, so that both windows are shown over them:
#   SCREEN=1024x768 SHEETS=all bash scripts/screenshot-designs.sh
set -euo pipefail
library_png=${1:-build/biblioteca.png}
compare_png=${2:-build/comparar.png}
plan_png=${3:-build/plan.png}
hulls_png=${4:-build/cascos-base.png}
here=$(dirname "$0")
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/BRENNIC20"
design() {  # name race hull number engine@i beam@i torpedo@i beams launchers ordnance fuel cargo note
  local e=${5%@*} ei=${5#*@} b=${6%@*} bi=${6#*@} t=${7%@*} ti=${7#*@}
  printf '{"name": "%s", "race": %s, "hull": "%s", "hullNumber": %s, "engine": {"name": "%s", "index": %s}, "beam": {"name": "%s", "index": %s}, "torpedo": {"name": "%s", "index": %s}, "beams": %s, "launchers": %s, "ordnance": %s, "fuel": %s, "cargo": %s, "note": "%s", "created": "2026-12-01T10:00:00.000Z", "changed": "2026-12-02T10:00:00.000Z"}' \
    "$1" "$2" "$3" "$4" "$e" "$ei" "$b" "$bi" "$t" "$ti" "$8" "$9" "${10}" "${11}" "${12}" "${13}"
}
{
  echo '{"format": "brennic20-designs", "version": 1, "designs": ['
  design "Lanza Orvane" 0 "Orvane Spearhead" 11 "Corrin Pulse@2" "Thorn Emitter@1" "Cinder Pod@1" 6 5 40 300 20 "escolta de flota"; echo ,
  design "Brawler barato" 0 "Kelthar Brawler" 12 "Drift Coil@0" "Glint Ray@0" "Pebble Dart@0" 3 3 20 80 0 "para el turno 20"; echo ,
  design "Wren pesado" 0 "Brisk Wren Destroyer" 23 "Ember Vane@1" "Ember Needle@2" "Quill Spike@2" 4 4 30 150 10 "minador"; echo ,
  design "Carguero lleno" 1 "Pellik Bulk Hauler" 2 "Drift Coil@0" "@-1" "@-1" 0 0 0 200 264 "colonias"; echo ,
  design "Perdido" 0 "Casco Antiguo" 999 "Drift Coil@0" "@-1" "@-1" 0 0 0 0 0 "de otra partida"
  echo ']}'
} > "$data/BRENNIC20/designs.json"
cat > "$data/BRENNIC20/plans.json" <<'PLANS'
{"format": "brennic20-plans", "version": 1, "races": [
 {"race": 0, "tech": [3, 4, 2, 1],
  "stock": {"mc": 400, "supplies": 150, "duranium": 200, "tritanium": 250, "molybdenum": 90},
  "lines": [{"design": "Lanza Orvane", "quantity": 1}, {"design": "Brawler barato", "quantity": 3},
            {"design": "Perdido", "quantity": 2}]}
]}
PLANS
export XDG_DATA_HOME=$data
sheets=()
if [ "${SHEETS:-}" = all ]; then
  for race in $(seq 1 11); do sheets+=("ctrl+F$race"); done
fi
# The library; then its five designs selected and compared.
bash "$here/screenshot.sh" "$library_png" "${sheets[@]}" ctrl+d
bash "$here/screenshot.sh" "$compare_png" "${sheets[@]}" ctrl+d "window=(Diseños|Design Library)" Home shift+Down \
  shift+Down shift+Down shift+Down ctrl+k
# The Federation's plan, from its sheet; then its hull table.
bash "$here/screenshot.sh" "$plan_png" "${sheets[@]}" ctrl+F1 "window=Solar Federation" ctrl+b
bash "$here/screenshot.sh" "$hulls_png" "${sheets[@]}" ctrl+F1 "window=Solar Federation" ctrl+t

# Sourced by the scripts that start the program on a virtual display.
# start_xvfb WIDTHxHEIGHTxDEPTH: starts Xvfb on a display number it picks itself, free
# whatever other X servers run here, and waits until it is ready; exports DISPLAY and sets
# xvfb to its process id.
start_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  # Xvfb writes its display number once it accepts clients (bounded: ten seconds).
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  DISPLAY=:$(tr -d '[:space:]' <"$number_file")
  rm -f "$number_file"
  if [ "$DISPLAY" = ":" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY
}

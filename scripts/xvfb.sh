# Sourced by the scripts that start the program on a virtual display.
# start_xvfb WIDTHxHEIGHTxDEPTH: starts Xvfb on a display number it picks itself, free
# whatever other X servers run here, and waits until it is ready; exports DISPLAY and sets
# xvfb to its process id. A server that does not answer a client is stopped and another
# started, three times at most. A script that stops it waits for it to end: a server still
# on its way out removes its socket under the next one given the same display number.
# -noreset: an X server resets when its last client leaves, wiping the root window's
# properties (the accessibility bus's address among them) and refusing clients that
# connect meanwhile; a script's clients come and go one after another.
start_xvfb() {
  for _ in 1 2 3; do
    start_one_xvfb "$1" && xdpyinfo >/dev/null 2>&1 && return 0
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  done
  echo "Xvfb did not answer" >&2
  return 1
}

start_one_xvfb() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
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

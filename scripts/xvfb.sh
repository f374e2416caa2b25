# Sourced by the scripts that start the program on a virtual display.
# start_xvfb WIDTHxHEIGHTxDEPTH: starts Xvfb on a free display number and waits until it is
# ready; exports DISPLAY and sets xvfb to its process id. A server that does not start or
# does not answer a client is stopped and another started, five times at most.
# The number is drawn at random from a wide range rather than taken as the lowest free one:
# a server still on its way out (of a script that did not wait for it, or of a test killed
# at its time limit) removes its socket under the next one given the same number, and the
# lowest free number is exactly the one just given back. A script that stops its server
# waits for it to end all the same.
# -noreset: an X server resets when its last client leaves, wiping the root window's
# properties (the accessibility bus's address among them) and refusing clients that
# connect meanwhile; a script's clients come and go one after another.
start_xvfb() {
  for _ in 1 2 3 4 5; do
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
  # A number already taken makes Xvfb end at once: the caller draws another.
  Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset \
    3>"$number_file" >/dev/null 2>&1 &
  xvfb=$!
  # Xvfb writes its display number once it accepts clients (bounded: ten seconds).
  for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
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

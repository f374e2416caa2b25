#!/usr/bin/env bash
# Runs a test program with BRENNIC_FULL_DISK naming a small tmpfs of its own, mounted in a
# private mount namespace (as root, or as any user where user namespaces are allowed), so
# that its tests fill a real file system. Where no file system can be mounted it exits with
# 77, which CTest reports as skipped: the same tests then run on a simulated full disk in
# the normal run. A run that skips a test or runs none fails.
# Usage: on_full_disk.sh test-program [arguments...]
set -uo pipefail
if [ -z "${BRENNIC_FULL_DISK_NAMESPACE:-}" ]; then
  as_user=()
  [ "$(id -u)" -ne 0 ] && as_user=(--user --map-root-user)
  export BRENNIC_FULL_DISK_NAMESPACE=1
  unshare "${as_user[@]}" --mount --propagation private true 2>/dev/null || {
    echo "No private mount namespace here: the full disk is only simulated." >&2
    exit 77
  }
  exec unshare "${as_user[@]}" --mount --propagation private bash "$0" "$@"
fi
dir=$(mktemp -d)
trap 'umount "$dir" 2>/dev/null; rmdir "$dir"' EXIT
if ! mount -t tmpfs -o size=256k,mode=0700 tmpfs "$dir"; then
  echo "No tmpfs can be mounted here: the full disk is only simulated." >&2
  exit 77
fi
output=$(BRENNIC_FULL_DISK="$dir" "$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit "$status"
if grep -q '\[  SKIPPED \]' <<<"$output" || ! grep -q '\[  PASSED  \] [1-9]' <<<"$output"; then
  echo "The tests on a full disk skipped or ran nothing." >&2
  exit 1
fi

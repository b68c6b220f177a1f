#!/usr/bin/env bash
# Runs a command on a private X server that looks like a desktop session to the tool: Xvfb on a free
# display number, with openbox as the window manager (it keeps the EWMH stacking list and the active
# window, and honours activation requests). DISPLAY is exported to the command. Everything started
# here is stopped when the command ends, and the command's exit status is returned.
#
#   tests/e2e/run-under-xvfb.sh COMMAND [ARGS...]
set -uo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (tools/install-deps.sh installs it)" >&2
    exit 1
  fi
done

workdir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
command_pid=""

stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  stop "$command_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "$0: $*" >&2
  [ -s "$workdir/xvfb.log" ] && sed 's/^/  Xvfb: /' "$workdir/xvfb.log" >&2
  [ -s "$workdir/openbox.log" ] && sed 's/^/  openbox: /' "$workdir/openbox.log" >&2
  exit 1
}

# -displayfd: Xvfb picks a free display number and writes it once it accepts connections; reading it
# from a FIFO waits exactly that long (and ends early if Xvfb dies, as the FIFO then closes).
mkfifo "$workdir/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$workdir/displayfd" >"$workdir/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=""
read -r -t 15 display_number <"$workdir/displayfd"
[ -n "$display_number" ] || fail "Xvfb did not start"
export DISPLAY=":$display_number"

openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# openbox announces itself on the root window early; _NET_CLIENT_LIST comes last, once it has taken
# on the windows that already exist. A window mapped before that may never be managed.
wm_ready() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "(WINDOW)"; }
for _ in $(seq 300); do
  wm_ready && break
  kill -0 "$wm_pid" 2>/dev/null || fail "openbox exited"
  sleep 0.05
done
wm_ready || fail "openbox did not start"

# In the background, so that a TERM from the test runner reaches the traps at once.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit "$status"

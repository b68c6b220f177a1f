#!/usr/bin/env bash
# Runs a command on a private X server that looks like a desktop session to the tool: Xvfb on a free
# display number, with openbox as the window manager (it keeps the EWMH stacking list and the active
# window, and honours activation requests). DISPLAY is exported to the command. Everything started
# here is stopped when the command ends, and the command's exit status is returned.
#
#   tools/run-under-xvfb.sh COMMAND [ARGS...]
set -uo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
for tool in Xvfb openbox xprop xlogo; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0: $tool is missing (tools/install-deps.sh installs it)" >&2
    exit 1
  fi
done

workdir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
command_pid=""
probe_pid=""

stop() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  stop "$command_pid"
  stop "$probe_pid"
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

# QUILLMARK_OPENBOX_CONFIG names another rc.xml for openbox (the harness's own check uses a slow one).
openbox_args=(--sm-disable)
[ -n "${QUILLMARK_OPENBOX_CONFIG:-}" ] && openbox_args+=(--config-file "$QUILLMARK_OPENBOX_CONFIG")
openbox "${openbox_args[@]}" >"$workdir/openbox.log" 2>&1 &
wm_pid=$!

client_list() { xprop -root _NET_CLIENT_LIST 2>/dev/null; }
wm_started() { client_list | grep -q "(WINDOW)"; }
probe_listed() { client_list | grep -q "# 0x"; }
probe_gone() { ! probe_listed; }
poke_root() { xprop -root -f _QUILLMARK_WAKE 32c -set _QUILLMARK_WAKE 1 2>/dev/null; }
# Polls CONDITION for up to 15 s, running EACH_TIME (if given) between tries; fails at once if openbox
# has exited.
wait_for() {
  local condition=$1 each_time=${2:-}
  for _ in $(seq 300); do
    "$condition" && return 0
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox exited"
    [ -n "$each_time" ] && "$each_time"
    sleep 0.05
  done
  "$condition"
}

# openbox publishes _NET_CLIENT_LIST before it enters its event loop. An event it reads in that gap
# (a window being mapped, say) then waits for the next event to arrive, which may never come: a window
# mapped at that moment stays unmanaged for good (seen: a minute and more). So the session is ready
# only once a probe window has been taken on, with the root window poked meanwhile so that any
# stranded event is served. From then on openbox handles each event as it arrives.
wait_for wm_started || fail "openbox did not start"
xlogo -geometry 16x16+0+0 >/dev/null 2>&1 &
probe_pid=$!
wait_for probe_listed poke_root || fail "openbox does not take on windows"
stop "$probe_pid"
probe_pid=""
wait_for probe_gone || fail "openbox did not let go of the probe window"

# In the background, so that a TERM from the test runner reaches the traps at once.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
if [ "$status" -ne 0 ]; then
  kill -0 "$wm_pid" 2>/dev/null || echo "$0: openbox had exited" >&2
  [ -s "$workdir/openbox.log" ] && sed 's/^/  openbox: /' "$workdir/openbox.log" >&2
fi
exit "$status"

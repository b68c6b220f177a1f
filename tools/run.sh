#!/usr/bin/env bash
# Starts the tool. Without a display it starts it on a virtual one instead, saves a screenshot of the
# window and exits, so the tool can be seen running on a headless machine too.
set -euo pipefail
build=${1:-build}
app="$build/src/app/quillmark"
[ -x "$app" ] || { echo "Not built: $app" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$app"
fi

shot=${QUILLMARK_SCREENSHOT:-$PWD/$build/quillmark-screenshot.png}
echo "No display found: starting the tool on a virtual display (Xvfb) to take a screenshot."
workdir=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

exec 3> "$workdir/display"
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$workdir/display")"
openbox >/dev/null 2>&1 &
wm_pid=$!

# The tool reads and writes its settings in the current directory; run it where it is started from.
"$app" &
app_pid=$!
for _ in $(seq 100); do
  xwininfo -name "Quillmark 2.0.2 Beta" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # let the first paint land
mkdir -p "$(dirname "$shot")"
import -window "Quillmark 2.0.2 Beta" -frame "$shot" 2>/dev/null || xwd -root -silent | convert xwd:- "$shot"
echo "Screenshot of the main window: $shot"

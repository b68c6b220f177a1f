#!/usr/bin/env bash
# Starts the tool. Without a display it starts it on a virtual one instead, saves a screenshot of the
# window and exits, so the tool can be seen running on a headless machine too.
set -euo pipefail
build=${1:-build}
app="$build/src/app/quillmark"
[ -x "$app" ] || { echo "Not built: $app" >&2; exit 1; }

# A first start here: switch on the three catalogue loads, so the shipped catalogues fill their tabs. The
# tool fills in every other option with its defaults when it saves.
if [ ! -e TheQmk.INI ]; then
  printf 'LoadITEMS=Yes\r\nLoadNPCS=Yes\r\nLoadLOCATION=Yes\r\n' > TheQmk.INI
  echo "Wrote TheQmk.INI with the catalogue loads switched on (the Setup tab changes them)."
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$app"
fi

shot=${QUILLMARK_SCREENSHOT:-$PWD/$build/quillmark-screenshot.png}
echo "No display found: starting the tool on a virtual display (Xvfb) to take a screenshot."
mkdir -p "$(dirname "$shot")"
# The tool reads and writes its settings in the current directory; it runs where it is started from.
"$(dirname "$0")/run-under-xvfb.sh" bash -c '
  app=$1 shot=$2
  "$app" &
  app_pid=$!
  for _ in $(seq 100); do
    xwininfo -name "Quillmark 2.0.2 Beta" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 1  # let the first paint land
  import -window "Quillmark 2.0.2 Beta" -frame "$shot" 2>/dev/null || xwd -root -silent | convert xwd:- "$shot"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null
  [ -s "$shot" ]
' run "$app" "$shot" || { echo "No screenshot was taken." >&2; exit 1; }
echo "Screenshot of the main window: $shot"

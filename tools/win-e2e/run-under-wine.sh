#!/usr/bin/env bash
# Runs a Windows program under wine in a wine prefix made fresh in the build folder (never the user's
# own ~/.wine), with wine's first-start dialogs off, the whole run bounded in time. Needs a display:
# run it under tools/run-under-xvfb.sh. Fails, saying why, when wine cannot start: a machine without a
# working wine must never pass these tests by skipping them.
#
#   tools/win-e2e/run-under-wine.sh BUILD_DIR PROGRAM.exe [ARGS...]
#
# QUILLMARK_WINE names the wine to use (default: wine); QUILLMARK_WINE_TIMEOUT bounds the program's run
# in seconds (default 300), QUILLMARK_WINE_START_TIMEOUT the making of the prefix (default 120).
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BUILD_DIR PROGRAM.exe [ARGS...]" >&2
  exit 2
fi
build_dir=$(cd "$1" && pwd) || exit 2
shift
wine=${QUILLMARK_WINE:-wine}
run_timeout=${QUILLMARK_WINE_TIMEOUT:-300}
start_timeout=${QUILLMARK_WINE_START_TIMEOUT:-120}

cannot_start() {
  echo "$0: wine cannot start: $*" >&2
  [ -s "$build_dir/wine-start.log" ] && sed 's/^/  wine: /' "$build_dir/wine-start.log" | tail -20 >&2
  echo "$0: the Windows end-to-end tests did NOT run (tools/install-deps.sh installs wine)" >&2
  exit 1
}

command -v "$wine" >/dev/null || cannot_start "'$wine' is not installed"
[ -n "${DISPLAY:-}" ] || cannot_start "no DISPLAY (run this under tools/run-under-xvfb.sh)"

export WINEPREFIX="$build_dir/wineprefix"
export WINEARCH=win64
# No debug chatter; no mono or gecko installer dialogs on first start; no menu entries or file
# associations written into the user's home.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# wine takes the Windows ANSI code page from the locale; the tests pass Latin-1 text through command
# lines, so pin one that gives code page 1252 whatever the caller's locale.
export LC_ALL=C.UTF-8

# Ends the wineserver of this prefix (and so every program still running in it).
stop_wine() { WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1 || true; }
trap stop_wine EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

stop_wine
rm -rf "$WINEPREFIX"
started=$(date +%s)
timeout "$start_timeout" "$wine" wineboot --init >"$build_dir/wine-start.log" 2>&1
status=$?
[ "$status" -eq 124 ] && cannot_start "making the prefix took longer than $start_timeout s"
[ "$status" -eq 0 ] || cannot_start "wineboot failed (exit status $status)"
# A crashing test program ends with its exit status instead of waiting in wine's crash dialog.
timeout 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
  >>"$build_dir/wine-start.log" 2>&1 || cannot_start "the registry of the new prefix cannot be written"
echo "wine prefix ready in $(( $(date +%s) - started )) s: $WINEPREFIX"

timeout "$run_timeout" "$wine" "$@"
status=$?
if [ "$status" -eq 124 ]; then
  echo "$0: $1 did not finish within $run_timeout s under wine" >&2
fi
exit "$status"

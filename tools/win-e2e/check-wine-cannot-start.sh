#!/usr/bin/env bash
# Checks that the wine runner fails, and says that the tests did not run, whenever wine cannot start:
# wine missing, wine failing, wine hanging, no display. A runner that skipped quietly would let a
# machine without a working wine pass the Windows end-to-end tests.
#
#   tools/win-e2e/check-wine-cannot-start.sh BUILD_DIR
set -uo pipefail

build_dir=${1:?usage: $0 BUILD_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work="$build_dir/wine-start-check"
rm -rf "$work"
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "wine: could not load kernel32.dll" >&2\nexit 1\n' >"$work/bin/failing-wine"
printf '#!/bin/sh\nexec sleep 60\n' >"$work/bin/hanging-wine"
chmod +x "$work/bin/failing-wine" "$work/bin/hanging-wine"

passed=0
failed=0
# expect WHAT REASON ENV... : the runner, started with ENV, must fail with REASON in its message.
expect() {
  local what=$1 reason=$2
  shift 2
  local status
  env "$@" bash "$here/run-under-wine.sh" "$work" tests.exe >"$work/out" 2>&1
  status=$?
  if [ "$status" -ne 0 ] && grep -q "wine cannot start: .*$reason" "$work/out" && grep -q "did NOT run" "$work/out"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what: exit status $status, output:" >&2
    sed 's/^/  /' "$work/out" >&2
  fi
}

expect "wine missing" "is not installed" DISPLAY=:0 QUILLMARK_WINE="$work/bin/no-such-wine"
expect "wine failing" "wineboot failed" DISPLAY=:0 QUILLMARK_WINE="$work/bin/failing-wine"
expect "wine hanging" "longer than 2 s" DISPLAY=:0 QUILLMARK_WINE="$work/bin/hanging-wine" QUILLMARK_WINE_START_TIMEOUT=2
expect "no display" "no DISPLAY" -u DISPLAY QUILLMARK_WINE="$work/bin/failing-wine"

echo "wine start checks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# The session of run-under-xvfb.sh must be ready for a window mapped the moment the command starts,
# even when the window manager takes long to start. A menu of many thousand entries makes openbox
# slow between announcing itself and serving events, the gap in which such a window was once lost.
#
#   tests/e2e/check-session-ready.sh <mapped-at-once program>
set -euo pipefail
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
  echo '<?xml version="1.0"?>'
  echo '<openbox_menu xmlns="http://openbox.org/3.4/menu"><menu id="root-menu" label="Slow">'
  for i in $(seq 20000); do echo "<item label=\"$i\"><action name=\"Execute\"><command>true</command></action></item>"; done
  echo '</menu></openbox_menu>'
} >"$work/menu.xml"
sed "s#<file>menu.xml</file>#<file>$work/menu.xml</file>#" /etc/xdg/openbox/rc.xml >"$work/rc.xml"
grep -q "$work/menu.xml" "$work/rc.xml" || { echo "openbox's rc.xml has no menu entry to replace" >&2; exit 1; }

QUILLMARK_OPENBOX_CONFIG="$work/rc.xml" "$here/../../tools/run-under-xvfb.sh" "$probe" 5

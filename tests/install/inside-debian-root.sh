#!/usr/bin/env bash
# Runs inside the fresh Debian root (deb-in-fresh-debian.sh): installs /tmp/quillmark.deb with apt and
# checks the installed program.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAILED: $*"; exit 1; }

apt-get update -qq
# Only the package's own dependencies: recommended packages would hide a missing one.
apt-get install -y -qq --no-install-recommends /tmp/quillmark.deb >/tmp/apt.log || { cat /tmp/apt.log; fail "apt could not install the .deb"; }
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' quillmark)"
# The checking tools come after, so that they cannot have brought in something the package needs.
apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils desktop-file-utils >/tmp/apt-tools.log ||
  { cat /tmp/apt-tools.log; fail "apt could not install the checking tools"; }

version=$(quillmark-cli --version) || fail "quillmark-cli --version"
[ "$version" = "quillmark-cli $(dpkg-query -W -f='${Version}' quillmark)" ] || fail "quillmark-cli --version: $version"
echo "quillmark-cli runs: $version"

desktop-file-validate /usr/share/applications/quillmark.desktop || fail "desktop-file-validate"
echo "menu entry validates"

for f in /usr/share/quillmark/catalogues/{items,location,npcs}.txt /usr/share/icons/hicolor/scalable/apps/quillmark.svg \
         /usr/share/icons/hicolor/48x48/apps/quillmark.png; do
  [ -s "$f" ] || fail "missing $f"
done

export XDG_CONFIG_HOME=/root/.config
paths=$(quillmark-cli paths)
expected='{"catalogues":["/root/.config/quillmark","/usr/share/quillmark/catalogues"],"settings":"/root/.config/quillmark/TheQmk.INI"}'
[ "$paths" = "$expected" ] || fail "quillmark-cli paths: $paths"
echo "files placed as an installed program: $paths"

# The window: started from the menu's command, listed by the X server, and its first start writes the
# default settings where the platform keeps them.
cd /tmp
# The main window: its title starts with the product name, its class is the program's.
export window='"Quillmark [^"]*": \("quillmark" "Quillmark"\)'
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  quillmark & pid=$!
  for i in $(seq 1 100); do
    if xwininfo -root -tree | grep -qE "$window"; then break; fi
    kill -0 $pid 2>/dev/null || { echo "quillmark exited"; wait $pid; exit 1; }
    sleep 0.2
  done
  xwininfo -root -tree | grep -E "$window" > /tmp/quillmark-window.txt || { echo "no Quillmark window"; exit 1; }
  kill $pid; wait $pid || true
' || fail "quillmark under Xvfb"
echo "window listed: $(head -1 /tmp/quillmark-window.txt)"
[ -s /root/.config/quillmark/TheQmk.INI ] || fail "no settings file in /root/.config/quillmark"
echo "settings written to /root/.config/quillmark/TheQmk.INI"
[ ! -e /tmp/TheQmk.INI ] || fail "a settings file was written to the current directory"
echo "PASSED"

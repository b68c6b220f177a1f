#!/usr/bin/env bash
# Builds the .deb, installs it with apt (so its declared dependencies come in, and nothing else) into a
# fresh minimal Debian root, and checks it there: quillmark-cli runs, the installed copy places its
# files as an installed program, the menu entry validates, and the window opens under Xvfb.
#
# The bare root is made once per machine with mmdebstrap and cached as a tarball, with apt's package
# lists and downloaded packages beside it; each run unpacks a fresh copy. Exit 77 (skipped, with the
# reason) where the machine cannot do this: not root, not Debian, no mmdebstrap, no package servers.
#
# usage: deb-in-fresh-debian.sh BUILD_DIR WORK_DIR
set -euo pipefail

build=$(realpath "$1")
work=$2
cache=${QUILLMARK_TEST_ROOT_CACHE:-/var/cache/quillmark-test-root}
mirror=${QUILLMARK_TEST_MIRROR:-http://deb.debian.org/debian}

skip() { echo "skipped: $*"; exit 77; }
started=$SECONDS
step() { echo "[$((SECONDS - started)) s] $*"; }

[ "$(id -u)" -eq 0 ] || skip "needs root (chroot, mounts) to build and enter a Debian root"
. /etc/os-release
[ "${ID:-}" = debian ] && [ -n "${VERSION_CODENAME:-}" ] ||
  skip "the host is not Debian; the .deb is built against the host's libraries"
suite=$VERSION_CODENAME
command -v mmdebstrap >/dev/null || skip "mmdebstrap is not installed (tools/install-deps.sh installs it)"
command -v unshare >/dev/null || skip "unshare is not available"
unshare --mount true 2>/dev/null || skip "cannot make a private mount namespace here"
host=$(sed -E 's#^[a-z]+://([^/:]+).*#\1#' <<<"$mirror")
timeout 10 bash -c "exec 3<>/dev/tcp/$host/80" 2>/dev/null || skip "the Debian package servers ($host) are not reachable"

rm -rf "$work"
mkdir -p "$work" "$cache/archives/partial" "$cache/lists/partial"

step "building the .deb"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/quillmark_*.deb)
dpkg-deb --field "$deb" Package Version Depends

base="$cache/$suite-minbase.tar"
exec 9>"$cache/lock"
flock 9  # one root build at a time; parallel runs wait for it and reuse it
if [ ! -s "$base" ]; then
  step "making the bare $suite root (once per machine)"
  mmdebstrap --quiet --variant=minbase --mode=root "$suite" "$base.part" "$mirror"
  mv "$base.part" "$base"
fi
flock -u 9

root=$(mktemp -d /var/tmp/quillmark-deb-root.XXXXXX)
cleanup() { rm -rf --one-file-system "$root"; }
trap cleanup EXIT
step "unpacking a fresh root"
tar -xf "$base" -C "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/quillmark.deb"
cp "$(dirname "$0")/inside-debian-root.sh" "$root/tmp/inside.sh"

step "installing and checking inside the root"
# A private mount namespace: the mounts vanish with it, whatever happens inside.
set +e
unshare --mount --propagation private bash -euc '
  root=$1 cache=$2
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --bind "$cache/archives" "$root/var/cache/apt/archives"
  mount --bind "$cache/lists" "$root/var/lib/apt/lists"
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 bash /tmp/inside.sh
' _ "$root" "$cache" 2>&1 | tee "$work/inside.log"
rc=${PIPESTATUS[0]}
set -e
cp "$root"/tmp/quillmark-window.txt "$work/" 2>/dev/null || true
step "done (exit $rc)"
exit "$rc"

#!/usr/bin/env bash
# Tries the Debian package as a new user would on a clean machine: builds the
# package, bootstraps a minimal Debian 12 into a folder, installs the package
# there with apt (which brings its declared dependencies), and checks, as a
# fresh user, that `quarnix-cli --version` runs, that an export writes a PDF,
# that a ".siv" file has Quarnix's file type, and that the desktop entry's
# command starts the program under a virtual display and creates the
# workspace in the new home folder. Needs root and the network; takes a few
# minutes. Not part of the test command.
#
#   scripts/check-package.sh [root-folder]     (default: build-chroot/)
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="${1:-${repo_root}/build-chroot}"

if [[ "$(id -u)" -ne 0 ]]; then
  echo "check-package: needs root (debootstrap and chroot)" >&2
  exit 2
fi
command -v debootstrap >/dev/null || apt-get install -y -q debootstrap

deb="$("${repo_root}/scripts/package.sh" | tail -n 1 | sed 's/^package.sh: //')"

if [[ ! -x "${target}/usr/bin/apt-get" ]]; then
  debootstrap --variant=minbase bookworm "${target}" http://deb.debian.org/debian
fi
cleanup() { umount "${target}/proc" 2>/dev/null || true; }
trap cleanup EXIT
mount --bind /proc "${target}/proc"
cp /etc/resolv.conf "${target}/etc/resolv.conf"
cp "${deb}" "${target}/tmp/quarnix.deb"

chroot "${target}" bash -euo pipefail -c '
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
apt-get install -y -q /tmp/quarnix.deb xvfb xauth xdg-utils >/dev/null
id tester >/dev/null 2>&1 && userdel -r tester >/dev/null 2>&1
useradd -m -s /bin/bash tester
su - tester -c "
set -euo pipefail
export XDG_RUNTIME_DIR=\$(mktemp -d)
quarnix-cli --version
cp /usr/share/quarnix/workspace-template/24-0117-12.siv /tmp/check.siv
quarnix-cli export /tmp/check.siv /tmp/check.pdf
test -s /tmp/check.pdf
type=\$(xdg-mime query filetype /tmp/check.siv)
test \"\${type}\" = application/x-quarnix-sieve || { echo \"file type: \${type}\" >&2; exit 1; }
rm -rf ~/.config/quarnix ~/Documents/Quarnix
command=\$(sed -n \"s/^Exec=//p\" /usr/share/applications/quarnix.desktop | sed \"s/ %[fFuU]//\")
xvfb-run -a bash -c \"\${command} & sleep 8; kill \\\$!\" || true
test -f ~/Documents/Quarnix/Quarnix.ini || { echo \"no workspace was made\" >&2; exit 1; }
"
'
echo "check-package: passed on a fresh Debian 12 (${deb##*/})"

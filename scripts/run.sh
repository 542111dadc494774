#!/usr/bin/env bash
# Installs the dependencies, builds Quarnix and starts it on the bundled
# example workspace (found through the "QX Path.ini" that the build writes
# beside the executables). Arguments are passed to the program, e.g. a kind
# word such as "sieve" or a data file name. Without a display the program
# runs on a virtual X server.
#
#   scripts/run.sh [program arguments...]
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${repo_root}/build"
program="${build_dir}/bin/quarnix"

"${repo_root}/scripts/install-deps.sh"
"${repo_root}/scripts/build.sh" "${build_dir}"

if [[ ! -x "${program}" ]]; then
  echo "run.sh: ${program} was not built" >&2
  exit 1
fi

# Qt wants a private runtime folder; root on a bare machine has none.
if [[ "$(id -u)" -eq 0 && -z "${XDG_RUNTIME_DIR:-}" ]]; then
  runtime_dir="$(mktemp -d)"
  chmod 0700 "${runtime_dir}"
  export XDG_RUNTIME_DIR="${runtime_dir}"
  trap 'rm -rf "${runtime_dir}"' EXIT
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run.sh: no display; starting Quarnix on a virtual X server (xvfb-run)"
  xvfb-run -a -s "-screen 0 1600x1000x24" "${program}" "$@"
else
  "${program}" "$@"
fi

#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running Quarnix
# needs, on a machine with or without a display. Safe to run again: when every
# package is already installed it returns at once without touching apt.
#
#   scripts/install-deps.sh [--fuzz] [--printing]
#
# --fuzz adds clang and its libFuzzer runtime, for the fuzz programs.
# --printing adds the CUPS scheduler and its virtual PDF printer, for the
# printing check.
set -euo pipefail

fuzz=0
printing=0
for argument in "$@"; do
  case "${argument}" in
    --fuzz) fuzz=1 ;;
    --printing) printing=1 ;;
    *)
      echo "install-deps: unknown argument ${argument}" >&2
      exit 2
      ;;
  esac
done

packages=(
  # Compiler and build tools.
  g++ cmake ninja-build
  # Qt 6 (Core, Gui, Widgets, PrintSupport) for the report renderer and windows.
  qt6-base-dev
  # Unit tests, benchmarks, the command line tool's JSON and the INI files.
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libsimpleini-dev
  # A virtual display for starting the program on a headless machine.
  xvfb xauth
  # Metric-compatible report fonts, PDF inspection and image tools for checks.
  fonts-liberation fonts-liberation2 poppler-utils imagemagick
  # A proportional interface font, so that "sans-serif" is not a monospaced face.
  fonts-dejavu-core
  # Formatting of the sources.
  clang-format
  # The print system's library: whether a print queue accepted a job.
  libcups2-dev
)
if [[ ${fuzz} -eq 1 ]]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [[ ${printing} -eq 1 ]]; then
  packages+=(cups printer-driver-cups-pdf)
fi

missing=()
for package in "${packages[@]}"; do
  status="$(dpkg-query -W -f='${db:Status-Status}' "${package}" 2>/dev/null || true)"
  if [[ "${status}" != "installed" ]]; then
    missing+=("${package}")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"

as_root=()
if [[ "$(id -u)" -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: not root and sudo is not available; install as root: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive

# The package lists are fetched over the network; retry a short outage.
for attempt in 1 2 3; do
  if "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update; then
    break
  fi
  if [[ ${attempt} -eq 3 ]]; then
    echo "install-deps: apt-get update failed" >&2
    exit 1
  fi
  sleep 5
done

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${packages[@]}"
